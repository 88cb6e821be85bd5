/*
 * Builds the resource object that fits a decoder's device type, or one for a matrix, and registers
 * it with DECRCCDecoderMgr, which owns it from then on. A unique_ptr holds the object until
 * registration has succeeded; the pointer returned to the caller is a borrowed one.
 */
#include "devices/DECRCCDecoderFactory.h"

#include "devices/DeviceTypeCodes.h"

#include "devices/CDECRCDecoder_CardServer.h"
#include "devices/DECRCCDecoderMgr.h"
#include "devices/DECRCCDecoder_HostOltan_D.h"
#include "devices/DECRCCDecoder_HostSela_D.h"
#include "devices/DECRCCDecoder_HostTamo_HD.h"
#include "devices/DECRCCDecoder_Matrix.h"
#include "devices/DECRCCMatrix.h"

#include <memory>

DECRCCDecoderFactory* DECRCCDecoderFactory::GetInstance()
{
    static DECRCCDecoderFactory s_instance;
    return &s_instance;
}

DECRCCDecoder* DECRCCDecoderFactory::CreateDecoder(const Korvane::tagDecoderData& data)
{
    std::unique_ptr<DECRCCDecoder> pDecoder;
    bool bMatrixBoard = false;
    switch (data.wSubSysType) {
        case DeviceTypeCodes::kOltanDecoder:
            pDecoder.reset(new DECRCCDecoder_HostOltan_D(data));
            break;
        case DeviceTypeCodes::kSelaDecoder:
            pDecoder.reset(new DECRCCDecoder_HostSela_D(data));
            break;
        case DeviceTypeCodes::kTamoDecoder:
        case DeviceTypeCodes::kTamoHdDecoder:
            pDecoder.reset(new DECRCCDecoder_HostTamo_HD(data));
            break;
        case DeviceTypeCodes::kCardServer:
            pDecoder.reset(new CDECRCDecoder_CardServer(data));
            break;
        // These four codes share one class, and only they set the flag that leads to the search
        // for a matrix below.
        case DeviceTypeCodes::kMatrixBoard:
        case DeviceTypeCodes::kMatrixBoardB:
        case DeviceTypeCodes::kMatrixBoardC:
        case DeviceTypeCodes::kMatrixBoardD:
            pDecoder.reset(new DECRCCDecoder_Matrix(data));
            bMatrixBoard = true;
            break;
        default:
            // Leaves before any object is made or registered.
            return nullptr;
    }
    // Passes get(), not release(), because the manager may refuse the object. It is then deleted
    // here, and the one already registered under that key stays.
    if (!DECRCCDecoderMgr::GetInstance()->AddDecoder(pDecoder.get())) return nullptr;
    // A board made anew (a modified decoder) rejoins its matrix's boards at once when the
    // matrix is logged in, instead of at the matrix's next login.
    DECRCCMatrix* pMatrix = nullptr;
    if (bMatrixBoard && DECRCCDecoderMgr::GetInstance()->FindMatrix(data.uLshMatrix, pMatrix))
        pMatrix->JoinBoard(*pDecoder);
    // The manager already owns the object, so the unique_ptr has to let go or it would be deleted
    // twice.
    return pDecoder.release();
}

DECRCCMatrix* DECRCCDecoderFactory::CreateMatrix(const tagDecRcMatrixData& data)
{
    std::unique_ptr<DECRCCMatrix> pMatrix(new DECRCCMatrix(data));
    // Same handover as in CreateDecoder: a refused matrix is deleted on return.
    if (!DECRCCDecoderMgr::GetInstance()->AddMatrix(pMatrix.get())) return nullptr;
    return pMatrix.release();
}
