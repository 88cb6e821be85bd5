/*
 * Carries a result code and message as an exception; the pointer from what() refers to the
 * object's own string and is valid only while that object lives.
 */
#include "foundation/db/CSQlite3Error.h"

namespace Korvane {

CSQlite3Error::CSQlite3Error(int errorCode, const std::string& message) : m_iErrorCode(errorCode), m_strMessage(message)
{
}

CSQlite3Error::CSQlite3Error(const CSQlite3Error& other)
    : std::exception(other), m_iErrorCode(other.m_iErrorCode), m_strMessage(other.m_strMessage)
{
}

CSQlite3Error::~CSQlite3Error() = default;

const char* CSQlite3Error::what() const noexcept
{
    return m_strMessage.c_str();
}

}  // namespace Korvane
