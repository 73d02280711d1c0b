#pragma once
// The open dialog every "参照" button for a program or document shows: all files, the file
// must exist, the chosen path in a buffer of the program's path size.

#include <windows.h>

#include "base/text.h"

// False when the user cancels or nothing is chosen; `startFolder` may be null or empty.
bool chooseExistingFile(HWND owner, const char* startFolder, char (&chosen)[PathCapacity]);
