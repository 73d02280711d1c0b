#pragma once
/* The body of the mouse hook procedure. The window functions come in a table, so that
   the library passes the system's and a test or a benchmark passes its own. */

#include <windows.h>

#include "hook/hook_shared.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ZelkHookWindowFunctions {
    HWND(WINAPI* findWindow)(LPCSTR className, LPCSTR title);
    BOOL(WINAPI* isWindowVisible)(HWND window);
    BOOL(WINAPI* enumWindows)(WNDENUMPROC callback, LPARAM parameter);
    WORD(WINAPI* getClassWord)(HWND window, int index);
    BOOL(WINAPI* getWindowRect)(HWND window, LPRECT rect);
    BOOL(WINAPI* postMessage)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT(WINAPI* callNextHook)(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
} ZelkHookWindowFunctions;

/* Fills the table with the system's functions. */
void zelkSystemWindowFunctions(ZelkHookWindowFunctions* functions);

/* One WH_MOUSE call: wParam is the mouse message, lParam its MOUSEHOOKSTRUCT. A wheel
   double click posts the block's action message to its target window; a button press
   outside every visible menu window, while the block's close-menus flag is set, posts
   WM_CANCELMODE to the target window (which owns the launcher's menus and ends them).
   Nothing waits on another process. With shared null only the next hook is called. */
LRESULT zelkHookProcedure(const ZelkHookWindowFunctions* functions, const ZelkHookShared* shared, int code,
                          WPARAM wParam, LPARAM lParam);

#ifdef __cplusplus
}
#endif
