#pragma once
// The "Tab_" sections of the settings document: one per tab that holds entries, with a
// Total key and nine keys per entry in ring order (see model/tab_keys.h for the names).

#include <cstdint>

#include "model/tab_list.h"

struct ItemLoadOptions {
    bool useCaches = false;     // attach icons through the cache key (keeps UserIcon)
    bool testFiles = false;     // "FileCheck": refresh Attribute from the file system
    bool dropMissing = false;   // "DeadLink": skip entries whose Attribute is -1
    // Attribute of a file (GetFileAttributesA of the expanded path); used with testFiles.
    int32_t (*fileAttributes)(const char* filePath) = nullptr;
};

// Writes the entries of every non-empty tab that the list names into SettingsDocument.
void saveItemsTo(const TabList& tabs);
// Adds the entries stored in SettingsDocument of every listed tab (30 at most) to the item store. Returns the
// number of tab indexes visited.
int32_t loadItemsFrom(const TabList& tabs, const ItemLoadOptions& options);
