#pragma once
// The windows' part of start-up: the main window and the layer dialog, the hand-over to
// initialisation, the launches at start, the startup timer, the first paint and the
// message loop. Returns the exit code (the WM_QUIT wParam, 0 without a window).

#include <windows.h>

#include "app/start_switches.h"

int runWindows(HINSTANCE instance, const StartSwitches& switches);

// One pass of the message loop's routing: keys of the layer dialog go to the main window,
// dialog messages of the layer dialog stay there, everything else is dispatched.
void routeMessage(MSG& message);
