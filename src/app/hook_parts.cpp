#include "app/hook_parts.h"

#include "app/lifecycle_hooks.h"
#include "app/window_timers.h"
#include "base/hook_fill.h"
#include "popup/hook_loader.h"
#include "win/program_windows.h"

namespace {
void startMainWindowHook()
{
    startMouseHook(MainWindow, ProgramInstance, mainTimerProc);
}
}

void installHookLibraryParts()
{
    fillPart(LifecycleHooksInUse.loadMouseHook, startMainWindowHook);
    fillPart(LifecycleHooksInUse.unloadMouseHook, unloadHookLibrary);
}
