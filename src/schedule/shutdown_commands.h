#pragma once
// The automatic Windows shutdown on the window side: command 37 and its dialog
// "EXITWINDOWS_DIALOG", timer 5 of the main window, and the session-ending calls made
// after the message loop.

#include <windows.h>

// Command 37: message 842 while a shutdown is scheduled (No keeps it), then the dialog.
// timerProcedure serves the main window's timers; timer 5 is set with it.
void openAutoShutdown(HWND mainWindow, TIMERPROC timerProcedure);
// Timer 5: counts from its first tick; when due, asks (843) when that was chosen, resets
// the schedule and posts 0x8001 + the type to the main window.
void onAutoShutdownTimer(HWND mainWindow);

// The dialog's procedure (also driven modeless by the tests); its parameter is the context.
struct ShutdownDialogContext {
    HWND MainWindow;
    TIMERPROC TimerProcedure;
};
INT_PTR CALLBACK shutdownDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// After the message loop, with the program's windows gone. performShutdown enables the
// shutdown privilege on the NT family and asks for a shutdown or restart; logOffSession
// asks for a log-off. Failures are not reported: the program has already ended.
void performShutdown(bool restart, bool force);
void logOffSession();
