#pragma once

#include "foundation/KorvaneExport.h"

#include <cstdint>

namespace Korvane {

// (a << 16) + b.
KORVANE_API uint32_t MakeErrorModule(unsigned a, unsigned b);
// MakeErrorModule(module, subModule) in the high word, the code in the low word.
KORVANE_API uint64_t MakeErrorValue(unsigned module, unsigned subModule, unsigned code);

// The last error kept by device objects and controllers.
class KORVANE_API CBaseErrorCode {
public:
    CBaseErrorCode();

    void SetErrorCode(int module, int subModule, int code);
    uint64_t GetErrorValue() const;
    uint32_t GetErrorCode() const { return m_uLow; }
    uint32_t GetErrorModule() const { return m_uHigh; }

private:
    uint32_t m_uLow;
    uint32_t m_uHigh;
};

}  // namespace Korvane
