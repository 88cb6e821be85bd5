/*
 * Builds the shared monitor block in its unbound state: one cell, type 1, keys at -1, an empty
 * rectangle, zeroed name and extra data.
 */
#include "tvwall/monitorinfo/MonitorInfoData.h"

#include <cstring>

MonitorInfoData::MonitorInfoData()
    : m_iRow(0),
      m_iColumn(0),
      m_iCellCount(1),
      m_rect(0, 0, 0, 0),
      m_iScreenLsh(-1),
      m_iSelectedWindow(0),
      m_iBindKey1(-1),
      m_iBindKey3(-1),
      m_iBindKey4(-1),
      m_iBindKey2(-1),
      m_iMonitorType(1)
{
    std::memset(m_abyExtData, 0, sizeof(m_abyExtData));
    std::memset(m_szName, 0, sizeof(m_szName));
}

MonitorInfoData::~MonitorInfoData() = default;
