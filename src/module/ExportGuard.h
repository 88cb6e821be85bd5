#pragma once

#include <QtGlobal>
#include "module/LogCategory.h"

#include <exception>
#include <type_traits>
#include <utility>

// Runs the body of an export so that no exception crosses into the host:
// a failure is logged and the export returns its failure value.
template <typename R, typename F>
R GuardedExport(const char* name, R failure, F&& body)
{
    try {
        return std::forward<F>(body)();
    } catch (const std::exception& e) {
        qCWarning(lcModule, "[Vistrel][Export]%s failed: %s", name, e.what());
    } catch (...) {
        qCWarning(lcModule, "[Vistrel][Export]%s failed: unknown exception", name);
    }
    return failure;
}

template <typename F>
void GuardedExport(const char* name, F&& body)
{
    try {
        std::forward<F>(body)();
    } catch (const std::exception& e) {
        qCWarning(lcModule, "[Vistrel][Export]%s failed: %s", name, e.what());
    } catch (...) {
        qCWarning(lcModule, "[Vistrel][Export]%s failed: unknown exception", name);
    }
}
