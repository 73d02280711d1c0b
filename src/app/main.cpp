// zelk.exe: the entry point. It wires the stages of the program together; each stage
// lives in its own subsystem.
#include <windows.h>

#include <cstdlib>

#include "app/startup.h"
#include "cache/cache_hooks.h"
#include "popup/hook_parts.h"
#include "ui/grid_parts.h"
#include "ui/run_windows.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    installCacheHooks();
    installGridParts();
    installHookLibraryParts();
    StartupHooksInUse.runWindows = runWindows;
    StartupResult result = runStartup(instance, __argc, __argv);
    return result.exitCode;
}
