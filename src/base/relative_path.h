#pragma once
// The byte-level rules of the relative paths stored beside absolute ones: how a stored path
// is joined onto the program's folder, and what the relative-path computation is given.

#include <cstddef>

// "C:..." or "\\server...": a path that needs no folder to start from.
bool isAbsolutePath(const char* path);

// True when a stored path, its one trailing '\' dropped, is absolute (joinStoredPath
// then needs no folder).
bool storedPathIsAbsolute(const char* stored);

// Where a stored path points, before the file system normalises it: an absolute path as it
// is, "\rest" on the root of the folder's drive ("C:\rest"), anything else below the folder.
// One trailing '\' of the stored path is dropped first. False (out unchanged) for an empty
// path, a root path when the folder has no drive letter, or a result that does not fit cap.
bool joinStoredPath(const char* folder, const char* stored, char* out, size_t cap);

// The target handed to the relative-path computation: a copy of path, and with crossDrive
// the drive letter of `from` put in place of the path's own, so a path on another drive is
// made as if it were on the program's drive. False when path holds `limit` bytes or more or
// does not fit cap.
bool relativePathTarget(const char* path, const char* from, bool crossDrive, size_t limit, char* out, size_t cap);

// The last component of a full path: the text after its last single-byte '\' ("" when it
// has none).
const char* lastPathComponent(const char* path);
