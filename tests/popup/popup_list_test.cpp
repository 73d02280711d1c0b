// The popup menu list: its rows, its section "PopupMenuList" read from and written to the
// settings document, and what a damaged or old file gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "popup/popup_menu_list.h"
#include "settings/ini.h"
#include "settings/ini_test_support.h"

namespace {
bool testCaption(int32_t id, char* caption, size_t capacity)
{
    std::snprintf(caption, capacity, "caption %d", static_cast<int>(id));
    return true;
}

std::vector<int32_t> listIds()
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < PopupMenuList.Count; ++i) {
        ids.push_back(PopupMenuList.Items[i].PopupMenuID);
    }
    return ids;
}

const std::vector<int32_t> Defaults(DefaultPopupMenuIds, DefaultPopupMenuIds + DefaultPopupMenuCount);

std::string row(int n, int id, const std::string& name = "item", const std::string& path = "")
{
    std::string text = "PopupMenuName_" + std::to_string(n) + " = \"" + name + "\"\r\n";
    text += "PopupMenuID_" + std::to_string(n) + " = " + std::to_string(id) + "\r\n";
    text += "PopupMenuFilePath_" + std::to_string(n) + (path.empty() ? " =\r\n" : " = \"" + path + "\"\r\n");
    text += "PopupMenuRelative_" + std::to_string(n) + " =\r\n";
    text += "PopupMenuArg_" + std::to_string(n) + " =\r\n";
    return text;
}

std::string section(int count, const std::string& rows)
{
    return "[PopupMenuList]\r\nPopupMenuCount = " + std::to_string(count) + "\r\n" + rows;
}

class PopupListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PopupMenuCaptions = testCaption;
        clearSettingsDocument();
        installDefaultPopupMenuList();
    }
    void TearDown() override
    {
        clearSettingsDocument();
        clearPopupMenuList();
    }
    // Start-up: the defaults are in, then the file's list is read.
    int32_t load(const std::string& text, bool legacy = false)
    {
        clearSettingsDocument();
        EXPECT_TRUE(parseText(SettingsDocument, text));
        return loadPopupMenuList(legacy);
    }
};

TEST_F(PopupListTest, DefaultsAreNineteenRowsNamedByTheirIdsHoweverOftenInstalled)
{
    installDefaultPopupMenuList();
    installDefaultPopupMenuList();
    EXPECT_EQ(listIds(), Defaults);
    EXPECT_STREQ(PopupMenuList.Items[0].PopupMenuName, "caption 1026");
}

TEST_F(PopupListTest, FilesGiveTheirRows)
{
    const std::string path512(512, 'p');
    const std::string path513(513, 'p');
    std::string fifty;
    for (int n = 0; n < 60; ++n) {
        fifty += row(n, 1024);
    }
    struct Case {
        const char* what;
        std::string file;
        int32_t loaded;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {"no section", "[Info]\r\nSort = 1\r\n", 0, Defaults},
        {"no count", "[PopupMenuList]\r\n" + row(0, 1025), 0, Defaults},
        {"count 0", section(0, row(0, 1025)), 0, Defaults},
        {"negative count", section(-3, row(0, 1025)), 0, Defaults},
        {"count 60 reads 50 rows", section(60, fifty), 1, std::vector<int32_t>(50, 1024)},
        {"huge count reads the rows there are", section(2000000000, row(0, 1025) + row(1, 1030)), 1, {1025, 1030}},
        {"ids that name no menu command are dropped",
         section(7, row(0, 18) + row(1, 4096) + row(2, 0) + row(3, 1056) + row(4, 1074) + row(5, 1063) + row(6, 1027)),
         1, {1027}},
        {"row without an id is dropped", section(2, "PopupMenuName_0 = \"x\"\r\n" + row(1, 1073)), 1, {1073}},
        {"the first of two rows with one custom id wins",
         section(3, row(0, 1064, "first") + row(1, 1064, "second") + row(2, 1065)), 1, {1064, 1065}},
        {"built-in ids may repeat", section(2, row(0, 1024) + row(1, 1024)), 1, {1024, 1024}},
        {"version 1.0 numbers its custom items from 1064",
         section(4, row(0, 1030) + row(1, 1048) + row(2, 1050) + row(3, 1047)), 1, {1030, 1064, 1065}},
    };
    for (const Case& c : cases) {
        SetUp();
        const bool legacy = std::string(c.what).find("1.0") != std::string::npos;
        EXPECT_EQ(load(c.file, legacy), c.loaded) << c.what;
        EXPECT_EQ(listIds(), c.ids) << c.what;
    }
    EXPECT_EQ(load(section(2, row(0, 1064, "a", path512) + row(1, 1065, "b", path513))), 1);
    ASSERT_EQ(PopupMenuList.Count, 2);
    EXPECT_EQ(std::string(PopupMenuList.Items[0].PopupMenuFilePath), path512) << "a 512-byte path is kept";
    EXPECT_STREQ(PopupMenuList.Items[1].PopupMenuFilePath, "") << "a 513-byte path does not fit";
    EXPECT_STREQ(PopupMenuList.Items[0].PopupMenuName, "a");
}

TEST_F(PopupListTest, VersionOneWithoutAListKeepsTheDefaultsAsTheyAre)
{
    EXPECT_EQ(load("[Info]\r\nVersionMajor = 1\r\n", true), 0);
    EXPECT_EQ(listIds(), Defaults);
}

