#pragma once

#include <QString>
#include <QStringList>

// The module's start-up and tear-down, in one ordered place. The TV-wall
// frame runs the start-up once, at its construction; ReleaseVistrel runs the
// tear-down, with or without a frame.
class ModuleStartup {
public:
    // What VISTREL_Init does: plug-in library path, configuration store, UTF-8 codec for the locale.
    static void ApplyInitSteps();

    // The start-up steps, in order; returns true.
    static bool Run();
    // Logs out and releases the devices and cleans the device SDK up; returns true.
    static bool Release();

    // The application directory followed by "/" (or the directory named by
    // VISTREL_DATA_DIR, so that tests and tools can keep their data elsewhere).
    static QString DataDirectory();

    // Names of the steps of the last Run or Release, in the order they ran.
    static const QStringList& StepsRun();

private:
    static void Step(const char* name);
};
