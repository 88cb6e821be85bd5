#pragma once

#include "foundation/KorvaneExport.h"

#include <exception>
#include <string>

namespace Korvane {

// A failure reported by SQLite: its result code and message.
class KORVANE_API CSQlite3Error : public std::exception {
public:
    CSQlite3Error(int errorCode, const std::string& message);
    CSQlite3Error(const CSQlite3Error& other);
    ~CSQlite3Error() override;

    const char* what() const noexcept override;

    int GetErrorCode() const { return m_iErrorCode; }
    const std::string& GetErrorMessage() const { return m_strMessage; }

private:
    int m_iErrorCode;
    std::string m_strMessage;
};

}  // namespace Korvane
