#pragma once
// The program file a running process was started from.

#include <windows.h>

// Full path of the process's program file into `path` (capacity bytes with the
// terminator). False when the process is gone, cannot be asked, or the path does not fit.
bool processImagePath(DWORD processId, char* path, DWORD capacity);
