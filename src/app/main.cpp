// zelk.exe: the entry point. It wires the stages of the program together; each stage
// lives in its own subsystem.
#include <windows.h>

#include <cstdlib>

#include "app/cache_hooks.h"
#include "app/dialog_parts.h"
#include "app/grid_parts.h"
#include "app/popup_parts.h"
#include "app/run_windows.h"
#include "app/startup.h"
#include "app/states_parts.h"
#include "app/withrun_parts.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    installCacheHooks();
    installDialogParts();
    installGridParts();
    installPopupParts();
    installStatesParts();
    StartupStages stages;
    stages.runWindows = runWindows;
    stages.afterWindows = runAfterWindows;
    StartupResult result = runStartup(instance, __argc, __argv, stages);
    return result.exitCode;
}
