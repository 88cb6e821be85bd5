// Holds a subject's event word for the length of one notification, and puts the
// previous word back afterwards (0 outside a notification), also when an observer threw.
#pragma once

#include <atomic>
#include <cstdint>

namespace Korvane {

class CEventScope {
public:
    CEventScope(std::atomic<int32_t>& word, int32_t event) : m_word(word), m_iPrevious(word.exchange(event)) {}
    ~CEventScope() { m_word.store(m_iPrevious); }

    CEventScope(const CEventScope&) = delete;
    CEventScope& operator=(const CEventScope&) = delete;

private:
    std::atomic<int32_t>& m_word;
    int32_t m_iPrevious;
};

}  // namespace Korvane
