// The module's exported interface. A host loads libVistrel.so, resolves these
// functions by name and calls them on its GUI thread.
#pragma once

#include "DecoderData.h"
#include "HostCallbacks.h"
#include "VistrelExport.h"

#include <string>
#include <vector>

class QWidget;
class QObject;

// Start-up.
VISTREL_EXPORT void VISTREL_Init();
// 0 or 12 English, 1 or 13 Chinese; any other value keeps the current language.
VISTREL_EXPORT void VISTREL_SetTranslator(int language);

// Frames: the first factory builds all three (TV wall, device management,
// screen management, in that order); each returns its own frame.
VISTREL_EXPORT QWidget* CreateVistrel();
VISTREL_EXPORT QWidget* CreateDevManage();
VISTREL_EXPORT QWidget* CreateScreenManage();
VISTREL_EXPORT bool ReleaseVistrel();

// Rights and notifications.
VISTREL_EXPORT void SetTVWallRight(bool right);
VISTREL_EXPORT void SetDecoderManageright(bool right);
VISTREL_EXPORT void SetScreenManageRight(bool right);
VISTREL_EXPORT void VISTREL_SupportScreenCtrl(bool supported);
// operation 1 add, 2 modify, 3 remove; *newKey receives the key of an added decoder.
VISTREL_EXPORT bool UpdateDecoder(int operation, const Korvane::tagDecoderData* record, int* newKey);
// operation 1 add, 2 modify, 3 delete; kind 1 matrix, 2 nothing, 3 stream group, other: stream.
VISTREL_EXPORT bool UpdateGroup(int operation, int kind, int id);
VISTREL_EXPORT bool VISTREL_MonitorAlarmShow(int streamId);
VISTREL_EXPORT void VISTREL_RefreshDisplayFrame();

// Host callbacks; a null pointer restores the slot's default, which answers false.
VISTREL_EXPORT void VISTREL_SetFindGroupCallBack(FindGroupCallBack callback);
VISTREL_EXPORT void VISTREL_SetGetStreamCallBack(GetStreamCallBack callback);
VISTREL_EXPORT void VISTREL_SetFindStreamCallBack(FindStreamCallBack callback);
VISTREL_EXPORT void VISTREL_SetFindGroupAndStreamCallBack(FindGroupAndStreamCallBack callback);
VISTREL_EXPORT void VISTREL_SetGetAllGroupsCallBack(GetAllGroupsCallBack callback);
VISTREL_EXPORT void VISTREL_SetGetChannelByStreamCallBack(GetChannelByStreamCallBack callback);
VISTREL_EXPORT void VISTREL_SetGetStreamHandleCallBack(GetStreamHandleCallBack callback);
VISTREL_EXPORT void VISTREL_SetFindDeviceAndChannelCallBack(FindDeviceAndChannelCallBack callback);
VISTREL_EXPORT void VISTREL_SetFindStreamByDevCallBack(FindStreamByDevCallBack callback);
VISTREL_EXPORT void VISTREL_SetFindSMSCallBack(FindSMSCallBack callback);
VISTREL_EXPORT void VISTREL_SetAddAlarmLogCallBack(AddAlarmLogCallBack callback);
VISTREL_EXPORT void VISTREL_SetAddOperationLogCallBack(AddOperationLogCallBack callback);
VISTREL_EXPORT void VISTREL_SetAddSystemLogllBack(AddSystemLogCallBack callback);
VISTREL_EXPORT void VISTREL_SetGetSystemParamDataCallBack(GetSystemParamDataCallBack callback);

// Decoders.
VISTREL_EXPORT bool VISTREL_FindeDecoderBySN(const std::string& serial, Korvane::tagDecoderData* decoder);
VISTREL_EXPORT bool VISTREL_FindeDecoderByLsh(int key, Korvane::tagDecoderData* decoder);
// Appends to decoders; always true.
VISTREL_EXPORT bool VISTREL_GetAllDecoders(std::vector<Korvane::tagDecoderData>& decoders);
VISTREL_EXPORT bool VISTREL_SetGuardDecoder(const std::string& name, bool guard);
VISTREL_EXPORT bool VISTREL_StartDecoderPatrol();
VISTREL_EXPORT bool VISTREL_StopDecoderPatrol();

// Qt plug-in entry.
VISTREL_EXPORT const char* qt_plugin_query_verification_data();
VISTREL_EXPORT QObject* qt_plugin_instance();
