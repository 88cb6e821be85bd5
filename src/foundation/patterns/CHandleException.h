// Thrown when an empty handle is dereferenced.
#pragma once

#include "foundation/KorvaneExport.h"

#include <exception>
#include <string>
#include <typeinfo>

namespace Korvane {

class KORVANE_API CHandleException : public std::exception {
public:
    // "empty Handle cannot be dereferenced, " followed by the readable name of the handle type.
    explicit CHandleException(const std::type_info& handleType);
    CHandleException(const CHandleException& other);
    ~CHandleException() override;

    const char* what() const noexcept override;

private:
    std::string m_strMessage;
};

}  // namespace Korvane
