// Reader of the JSON device file that describes simulated devices.
#pragma once

#include "BrontelDeviceDesc.h"

#include <string>

class CBrontelDeviceFile {
public:
    // Largest file read.
    static constexpr long long kMaxFileSize = 16 * 1024 * 1024;

    // Parses the text into `set`; on failure `set` is left empty and `error` tells where and why.
    static bool Parse(const std::string& json, BrontelDeviceSet& set, std::string& error);
    // Reads and parses a file.
    static bool Read(const std::string& path, BrontelDeviceSet& set, std::string& error);
};
