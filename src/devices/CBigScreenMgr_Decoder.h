// The big screens of one decoder: its stored rows (MatrixLsh 0, DecLsh the decoder's key)
// and the joins its device reports.
#pragma once

#include "devices/CBigScreenMgr_Base.h"

class CBigScreenMgr_Decoder : public CBigScreenMgr_Base {
public:
    CBigScreenMgr_Decoder();
    ~CBigScreenMgr_Decoder() override;

    // Stores the decoder's key and loads its stored big screens.
    bool Init(int decoderKey) override;
    // Rebuilds the list of device big screens; false when the decoder is missing, not of
    // type 701 or not logged in.
    bool RefreshFromDevice() override;
    // Marks the device big screens that have a stored counterpart.
    bool UpdateBigScreenState() override;
    bool LoadBigScreens() override;
};
