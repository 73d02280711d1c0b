#pragma once
// Settings written by version 1.0 numbered the custom popup-menu items from 1048 on; the
// menu of later versions keeps 1048..1063 for itself, so those items move to 1064 on.

#include <cstddef>
#include <cstdint>

constexpr int32_t LegacyCustomMenuIdLimit = 1047;  // ids above this are custom items
constexpr int32_t FirstCustomMenuId = 1064;

// Every id above 1047, in list order, gets the next id counting from 1064.
void renumberLegacyPopupMenuIds(size_t count, int32_t* (*commandIdAt)(size_t index));
