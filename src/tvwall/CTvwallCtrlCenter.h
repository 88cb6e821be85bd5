// The control centre of the TV wall: turns an operator's action on the wall into device operations and
// keeps the device layer's decode-resource bookkeeping in step with the wall's devices.
#pragma once

#include "foundation/CSingleton.h"
#include "devices/CMatrixDev.h"
#include "foundation/patterns/CHandle.h"

class CTvwallCtrlCenter : public Korvane::CSingleton<CTvwallCtrlCenter> {
public:
    CTvwallCtrlCenter() = default;
    virtual ~CTvwallCtrlCenter() = default;

    // Creates the matrix's decode-resource object from its stored data; an empty handle does nothing.
    void RegisterMatrix(const Korvane::CHandle<CMatrixDev>& hMatrix);
};
