/*
 * Holds typed pointers to a library's exported functions, so that a host can call them without
 * linking against the library. Load fills the pointers and records the names it could not find;
 * ErrorString covers the case where the library itself would not load. The pointers start null, so
 * nothing may be called through them before Load returns true.
 */
#pragma once

#include <vistrel/Vistrel.h>

#include <QLibrary>
#include <QString>
#include <QStringList>

// Loads libVistrel.so with QLibrary and resolves every export by name, as a
// host application does.
class ModuleLoader {
public:
    // True only when the library loaded and every name resolved. After false with names in
    // Missing, the other pointers are already set.
    bool Load(const QString& path);
    // Exports that could not be resolved.
    const QStringList& Missing() const { return m_missing; }
    QString ErrorString() const { return m_library.errorString(); }

    // The decltype operand is not evaluated: it takes the signature from the module's header
    // without a reference the linker would have to satisfy. A changed declaration there therefore
    // changes the member's type and shows up at the callers.
    decltype(&VISTREL_Init) Init = nullptr;
    decltype(&VISTREL_SetTranslator) SetTranslator = nullptr;
    decltype(&CreateVistrel) CreateTvWall = nullptr;
    decltype(&CreateDevManage) CreateDeviceManage = nullptr;
    decltype(&CreateScreenManage) CreateScreens = nullptr;
    decltype(&ReleaseVistrel) Release = nullptr;
    decltype(&SetTVWallRight) SetTvWallRight = nullptr;
    decltype(&SetDecoderManageright) SetDecoderManageRight = nullptr;
    decltype(&SetScreenManageRight) SetScreensRight = nullptr;
    decltype(&VISTREL_SupportScreenCtrl) SupportScreenCtrl = nullptr;
    decltype(&UpdateDecoder) UpdateDecoderRecord = nullptr;
    decltype(&UpdateGroup) UpdateGroupItem = nullptr;
    decltype(&VISTREL_MonitorAlarmShow) MonitorAlarmShow = nullptr;
    decltype(&VISTREL_RefreshDisplayFrame) RefreshDisplayFrame = nullptr;

    decltype(&VISTREL_SetFindGroupCallBack) SetFindGroup = nullptr;
    decltype(&VISTREL_SetGetStreamCallBack) SetGetStream = nullptr;
    decltype(&VISTREL_SetFindStreamCallBack) SetFindStream = nullptr;
    decltype(&VISTREL_SetFindGroupAndStreamCallBack) SetFindGroupAndStream = nullptr;
    decltype(&VISTREL_SetGetAllGroupsCallBack) SetGetAllGroups = nullptr;
    decltype(&VISTREL_SetGetChannelByStreamCallBack) SetGetChannelByStream = nullptr;
    decltype(&VISTREL_SetGetStreamHandleCallBack) SetGetStreamHandle = nullptr;
    decltype(&VISTREL_SetFindDeviceAndChannelCallBack) SetFindDeviceAndChannel = nullptr;
    decltype(&VISTREL_SetFindStreamByDevCallBack) SetFindStreamByDev = nullptr;
    decltype(&VISTREL_SetFindSMSCallBack) SetFindSMS = nullptr;
    decltype(&VISTREL_SetAddAlarmLogCallBack) SetAddAlarmLog = nullptr;
    decltype(&VISTREL_SetAddOperationLogCallBack) SetAddOperationLog = nullptr;
    decltype(&VISTREL_SetAddSystemLogllBack) SetAddSystemLog = nullptr;
    decltype(&VISTREL_SetGetSystemParamDataCallBack) SetGetSystemParamData = nullptr;

    decltype(&VISTREL_FindeDecoderBySN) FindDecoderBySN = nullptr;
    decltype(&VISTREL_FindeDecoderByLsh) FindDecoderByLsh = nullptr;
    decltype(&VISTREL_GetAllDecoders) GetAllDecoders = nullptr;
    decltype(&VISTREL_SetGuardDecoder) SetGuardDecoder = nullptr;
    decltype(&VISTREL_StartDecoderPatrol) StartDecoderPatrol = nullptr;
    decltype(&VISTREL_StopDecoderPatrol) StopDecoderPatrol = nullptr;

private:
    template <typename F>
    void Resolve(F& slot, const char* name);

    // QLibrary does not unload in its destructor, so the resolved addresses stay usable after this
    // object has gone.
    QLibrary m_library;
    QStringList m_missing;
};
