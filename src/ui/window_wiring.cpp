#include "ui/window_wiring.h"

#include "app/lifecycle.h"
#include "app/startup.h"
#include "launch/launch_entry.h"
#include "ui/main_window.h"
#include "ui/window_timers.h"
#include "ui/window_parts.h"

namespace {
template <class Function>
void fill(Function& member, Function function)
{
    if (member == nullptr) {
        member = function;
    }
}

void launchSelected(HWND window) { launchSelectedEntry(window); }
void launchAsAdministrator(HWND) { runAsAdministrator(); }
void toggleAdministrator(HWND) { toggleAlwaysRunAsAdministrator(); }
}

void installWindowParts()
{
    fill(WindowParts.launchSelectedEntry, launchSelected);
    fill(WindowParts.launchSelectedAsAdministrator, launchAsAdministrator);
    fill(WindowParts.toggleAlwaysAdministrator, toggleAdministrator);

    LifecycleHooks& lifecycle = LifecycleHooksInUse;
    fill(lifecycle.destroyChildWindows, destroyMainChildWindows);
    fill(lifecycle.timerProcedure, mainTimerProc);
}
