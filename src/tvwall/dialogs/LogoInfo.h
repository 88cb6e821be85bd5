// The logo settings of the TV-wall page: the picture file, its position on the screen and
// whether it flashes. The page keeps one for all monitors, the settings of the last upload.
#pragma once

#include <QString>

#include <cstdint>

struct LogoInfo {
    QString strFilePath;  // the BMP file
    int32_t iPosX = 0;
    int32_t iPosY = 0;
    bool bFlash = false;
};
