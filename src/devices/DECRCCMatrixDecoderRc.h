// The channel records of a matrix's decoder boards. The records belong to the boards' resource objects; a
// board that goes is taken off the list first.
#pragma once

#include "devices/DECRCCDecoderRc.h"

#include <list>

class DECRCCMatrixDecoderRc {
public:
    DECRCCMatrixDecoderRc() = default;
    virtual ~DECRCCMatrixDecoderRc() = default;

    // False when it is listed already.
    bool AddDecoderRc(DECRCCDecoderRc* pDecoderRc);
    // False when it is not listed.
    bool RemoveDecoderRc(const DECRCCDecoderRc* pDecoderRc);
    bool FindBySlot(int slotNo, DECRCCDecoderRc*& pDecoderRc) const;
    bool FindByKey(int key, DECRCCDecoderRc*& pDecoderRc) const;
    void ClearOutputJoins(int slotNo, int outputNo);

    // Decode channels of the listed boards.
    int GetTotalChanNum() const;
    int GetBoardCount() const { return static_cast<int>(m_lstDecoderRc.size()); }
    const std::list<DECRCCDecoderRc*>& GetBoards() const { return m_lstDecoderRc; }

private:
    std::list<DECRCCDecoderRc*> m_lstDecoderRc;
};
