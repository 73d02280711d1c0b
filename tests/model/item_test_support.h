#pragma once
// Small builders shared by the data model tests.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/item_fill.h"
#include "model/item_store.h"
#include "settings/ini.h"
#include "support/tab_paths.h"

inline ItemRecord makeItem(const char* path, uint32_t count = 0, int32_t attribute = 0x20)
{
    ItemRecord record;
    clearItemRecord(record);
    fillItemTexts(record, path, "", "", count);
    record.Attribute = attribute;
    return record;
}

inline void fillTab(int32_t tab, int32_t count, const char* stem = "C:\\Files\\item")
{
    for (int32_t n = 0; n < count; ++n) {
        char path[64];
        std::snprintf(path, sizeof path, "%s%d.exe", stem, static_cast<int>(n));
        addItem(makeItem(path), tab, 0, nullptr);
    }
}

// The settings document in file form, and a document read from such text.
inline std::string renderSettings()
{
    IniTextBuffer text;
    SettingsDocument.render(text);
    return std::string(text.data != nullptr ? text.data : "", text.length);
}

inline void parseSettings(const std::string& text)
{
    clearSettingsDocument();
    SettingsDocument.parse(text.c_str(), static_cast<int32_t>(text.size() + 1));
}

// Writes the document as the file would hold it and reads it back; returns the text.
inline std::string roundTripSettings()
{
    std::string text = renderSettings();
    parseSettings(text);
    return text;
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
