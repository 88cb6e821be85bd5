// The process-wide state that test cases leave behind, put back as a fresh process has it.
#pragma once

// Runs after every test case, once its fixture is gone (TestMain installs it): the module's frames,
// the device managers, the stored templates and the device simulator, as far as the executable
// links them. So an executable run whole starts each case as CTest's process of its own does.
void ResetProcessState();

// Executables whose cases each load the module into the process as a host does: the module keeps
// its frames and start-up until the process ends, so run whole they run each case in a child process.
bool EachCaseInItsOwnProcess();
