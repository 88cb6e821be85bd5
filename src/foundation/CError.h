#pragma once

#include "foundation/KorvaneExport.h"

#include <exception>
#include <string>

namespace Korvane {

// The library's exception for conditions it cannot continue from.
// Codes: 1 notification failure, 2 unrecognised login type, 3 database failure,
// 4 abnormal stored data.
class KORVANE_API CError : public std::exception {
public:
    CError(int code, const std::string& message, int subCode);
    CError(const CError& other);
    ~CError() override;

    // The message, so that a handler of std::exception logs the real text.
    const char* what() const noexcept override;

    int GetCode() const { return m_iCode; }
    int GetSubCode() const { return m_iSubCode; }
    const std::string& GetMessage() const { return m_strMessage; }

private:
    int m_iCode;
    int m_iSubCode;
    std::string m_strMessage;
};

enum {
    ERROR_NOTIFY_FAILED = 1,
    ERROR_UNKNOWN_LOGIN_TYPE = 2,
    ERROR_DATABASE = 3,
    ERROR_ABNORMAL_DATA = 4,
};

}  // namespace Korvane
