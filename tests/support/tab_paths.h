#pragma once
// The file paths of a tab's entries in position order (through itemAt).

#include <cstdint>
#include <string>
#include <vector>

#include "model/item_store.h"

inline std::vector<std::string> tabPaths(int32_t tab)
{
    std::vector<std::string> paths;
    for (int32_t n = 0; n < itemCount(tab); ++n) {
        const ItemRecord* item = itemAt(tab, n);
        paths.push_back(item != nullptr ? item->FilePath : "<missing>");
    }
    return paths;
}
