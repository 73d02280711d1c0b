#include "app/window_timers.h"

#include "app/lifecycle.h"
#include "ui/window_parts.h"

TIMERPROC MainTimerProcedure = mainTimerProc;

void CALLBACK mainTimerProc(HWND window, UINT, UINT_PTR id, DWORD)
{
    switch (id) {
    case StartupTimerId: callPart(WindowParts.onStartupTimer, window); break;
    case WheelPollTimerId: callPart(WindowParts.onWheelPollTimer, window); break;
    case DesktopRedrawTimerId: callPart(WindowParts.onDesktopRedrawTimer, window); break;
    case PeriodicSaveTimerId: onPeriodicSaveTimer(); break;
    case AutoShutdownTimerId: callPart(WindowParts.onAutoShutdownTimer, window); break;
    case AutoHideTimerId: callPart(WindowParts.onAutoHideTimer, window); break;
    case WindowStateTimerId: callPart(WindowParts.onWindowStateTimer, window); break;
    default: break;
    }
}
