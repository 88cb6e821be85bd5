// The TV-wall page's tool-bar decision: which buttons the selection and its window's state enable,
// and what the recomputation answers, without any widget.
#include "tvwall/DisplayMainFrame.h"
#include "tvwall/monitorinfo/MonitorInfo_Base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nameMonitorInfoData;

namespace {

using Input = DisplayMainFrame::tagToolInput;
using State = DisplayMainFrame::tagToolState;

// The enabled buttons by name, in tool-bar order, then the answer.
std::string Enabled(const State& state)
{
    // The order of this array is the order of the words in each expected string. Moving an entry
    // breaks the cases that enable it together with a neighbour.
    const std::pair<bool, const char*> buttons[] = {
        {state.bStart, "start"},   {state.bStop, "stop"},       {state.bCycle, "cycle"},   {state.bPauseCycle, "pause"},
        {state.bSplit1, "split1"}, {state.bSplit4, "split4"},   {state.bSplit9, "split9"}, {state.bSplit16, "split16"},
        {state.bAlarm, "alarm"},   {state.bPreview, "preview"}, {state.bPtz, "ptz"},       {state.bReset, "reset"}};
    std::string text;
    for (const auto& button : buttons) {
        // Each name brings its own trailing space, so the arrow follows without special handling.
        // Stop and ptz with a true result give "stop ptz -> true", and no button at all gives just
        // "-> true".
        if (button.first) text += std::string(button.second) + " ";
    }
    return text + (state.bResult ? "-> true" : "-> false");
}

// A bound monitor of that kind whose window 0 has that display state.
Input Bound(int iKind, int iDisplay)
{
    Input input;
    input.bSelected = true;
    input.iKind = iKind;
    input.bBound = true;
    // Nine is left out on purpose of the check: the plain monitor cases expect split1, split4 and
    // split16 but no split9, which shows that the division buttons follow this list.
    input.vecDivideTypes = {1, 4, 16};
    input.iWindow = 0;
    input.bHaveDisplay = true;
    input.iDisplay = iDisplay;
    return input;
}

Input Cycling(int iCycle)
{
    // Starts from a big screen that is showing, where stop and ptz are expected anyway. The cycle
    // state then adds pause when running, cycle when paused, and nothing for 0.
    Input input = Bound(enumDecoderMainMonitor, MonitorInfo_Base::enumDisplayShowing);
    input.bCycling = true;
    input.iCycle = iCycle;
    return input;
}

// Takes the input by value, so a case alters its own copy. The plain function pointer accepts only
// lambdas without captures, which is why those in the table cannot use the local state constants.
Input With(Input input, void (*change)(Input&))
{
    change(input);
    return input;
}

}  // namespace

// The answer is independent of the buttons, so both are compared. An unknown display state enables
// nothing yet answers true, while a plain monitor with window -1 keeps its division buttons and
// answers false. Window indexes start at 0, so 16 is the first one past the sixteenth window.
TEST(ToolStateDecisionTest, TheSelectionAndItsWindowStateEnableTheirButtons)
{
    const int idle = MonitorInfo_Base::enumDisplayIdle;
    const int showing = MonitorInfo_Base::enumDisplayShowing;
    const int stopped = MonitorInfo_Base::enumDisplayStopped;
    const struct {
        const char* pszCase;
        Input input;
        const char* pszEnabled;
    } cases[] = {
        {"nothing selected", Input(), "-> false"},
        {"screen-controller area",
         With(Input(),
              [](Input& i) {
                  // Only the selection and the kind are set. bBound keeps its default, as the
                  // reset button is expected without a bound monitor.
                  i.bSelected = true;
                  i.iKind = enumScreenCtrlMonitor;
              }),
         "reset -> true"},
        {"screen-controller window",
         With(Input(),
              [](Input& i) {
                  i.bSelected = true;
                  i.iKind = enumScreenCtrlRoveMonitor;
              }),
         "reset -> true"},
        {"plain monitor not bound", With(Bound(enumNormalMonitor, showing), [](Input& i) { i.bBound = false; }),
         "-> false"},
        {"plain monitor idle: its divisions, alarm and preview", Bound(enumNormalMonitor, idle),
         "split1 split4 split16 alarm preview -> true"},
        {"plain monitor without a selected window",
         With(Bound(enumNormalMonitor, idle), [](Input& i) { i.iWindow = -1; }),
         "split1 split4 split16 alarm preview -> false"},
        {"window beyond the sixteenth", With(Bound(enumMainMonitor, showing), [](Input& i) { i.iWindow = 16; }),
         "-> false"},
        {"display state not read", With(Bound(enumMainMonitor, showing), [](Input& i) { i.bHaveDisplay = false; }),
         "-> true"},
        {"unknown display state", Bound(enumMainMonitor, 5), "-> true"},
        {"big screen stopped", Bound(enumDecoderMainMonitor, stopped), "start -> true"},
        {"big screen showing one source", Bound(enumDecoderMainMonitor, showing), "stop ptz -> true"},
        {"cycling running", Cycling(MonitorInfo_Base::enumCycleRunning), "stop pause ptz -> true"},
        {"cycling paused", Cycling(MonitorInfo_Base::enumCyclePaused), "stop cycle ptz -> true"},
        {"cycling state not set", Cycling(0), "stop ptz -> true"},
        {"read back failed on a live window",
         With(Bound(enumNormalMonitor, showing), [](Input& i) { i.bReadFailed = true; }),
         "stop split1 split4 split16 alarm preview -> false"},
        {"read back failed on a stopped window",
         With(Bound(enumMainMonitor, stopped), [](Input& i) { i.bReadFailed = true; }), "-> false"},
    };
    // The decision is a static function of its input, so no frame is created. EXPECT lets the
    // remaining cases run after a failure, and the case text tells which one it was.
    for (const auto& c : cases)
        EXPECT_EQ(Enabled(DisplayMainFrame::DecideToolState(c.input)), c.pszEnabled) << c.pszCase;
}
