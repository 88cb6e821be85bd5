// Zeroes a record that held credentials when it goes out of scope, in a way the compiler keeps.
#pragma once

#include <cstddef>

class CRecordWipe {
public:
    CRecordWipe(void* pRecord, size_t uSize) : m_pRecord(pRecord), m_uSize(uSize) {}
    ~CRecordWipe() { Wipe(m_pRecord, m_uSize); }

    CRecordWipe(const CRecordWipe&) = delete;
    CRecordWipe& operator=(const CRecordWipe&) = delete;

    static void Wipe(void* pRecord, size_t uSize);

private:
    void* m_pRecord;
    size_t m_uSize;
};
