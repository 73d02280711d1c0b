/*
 * Answers both questions through exported functions: finding one is enough for Wine, while the
 * administrator check also calls it.
 */
#include "win/system_facts.h"

#include <windows.h>

#include "win/system_library.h"

bool isRunningUnderWine()
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool isUserAdministrator()
{
    // Keeps shell32 loaded until the call has returned.
    LibraryHandle shell(loadSystemLibrary("shell32.dll"));
    auto isUserAnAdmin = shell.function<BOOL(WINAPI*)()>("IsUserAnAdmin");
    return isUserAnAdmin != nullptr && isUserAnAdmin() != FALSE;
}
