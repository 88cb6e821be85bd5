// Creates the decode-resource object of a decoder by its device type, and that of a matrix, and registers
// them with DECRCCDecoderMgr.
#pragma once

#include "devices/DECRCCDecoderMgr.h"
#include "devices/DECRCRecords.h"

class DECRCCDecoder;
class DECRCCMatrix;

class DECRCCDecoderFactory {
public:
    // Created on first use, on the GUI thread; lives as long as the process.
    static DECRCCDecoderFactory* GetInstance();

    DECRCCDecoderFactory(const DECRCCDecoderFactory&) = delete;
    DECRCCDecoderFactory& operator=(const DECRCCDecoderFactory&) = delete;

    // By wSubSysType: 29 Oltan, 27 Sela, 28 and 701 Tamo, 201 card server, 102, 131, 132 and 133 matrix
    // board. Null for any other type and when an object with the key is registered.
    DECRCCDecoder* CreateDecoder(const Korvane::tagDecoderData& data);
    // Null when an object with the key is registered.
    DECRCCMatrix* CreateMatrix(const tagDecRcMatrixData& data);

private:
    DECRCCDecoderFactory() = default;
};
