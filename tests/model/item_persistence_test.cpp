#include "model/item_persistence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/item_test_support.h"
#include "model/tab_info.h"
#include "model/tab_keys.h"
#include "model/tab_record.h"
#include "settings/ini.h"

namespace {

class ItemPersistenceTest : public ItemStoreFixture {
protected:
    void SetUp() override
    {
        ItemStoreFixture::SetUp();
        clearSettingsDocument();
    }
    void TearDown() override
    {
        clearSettingsDocument();
        ItemStoreFixture::TearDown();
    }
    MemoryTabList tabs;
};

TEST_F(ItemPersistenceTest, WritesTotalAndNineKeysPerEntryInRingOrder)
{
    tabs.appendTab("Tools", 0);
    ItemRecord record = makeItem("C:\\Tools\\app.exe", 7, 0x20);
    std::strcpy(record.Relative, "..\\Tools\\app.exe");
    std::strcpy(record.Comment, "say \"hi\"");
    record.AdminExecute = 0x101;
    addItem(record, 0, 1, nullptr);
    addItem(makeItem("C:\\Tools\\"), 0, 0, nullptr);
    saveItemsTo(tabs);
    EXPECT_EQ(renderSettings(),
              "[Tab_Tools]\r\n"
              "Tools_Total = 2\r\n"
              "Tools_FilePath_0 = \"C:\\\\Tools\\\\app.exe\"\r\n"
              "Tools_Relative_0 = \"..\\\\Tools\\\\app.exe\"\r\n"
              "Tools_Arg_0 = \r\n"
              "Tools_WorkPath_0 = \r\n"
              "Tools_Attribute_0 = 32\r\n"
              "Tools_Count_0 = 7\r\n"
              "Tools_UserIcon_0 = 1\r\n"
              "Tools_Comment_0 = \"say \\\"hi\\\"\"\r\n"
              "Tools_AdminExecute_0 = 1\r\n"
              "Tools_FilePath_1 = \"C:\\\\Tools\\\\\"\r\n"
              "Tools_Relative_1 = \r\n"
              "Tools_Arg_1 = \r\n"
              "Tools_WorkPath_1 = \r\n"
              "Tools_Attribute_1 = 32\r\n"
              "Tools_Count_1 = 0\r\n"
              "Tools_UserIcon_1 = 0\r\n"
              "Tools_Comment_1 = \r\n"
              "Tools_AdminExecute_1 = 0\r\n"
              "\r\n");
}

TEST_F(ItemPersistenceTest, EntriesComeBackWithEmptyTextsAndDerivedNames)
{
    tabs.appendTab("Tools", 0);
    ItemRecord record = makeItem("C:\\Tools\\app.exe", 7, 0x20);
    std::strcpy(record.Arg, "-a \"b\"");
    std::strcpy(record.Comment, "\x95\x5c\\");
    record.AdminExecute = 1;
    addItem(record, 0, 0, nullptr);
    addItem(makeItem("C:\\Tools\\Folder\\", 3, 0x10), 0, 0, nullptr);
    saveItemsTo(tabs);
    roundTripSettings();
    clearItemStore();
    EXPECT_EQ(loadItemsFrom(tabs, ItemLoadOptions()), 1);
    ASSERT_EQ(itemCount(0), 2);
    const ItemRecord* first = itemAt(0, 0);
    EXPECT_STREQ(first->FilePath, "C:\\Tools\\app.exe");
    EXPECT_STREQ(first->Name, "app.exe");
    EXPECT_STREQ(first->Arg, "-a \"b\"");
    EXPECT_STREQ(first->WorkPath, "");
    EXPECT_STREQ(first->Relative, "");
    EXPECT_STREQ(first->Comment, "\x95\x5c\\");
    EXPECT_EQ(first->Count, 7u);
    EXPECT_EQ(first->Attribute, 0x20);
    EXPECT_EQ(first->AdminExecute, 1);
    EXPECT_STREQ(itemAt(0, 1)->Name, "C:\\Tools\\Folder");
}

TEST_F(ItemPersistenceTest, TheSaveAfterARemovalWritesContiguousPositions)
{
    tabs.appendTab("T", 0);
    fillTab(0, 5);
    removeItem(0, 2);
    saveItemsTo(tabs);
    std::string text = renderSettings();
    EXPECT_NE(text.find("T_Total = 4\r\n"), std::string::npos);
    EXPECT_NE(text.find("T_FilePath_2 = \"C:\\\\Files\\\\item3.exe\""), std::string::npos);
    EXPECT_NE(text.find("T_FilePath_3 = \"C:\\\\Files\\\\item4.exe\""), std::string::npos);
    EXPECT_EQ(text.find("_4 ="), std::string::npos);
}

struct Switches {
    bool testFiles;
    bool dropMissing;
    std::vector<std::string> kept;
};

int32_t pretendAttributes(const char* path)
{
    return std::strstr(path, "gone") != nullptr ? -1 : 0x20;
}

TEST_F(ItemPersistenceTest, FileTestAndDeadLinkSwitches)
{
    tabs.appendTab("T", 0);
    addItem(makeItem("C:\\here.exe", 0, 0x20), 0, 0, nullptr);
    addItem(makeItem("C:\\gone.exe", 0, 0x20), 0, 0, nullptr);
    addItem(makeItem("C:\\was-missing.exe", 0, -1), 0, 0, nullptr);
    saveItemsTo(tabs);
    roundTripSettings();
    Switches cases[] = {
        {false, false, {"C:\\here.exe", "C:\\gone.exe", "C:\\was-missing.exe"}},
        {false, true, {"C:\\here.exe", "C:\\gone.exe"}},  // a stored -1 drops untested
        {true, false, {"C:\\here.exe", "C:\\gone.exe", "C:\\was-missing.exe"}},
        {true, true, {"C:\\here.exe", "C:\\was-missing.exe"}},
    };
    for (const Switches& c : cases) {
        clearItemStore();
        ItemLoadOptions options;
        options.testFiles = c.testFiles;
        options.dropMissing = c.dropMissing;
        options.fileAttributes = pretendAttributes;
        loadItemsFrom(tabs, options);
        EXPECT_EQ(tabPaths(0), c.kept) << c.testFiles << c.dropMissing;
    }
    clearItemStore();
    ItemLoadOptions tested;
    tested.testFiles = true;
    tested.fileAttributes = pretendAttributes;
    loadItemsFrom(tabs, tested);
    EXPECT_EQ(itemAt(0, 1)->Attribute, -1);
    EXPECT_EQ(itemAt(0, 2)->Attribute, 0x20);
}

std::vector<std::string> attachedKeys;

TEST_F(ItemPersistenceTest, CachesKeepTheUserIconAndWithoutThemItIsForgotten)
{
    attachedKeys.clear();
    ItemIcons.attachIcons = [](ItemRecord&, int32_t, const char* key) {
        attachedKeys.push_back(key != nullptr ? key : "-");
    };
    ItemIcons.buildCacheKey = [](char* key, const char* tabName, const char* path) {
        if (std::strstr(path, "long") != nullptr) {
            return false;
        }
        std::snprintf(key, 513, "Cache\\%s\\%s", tabName, path);
        return true;
    };
    tabs.appendTab("T", 0);
    addItem(makeItem("C:\\own.exe"), 0, 1, nullptr);
    addItem(makeItem("C:\\long.exe"), 0, 1, nullptr);
    saveItemsTo(tabs);
    roundTripSettings();
    clearItemStore();
    ItemLoadOptions caches;
    caches.useCaches = true;
    loadItemsFrom(tabs, caches);
    ASSERT_EQ(itemCount(0), 1);  // no cache key could be built for the other entry
    EXPECT_EQ(itemAt(0, 0)->UserIcon, 1);
    EXPECT_EQ(attachedKeys.back(), "Cache\\T\\C:\\own.exe");

    clearItemStore();
    loadItemsFrom(tabs, ItemLoadOptions());
    ASSERT_EQ(itemCount(0), 2);
    EXPECT_EQ(itemAt(0, 0)->UserIcon, 0);
    EXPECT_EQ(attachedKeys.back(), "-");
    clearSettingsDocument();
    saveItemsTo(tabs);
    EXPECT_NE(renderSettings().find("T_UserIcon_0 = 0\r\n"), std::string::npos);
}

// Names that the plain key form cannot carry: every tab gets its own entries back.
TEST_F(ItemPersistenceTest, NoEntryIsLostWhateverTheTabName)
{
    const char* names[] = {
        "Tools",
        "abcdefghijklmnopqrstuvwx",         // 24 bytes: the longest plain section name
        "abcdefghijklmnopqrstuvwxy",        // 25
        "abcdefghijklmnopqrstuvwxyzABC",    // 29, as typed at most
        "abcdefghijklmnopqrstuvwxyzABCD",   // 30, as read back at most
        "two words",
        "tab\there",
        "a=b",
        "[bracket",
        "Tools",                            // a duplicate
        "",
        "",
        "\x95\x5c\x83\x5c",
    };
    int32_t count = static_cast<int32_t>(sizeof names / sizeof names[0]);
    for (int32_t tab = 0; tab < count; ++tab) {
        tabs.appendTab(names[tab], 0);
        std::string stem = "C:\\t" + std::to_string(tab) + "\\";
        fillTab(tab, 2, stem.c_str());
    }
    saveItemsTo(tabs);
    std::string text = roundTripSettings();
    clearItemStore();
    EXPECT_EQ(loadItemsFrom(tabs, ItemLoadOptions()), count);
    for (int32_t tab = 0; tab < count; ++tab) {
        std::string stem = "C:\\t" + std::to_string(tab) + "\\";
        EXPECT_EQ(tabPaths(tab), (std::vector<std::string>{stem + "0.exe", stem + "1.exe"}))
            << "tab " << tab << " \"" << names[tab] << "\"";
    }
    EXPECT_NE(text.find("[Tab_Tools]"), std::string::npos);
    EXPECT_NE(text.find("[TabItems_2]\r\nItem_Total = 2"), std::string::npos);
    EXPECT_NE(text.find("[TabItems_9]"), std::string::npos);
}

TEST(TabKeyForm, PlainNamesAreThoseTheEngineReadsBack)
{
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {
        {"Tools", true},     {"abcdefghijklmnopqrstuvwx", true}, {"abcdefghijklmnopqrstuvwxy", false},
        {"a b", false},      {"a\tb", false},                     {"a=b", false},
        {"[x", false},       {"x[", true},                        {"x]", true},
        {"", true},          {"\x95\x5c", true},                  {" lead", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tabNameFormsKeys(c.name), c.plain) << c.name;
    }
}

TEST_F(ItemPersistenceTest, DamagedTotalsLoadTheEntriesThatExist)
{
    tabs.appendTab("A", 0);
    tabs.appendTab("B", 0);
    tabs.appendTab("C", 0);
    tabs.appendTab("D", 0);
    parseSettings(
        "[Tab_A]\r\nA_Total = 2147483647\r\nA_FilePath_0 = \"C:\\\\a0\"\r\nA_FilePath_1 = \"C:\\\\a1\"\r\n\r\n"
        "[Tab_B]\r\nB_Total = -5\r\nB_FilePath_0 = \"C:\\\\b0\"\r\n\r\n"
        "[Tab_C]\r\nC_Total = 1000000\r\nC_FilePath_999999 = \"C:\\\\c\"\r\nC_FilePath_0999 = \"C:\\\\x\"\r\n\r\n"
        "[Tab_D]\r\nD_Total = \"many\"\r\nD_FilePath_0 = \"C:\\\\d0\"\r\n\r\n");
    loadItemsFrom(tabs, ItemLoadOptions());
    EXPECT_EQ(tabPaths(0), (std::vector<std::string>{"C:\\a0", "C:\\a1"}));
    // A negative Total, or one that is no number, walks the positions that hold a path.
    EXPECT_EQ(tabPaths(1), (std::vector<std::string>{"C:\\b0"}));
    EXPECT_EQ(tabPaths(2), (std::vector<std::string>{"C:\\c"}));
    EXPECT_EQ(tabPaths(3), (std::vector<std::string>{"C:\\d0"}));
}

TEST_F(ItemPersistenceTest, DamagedTotalLoadsAtMost255Entries)
{
    tabs.appendTab("A", 0);
    std::string text = "[Tab_A]\r\nA_Total = -1\r\n";
    for (int i = 0; i < 300; ++i) {
        text += "A_FilePath_" + std::to_string(i) + " = \"C:\\\\f" + std::to_string(i) + "\"\r\n";
    }
    parseSettings(text + "\r\n");
    loadItemsFrom(tabs, ItemLoadOptions());
    ASSERT_EQ(itemCount(0), 255);
    EXPECT_STREQ(itemAt(0, 254)->FilePath, "C:\\f254");
}

TEST_F(ItemPersistenceTest, EntriesOfATabWhoseNameLostItsLastByteAreFound)
{
    MemoryTabList strip;
    parseSettings("[TabInfo]\r\nTabCount = 1\r\nTabName_0 = \"T2\x81\"\r\n\r\n"
                  "[Tab_T2\x81]\r\nT2\x81_Total = 1\r\nT2\x81_FilePath_0 = \"C:\\\\lead.exe\"\r\n\r\n");
    ASSERT_EQ(loadTabInfoFrom(strip), 1);
    loadItemsFrom(strip, ItemLoadOptions());
    ASSERT_EQ(itemCount(0), 1);
    EXPECT_STREQ(itemAt(0, 0)->FilePath, "C:\\lead.exe");
    // Saved again under the name the tab runs with.
    clearSettingsDocument();
    saveItemsTo(strip);
    EXPECT_NE(SettingsDocument.findSection("Tab_T2"), nullptr);
}

TEST_F(ItemPersistenceTest, PartialEntriesNeedAPath)
{
    tabs.appendTab("T", 0);
    parseSettings(
        "[Tab_T]\r\nT_Total = 3\r\n"
        "T_Count_0 = 4\r\n"
        "T_FilePath_1 = \"C:\\\\dir\\\\\\\\\"\r\nT_Count_1 = 6\r\n"
        "T_FilePath_2 = \"" + std::string(600, 'x') + "\"\r\n\r\n");
    loadItemsFrom(tabs, ItemLoadOptions());
    ASSERT_EQ(itemCount(0), 1);  // no path at 0; a path too long for its buffer at 2
    EXPECT_STREQ(itemAt(0, 0)->FilePath, "C:\\dir\\");
    EXPECT_STREQ(itemAt(0, 0)->Name, "C:\\dir");
    EXPECT_EQ(itemAt(0, 0)->Count, 6u);
}

TEST_F(ItemPersistenceTest, MissingSectionLoadsAnEmptyTabAndOnlyThirtyAreVisited)
{
    for (int i = 0; i < TabSlotCount; ++i) {
        tabs.appendTab(("T" + std::to_string(i)).c_str(), 0);
    }
    parseSettings("[Tab_T3]\r\nT3_Total = 1\r\nT3_FilePath_0 = \"C:\\\\x\"\r\n\r\n");
    EXPECT_EQ(loadItemsFrom(tabs, ItemLoadOptions()), 30);
    EXPECT_EQ(itemCount(0), 0);
    EXPECT_EQ(itemCount(3), 1);
}

}  // namespace

