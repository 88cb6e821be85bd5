// The decode-resource object of one decoder: which decode channel is joined to which window of which
// output, read from the device, the search for free channels for an output, and the releases written
// back to the device. One subclass per decoder model; the factory picks it by device type.
#pragma once

#include "devices/DECRCCDecoderRc.h"
#include "devices/DECRCRecords.h"

#include <Brontel.h>

#include <cstdint>
#include <vector>

namespace Korvane {
class CDecoder;
template <typename T>
class CHandle;
}  // namespace Korvane

class DECRCCDecoder {
public:
    // Output kinds, in the order of their classification.
    enum { enumVGA = 0, enumBNC = 1, enumHDMI = 2, enumDVI = 3 };

    DECRCCDecoder();
    explicit DECRCCDecoder(const Korvane::tagDecoderData& data);
    virtual ~DECRCCDecoder();

    DECRCCDecoder(const DECRCCDecoder&) = delete;
    DECRCCDecoder& operator=(const DECRCCDecoder&) = delete;

    // 0 here; the device type of each model.
    virtual uint8_t GetDecoderType() const;
    // The channel search of the model for one output: out is cleared first. False with the last error set
    // when fewer than needed channels can be had.
    virtual bool GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out, tagDecJoinStatus& blocking);
    // The search over the records of the listed channel numbers, in list order.
    virtual bool GetFreeRc(const std::vector<int>& channels, int outputNo, int needed, std::vector<tagDecRcInfo>& out,
                           tagDecJoinStatus& blocking);
    // The search over the records at positions firstPos .. lastPos, from 1.
    virtual bool AllocRc(int firstPos, int lastPos, int outputNo, int needed, std::vector<tagDecRcInfo>& out,
                         tagDecJoinStatus& blocking);
    // One free record per channel from startChan on.
    virtual bool SetDecChanInfo(uint8_t startChan, uint8_t chanNum);
    // Takes the decoder's current login, logging it in when it is not; true at once while that login holds.
    virtual bool Login();
    // Marks the channels free, then joined as the outputs' display configurations show them.
    virtual bool RefreshRcFrmDevice();
    // Releases listed windows (channel and its slot byte); true at once for an empty list.
    virtual bool ClearRcToDevice(const std::vector<tagDecoderClearInfo>& clears);
    // Releases one window (1 .. 16) of the output.
    virtual bool ClearRcToDevice(int outputNo, int iSubWindowNo);
    // Releases every window of the output; its window count becomes 0.
    virtual bool ClearRcToDevice(int outputNo);

    // The login taken is the decoder's current one.
    bool IsLogin() const;
    // The current login id, -1 when there is none.
    int GetUserID() const;
    // Forgets the login; the decoder stays logged in. True.
    bool Logout();

    int GetKey() const { return m_struDecRcDecoderData.struDecoder.uLsh; }
    const tagDecRcDecoderData& GetDecRcDecoderData() const { return m_struDecRcDecoderData; }
    DECRCCDecoderRc* GetDecoderRc() const { return m_pDecoderRc; }
    // Kind and index within the kind of an output number, by the record's first output numbers.
    bool ClassifyOutput(int outputNo, int& kind, int& index) const;

protected:
    friend class DECRCCDecoderMgr;

    // Finds the decoder, logs it in when needed and takes its login id; false when it has none.
    bool AttachDecoderLogin(Korvane::CHandle<Korvane::CDecoder>& hDecoder);
    // Clears the records, then marks the joins shown by each output; stops at the first failed read, which
    // is logged under the class name.
    bool RefreshOutputs(const std::vector<int>& outputs, const char* pszClass);
    // The search over candidate positions (from 0).
    bool TakeCandidates(const std::vector<size_t>& positions, int outputNo, int needed, std::vector<tagDecRcInfo>& out,
                        tagDecJoinStatus& blocking);
    // The display configuration of an output, zero-filled first.
    bool ReadDisplayCfg(int outputNo, BRONTEL_OUTPUT_DISPLAY_CFG& struCfg, const char* pszClass,
                        const char* pszOperation);
    bool WriteDisplayCfg(int outputNo, const BRONTEL_OUTPUT_DISPLAY_CFG& struCfg);
    // The records exist; else last error 1138.
    bool HasDecoderRc() const;

    DECRCCDecoderRc* m_pDecoderRc;
    tagDecRcDecoderData m_struDecRcDecoderData;
    int32_t m_iUserID;

private:
    void InitDecRc();
};
