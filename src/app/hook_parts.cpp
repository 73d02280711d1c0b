#include "app/hook_parts.h"

#include "app/window_timers.h"
#include "popup/hook_loader.h"
#include "ui/window_parts.h"
#include "win/program_windows.h"

namespace {
int startHookForWindow(HWND window, HINSTANCE instance) { return startMouseHook(window, instance, mainTimerProc); }
}

void installHookLibraryParts()
{
    fillPart(WindowParts.setHookMenuOpen, setHookMenuOpen);
    fillPart(WindowParts.startMouseHook, startHookForWindow);
}
