// The module's exported C functions: thin shells over the frames and the
// process-wide tables.
#include "module/ExportGuard.h"
#include "module/HostDeviceCallbacks.h"
#include "module/HostGroupStreamCallbacks.h"
#include "module/HostLogCallbacks.h"
#include "module/HostSmsCallback.h"
#include "module/HostSystemParamCallback.h"
#include "module/ModuleFrames.h"
#include "module/ModuleStartup.h"
#include "module/ModuleTranslator.h"

#include "devices/CDecoderMgr.h"
#include "foundation/CSingleton.h"
#include "management/CDeviceManageDlg.h"
#include "management/CScreenMgrFrame.h"
#include "tvwall/DisplayMainFrame.h"

#include <vistrel/Vistrel.h>

using Korvane::CDecoderMgr;
using Korvane::CSingleton;

// Builds no frame and loads no device; the start-up in ModuleStartup::Run applies the same steps
// again.
VISTREL_EXPORT void VISTREL_Init()
{
    GuardedExport("VISTREL_Init", [] { ModuleStartup::ApplyInitSteps(); });
}

VISTREL_EXPORT void VISTREL_SetTranslator(int language)
{
    GuardedExport("VISTREL_SetTranslator", [language] { ModuleTranslator::Apply(language); });
}

// The first of the three factories to be called builds all three frames, and with the TV wall the
// whole start-up runs. Later calls return the same widget. ModuleFrames keeps the raw pointer, so
// the host must not delete the widget.
VISTREL_EXPORT QWidget* CreateVistrel()
{
    // The cast gives the null the type QWidget*, the same as the lambda's result; a bare nullptr
    // would have a type of its own.
    return GuardedExport("CreateVistrel", static_cast<QWidget*>(nullptr), []() -> QWidget* {
        ModuleFrames::BuildFrames();
        // The conversion to QWidget* needs the full class definition, which is why the frame
        // headers are included here.
        return ModuleFrames::TvWall();
    });
}

VISTREL_EXPORT QWidget* CreateDevManage()
{
    return GuardedExport("CreateDevManage", static_cast<QWidget*>(nullptr), []() -> QWidget* {
        ModuleFrames::BuildFrames();
        return ModuleFrames::DeviceManage();
    });
}

VISTREL_EXPORT QWidget* CreateScreenManage()
{
    return GuardedExport("CreateScreenManage", static_cast<QWidget*>(nullptr), []() -> QWidget* {
        ModuleFrames::BuildFrames();
        return ModuleFrames::ScreenManage();
    });
}

// Tears down the devices, the device SDK and the wiring but leaves the frames standing, so their
// pointers stay valid afterwards.
VISTREL_EXPORT bool ReleaseVistrel()
{
    return GuardedExport("ReleaseVistrel", false, [] { return ModuleStartup::Release(); });
}

VISTREL_EXPORT void SetTVWallRight(bool right)
{
    GuardedExport("SetTVWallRight", [right] { ModuleFrames::SetTVWallRight(right); });
}

// Hosts find an exported function by its exact spelling, so renaming this one would break them.
VISTREL_EXPORT void SetDecoderManageright(bool right)
{
    GuardedExport("SetDecoderManageright", [right] { ModuleFrames::SetDecoderManageRight(right); });
}

VISTREL_EXPORT void SetScreenManageRight(bool right)
{
    GuardedExport("SetScreenManageRight", [right] { ModuleFrames::SetScreenManageRight(right); });
}

VISTREL_EXPORT void VISTREL_SupportScreenCtrl(bool supported)
{
    GuardedExport("VISTREL_SupportScreenCtrl", [supported] { ModuleFrames::SetSupportScreenCtrl(supported); });
}

VISTREL_EXPORT bool UpdateDecoder(int operation, const Korvane::tagDecoderData* record, int* newKey)
{
    return GuardedExport("UpdateDecoder", false, [&] {
        // TvWall() only looks and never builds. Before the first factory call the answer is
        // therefore false, and neither record nor newKey is touched.
        DisplayMainFrame* frame = ModuleFrames::TvWall();
        return frame && frame->UpdateDecoder(operation, record, newKey);
    });
}

