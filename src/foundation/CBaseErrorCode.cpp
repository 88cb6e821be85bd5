/*
 * Packs module, submodule and code into one 64-bit value and keeps it as two 32-bit halves. Module
 * 2, submodule 3 and code 5 give 0x0002000300000005.
 */
#include "foundation/CBaseErrorCode.h"

namespace Korvane {

uint32_t MakeErrorModule(unsigned a, unsigned b)
{
    // An addition, not a masked join: a second argument of 65536 or more carries into the upper
    // half.
    return (static_cast<uint32_t>(a) << 16) + static_cast<uint32_t>(b);
}

uint64_t MakeErrorValue(unsigned module, unsigned subModule, unsigned code)
{
    return (static_cast<uint64_t>(MakeErrorModule(module, subModule)) << 32) | static_cast<uint32_t>(code);
}

CBaseErrorCode::CBaseErrorCode() : m_uLow(0), m_uHigh(0) {}

void CBaseErrorCode::SetErrorCode(int module, int subModule, int code)
{
    uint64_t value =
        MakeErrorValue(static_cast<unsigned>(module), static_cast<unsigned>(subModule), static_cast<unsigned>(code));
    m_uLow = static_cast<uint32_t>(value);
    m_uHigh = static_cast<uint32_t>(value >> 32);
}

uint64_t CBaseErrorCode::GetErrorValue() const
{
    return (static_cast<uint64_t>(m_uHigh) << 32) | m_uLow;
}

}  // namespace Korvane