TEST_F(PopupListTest, NamesOver64BytesAreRefusedAndTheKindsCaptionShown)
{
    const std::string name64(64, 'n');
    const std::string name65(65, 'n');
    load(section(3, row(0, 1025, name64) + row(1, 1030, name65) + row(2, 1066, name65)));
    ASSERT_EQ(PopupMenuList.Count, 3);
    EXPECT_EQ(std::string(PopupMenuList.Items[0].PopupMenuName), name64);
    EXPECT_STREQ(PopupMenuList.Items[1].PopupMenuName, "caption 1030");
    EXPECT_STREQ(PopupMenuList.Items[2].PopupMenuName, "caption 1064");
}

TEST_F(PopupListTest, SavedListReadsBackInKeyOrder)
{
    clearPopupMenuList();
    PopupMenuItem custom = {};
    copyMenuName(custom.PopupMenuName, "エディタ");
    std::strcpy(custom.PopupMenuFilePath, "C:\\tools\\edit.exe");
    std::strcpy(custom.PopupMenuRelative, ".\\tools\\edit.exe");
    std::strcpy(custom.PopupMenuArg, "/open ");
    custom.PopupMenuID = 1066;
    PopupMenuItem separator = {};
    separator.PopupMenuID = 1024;
    ASSERT_TRUE(appendPopupMenuItem(custom));
    ASSERT_TRUE(appendPopupMenuItem(separator));
    clearSettingsDocument();
    savePopupMenuList();
    const std::string saved = renderDocument(SettingsDocument);
    const char* order[] = {"PopupMenuCount", "PopupMenuName_0", "PopupMenuID_0", "PopupMenuFilePath_0",
                           "PopupMenuRelative_0", "PopupMenuArg_0", "PopupMenuName_1"};
    size_t at = 0;
    for (const char* key : order) {
        size_t found = saved.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " in\n" << saved;
        at = found;
    }
    clearPopupMenuList();
    ASSERT_EQ(loadPopupMenuList(false), 1);
    ASSERT_EQ(PopupMenuList.Count, 2);
    EXPECT_STREQ(PopupMenuList.Items[0].PopupMenuName, "エディタ");
    EXPECT_STREQ(PopupMenuList.Items[0].PopupMenuFilePath, "C:\\tools\\edit.exe");
    EXPECT_STREQ(PopupMenuList.Items[0].PopupMenuRelative, ".\\tools\\edit.exe");
    EXPECT_STREQ(PopupMenuList.Items[0].PopupMenuArg, "/open ");
    EXPECT_EQ(PopupMenuList.Items[1].PopupMenuID, 1024);
}

TEST_F(PopupListTest, RowsMoveAndGoAndTheCustomIdsRunOut)
{
    EXPECT_EQ(removePopupMenuItem(0), 1);
    EXPECT_EQ(PopupMenuList.Count, 18);
    EXPECT_EQ(PopupMenuList.Items[0].PopupMenuID, 1025);
    EXPECT_EQ(PopupMenuList.Items[18].PopupMenuID, 0) << "the freed last row is cleared";
    EXPECT_EQ(removePopupMenuItem(18), 0);
    EXPECT_EQ(removePopupMenuItem(-1), 0);
    EXPECT_EQ(swapPopupMenuItems(0, 1), 1);
    EXPECT_EQ(PopupMenuList.Items[0].PopupMenuID, 1048);
    EXPECT_EQ(swapPopupMenuItems(0, 50), 0);

    clearPopupMenuList();
    for (int32_t i = 0; i < 10; ++i) {
        const int32_t id = freeCustomItemId();
        EXPECT_EQ(id, 1064 + i);
        PopupMenuItem item = {};
        item.PopupMenuID = id;
        appendPopupMenuItem(item);
    }
    EXPECT_EQ(freeCustomItemId(), 0) << "an eleventh custom item gets no id";
    removePopupMenuItem(3);
    EXPECT_EQ(freeCustomItemId(), 1067);

    clearPopupMenuList();
    PopupMenuItem item = {};
    for (int32_t i = 0; i < PopupMenuCapacity; ++i) {
        EXPECT_TRUE(appendPopupMenuItem(item));
    }
    EXPECT_FALSE(appendPopupMenuItem(item));
    setDefaultPopupMenuList();
    EXPECT_EQ(PopupMenuList.Count, PopupMenuCapacity);
}

TEST(PopupMenuName, CutAt64BytesOnACharacterBoundary)
{
    char name[PopupMenuNameCapacity];
    const std::string ascii63(63, 'a');
    copyMenuName(name, (ascii63 + HYOU).c_str());
    EXPECT_EQ(std::string(name), ascii63) << "the two-byte character would end past byte 64";
    copyMenuName(name, (std::string(62, 'a') + HYOU).c_str());
    EXPECT_EQ(std::string(name), std::string(62, 'a') + HYOU);
}
}

namespace {
bool refused(const char* key)
{
    const CIniKey* found = findSettingKey(SettingsDocument, "PopupMenuList", key);
    return found != nullptr && found->refusedByLoader();
}

TEST_F(PopupListTest, ValuesNotTakenInAreMarkedForTheCheckAfterLoading)
{
    load(section(3, row(0, 1025) + row(1, 18) + row(2, 1064, std::string(65, 'n'))));
    EXPECT_FALSE(refused("PopupMenuID_0"));
    EXPECT_FALSE(refused("PopupMenuName_0"));
    EXPECT_TRUE(refused("PopupMenuID_1")) << "a dropped row";
    EXPECT_TRUE(refused("PopupMenuArg_1"));
    EXPECT_TRUE(refused("PopupMenuName_2")) << "a refused name";
    EXPECT_FALSE(refused("PopupMenuID_2"));
}
}
