#pragma once
// The Windows Installer's queries for advertised shortcuts (msi.dll), which have no
// ordinary target path. Loaded once during data initialisation and read by any thread.

#include <windows.h>

using MsiGetShortcutTargetAFunction = UINT(WINAPI*)(LPCSTR shortcut, LPSTR productCode,
                                                    LPSTR featureId, LPSTR componentCode);
using MsiGetComponentPathAFunction = INT(WINAPI*)(LPCSTR product, LPCSTR component,
                                                  LPSTR path, DWORD* length);
using MsiGetShortcutTargetWFunction = UINT(WINAPI*)(LPCWSTR shortcut, LPWSTR productCode,
                                                    LPWSTR featureId, LPWSTR componentCode);
using MsiGetComponentPathWFunction = INT(WINAPI*)(LPCWSTR product, LPCWSTR component,
                                                  LPWSTR path, DWORD* length);

struct InstallerFunctions {
    HMODULE Library;
    MsiGetShortcutTargetAFunction GetShortcutTargetA;
    MsiGetComponentPathAFunction GetComponentPathA;
    MsiGetShortcutTargetWFunction GetShortcutTargetW;
    MsiGetComponentPathWFunction GetComponentPathW;
};

// Process-wide; all null while not loaded (shortcuts then go through the shell link).
extern InstallerFunctions Installer;

// Frees a library loaded before, loads "msi.dll" from the system folder and looks up the
// four functions. 1 when all four were found; otherwise everything is freed and cleared, 0.
int loadInstallerFunctions();
// Frees the library and clears the addresses (shutdown).
void freeInstallerFunctions();
