#pragma once
// Windows side of the entries: filling a record from a real path, folder moves, and the
// entries' persistence against the tab strip and the process-wide settings document.

#include <cstdint>

#include "model/item_record.h"

// Fills FilePath, Arg, WorkPath, Name, Count and Relative (relative to the executable;
// with crossDrive the drive letter is first made the launcher's own). Attribute is left
// to the caller.
void fillItemRecord(ItemFields& record, const char* path, const char* arguments,
                    const char* workFolder, uint32_t count, bool crossDrive);
// Rewrites the paths of the entries of a tab whose folder is oldFolder onto newFolder.
// Returns the number of entries in that folder.
int32_t moveFolderItems(const char* newFolder, const char* oldFolder, int32_t tab);
// GetFileAttributesA of the expanded path (-1 when missing).
int32_t itemFileAttributes(const char* filePath);

// Writes the "Tab_" sections of every tab of the strip into SettingsDocument.
void saveItems();
// Loads them ("FileCheck" = testFiles, "DeadLink" = dropMissing); returns the number of
// tab indexes visited.
int32_t loadItems(bool useCaches, bool testFiles, bool dropMissing);
