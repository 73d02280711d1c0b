// Linked into the test copy of zelk.exe in place of the program's session-ending call: it
// appends what was asked (and whether the shutdown privilege was enabled then) to the file
// that ZELK_SESSION_END_OUT names, and never ends anything.
#include <windows.h>

#include <cstdio>

#include "win/system_calls.h"

namespace {
bool shutdownPrivilegeEnabled()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return false;
    }
    LUID privilege{};
    BOOL held = FALSE;
    if (LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privilege)) {
        PRIVILEGE_SET set{1, PRIVILEGE_SET_ALL_NECESSARY, {{privilege, 0}}};
        if (!PrivilegeCheck(token, &set, &held)) {
            held = FALSE;
        }
    }
    CloseHandle(token);
    return held != FALSE;
}
}

BOOL systemExitWindows(UINT flags, DWORD reason)
{
    char out[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("ZELK_SESSION_END_OUT", out, sizeof out);
    if (n == 0 || n >= sizeof out) {
        return FALSE;
    }
    FILE* file = std::fopen(out, "ab");
    if (file != nullptr) {
        std::fprintf(file, "flags=%u reason=0x%08lX privilege=%d\n", flags, static_cast<unsigned long>(reason),
                     shutdownPrivilegeEnabled() ? 1 : 0);
        std::fclose(file);
    }
    return FALSE;
}
