-- The demo host's sample wall, run in one transaction whenever the wall tables of "ResourceSys.db" are empty.
-- The devices are those of resources/devices/demo-devices.json. UserPwd stays empty here:
-- the host fills it in from the device file, in the module's protected form, in the same transaction.

-- Matrix of the local domain.
INSERT INTO TMatrix (Lsh, Lsh_Dom, GlobNum, LocalNum, MatrixName, UserName, UserPwd, DeviceIP, GateWay, Port,
                     Identifier, MatrixType, GuardState)
VALUES (1, 0, 0, 0, 'matrix-central', 'admin', '', '192.168.50.20', '', 8000, 'VM1002401000003', 1, 0);

-- Decoders: one that joins big screens (701) reached by address, one reached through the IP server (28), and
-- the decoder board in slot 1 of the matrix.
-- The serial numbers are those of the devices, so that their first login keeps the output rows below.
INSERT INTO TInfo_Decoder (LSH, Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, LoginType,
                           BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution, Lsh_Matrix,
                           SubSysType, SlotNum, GuardState, IDForLoginIPServer)
VALUES (1, 'decoder-east', '192.168.50.11', 'admin', '', 8000, 'VD7012401000001', '', 0,
        4, 1, 2, 0, 1, -1, 701, -1, 1, ''),
       (2, 'decoder-west', '', 'admin', '', 8000, 'VD2802401000002', '192.168.50.5', 2,
        2, 2, 0, 0, 1, -1, 28, -1, 0, 'VD2802401000002'),
       (3, 'matrix-board-1', '192.168.50.21', 'admin', '', 8000, 'VD1022401000005', '', 0,
        0, 4, 0, 0, 1, 1, 102, 1, 0, '');

-- Wall screens.
INSERT INTO TInfo_ScreenBackGround (LSH, BackgroundName, "Row", "Column")
VALUES (1, 'Hall', 2, 3),
       (2, 'Control room', 2, 2),
       (3, 'Matrix wall', 2, 2);

-- Outputs; XPos and YPos are the row and column of the cell on wall screen BackGroundLsh (-1: on none).
INSERT INTO TInfo_DecoderOutput (LSH, Name, DecoderLSH, OutputNo, OutputType, IsEnable, DivideType, XPos, YPos,
                                 Width, Height, BackGroundLsh, ScreenType, EnableWnd)
VALUES (1, 'VGA01', 1, 1, 1, 1, 1, 0, 2, 0, 0, 1, 1, 1),
       (2, 'BNC01', 1, 9, 0, 1, 1, 0, 0, 0, 0, 2, 1, 1),
       (3, 'BNC02', 1, 10, 0, 1, 1, 0, 1, 0, 0, 2, 1, 1),
       (4, 'BNC03', 1, 11, 0, 1, 4, 1, 0, 0, 0, 2, 1, 1),
       (5, 'BNC04', 1, 12, 0, 1, 1, 0, 0, 0, 0, -1, 1, 1),
       (6, 'HDMI01', 1, 25, 2, 1, 1, 0, 0, 0, 0, 1, 1, 1),
       (7, 'HDMI02', 1, 26, 2, 1, 1, 0, 1, 0, 0, 1, 1, 1),
       (8, 'VGA01', 2, 1, 1, 1, 4, 1, 0, 0, 0, 1, 1, 1),
       (9, 'VGA02', 2, 2, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1),
       (10, 'BNC01', 2, 9, 0, 1, 1, 1, 1, 0, 0, 2, 1, 1),
       (11, 'BNC02', 2, 10, 0, 1, 1, 0, 0, 0, 0, -1, 1, 1),
       (12, 'VGA01', 3, 1, 1, 1, 1, 0, 0, 0, 0, 3, 3, 1),
       (13, 'VGA02', 3, 2, 1, 1, 1, 0, 1, 0, 0, 3, 3, 1),
       (14, 'VGA03', 3, 3, 1, 1, 1, 1, 0, 0, 0, 3, 3, 1),
       (15, 'VGA04', 3, 4, 1, 1, 1, 1, 1, 0, 0, 3, 3, 1);

-- Screen server in front of the hall's splicing controller.
INSERT INTO TInfo_ScreenServer (LSH, Name, Address, UserName, UserPwd, Port, LoginType, ComPortNum)
VALUES (1, 'screen-server', '192.168.50.30', 'admin', '', 8000, 0, 0);

-- The splicing controller's area: the free cell of the hall.
INSERT INTO TInfo_ScreenCtrl (LSH, Name, ServerLSH, CtrlNo, CtrlType, PortNum, RowNum, ColumnNum, BackLsh, XPos, YPos)
VALUES (1, 'Hall wall', 1, 0, 1, 1, 1, 1, 1, 1, 2);

-- Big screens the devices report joined: matrix screen 1 (the four cells of the matrix wall, shown there)
-- and the 701 decoder's big screen 0 (its two HDMI outputs in the first row of the hall).
INSERT INTO TInfo_BigScreenInfo (LSH, BigScreenName, MatrixLsh, DecLsh, BigScreenID, BackGroundLsh, XPos, YPos)
VALUES (1, 'Matrix screen 1', 1, 0, 1, 3, 0, 0),
       (2, 'East joined screen', 0, 1, 0, 1, 0, 0);
