#pragma once
// The one way files become entries of a tab (drops, the process monitor, directory
// synchronisation), with the rules the settings switch on: shortcuts by their target,
// refusal of duplicates, the extension and folder filters.

#include <cstdint>


// Registers path at the end of a tab (tab < 0: the current tab of the tab strip), applying
// the filters when asked. 1 when an entry was added; 0 when refused or failed (no message).
// A path that does not fit an entry's 512 bytes is refused rather than cut.
int registerFile(const char* path, int32_t tab, bool applyFilters);

// Removes the entry of path from a tab together with its cached icons. 1 when removed,
// 0 when the tab is not 0..29 or holds no such entry.
int removeRegisteredFile(const char* path, int32_t tab);
