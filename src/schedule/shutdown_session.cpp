// The session-ending calls after the message loop; every one goes through systemExitWindows.
#include <windows.h>

#include "schedule/shutdown_commands.h"
#include "win/scoped_win.h"
#include "win/system_calls.h"

namespace {
constexpr int FirstNtVersionCode = 8;  // version codes above 7 are of the NT family
constexpr DWORD LogOffReason = 0xFFFFFFFF;

void enableShutdownPrivilege()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        return;
    }
    ScopedKernelHandle held(token);
    TOKEN_PRIVILEGES privileges{};
    if (!LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid)) {
        return;
    }
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
}
}

void performShutdown(bool restart, bool force)
{
    if (systemVersionCode() >= FirstNtVersionCode) {
        enableShutdownPrivilege();
    }
    UINT flags = restart ? EWX_REBOOT : EWX_SHUTDOWN;
    if (force) {
        flags |= EWX_FORCE;
    }
    systemExitWindows(flags, 0);
}

void logOffSession()
{
    systemExitWindows(EWX_LOGOFF, LogOffReason);
}
