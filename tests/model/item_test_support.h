#pragma once
// Small builders shared by the data model tests.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/item_fill.h"
#include "model/item_store.h"

inline ItemRecord makeItem(const char* path, uint32_t count = 0, int32_t attribute = 0x20)
{
    ItemRecord record;
    clearItemRecord(record);
    fillItemTexts(record, path, "", "", count);
    record.Attribute = attribute;
    return record;
}

// FilePaths of a tab in position order (through itemAt).
inline std::vector<std::string> tabPaths(int32_t tab)
{
    std::vector<std::string> paths;
    for (int32_t n = 0; n < itemCount(tab); ++n) {
        const ItemRecord* item = itemAt(tab, n);
        paths.push_back(item != nullptr ? item->FilePath : "<missing>");
    }
    return paths;
}

inline void fillTab(int32_t tab, int32_t count, const char* stem = "C:\\Files\\item")
{
    for (int32_t n = 0; n < count; ++n) {
        char path[64];
        std::snprintf(path, sizeof path, "%s%d.exe", stem, static_cast<int>(n));
        addItem(makeItem(path), tab, 0, nullptr);
    }
}

// Resets the store and the icon hooks around every test.
class ItemStoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ItemIcons = {};
        clearItemStore();
    }
    void TearDown() override
    {
        ItemIcons = {};
        clearItemStore();
    }
};
