#pragma once
// The system's directory-change functions, resolved at run time.

#include <windows.h>

using ReadDirectoryChangesFunction = BOOL(WINAPI*)(HANDLE, LPVOID, DWORD, BOOL, DWORD, LPDWORD,
                                                   LPOVERLAPPED, LPOVERLAPPED_COMPLETION_ROUTINE);
using OverlappedResultFunction = BOOL(WINAPI*)(HANDLE, LPOVERLAPPED, LPDWORD, BOOL);

struct DirectoryChangeFunctions {
    HMODULE Library = nullptr;
    ReadDirectoryChangesFunction ReadDirectoryChanges = nullptr;
    OverlappedResultFunction GetOverlappedResult = nullptr;
};

// Set at start on the main thread before any watcher runs; read by the watchers.
extern DirectoryChangeFunctions DirectoryChanges;
