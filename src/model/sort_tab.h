#pragma once
// Windows side of sorting: names compared with lstrcmpA (the user's locale order).

#include <cstdint>

// The program's name order: lstrcmpA, the user's locale order.
int compareItemNames(const char* a, const char* b);
// Sorts positions 0..last of a tab in a comparison mode (SortCompareMode).
void sortTab(int32_t last, int32_t tab, int32_t mode);
// Sort commands 21 (by name), 22 (by count), 23 (count then name), 24 (none): sets the
// "Sort" setting and sorts the tab (when it holds items). The menu check marks belong to
// the main window. Returns false for another command.
bool runSortCommand(int32_t command, int32_t tab);
// Sorts a tab by the current "Sort" setting (nothing for 0).
void sortTabBySetting(int32_t tab);
