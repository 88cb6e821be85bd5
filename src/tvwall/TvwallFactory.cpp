#include "tvwall/TvwallFactory.h"

#include "tvwall/CMonitorInfoMgr.h"
#include "tvwall/MonitorInfoData.h"
#include "tvwall/MonitorInfo_Normal.h"
#include "tvwall/ScreenCrtlMonitorInfo.h"
#include "tvwall/ScreenCtrlMonitorInfoData.h"

#include "devices/CScreenBackGround.h"
#include "devices/CScreenBackGroundMgr.h"
#include "data/DecoderDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "data/DecoderOutputRegionDataProcess.h"
#include "data/ScreenBackGroundDataProcess.h"
#include "data/ScreenCtrlDataProcess.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

using namespace nameMonitorInfoData;

namespace {

// Sub-window usage of a stored region usage.
int UsageOfRegion(int32_t iStoredUsage)
{
    switch (iStoredUsage) {
        case 1:
            return 3;
        case 2:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

MONITORINFO_ID TvwallFactory::CreateMonitor(const tagMonitorCreateData& InitData)
{
    switch (InitData.enumInfoType) {
        case enumNormalMonitor:
            Q_ASSERT_X(InitData.CheckBaseData(), "TvwallFactory::CreateMonitor", "InitData.CheckBaseData()");
            return CreateNormalMonitor(InitData);
        case enumScreenCtrlMonitor:
            return CreateScreenCtrlMonitor(InitData);
        default:
            return MONITORINFO_ID();
    }
}

MONITORINFO_ID TvwallFactory::CreateNormalMonitor(const tagMonitorCreateData& InitData)
{
    auto* view = new MonitorInfo_Normal(new MonitorInfoData);
    const MONITORINFO_ID id(CMonitorInfoMgr::NewMonitorInfoID(), enumNormalMonitor);
    if (!view->Init(id, InitData.iRowIndex, InitData.iColumnIndex, InitData.iScreenLsh) ||
        !CMonitorInfoMgr::GetInstance()->AddMonitorInfo(view)) {
        delete view;
        return MONITORINFO_ID();
    }
    return id;
}

MONITORINFO_ID TvwallFactory::CreateScreenCtrlMonitor(const tagMonitorCreateData& InitData)
{
    if (InitData.vecCellIDs.empty() || InitData.struRowColumn.iRow < 1 || InitData.struRowColumn.iColumn < 1) {
        return MONITORINFO_ID();
    }
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    auto* view = new ScreenCrtlMonitorInfo(new MonitorInfoData, new ScreenCtrlMonitorInfoData);
    const MONITORINFO_ID id(CMonitorInfoMgr::NewMonitorInfoID(), enumScreenCtrlMonitor);

    std::unique_ptr<MonitorInfo_Base> firstCell = registry->GetMonitorInfo(InitData.vecCellIDs.front());
    if (!firstCell) {
        delete view;
        return MONITORINFO_ID();
    }

    tagScreenCtrlInitData init;
    init.struMonitorID = id;
    init.iRow = firstCell->GetParam1();
    init.iColumn = firstCell->GetParam2();
    firstCell->GetRect(init.rectFirstCell);
    init.iScreenLsh = InitData.iScreenLsh;
    init.iScreenCtrlKey = InitData.aiKindWords[0];
    init.iCtrlType = InitData.aiKindWords[1];
    std::memcpy(init.szCtrlName, InitData.szName, sizeof(init.szCtrlName));
    init.struRowColumn = InitData.struRowColumn;
    init.vecCellIDs = InitData.vecCellIDs;
    if (!view->Init(init)) {
        delete view;
        return MONITORINFO_ID();
    }

    for (const MONITORINFO_ID& cellID : InitData.vecCellIDs) {
        std::unique_ptr<MonitorInfo_Base> cell = registry->GetMonitorInfo(cellID);
        if (cell) cell->SetParentMonitorID(id);
    }
    if (!registry->AddMonitorInfo(view)) {
        delete view;
        return MONITORINFO_ID();
    }
    return id;
}

CScreenBackGround* TvwallFactory::CreateBackGroundFromDb(const tagMatrixBackGround& struBackGround)
{
    CScreenBackGroundMgr* screens = CScreenBackGroundMgr::GetInstance();
    // The monitors with that screen key belong to the screen already there.
    tagMatrixBackGround present;
    if (screens->FindByLsh(struBackGround.uLsh, present)) return nullptr;

    auto* screen = new CScreenBackGround(struBackGround);
    if (!screens->Add(screen)) {
        screen->DetachMonitors();
        delete screen;
        return nullptr;
    }
    CreateBackGroundDecoderMonitors(struBackGround.uLsh);
    CreateBackGroundScreenCtrlMonitors(struBackGround.uLsh);
    return screen;
}

bool TvwallFactory::CreateBackGroundDecoderMonitors(int iBackGroundLsh)
{
    tagMatrixBackGround backGround;
    if (!CScreenBackGroundMgr::GetInstance()->FindByLsh(iBackGroundLsh, backGround)) return false;

    std::vector<Korvane::tagDecoderOutputData> outputs;
    for (int32_t screenType : {1, 3, 7}) {
        std::vector<Korvane::tagDecoderOutputData> ofType;
        DecoderOutputDataProcess::GetOutputsOfBackGround(ofType, iBackGroundLsh, screenType);
        outputs.insert(outputs.end(), ofType.begin(), ofType.end());
    }

    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    for (int row = 0; row < backGround.uRow; ++row) {
        for (int column = 0; column < backGround.uColumn; ++column) {
            tagMonitorCreateData cell;
            cell.iScreenLsh = iBackGroundLsh;
            cell.enumInfoType = enumNormalMonitor;
            cell.struRowColumn = tagRowColumn(1, 1);
            cell.iRowIndex = row;
            cell.iColumnIndex = column;
            const MONITORINFO_ID id = CreateMonitor(cell);
            if (!id.IsValid()) continue;

            Korvane::tagDecoderData decoder;
            Korvane::tagDecoderOutputData output;
            if (!FindOutputAtCell(outputs, row, column, decoder, output)) continue;
            std::unique_ptr<MonitorInfo_Base> info = registry->GetMonitorInfo(id);
            if (!info) continue;
            info->InitFromDecoderOutput(decoder, output);
            info->SetCellCount(output.uDivideType);
            info->SetMonitorType(output.uScreenType);

            std::vector<Korvane::tagDecoderOutputRegionData> regions;
            DecoderOutputRegionDataProcess::GetRegions(regions, output.uLsh);
            int cells = 1;
            info->GetCellCount(cells);
            const int count = std::min(static_cast<int>(regions.size()), cells);
            for (int i = 0; i < count; ++i)
                info->SetSubWindowState(i, UsageOfRegion(regions[i].uUsage));
        }
    }
    return true;
}

bool TvwallFactory::CreateBackGroundScreenCtrlMonitors(int iBackGroundLsh)
{
    CScreenBackGroundMgr* screens = CScreenBackGroundMgr::GetInstance();
    tagMatrixBackGround backGround;
    if (!screens->FindByLsh(iBackGroundLsh, backGround)) return false;

    std::vector<Korvane::tagScreenCtrlData> ctrls;
    ScreenCtrlDataProcess::GetScreenCtrlsOfBackGround(ctrls, iBackGroundLsh);
    for (const Korvane::tagScreenCtrlData& ctrl : ctrls) {
        tagMonitorCreateData area;
        area.iScreenLsh = iBackGroundLsh;
        area.enumInfoType = enumScreenCtrlMonitor;
        area.struRowColumn = tagRowColumn(ctrl.uRowNum, ctrl.uColumnNum);
        std::memcpy(area.szName, ctrl.szName, std::min(sizeof(area.szName), strnlen(ctrl.szName, sizeof(ctrl.szName))));
        if (!screens->ApplyLayout(iBackGroundLsh, ctrl.uXPos, ctrl.uYPos, ctrl.uRowNum, ctrl.uColumnNum,
                                  area.vecCellIDs, enumNormalMonitor)) {
            continue;
        }
        area.aiKindWords[0] = ctrl.uLsh;
        area.aiKindWords[1] = ctrl.uCtrlType;
        CreateMonitor(area);
    }
    return true;
}

bool TvwallFactory::FindOutputAtCell(const std::vector<Korvane::tagDecoderOutputData>& vecOutputs, int iRow,
                                     int iColumn, Korvane::tagDecoderData& struDecoder,
                                     Korvane::tagDecoderOutputData& struOutput)
{
    for (const Korvane::tagDecoderOutputData& output : vecOutputs) {
        // Stored outputs hold the row in XPos and the column in YPos.
        if (output.uXPos != iRow || output.uYPos != iColumn || output.uDecoderLsh < 0) continue;
        Korvane::tagDecoderData decoder;
        decoder.uLsh = -1;
        DecoderDataProcess::GetDecoder(output.uDecoderLsh, decoder);
        if (decoder.uLsh != output.uDecoderLsh) continue;
        struDecoder = decoder;
        struOutput = output;
        return true;
    }
    return false;
}
