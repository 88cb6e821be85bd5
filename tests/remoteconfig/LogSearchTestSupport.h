// Device log entries for the log search tests, and waiting for the GUI thread's events without a timed check.
#pragma once

#include <BrontelControl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>
#include <string>
#include <vector>

// `count` entries, one a minute from 2012-01-05 07:00:00, numbered in their description.
inline std::vector<BrontelLogEntry> LogEntries(int count, unsigned int major = 3, unsigned int minor = 112)
{
    std::vector<BrontelLogEntry> entries;
    for (int i = 0; i < count; ++i) {
        BrontelLogEntry entry;
        entry.time = {2012, 1, 5, 7, static_cast<uint32_t>(i % 60), static_cast<uint32_t>(i / 60)};
        entry.major = major;
        entry.minor = minor;
        entry.localOperator = "local";
        entry.remoteOperator = "remote";
        entry.remoteHost = "192.0.2.7";
        entry.channel = static_cast<unsigned int>(i % 5);
        entry.description = "entry " + std::to_string(i + 1);
        entries.push_back(entry);
    }
    return entries;
}

// Runs the GUI thread's events until `done` holds. The deadline only keeps a broken run from hanging for ever.
inline bool ProcessUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(60000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
