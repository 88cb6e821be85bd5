// Reference count shared by the monitor data blocks. Counting is plain: only the GUI thread counts.
#pragma once

#include <cstdint>

class MonitorInfoRefBase {
public:
    MonitorInfoRefBase();
    // A copy starts uncounted.
    MonitorInfoRefBase(const MonitorInfoRefBase& other);
    MonitorInfoRefBase& operator=(const MonitorInfoRefBase& other);
    virtual ~MonitorInfoRefBase();

    // The new count.
    int AddRef();
    // The new count; at 0 or below the block is destroyed and must not be touched again.
    int Release();
    int GetRefCount() const { return m_iRefCount; }

private:
    int32_t m_iRefCount;
};
