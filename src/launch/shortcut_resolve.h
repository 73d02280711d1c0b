#pragma once
// Looking through shortcut files: advertised (installer) shortcuts through the Windows
// Installer, all others through the shell's link object.

#include <cstdint>

#include "base/text.h"
#include "model/item_record.h"

struct ResolvedShortcut {
    char TargetPath[PathCapacity];
    char Arguments[PathCapacity + 2];  // at most 512 bytes used; empty for an installer shortcut
    int32_t ShowCommand;               // 0 for an installer shortcut
    char WorkingDirectory[PathCapacity];  // the folder of TargetPath when the link names none
    char Description[PathCapacity];       // empty for an installer shortcut
};

// Resolves the shortcut at path into out (cleared first). COM is initialised on the
// calling thread for the call and uninitialised again only when this call initialised it
// (a thread of the multithreaded apartment keeps its COM as it is). 1 on success, else 0.
int resolveShortcut(const char* path, ResolvedShortcut* out);

// Working folder for starting path (513-byte out): for a shortcut its resolved working
// folder, for anything else the folder of the path. 0 when the path is absent or the
// shortcut does not resolve.
int deriveWorkingFolder(char* out, const char* path);

// For a shortcut that resolves to a file path: out is filled from its target (path, arguments, working
// folder, name and relative path; crossDrive as for fillItemRecord) with the given
// attribute, and 1 is returned. Otherwise out is untouched and the result is 0.
int entryFromShortcut(ItemFields* out, const char* path, int32_t attribute, bool crossDrive);
