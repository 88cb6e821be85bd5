/*
 * Passes a board's resource requests on to the matrix it sits in. The matrix is looked up by key
 * on each call, so no pointer to it is kept, and a search or refresh that finds none ends with the
 * slot error. Channel ranges come the other way: they are set on the board and its record then
 * joins the matrix's list.
 */
#include "devices/DECRCCDecoder_Matrix.h"

#include "devices/DECRCCDecoderMgr.h"
#include "devices/DECRCCMatrix.h"
#include "devices/DECRCError.h"

#include <algorithm>

uint8_t DECRCCDecoder_Matrix::GetDecoderType() const
{
    return 102;
}

bool DECRCCDecoder_Matrix::GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out,
                                       tagDecJoinStatus& blocking)
{
    DECRCSetLastError(DECRC_ERROR_NONE);
    out.clear();
    DECRCCMatrix* pMatrix = nullptr;
    if (!DECRCCDecoderMgr::GetInstance()->FindMatrix(GetMatrixKey(), pMatrix)) {
        DECRCSetLastError(DECRC_ERROR_SLOT);
        return false;
    }
    return pMatrix->GetFreeRc(GetKey(), outputNo, needed, out, blocking, true);
}

bool DECRCCDecoder_Matrix::SetDecChanInfo(uint8_t startChan, uint8_t chanNum)
{
    // A board's join entry describes four channels.
    const uint8_t boardChans = std::min<uint8_t>(chanNum, MATRIX_MAXDECSUBSYSTEMCHAN);
    if (!DECRCCDecoder::SetDecChanInfo(startChan, boardChans)) return false;
    DECRCCMatrix* pMatrix = nullptr;
    // AddDecoderRc refuses a record already listed, so repeating this at each login keeps one
    // entry. A matrix not found is no failure here.
    if (DECRCCDecoderMgr::GetInstance()->FindMatrix(GetMatrixKey(), pMatrix) && pMatrix->GetMatrixDecoderRc())
        pMatrix->GetMatrixDecoderRc()->AddDecoderRc(m_pDecoderRc);
    return true;
}

bool DECRCCDecoder_Matrix::RefreshMatrixRc()
{
    DECRCSetLastError(DECRC_ERROR_NONE);
    DECRCCMatrix* pMatrix = nullptr;
    if (!DECRCCDecoderMgr::GetInstance()->FindMatrix(GetMatrixKey(), pMatrix)) {
        DECRCSetLastError(DECRC_ERROR_SLOT);
        return false;
    }
    return pMatrix->RefreshRcFrmDevice();
}
