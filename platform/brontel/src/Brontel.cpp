#include "BrontelControl.h"

#include <map>
#include <mutex>
#include <string>

namespace {
std::mutex g_mutex;
std::map<std::string, int> g_calls;

void Record(const char* name)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    ++g_calls[name];
}
}  // namespace

bool BRONTEL_Init()
{
    Record("BRONTEL_Init");
    return true;
}

bool BRONTEL_Cleanup()
{
    Record("BRONTEL_Cleanup");
    return true;
}

int BrontelControl_CallCount(const char* function)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_calls.find(function ? function : "");
    return it == g_calls.end() ? 0 : it->second;
}

void BrontelControl_Reset()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.clear();
}
