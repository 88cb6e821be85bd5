#include "tvwall/monitorinfo/MonitorInfoRefBase.h"

MonitorInfoRefBase::MonitorInfoRefBase() : m_iRefCount(0) {}

MonitorInfoRefBase::MonitorInfoRefBase(const MonitorInfoRefBase&) : m_iRefCount(0) {}

MonitorInfoRefBase& MonitorInfoRefBase::operator=(const MonitorInfoRefBase&)
{
    // The count belongs to this block, not to the one copied from.
    return *this;
}

MonitorInfoRefBase::~MonitorInfoRefBase() = default;

int MonitorInfoRefBase::AddRef()
{
    return ++m_iRefCount;
}

int MonitorInfoRefBase::Release()
{
    const int count = --m_iRefCount;
    if (count <= 0) delete this;
    return count;
}
