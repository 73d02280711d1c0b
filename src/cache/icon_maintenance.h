#pragma once
// Keeping the icon archives in step with the entries. Every operation covers the colour
// picture and its "_Mask" companion in both archives of a pair, and marks every archive
// that changed for writing.

#include "model/item_record.h"

#include <cstdint>

// The entry keeps its folder but changes its name (archives 0 and 1).
void renameEntryIcons(int32_t tab, const char* oldPath, const char* oldName, const char* newName);
// The folder part of the path changed: the pictures (looked up by the new name) move to the
// new directory (archives 0 and 1; custom icons stay).
void moveEntryIconsToFolder(int32_t tab, const char* oldPath, const char* newPath, const char* newName);
// The entry moves or is copied to another tab: normal and custom pictures follow.
void moveEntryIconsToTab(int32_t sourceTab, int32_t destinationTab, const char* path, const char* name);
void copyEntryIconsToTab(int32_t sourceTab, int32_t destinationTab, const char* path, const char* name);
// The entry is deleted: its pictures leave archives 0 and 1 (custom ones stay, to be offered
// again when the same file is customised later).
void dropEntryIcons(int32_t tab, const char* path, const char* name);

// The item store's hook for an update that changes the path: a new folder moves the
// pictures, a new name within the same folder renames them.
void followEntryPathChange(int32_t tab, const ItemRecord& stored, const ItemFields& updated);

// Folder part of a path (up to its last single-byte '\'), compared byte for byte.
bool sameFolder(const char* a, const char* b);
