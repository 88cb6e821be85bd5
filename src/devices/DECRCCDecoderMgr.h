// The decode-resource objects of the wall's decoders and matrices, at most one per key, and the question
// whether a channel joined to a window may be taken back.
#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>

class DECRCCDecoder;
class DECRCCMatrix;

class DECRCCDecoderMgr {
public:
    // Created on first use, on the GUI thread; lives as long as the process.
    static DECRCCDecoderMgr* GetInstance();

    DECRCCDecoderMgr(const DECRCCDecoderMgr&) = delete;
    DECRCCDecoderMgr& operator=(const DECRCCDecoderMgr&) = delete;

    // The channel joined to that window may be taken back: the TV wall does not hold it.
    bool CheckCallBack(int decoderKey, int outputNo, int windowNo) const;

    // Takes ownership; false for null and for a key that is listed.
    bool AddDecoder(DECRCCDecoder* pDecoder);
    bool FindDecoder(int key, DECRCCDecoder*& pDecoder) const;
    // The board of that matrix in that slot.
    bool FindDecoderBySlot(int matrixKey, int slotNo, DECRCCDecoder*& pDecoder) const;
    // Takes the object's records off every matrix first, then deletes it; false when none.
    bool RemoveDecoderByKey(int key);

    bool AddMatrix(DECRCCMatrix* pMatrix);
    bool FindMatrix(int key, DECRCCMatrix*& pMatrix) const;
    bool RemoveMatrixByKey(int key);

    // Stores the board's first channel and channel count when they differ.
    void UpdateDecChanInfo(int matrixKey, int slotNo, uint8_t startChan, uint8_t chanNum);

    // Deletes every object.
    void RemoveAll();

private:
    DECRCCDecoderMgr() = default;
    ~DECRCCDecoderMgr();

    std::list<DECRCCDecoder*> m_lstDecoder;
    // Where each listed board stands, by key (a board's key does not change).
    std::unordered_map<int, std::list<DECRCCDecoder*>::iterator> m_mapDecoderByKey;
    std::list<DECRCCMatrix*> m_lstMatrix;
};