namespace {

// Documents made of random key lines with the names the loaders look for: loading them
// never fails, every ring stays sound, and what was loaded survives a save.
TEST(ItemPersistenceDamage, RandomDocumentsLoadSoundly)
{
    const char* const names[] = {"TabCount", "TabName_0", "TabName_1", "TabName_2", "TabDrawUseColor_1",
                                 "TabBitmapPath_0", "a_Total", "a_FilePath_0", "a_FilePath_1", "a_FilePath_7",
                                 "a_Count_1", "a_Arg_0", "a_AdminExecute_0", "Item_Total", "Item_FilePath_0"};
    const char* const values[] = {"", "0", "-1", "1", "2", "3", "99", "2147483647", "-2147483648",
                                  "1, 2, 3", "\"a\"", "\"\"", "\"C:\\\\x\\\\\"", "\"\x95\x5c\"",
                                  "\"" "abcdefghijklmnopqrstuvwxyzabcdefghij" "\""};
    const char* const sections[] = {"[TabInfo]", "[Tab_a]", "[TabItems_1]", "[TabItems_2]"};
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int line = 0; line < 40; ++line) {
            if (random() % 8 == 0) {
                text += sections[random() % 4];
            } else {
                text += names[random() % (sizeof names / sizeof names[0])];
                text += " = ";
                text += values[random() % (sizeof values / sizeof values[0])];
            }
            text += "\r\n";
        }
        parseSettings(text);
        std::memset(TabRecords, 0, sizeof TabRecords);
        clearItemStore();
        MemoryTabList tabs;
        int32_t added = loadTabInfoFrom(tabs);
        ASSERT_LE(added, TabSlotCount);
        ASSERT_EQ(loadItemsFrom(tabs, ItemLoadOptions()), tabs.tabCount());
        for (int32_t tab = 0; tab < TabSlotCount; ++tab) {
            ASSERT_TRUE(itemRingIsConsistent(tab));
        }
        // What was loaded survives a save and a second load.
        std::vector<std::vector<std::string>> loaded;
        for (int32_t tab = 0; tab < TabSlotCount; ++tab) {
            loaded.push_back(tabPaths(tab));
        }
        clearSettingsDocument();
        saveTabInfoTo(tabs);
        saveItemsTo(tabs);
        roundTripSettings();
        clearItemStore();
        MemoryTabList again;
        loadTabInfoFrom(again);
        ASSERT_EQ(again.tabCount(), tabs.tabCount());
        loadItemsFrom(again, ItemLoadOptions());
        for (int32_t tab = 0; tab < TabSlotCount; ++tab) {
            ASSERT_EQ(tabPaths(tab), loaded[static_cast<size_t>(tab)]) << "round " << round << " tab " << tab;
        }
    }
    clearItemStore();
    clearSettingsDocument();
    std::memset(TabRecords, 0, sizeof TabRecords);
}

}  // namespace
