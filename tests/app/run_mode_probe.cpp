// Starts up like zelk.exe and ends with the run-mode flags as its exit code, so a test can
// copy it to a CD-ROM or removable drive and see what start-up decided there.
#include <windows.h>

#include "app/startup.h"
#include "base/run_mode.h"
#include "support/test_system.h"

namespace {
SHORT WINAPI noKeysHeld(int) { return 0; }
int reportRunModes(HINSTANCE, const StartSwitches&) { return static_cast<int>(RunModeFlags); }
}

int main(int argc, char** argv)
{
    TestSystemInUse.keyState = noKeysHeld;
    StartupStages stages;
    stages.runWindows = reportRunModes;
    return runStartup(GetModuleHandleA(nullptr), argc, argv, stages).exitCode;
}
