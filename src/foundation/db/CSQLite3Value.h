#pragma once

#include "foundation/KorvaneExport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane {

// One value bound to a statement parameter: an integer, a 64-bit integer, a text or NULL.
class KORVANE_API CSQLite3Value {
public:
    enum Type { TypeNull, TypeInt, TypeInt64, TypeText };

    CSQLite3Value() : m_eType(TypeNull), m_iValue(0) {}
    CSQLite3Value(int value) : m_eType(TypeInt), m_iValue(value) {}
    CSQLite3Value(int64_t value) : m_eType(TypeInt64), m_iValue(value) {}
    CSQLite3Value(const char* value) : m_eType(value ? TypeText : TypeNull), m_iValue(0), m_strValue(value ? value : "")
    {
    }
    CSQLite3Value(const std::string& value) : m_eType(TypeText), m_iValue(0), m_strValue(value) {}

    Type GetType() const { return m_eType; }
    int64_t GetInt() const { return m_iValue; }
    const std::string& GetText() const { return m_strValue; }

private:
    Type m_eType;
    int64_t m_iValue;
    std::string m_strValue;
};

// The values of one statement, bound in order to its parameters.
typedef std::vector<CSQLite3Value> CSQLite3Params;

}  // namespace Korvane
