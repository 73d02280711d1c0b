/*
 * Passes a session-end request to ExitWindowsEx and returns its result.
 */
#include "win/system_calls.h"

BOOL systemExitWindows(UINT flags, DWORD reason)
{
    return ExitWindowsEx(flags, reason);
}
