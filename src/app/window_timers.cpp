#include "app/window_timers.h"

#include "app/lifecycle.h"
#include "app/popup_parts.h"
#include "schedule/shutdown_commands.h"
#include "schedule/startup_timer.h"
#include "ui/render_grid.h"
#include "ui/window_states.h"

void CALLBACK mainTimerProc(HWND window, UINT, UINT_PTR id, DWORD)
{
    switch (id) {
    case StartupTimerId: onStartupTimer(window); break;
    case WheelPollTimerId: onWheelPollTimer(window); break;
    case DesktopRedrawTimerId: onDesktopRedrawTimer(window); break;
    case PeriodicSaveTimerId: onPeriodicSaveTimer(); break;
    case AutoShutdownTimerId: onAutoShutdownTimer(window); break;
    case AutoHideTimerId: onAutoHideTick(window); break;
    default: break;
    }
}