VISTREL_EXPORT bool UpdateGroup(int operation, int kind, int id)
{
    return GuardedExport("UpdateGroup", false, [&] {
        DisplayMainFrame* frame = ModuleFrames::TvWall();
        return frame && frame->UpdateGroup(operation, kind, id);
    });
}

VISTREL_EXPORT bool VISTREL_MonitorAlarmShow(int streamId)
{
    return GuardedExport("VISTREL_MonitorAlarmShow", false, [streamId] {
        DisplayMainFrame* frame = ModuleFrames::TvWall();
        // The null check comes first in the expression, so without a frame the alarm is dropped
        // with false and is not kept for later.
        return frame && frame->MonitorAlarmShow(streamId);
    });
}

// Also reached from inside the module, through the IDisplayRefresh port that ModuleWiring
// installs.
VISTREL_EXPORT void VISTREL_RefreshDisplayFrame()
{
    GuardedExport("VISTREL_RefreshDisplayFrame", [] {
        if (DisplayMainFrame* frame = ModuleFrames::TvWall()) frame->RefreshDisplayFrame();
    });
}

// Host callback setters.

VISTREL_EXPORT void VISTREL_SetFindGroupCallBack(FindGroupCallBack callback)
{
    // The callbacks are kept in process-wide singletons and not in a frame, so the host can set
    // them before it creates any widget, and the start-up can already use them.
    CSingleton<HostGroupStreamCallbacks>::GetInstance()->SetFindGroup(callback);
}

VISTREL_EXPORT void VISTREL_SetGetStreamCallBack(GetStreamCallBack callback)
{
    CSingleton<HostGroupStreamCallbacks>::GetInstance()->SetGetStream(callback);
}

VISTREL_EXPORT void VISTREL_SetFindStreamCallBack(FindStreamCallBack callback)
{
    CSingleton<HostGroupStreamCallbacks>::GetInstance()->SetFindStream(callback);
}

VISTREL_EXPORT void VISTREL_SetFindGroupAndStreamCallBack(FindGroupAndStreamCallBack callback)
{
    CSingleton<HostGroupStreamCallbacks>::GetInstance()->SetFindGroupAndStream(callback);
}

VISTREL_EXPORT void VISTREL_SetGetAllGroupsCallBack(GetAllGroupsCallBack callback)
{
    CSingleton<HostGroupStreamCallbacks>::GetInstance()->SetGetAllGroups(callback);
}

VISTREL_EXPORT void VISTREL_SetGetChannelByStreamCallBack(GetChannelByStreamCallBack callback)
{
    CSingleton<HostGroupStreamCallbacks>::GetInstance()->SetGetChannelByStream(callback);
}

VISTREL_EXPORT void VISTREL_SetGetStreamHandleCallBack(GetStreamHandleCallBack callback)
{
    CSingleton<HostGroupStreamCallbacks>::GetInstance()->SetGetStreamHandle(callback);
}

VISTREL_EXPORT void VISTREL_SetFindDeviceAndChannelCallBack(FindDeviceAndChannelCallBack callback)
{
    // Device look-ups have a holder of their own, apart from the group and stream callbacks;
    // HostWallServices draws on both.
    CSingleton<HostDeviceCallbacks>::GetInstance()->SetFindDeviceAndChannel(callback);
}

VISTREL_EXPORT void VISTREL_SetFindStreamByDevCallBack(FindStreamByDevCallBack callback)
{
    CSingleton<HostDeviceCallbacks>::GetInstance()->SetFindStreamByDev(callback);
}

VISTREL_EXPORT void VISTREL_SetFindSMSCallBack(FindSMSCallBack callback)
{
    CSingleton<HostSmsCallback>::GetInstance()->SetFindSMS(callback);
}

VISTREL_EXPORT void VISTREL_SetAddAlarmLogCallBack(AddAlarmLogCallBack callback)
{
    CSingleton<HostLogCallbacks>::GetInstance()->SetAddAlarmLog(callback);
}

VISTREL_EXPORT void VISTREL_SetAddOperationLogCallBack(AddOperationLogCallBack callback)
{
    // OperationLog::Report goes through this same holder, so the callback set here is tied to what
    // the operator does on the wall.
    CSingleton<HostLogCallbacks>::GetInstance()->SetAddOperationLog(callback);
}

