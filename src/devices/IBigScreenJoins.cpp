/*
 * Supplies the fallback behind the big-screen join port: each of its calls ends in the shared
 * notice's Refuse, so the caller's join block is left unwritten.
 */
#include "devices/IBigScreenJoins.h"

#include "devices/LogCategory.h"
#include "foundation/CNotInstalledNotice.h"

namespace {

// No big-screen controller: nothing read, nothing cleared.
class CNoBigScreenJoins : public IBigScreenJoins {
public:
    bool GetJoinScreenInfo(int, int, tagBRONTEL_BIGSCREENCFG*) override { return m_notice.Refuse(); }
    bool GetJoinScreenInfo_Matrix(int, int, tagBRONTEL_BIGSCREENCFG*) override { return m_notice.Refuse(); }
    bool ClearJoinConfig_Decoder(int, int) override { return m_notice.Refuse(); }
    bool ClearJoinConfig_Matrix(int, int) override { return m_notice.Refuse(); }

private:
    Korvane::CNotInstalledNotice m_notice{&lcDevices, "IBigScreenJoins"};
};

}  // namespace

// Get in the header goes through this port, which names CNoBigScreenJoins as its default.
Korvane::CUpwardPort<IBigScreenJoins>& IBigScreenJoins::Port()
{
    return Korvane::CUpwardPort<IBigScreenJoins>::WithDefault<CNoBigScreenJoins>();
}
