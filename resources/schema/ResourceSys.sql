-- Device and wall tables of "ResourceSys.db".
-- The readers select all columns and read them by position: keep the column order.
-- Keys never come back after a delete (AUTOINCREMENT).

CREATE TABLE TInfo_Decoder (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    Name TEXT,                              -- 1
    Address TEXT,                           -- 2
    UserName TEXT,                          -- 3
    UserPwd TEXT,                           -- 4 protected form ("enc1:..."), or clear text from older data
    Port INTEGER,                           -- 5
    Identifier TEXT,                        -- 6
    IPServerAddr TEXT,                      -- 7
    LoginType INTEGER,                      -- 8
    BNCOutputNum INTEGER,                   -- 9
    VGAOutputNum INTEGER,                   -- 10
    HDMIOutputNum INTEGER,                  -- 11
    DVIOutputNum INTEGER,                   -- 12
    DecodingResolution INTEGER,             -- 13
    Lsh_Matrix INTEGER,                     -- 14
    SubSysType INTEGER,                     -- 15
    SlotNum INTEGER,                        -- 16
    GuardState INTEGER,                     -- 17
    Reserved1 INTEGER DEFAULT 0,            -- 18..23 kept for other clients of the file
    Reserved2 INTEGER DEFAULT 0,
    Reserved3 INTEGER DEFAULT 0,
    Reserved4 TEXT DEFAULT '',
    Reserved5 TEXT DEFAULT '',
    Reserved6 TEXT DEFAULT '',
    IDForLoginIPServer TEXT                 -- 24
);

CREATE TABLE TInfo_DecoderOutput (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    Name TEXT,                              -- 1
    DecoderLSH INTEGER,                     -- 2
    OutputNo INTEGER,                       -- 3
    OutputType INTEGER,                     -- 4
    IsEnable INTEGER,                       -- 5
    DivideType INTEGER,                     -- 6
    XPos INTEGER,                           -- 7
    YPos INTEGER,                           -- 8
    Width INTEGER,                          -- 9
    Height INTEGER,                         -- 10
    GlobNum INTEGER DEFAULT 0,              -- 11
    LocalNum INTEGER DEFAULT 0,             -- 12
    BackGroundLsh INTEGER DEFAULT -1,       -- 13 not placed on a wall screen
    ScreenType INTEGER,                     -- 14
    EnableWnd INTEGER                       -- 15
);
CREATE INDEX IX_DecoderOutput_Decoder ON TInfo_DecoderOutput (DecoderLSH);

CREATE TABLE TInfo_DecoderOutputRegion (
    DecoderOutputLSH INTEGER,               -- 0
    RegionNo INTEGER,                       -- 1
    RegionIndex TEXT,                       -- 2
    "Usage" INTEGER                         -- 3
);
CREATE INDEX IX_DecoderOutputRegion_Output ON TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo);

CREATE TABLE TInfo_DecoderOutputWndDivide (
    WndDivideType INTEGER,
    DecoderOutputLSH INTEGER
);

CREATE TABLE TInfo_ScreenServer (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    Name TEXT,                              -- 1
    Address TEXT,                           -- 2
    UserName TEXT,                          -- 3
    UserPwd TEXT,                           -- 4 protected form, or clear text from older data
    Port INTEGER,                           -- 5
    Reserved1 INTEGER DEFAULT 0,            -- 6 kept for other clients of the file
    LoginType INTEGER,                      -- 7
    ComPortNum INTEGER                      -- 8
);

CREATE TABLE TInfo_ScreenCtrl (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    Name TEXT,                              -- 1
    ServerLSH INTEGER,                      -- 2
    CtrlNo INTEGER,                         -- 3
    CtrlType INTEGER,                       -- 4
    PortNum INTEGER,                        -- 5
    RowNum INTEGER,                         -- 6
    ColumnNum INTEGER,                      -- 7
    BackLsh INTEGER DEFAULT 0,              -- 8 not placed on a wall screen
    XPos INTEGER DEFAULT 0,                 -- 9
    YPos INTEGER DEFAULT 0                  -- 10
);

CREATE TABLE TInfo_ScreenBackGround (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    BackgroundName TEXT,                    -- 1
    "Row" INTEGER,                          -- 2
    "Column" INTEGER                        -- 3
);

CREATE TABLE TInfo_BigScreenInfo (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    BigScreenName TEXT,                     -- 1
    MatrixLsh INTEGER,                      -- 2
    DecLsh INTEGER,                         -- 3
    BigScreenID INTEGER,                    -- 4
    BackGroundLsh INTEGER,                  -- 5
    XPos INTEGER,                           -- 6
    YPos INTEGER                            -- 7
);

CREATE TABLE TInfo_StreamOnWall (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    DecoderOutputLSH INTEGER,               -- 1
    RegionNo INTEGER,                       -- 2
    GroupLSH INTEGER,                       -- 3
    StreamLSH INTEGER,                      -- 4
    StreamEnable INTEGER                    -- 5
);
CREATE INDEX IX_StreamOnWall_Output ON TInfo_StreamOnWall (DecoderOutputLSH, RegionNo);

CREATE TABLE TMatrix (
    Lsh INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    Lsh_Dom INTEGER,                        -- 1
    GlobNum INTEGER,                        -- 2
    LocalNum INTEGER,                       -- 3
    MatrixName TEXT,                        -- 4
    UserName TEXT,                          -- 5
    UserPwd TEXT,                           -- 6 protected form, or clear text from older data
    DeviceIP TEXT,                          -- 7
    GateWay TEXT,                           -- 8
    Port INTEGER,                           -- 9
    Identifier TEXT,                        -- 10
    MatrixType INTEGER,                     -- 11
    GuardState INTEGER                      -- 12
);

CREATE TABLE TInfo_TVWall (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    CurOutputCfg INTEGER                    -- 1
);
