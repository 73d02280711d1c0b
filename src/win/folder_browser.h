#pragma once
// The shell's folder browser, opened on the folder a path field already names.

#include <windows.h>

// Size of the path buffer browseForFolder reads and fills (512 bytes and a terminator).
constexpr size_t FolderBrowserPathSize = 513;

// Shows the folder browser (file-system folders only) with `title` above the tree. It opens
// on the folder that `path` names, %NAME% references expanded; when the user chooses a
// folder, its path replaces `path` and the result is true. Cancel, a choice that is not a
// file-system folder or a path that does not fit leave `path` as it was and give false.
bool browseForFolder(HWND owner, const char* title, char (&path)[FolderBrowserPathSize]);
