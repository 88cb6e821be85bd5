// The last error of the decode-resource layer: one value for the whole process, set by every operation of
// the layer, with its texts.
#pragma once

#include <QString>

enum {
    DECRC_ERROR_NONE = 1126,
    DECRC_ERROR_SLOT = 1127,
    DECRC_ERROR_NO_RESOURCE = 1128,
    DECRC_ERROR_LOGIN_DECODER = 1129,
    DECRC_ERROR_GET_DECODER_INFO = 1130,
    DECRC_ERROR_LOGIN_MATRIX = 1131,
    DECRC_ERROR_GET_MATRIX_INFO = 1132,
    DECRC_ERROR_SET_DECODER_INFO = 1133,
    DECRC_ERROR_TAKEN_BY_OTHER = 1134,
    DECRC_ERROR_TASK_SLOT = 1135,
    DECRC_ERROR_TRUNK = 1136,
    DECRC_ERROR_DISP_CHANNEL = 1137,
    DECRC_ERROR_INIT = 1138,
    DECRC_ERROR_DECODER_LSH = 1139,
    DECRC_ERROR_BIGSCREEN = 1140,
    DECRC_ERROR_BIGSCREEN_MAIN_SLOT = 1141,
    DECRC_ERROR_CARD_ABILITY = 1142,
    DECRC_ERROR_DECODER_ABILITY = 1143,
};

void DECRCSetLastError(int code);
int DECRCGetLastError();
// The same value, for the TV wall.
int DECRCGetLastErrorCode();
// With kind 1 the translated text of the code ("Unknow Error" for a code without one); any other kind gives
// an empty text.
QString DECRCGetErrorText(int code, int kind);
