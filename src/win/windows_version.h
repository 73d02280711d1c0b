#pragma once
// The Windows version code of the running system (see version_code.h), computed afresh
// at every call.

#include <windows.h>

using IsWow64ProcessFunction = BOOL(WINAPI*)(HANDLE, PBOOL);

// The system counts as 64-bit when either probe is true: the first returns what
// IsWow64Process reports, the second its complement, so a system that has the function
// counts as 64-bit. nullptr stands for a system without the function.
bool systemCounts64Bit(IsWow64ProcessFunction isWow64Process);

int windowsVersionCode();
