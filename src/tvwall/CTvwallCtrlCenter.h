// The control centre of the TV wall: turns an operator's action on the wall into device operations and
// keeps the device layer's decode-resource bookkeeping in step with the wall's devices.
#pragma once

#include "foundation/CSingleton.h"
#include "devices/CDecoder.h"
#include "devices/CMatrixDev.h"
#include "devices/MONITORINFO_ID.h"
#include "foundation/patterns/CHandle.h"

class CTvwallCtrlCenter : public Korvane::CSingleton<CTvwallCtrlCenter> {
public:
    CTvwallCtrlCenter() = default;
    virtual ~CTvwallCtrlCenter() = default;

    // Creates the matrix's decode-resource object from its stored data; an empty handle does nothing.
    void RegisterMatrix(const Korvane::CHandle<CMatrixDev>& hMatrix);

    // What the trees tell the control centre of their devices. The monitor release and the
    // decode-resource rebuild behind them come with the control centre's device operations;
    // until then they do nothing and answer false.
    bool OnDecoderDeleted(int iDecoderKey);
    bool OnDecoderModified(const Korvane::CHandle<Korvane::CDecoder>& hDecoder, bool bOnlyResource);
    bool OnMatrixDeleted(int iMatrixKey);
    bool OnMatrixModified(const Korvane::CHandle<CMatrixDev>& hMatrix, bool bOnlyResource);

    // A rove window's geometry and layer order on its device. They come with the control
    // centre's monitor operations; until then they answer false.
    bool MoveRoveWindow(const MONITORINFO_ID& struMonitorID);
    bool RaiseRoveWindow(const MONITORINFO_ID& struMonitorID);
};
