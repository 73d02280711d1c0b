#include "app/window_timers.h"

#include <mmsystem.h>

#include "app/lifecycle.h"
#include "popup/popup_launcher.h"
#include "popup/wheel_press.h"
#include "schedule/shutdown_commands.h"
#include "schedule/startup_timer.h"
#include "ui/render_grid.h"
#include "ui/window_states.h"


namespace {
WheelPress Wheel;

// Timer 1: a long press of the wheel opens the popup launcher.
void onWheelPollTimer(HWND window)
{
    if (wheelPressPoll(Wheel, GetKeyState(VK_MBUTTON) < 0, timeGetTime())) {
        beginWheelOpen(Wheel);
        openPopupLauncher(window);
        endWheelOpen(Wheel);
    }
}
}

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
