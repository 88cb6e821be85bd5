/*
 * Keeps the channel records of a matrix's boards as raw pointers in joining order, which is the
 * order the matrix searches walk forwards or backwards. Lookups are linear and the first match
 * wins. Nothing here deletes a record, so one must be removed before its owner destroys it, or
 * later walks would follow a dangling pointer.
 */
#include "devices/DECRCCMatrixDecoderRc.h"

#include <algorithm>

bool DECRCCMatrixDecoderRc::AddDecoderRc(DECRCCDecoderRc* pDecoderRc)
{
    if (!pDecoderRc) return false;
    if (std::find(m_lstDecoderRc.begin(), m_lstDecoderRc.end(), pDecoderRc) != m_lstDecoderRc.end()) return false;
    m_lstDecoderRc.push_back(pDecoderRc);
    return true;
}

bool DECRCCMatrixDecoderRc::RemoveDecoderRc(const DECRCCDecoderRc* pDecoderRc)
{
    const auto it = std::find(m_lstDecoderRc.begin(), m_lstDecoderRc.end(), pDecoderRc);
    if (it == m_lstDecoderRc.end()) return false;
    m_lstDecoderRc.erase(it);
    return true;
}

bool DECRCCMatrixDecoderRc::FindBySlot(int slotNo, DECRCCDecoderRc*& pDecoderRc) const
{
    for (DECRCCDecoderRc* pRc : m_lstDecoderRc) {
        if (pRc->GetSlotNo() == slotNo) {
            pDecoderRc = pRc;
            return true;
        }
    }
    // The caller's pointer is left untouched on false, so the result must be tested first.
    return false;
}

bool DECRCCMatrixDecoderRc::FindByKey(int key, DECRCCDecoderRc*& pDecoderRc) const
{
    for (DECRCCDecoderRc* pRc : m_lstDecoderRc) {
        if (pRc->GetKey() == key) {
            pDecoderRc = pRc;
            return true;
        }
    }
    return false;
}

void DECRCCMatrixDecoderRc::ClearOutputJoins(int slotNo, int outputNo)
{
    // The slot names the output's board, while the joined channels may sit on any listed board.
    for (DECRCCDecoderRc* pRc : m_lstDecoderRc)
        pRc->ClearOutputJoins(slotNo, outputNo);
}

int DECRCCMatrixDecoderRc::GetTotalChanNum() const
{
    // Summed when asked, so that a board whose channels were learnt again counts as it is now.
    int total = 0;
    for (const DECRCCDecoderRc* pRc : m_lstDecoderRc)
        total += pRc->GetChanNum();
    return total;
}
