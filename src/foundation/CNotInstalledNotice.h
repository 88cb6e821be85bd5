// The one warning a port's default gives when it is first asked: names the interface that no
// higher layer installed, in the asking layer's log category, once per process.
#pragma once

#include <QLoggingCategory>

#include <atomic>

namespace Korvane {

class CNotInstalledNotice {
public:
    using Category = const QLoggingCategory& (*)();

    CNotInstalledNotice(Category category, const char* pszInterface)
        : m_category(category), m_pszInterface(pszInterface)
    {
    }

    CNotInstalledNotice(const CNotInstalledNotice&) = delete;
    CNotInstalledNotice& operator=(const CNotInstalledNotice&) = delete;

    void Warn()
    {
        if (m_bWarned.exchange(true)) return;
        qCWarning(m_category, "[Vistrel]%s is not installed: answering \"not available\"", m_pszInterface);
    }
    // Warn, then false.
    bool Refuse()
    {
        Warn();
        return false;
    }

private:
    Category m_category;
    const char* m_pszInterface;
    std::atomic<bool> m_bWarned{false};
};

}  // namespace Korvane