VISTREL_EXPORT void VISTREL_SetAddSystemLogllBack(AddSystemLogCallBack callback)
{
    CSingleton<HostLogCallbacks>::GetInstance()->SetAddSystemLog(callback);
}

VISTREL_EXPORT void VISTREL_SetGetSystemParamDataCallBack(GetSystemParamDataCallBack callback)
{
    // Null is allowed and brings back the default, which answers false.
    CSingleton<HostSystemParamCallback>::GetInstance()->SetGetSystemParamData(callback);
}

// Decoders: thin shells over the decoder manager; they answer at any time after loading.

namespace {

// Copies the decoder's whole record; false for an empty handle, the record left as it was.
bool CopyDecoderRecord(const HDecoder& decoder, Korvane::tagDecoderData* record)
{
    // A null record answers false as well, so callers can pass the host's pointer on unchecked.
    if (decoder.Empty() || !record) return false;
    *record = decoder->GetDecoderData();
    return true;
}

}  // namespace

VISTREL_EXPORT bool VISTREL_FindeDecoderBySN(const std::string& serial, Korvane::tagDecoderData* decoder)
{
    return GuardedExport("VISTREL_FindeDecoderBySN", false, [&] {
        // The handle returned by the search lives until the whole expression ends, so it is still
        // held while the record is copied.
        return CopyDecoderRecord(CDecoderMgr::GetInstance()->FindDecoderBySN(serial), decoder);
    });
}

// The key is matched by FindDecoderByID; an unknown one gives an empty handle and so false.
VISTREL_EXPORT bool VISTREL_FindeDecoderByLsh(int key, Korvane::tagDecoderData* decoder)
{
    return GuardedExport("VISTREL_FindeDecoderByLsh", false,
                         [&] { return CopyDecoderRecord(CDecoderMgr::GetInstance()->FindDecoderByID(key), decoder); });
}

VISTREL_EXPORT bool VISTREL_GetAllDecoders(std::vector<Korvane::tagDecoderData>& decoders)
{
    return GuardedExport("VISTREL_GetAllDecoders", false, [&] {
        std::vector<HDecoder> handles;
        CDecoderMgr::GetInstance()->GetAllDecoders(handles);
        // Copied first, so that a failure leaves the caller's vector as it was.
        std::vector<Korvane::tagDecoderData> records;
        // An upper bound, since empty handles are skipped below.
        records.reserve(handles.size());
        for (const HDecoder& handle : handles)
            if (!handle.Empty()) records.push_back(handle->GetDecoderData());
        // Appends and does not replace: a vector that comes in with 2 records and meets 3 handles,
        // one of them empty, leaves with 4. A host that wants only the current decoders must pass
        // an empty vector.
        decoders.insert(decoders.end(), records.begin(), records.end());
        // True also when there are no decoders, so the host has to look at the vector's size.
        return true;
    });
}

VISTREL_EXPORT bool VISTREL_SetGuardDecoder(const std::string& name, bool guard)
{
    return GuardedExport("VISTREL_SetGuardDecoder", false, [&] {
        HDecoder decoder = CDecoderMgr::GetInstance()->FindDecoderByName(name);
        // An unknown name ends here, before any device or record is touched.
        if (decoder.Empty()) return false;
        // The record and row keep the choice also when the device refuses the channel.
        return decoder->SetupAlarmChan(guard, true);
    });
}

VISTREL_EXPORT bool VISTREL_StartDecoderPatrol()
{
    return GuardedExport("VISTREL_StartDecoderPatrol", false, [] {
        // Start and stop make the same call and differ only in the flag. The result says nothing
        // about single decoders: it is true however their logins went.
        CDecoderMgr::GetInstance()->LoginAllDecoders(true);
        return true;
    });
}

VISTREL_EXPORT bool VISTREL_StopDecoderPatrol()
{
    return GuardedExport("VISTREL_StopDecoderPatrol", false, [] {
        // No patrol runs in the background: nothing to stop.
        CDecoderMgr::GetInstance()->LoginAllDecoders(false);
        return true;
    });
}
