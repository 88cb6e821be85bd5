// Table TInfo_ScreenBackGround of "ResourceSys.db": the wall screens, named grids of cells.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

struct tagMatrixBackGround {
    int32_t uLsh;  // -1 until stored
    char szBackgroundName[33];
    int32_t uRow;
    int32_t uColumn;

    tagMatrixBackGround()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        uLsh = -1;
    }
};

namespace ScreenBackGroundDataProcess {

void GetAllBackGrounds(std::vector<tagMatrixBackGround>& backGrounds);
void AddBackGround(tagMatrixBackGround& backGround);
void UpdateBackGround(const tagMatrixBackGround& backGround);
void DeleteBackGround(int32_t lsh);
void DeleteAllBackGrounds();

}  // namespace ScreenBackGroundDataProcess
