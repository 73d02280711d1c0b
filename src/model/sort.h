#pragma once
// Ordering the entries of a tab in place, by name, by launch count or by both.

#include <cstdint>

#include "model/item_record.h"

enum SortCompareMode : int32_t {
    SortByCount = 0,         // higher count first
    SortByName = 1,          // folders (and missing files) first, then by name
    SortByCountThenName = 2, // count, equal counts by name
};

// Compares two names; lstrcmpA on Windows.
using NameCompare = int (*)(const char* a, const char* b);

// Negative when x belongs before y.
int compareItems(const ItemFields& x, const ItemFields& y, int32_t mode, NameCompare names);
// Sorts positions 0..last of a tab (nothing when last <= 0). The quicksort is not stable;
// equal items end where its partition steps leave them.
void sortTabWith(int32_t last, int32_t tab, int32_t mode, NameCompare names);
// Comparison mode for a "Sort" setting (1 -> 1, 2 -> 0, 3 -> 2), -1 for 0 (no sorting).
int32_t sortModeForSetting(int32_t sort);
