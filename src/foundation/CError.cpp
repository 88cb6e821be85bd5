/*
 * Builds and copies the library's exception, which owns its message text.
 */
#include "foundation/CError.h"

namespace Korvane {

CError::CError(int code, const std::string& message, int subCode)
    : m_iCode(code), m_iSubCode(subCode), m_strMessage(message)
{
}

CError::CError(const CError& other)
    : std::exception(other), m_iCode(other.m_iCode), m_iSubCode(other.m_iSubCode), m_strMessage(other.m_strMessage)
{
}

CError::~CError() = default;

const char* CError::what() const noexcept
{
    // The pointer is into this object's own string and is valid only while the exception lives.
    return m_strMessage.c_str();
}

}  // namespace Korvane
