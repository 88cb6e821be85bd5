/*
 * Owns the registered decoders and matrices and deletes them on removal or at its own end.
 * Decoders stand in a list, and a map leads from key to list position, so both have to change
 * together; matrices have only a list. Matrices point into records that boards own, which sets the
 * order of every teardown. Nothing here locks, so calls must not overlap between threads.
 */
#include "devices/DECRCCDecoderMgr.h"

#include "devices/DECRCCDecoder.h"
#include "devices/DECRCCMatrix.h"
#include "devices/IWallOutputUse.h"

DECRCCDecoderMgr* DECRCCDecoderMgr::GetInstance()
{
    static DECRCCDecoderMgr s_instance;
    return &s_instance;
}

DECRCCDecoderMgr::~DECRCCDecoderMgr()
{
    RemoveAll();
}

bool DECRCCDecoderMgr::CheckCallBack(int decoderKey, int outputNo, int windowNo) const
{
    // The wall is asked the opposite question, whether it holds the window, hence the negation.
    return !IWallOutputUse::Get()->IsWindowHeld(decoderKey, outputNo, windowNo);
}

bool DECRCCDecoderMgr::AddDecoder(DECRCCDecoder* pDecoder)
{
    DECRCCDecoder* pListed = nullptr;
    // A refused object stays with the caller, who must still delete it.
    if (!pDecoder || FindDecoder(pDecoder->GetKey(), pListed)) return false;
    // The map can keep the iterator because std::list leaves it valid while other elements come
    // and go.
    m_mapDecoderByKey[pDecoder->GetKey()] = m_lstDecoder.insert(m_lstDecoder.end(), pDecoder);
    return true;
}

// On a miss pDecoder keeps the value it had, so test the result before using it.
bool DECRCCDecoderMgr::FindDecoder(int key, DECRCCDecoder*& pDecoder) const
{
    const auto found = m_mapDecoderByKey.find(key);
    if (found == m_mapDecoderByKey.end()) return false;
    pDecoder = *found->second;
    return true;
}

bool DECRCCDecoderMgr::FindDecoderBySlot(int matrixKey, int slotNo, DECRCCDecoder*& pDecoder) const
{
    for (DECRCCDecoder* pListed : m_lstDecoder) {
        const Korvane::tagDecoderData& data = pListed->GetDecRcDecoderData().struDecoder;
        if (data.uLshMatrix == matrixKey && data.uSlotNum == slotNo) {
            pDecoder = pListed;
            return true;
        }
    }
    return false;
}

bool DECRCCDecoderMgr::RemoveDecoderByKey(int key)
{
    const auto found = m_mapDecoderByKey.find(key);
    if (found == m_mapDecoderByKey.end()) return false;
    // Copied out because erasing the map entry below invalidates found.
    const auto it = found->second;
    DECRCCDecoder* pDecoder = *it;
    // No matrix keeps the records of a board that goes.
    for (DECRCCMatrix* pMatrix : m_lstMatrix)
        if (pMatrix->GetMatrixDecoderRc()) pMatrix->GetMatrixDecoderRc()->RemoveDecoderRc(pDecoder->GetDecoderRc());
    m_mapDecoderByKey.erase(key);
    m_lstDecoder.erase(it);
    // Last, since the matrices above still needed the address of the board's records.
    delete pDecoder;
    return true;
}

bool DECRCCDecoderMgr::AddMatrix(DECRCCMatrix* pMatrix)
{
    DECRCCMatrix* pListed = nullptr;
    if (!pMatrix || FindMatrix(pMatrix->GetKey(), pListed)) return false;
    m_lstMatrix.push_back(pMatrix);
    return true;
}

bool DECRCCDecoderMgr::FindMatrix(int key, DECRCCMatrix*& pMatrix) const
{
    for (DECRCCMatrix* pListed : m_lstMatrix) {
        if (pListed->GetKey() == key) {
            pMatrix = pListed;
            return true;
        }
    }
    return false;
}

bool DECRCCDecoderMgr::RemoveMatrixByKey(int key)
{
    for (auto it = m_lstMatrix.begin(); it != m_lstMatrix.end(); ++it) {
        if ((*it)->GetKey() != key) continue;
        DECRCCMatrix* pMatrix = *it;
        // The iterator is invalid from here on, which is harmless only because the loop returns
        // before advancing it.
        m_lstMatrix.erase(it);
        delete pMatrix;
        return true;
    }
    return false;
}

// Changes just the stored range; the board's join records are not rebuilt. An empty slot is
// ignored silently.
void DECRCCDecoderMgr::UpdateDecChanInfo(int matrixKey, int slotNo, uint8_t startChan, uint8_t chanNum)
{
    DECRCCDecoder* pBoard = nullptr;
    if (!FindDecoderBySlot(matrixKey, slotNo, pBoard)) return;
    tagDecRcDecoderData& data = pBoard->m_struDecRcDecoderData;
    if (data.byStartDecChan == startChan && data.byDecChanNum == chanNum) return;
    data.byStartDecChan = startChan;
    data.byDecChanNum = chanNum;
}

void DECRCCDecoderMgr::RemoveAll()
{
    // Matrices first: they only point into the boards' records.
    std::list<DECRCCMatrix*> matrices;
    // Swapping empties the member list first, so a lookup made while the objects are being
    // destroyed cannot return one already deleted, and a second call finds nothing to do.
    matrices.swap(m_lstMatrix);
    for (DECRCCMatrix* pMatrix : matrices)
        delete pMatrix;
    std::list<DECRCCDecoder*> decoders;
    decoders.swap(m_lstDecoder);
    m_mapDecoderByKey.clear();
    for (DECRCCDecoder* pDecoder : decoders)
        delete pDecoder;
}
