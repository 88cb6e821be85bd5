// View of a plain cell of a wall screen (kind 1).
#pragma once

#include "tvwall/monitorinfo/MonitorInfo_Base.h"

class MonitorInfo_Normal : public MonitorInfo_Base {
public:
    // The block may be null: the view then answers false until attached.
    explicit MonitorInfo_Normal(MonitorInfoData* pBaseInfoData = nullptr);
    ~MonitorInfo_Normal() override;

    // Also names the monitor after the decoder and the output.
    bool InitFromDecoderOutput(const Korvane::tagDecoderData& struDecoder,
                               const Korvane::tagDecoderOutputData& struOutput) override;

    bool IsPlainCell() const override { return true; }
    bool IsDecoderWall() const override { return true; }
    bool UsesSelectedWindow() const override { return true; }
    bool IsRoveWindow() const override { return false; }

    // Places the cell at (row, column) of the wall screen, sized by the wall's cell scale, named "row-column".
    // False, writing nothing, for an invalid key or a negative row, column or screen.
    bool Init(const MONITORINFO_ID& struID, int iRow, int iColumn, int iScreenLsh);
};
