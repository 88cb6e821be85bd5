/*
 * Builds the message of the empty-handle exception once, at construction, so that what() only
 * hands out a pointer and cannot fail.
 */
#include "foundation/patterns/CHandleException.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Korvane {

namespace {

std::string ReadableTypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    // "N7Korvane7CHandleIiEE" becomes "Korvane::CHandle<int>"; on failure the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

CHandleException::CHandleException(const std::type_info& handleType)
{
    char text[1000];
    // A long template name is cut so that the text fits in 999 characters and the terminator.
    std::snprintf(text, sizeof(text), "%s, %s", "empty Handle cannot be dereferenced",
                  ReadableTypeName(handleType).c_str());
    m_strMessage = text;
}

CHandleException::CHandleException(const CHandleException& other)
    : std::exception(other), m_strMessage(other.m_strMessage)
{
}

CHandleException::~CHandleException() = default;

// The pointer is valid only as long as this exception object lives.
const char* CHandleException::what() const noexcept
{
    return m_strMessage.c_str();
}

}  // namespace Korvane
