// Where a lower layer finds what a higher layer installs at start-up: one interface, one installed
// implementation at a time, and a default that answers "not available" while none is installed.
#pragma once

#include <atomic>

namespace Korvane {

template <class I>
class CUpwardPort {
public:
    // The default is not owned and must outlive the port.
    explicit CUpwardPort(I& fallback) : m_fallback(fallback) {}

    CUpwardPort(const CUpwardPort&) = delete;
    CUpwardPort& operator=(const CUpwardPort&) = delete;

    // Not owned; null takes the installed one out.
    void Install(I* pInstalled) { m_installed.store(pInstalled); }
    // Takes pInstalled out only when it is the one installed, so a later install stays.
    void Remove(I* pInstalled)
    {
        I* expected = pInstalled;
        m_installed.compare_exchange_strong(expected, nullptr);
    }
    // The installed implementation, or the default; never null. Any thread.
    I* Get() const
    {
        I* installed = m_installed.load();
        return installed ? installed : &m_fallback;
    }
    bool IsInstalled() const { return m_installed.load() != nullptr; }

    // The one port of I, with a default of type D made on first use. Call it from one function only.
    template <class D>
    static CUpwardPort& WithDefault()
    {
        static D s_default;
        static CUpwardPort s_port(s_default);
        return s_port;
    }

private:
    std::atomic<I*> m_installed{nullptr};
    I& m_fallback;
};

}  // namespace Korvane
