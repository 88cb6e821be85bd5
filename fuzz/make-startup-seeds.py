#!/usr/bin/env python3
"""Writes the seeds of fuzz_StartupRowsFuzz (fuzz/corpus/StartupRowsFuzz/) in the form that
fuzz/CFuzzedRows.h describes: the demo wall of resources/schema/DemoWall.sql, with the clear
passwords of the simulated demo devices as older data holds them, and smaller walls."""
import os
import sqlite3
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCHEMA = os.path.join(ROOT, "resources", "schema")
OUT = os.path.join(ROOT, "fuzz", "corpus", "StartupRowsFuzz")
# The order of CFuzzedRows::Tables().
TABLES = ["TInfo_Decoder", "TInfo_DecoderOutput", "TInfo_DecoderOutputRegion", "TInfo_DecoderOutputWndDivide",
          "TInfo_ScreenServer", "TInfo_ScreenCtrl", "TInfo_ScreenBackGround", "TInfo_BigScreenInfo",
          "TInfo_StreamOnWall", "TMatrix", "TInfo_TVWall"]
DEMO_PASSWORD = "Qh7#mR2v-Lx9w"  # resources/devices/demo-devices.json


def value(v):
    if v is None:
        return bytes([0])
    if isinstance(v, int):
        if -128 <= v <= 127:
            return bytes([1]) + struct.pack("<b", v)
        return bytes([2]) + struct.pack("<i", v)
    data = str(v).encode("utf-8")[:63]
    return bytes([3, len(data)]) + data


def encode(db):
    out = bytearray()
    for index, table in enumerate(TABLES):
        for row in db.execute(f"SELECT * FROM {table}"):
            out += bytes([index]) + b"".join(value(v) for v in row)
    return bytes(out)


def fresh():
    db = sqlite3.connect(":memory:")
    with open(os.path.join(SCHEMA, "ResourceSys.sql"), encoding="utf-8") as f:
        db.executescript(f.read())
    return db


def main():
    os.makedirs(OUT, exist_ok=True)
    seeds = {}

    db = fresh()
    with open(os.path.join(SCHEMA, "DemoWall.sql"), encoding="utf-8") as f:
        db.executescript(f.read())
    for table in ("TInfo_Decoder", "TInfo_ScreenServer", "TMatrix"):
        db.execute(f"UPDATE {table} SET UserPwd = ?", (DEMO_PASSWORD,))
    seeds["demo-wall.bin"] = encode(db)

    # One decoder with two outputs on one wall screen, one of them split in four.
    db = fresh()
    db.executescript("""
        INSERT INTO TInfo_Decoder (LSH, Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, LoginType,
            BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution, Lsh_Matrix, SubSysType,
            SlotNum, GuardState, IDForLoginIPServer)
        VALUES (1, 'lobby', '10.0.0.5', 'admin', 'secret', 8000, 'SN-LOBBY', '', 0, 1, 1, 0, 0, 1, -1, 28, -1, 0, '');
        INSERT INTO TInfo_ScreenBackGround (LSH, BackgroundName, "Row", "Column") VALUES (1, 'Lobby', 1, 2);
        INSERT INTO TInfo_DecoderOutput (LSH, Name, DecoderLSH, OutputNo, OutputType, IsEnable, DivideType, XPos,
            YPos, Width, Height, BackGroundLsh, ScreenType, EnableWnd)
        VALUES (1, 'VGA01', 1, 1, 1, 1, 4, 0, 0, 0, 0, 1, 1, 1), (2, 'BNC01', 1, 9, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1);
        INSERT INTO TInfo_DecoderOutputRegion VALUES (1, 0, '1', 1), (1, 1, '2', 1);
        INSERT INTO TInfo_StreamOnWall (LSH, DecoderOutputLSH, RegionNo, GroupLSH, StreamLSH, StreamEnable)
        VALUES (1, 1, 0, 3, 7, 1);
    """)
    seeds["one-decoder.bin"] = encode(db)

    # A screen server with a controller on a wall screen, and a matrix's big screen.
    db = fresh()
    db.executescript("""
        INSERT INTO TInfo_ScreenServer (LSH, Name, Address, UserName, UserPwd, Port, LoginType, ComPortNum)
        VALUES (1, 'server', '10.0.0.30', 'admin', 'secret', 8000, 0, 1);
        INSERT INTO TInfo_ScreenCtrl (LSH, Name, ServerLSH, CtrlNo, CtrlType, PortNum, RowNum, ColumnNum, BackLsh,
            XPos, YPos)
        VALUES (1, 'wall', 1, 1, 3, 1, 2, 2, 1, 0, 0);
        INSERT INTO TInfo_ScreenBackGround (LSH, BackgroundName, "Row", "Column") VALUES (1, 'Hall', 2, 2);
        INSERT INTO TMatrix (Lsh, Lsh_Dom, GlobNum, LocalNum, MatrixName, UserName, UserPwd, DeviceIP, GateWay, Port,
            Identifier, MatrixType, GuardState)
        VALUES (1, 0, 0, 0, 'matrix', 'admin', 'secret', '10.0.0.20', '', 8000, 'SN-MATRIX', 1, 0);
        INSERT INTO TInfo_BigScreenInfo (LSH, BigScreenName, MatrixLsh, DecLsh, BigScreenID, BackGroundLsh, XPos, YPos)
        VALUES (1, 'joined', 1, 0, 1, 1, 0, 0);
    """)
    seeds["server-and-matrix.bin"] = encode(db)

    # Abnormal data: a wall screen far larger than any page makes, beside a plain one.
    db = fresh()
    db.executescript("""
        INSERT INTO TInfo_ScreenBackGround (LSH, BackgroundName, "Row", "Column")
        VALUES (1, 'Hall', 2, 2), (2, 'Huge', 40000, 40000);
    """)
    seeds["huge-wall-screen.bin"] = encode(db)

    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
