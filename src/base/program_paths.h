#pragma once
// Paths fixed at start: the program's folder and the files beside it.

#include "base/text.h"

enum CacheArchiveIndex {
    IconCacheArchive = 0,
    SmallIconCacheArchive = 1,
    RegionCacheArchive = 2,
    UserIconCacheArchive = 3,
    UserSmallIconCacheArchive = 4,
    CacheArchiveCount = 5,
};

extern char ExecutableFolder[PathCapacity];
extern char SettingsFilePath[PathCapacity];
extern char CacheFolderPath[PathCapacity];
extern char CacheFilePaths[CacheArchiveCount][PathCapacity];

extern const char* const CacheFileNames[CacheArchiveCount];

// Folder of a module path: the text before its last '\' (double-byte aware), without the
// separator, so a program in a drive's root gives "C:". Fails (returns false) for an
// empty path, a path without '\' or with its only '\' at index 0, and a result over 512 bytes.
bool folderOfModulePath(const char* modulePath, char* folder, size_t cap);

// The root that the drive-type query needs: the folder cut just after its first '\' or '/'
// (byte-wise); a bare drive ("E:") gets its separator ("E:\").
bool driveRootOf(const char* folder, char* root, size_t cap);

// Fills SettingsFilePath, CacheFolderPath and CacheFilePaths from ExecutableFolder.
bool buildProgramPaths();

// Path of "sys.ini" beside the program.
bool systemSettingsPath(char* path, size_t cap);
