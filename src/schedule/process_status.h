#pragma once
// The running processes, as the timer-launch dialog and the process monitor list them. The
// process-status library gives full program paths; without it the process snapshot gives
// the program file names.

#include <windows.h>

#include "win/system_library.h"

// Listings hold at most this many processes.
constexpr int ProcessListCapacity = 256;
constexpr size_t ProcessPathCapacity = 516;

struct ProcessEntry {
    DWORD ProcessId = 0;
    char ModulePath[ProcessPathCapacity] = {};
};

// The four process-status functions, bound from psapi.dll of the system folder. Either all
// four are set or none (the library is then not held either). Freed when the holder goes.
struct ProcessStatusFunctions {
    using EnumProcessesFunction = BOOL(WINAPI*)(DWORD* ids, DWORD bytes, DWORD* bytesNeeded);
    using EnumProcessModulesFunction = BOOL(WINAPI*)(HANDLE process, HMODULE* modules, DWORD bytes,
                                                     DWORD* bytesNeeded);
    using GetModuleBaseNameFunction = DWORD(WINAPI*)(HANDLE process, HMODULE module, LPSTR name, DWORD size);
    using GetModuleFileNameExFunction = DWORD(WINAPI*)(HANDLE process, HMODULE module, LPSTR name,
                                                       DWORD size);

    LibraryHandle library;
    EnumProcessesFunction enumProcesses = nullptr;
    EnumProcessModulesFunction enumProcessModules = nullptr;
    GetModuleBaseNameFunction getModuleBaseName = nullptr;
    GetModuleFileNameExFunction getModuleFileNameEx = nullptr;

    bool loaded() const { return enumProcesses != nullptr; }
};

// (Re)loads psapi.dll from the system folder, freeing an earlier load first. False (and
// everything cleared) when the library or any of the four functions is missing.
bool loadProcessStatusFunctions(ProcessStatusFunctions& functions);
// Frees the library and clears the four functions.
void unloadProcessStatusFunctions(ProcessStatusFunctions& functions);

// Fills out with the running processes and returns how many: through the process-status
// functions when they are loaded (full paths, ";Unknown;" when a path cannot be read),
// otherwise through a process snapshot (file names). 0 when both fail.
int enumerateProcesses(const ProcessStatusFunctions& functions, ProcessEntry (&out)[ProcessListCapacity]);
