/*
 * Turns a library path into a table of callable function pointers: the library is loaded first,
 * then each export is looked up by its literal name and stored in the matching member. Lookup goes
 * on after a failure, so one call collects the whole list of absent names. Callers need a true
 * result before they call through the members.
 */
#include "ModuleLoader.h"

template <typename F>
void ModuleLoader::Resolve(F& slot, const char* name)
{
    // The cast takes the symbol's address at its word, so the name must belong to the function
    // that gave the slot its type. An absent symbol leaves the slot null and puts its name in the
    // list.
    slot = reinterpret_cast<F>(m_library.resolve(name));
    if (!slot) m_missing.append(QString::fromLatin1(name));
}

bool ModuleLoader::Load(const QString& path)
{
    m_missing.clear();
    m_library.setFileName(path);
    // A failure here leaves the missing list empty, which lets the caller tell an unloadable
    // library from one that lacks exports.
    if (!m_library.load()) return false;

    Resolve(Init, "VISTREL_Init");
    Resolve(SetTranslator, "VISTREL_SetTranslator");
    Resolve(CreateTvWall, "CreateVistrel");
    Resolve(CreateDeviceManage, "CreateDevManage");
    Resolve(CreateScreens, "CreateScreenManage");
    Resolve(Release, "ReleaseVistrel");
    Resolve(SetTvWallRight, "SetTVWallRight");
    Resolve(SetDecoderManageRight, "SetDecoderManageright");
    Resolve(SetScreensRight, "SetScreenManageRight");
    Resolve(SupportScreenCtrl, "VISTREL_SupportScreenCtrl");
    Resolve(UpdateDecoderRecord, "UpdateDecoder");
    Resolve(UpdateGroupItem, "UpdateGroup");
    Resolve(MonitorAlarmShow, "VISTREL_MonitorAlarmShow");
    Resolve(RefreshDisplayFrame, "VISTREL_RefreshDisplayFrame");

    Resolve(SetFindGroup, "VISTREL_SetFindGroupCallBack");
    Resolve(SetGetStream, "VISTREL_SetGetStreamCallBack");
    Resolve(SetFindStream, "VISTREL_SetFindStreamCallBack");
    Resolve(SetFindGroupAndStream, "VISTREL_SetFindGroupAndStreamCallBack");
    Resolve(SetGetAllGroups, "VISTREL_SetGetAllGroupsCallBack");
    Resolve(SetGetChannelByStream, "VISTREL_SetGetChannelByStreamCallBack");
    Resolve(SetGetStreamHandle, "VISTREL_SetGetStreamHandleCallBack");
    Resolve(SetFindDeviceAndChannel, "VISTREL_SetFindDeviceAndChannelCallBack");
    Resolve(SetFindStreamByDev, "VISTREL_SetFindStreamByDevCallBack");
    Resolve(SetFindSMS, "VISTREL_SetFindSMSCallBack");
    Resolve(SetAddAlarmLog, "VISTREL_SetAddAlarmLogCallBack");
    Resolve(SetAddOperationLog, "VISTREL_SetAddOperationLogCallBack");
    Resolve(SetAddSystemLog, "VISTREL_SetAddSystemLogllBack");
    Resolve(SetGetSystemParamData, "VISTREL_SetGetSystemParamDataCallBack");

    Resolve(FindDecoderBySN, "VISTREL_FindeDecoderBySN");
    Resolve(FindDecoderByLsh, "VISTREL_FindeDecoderByLsh");
    Resolve(GetAllDecoders, "VISTREL_GetAllDecoders");
    Resolve(SetGuardDecoder, "VISTREL_SetGuardDecoder");
    Resolve(StartDecoderPatrol, "VISTREL_StartDecoderPatrol");
    Resolve(StopDecoderPatrol, "VISTREL_StopDecoderPatrol");
    return m_missing.isEmpty();
}
