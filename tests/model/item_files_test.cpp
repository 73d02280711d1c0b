#include "model/item_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "model/item_store.h"
#include "model/strip_tabs.h"
#include "model/tab_list.h"
#include "model/item_test_support.h"
#include "settings/ini.h"
#include "support/test_files.h"

namespace {

std::string tempFolder(const char* leaf)
{
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    std::string folder = std::string(base) + leaf;
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

class ItemFilesTest : public ItemStoreFixture {
protected:
    void SetUp() override
    {
        ItemStoreFixture::SetUp();
        clearSettingsDocument();
        setStripTabs(&tabs);
    }
    void TearDown() override
    {
        setStripTabs(nullptr);
        clearSettingsDocument();
        ItemStoreFixture::TearDown();
    }
    MemoryTabList tabs;
};

TEST_F(ItemFilesTest, FillsTheRelativePathBesideTheProgram)
{
    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, sizeof module);
    std::string beside = std::string(module, std::strrchr(module, '\\') + 1) + "tool.exe";
    ItemRecord record = {};
    fillItemRecord(record, beside.c_str(), "-v", "", 5, false);
    EXPECT_STREQ(record.Name, "tool.exe");
    EXPECT_STREQ(record.Relative, ".\\tool.exe");
    EXPECT_EQ(record.Count, 5u);

    std::string other = std::string(1, module[0] == 'Q' ? 'R' : 'Q') + ":\\far\\tool.exe";
    fillItemRecord(record, other.c_str(), "", "", 0, false);
    EXPECT_STREQ(record.Relative, "");  // another drive, no cross-drive paths
    fillItemRecord(record, other.c_str(), "", "", 0, true);
    EXPECT_STRNE(record.Relative, "");
}

TEST_F(ItemFilesTest, FileCheckAndDeadLinkAgainstRealFiles)
{
    std::string folder = tempFolder("zelk_item_files");
    ASSERT_TRUE(writeFileBytes(folder + "\\here.txt", ""));
    DeleteFileA((folder + "\\gone.txt").c_str());
    tabs.appendTab("Files", 0);
    addItem(makeItem((folder + "\\here.txt").c_str(), 0, 0x20), 0, 0, nullptr);
    addItem(makeItem((folder + "\\gone.txt").c_str(), 0, 0x20), 0, 0, nullptr);
    addItem(makeItem((folder + "\\").c_str(), 0, 0x20), 0, 0, nullptr);
    saveItems();
    std::string file = folder + "\\items.ini";
    ASSERT_TRUE(SettingsDocument.save(file.c_str()));
    clearSettingsDocument();
    ASSERT_TRUE(SettingsDocument.load(file.c_str()));

    clearItemStore();
    EXPECT_EQ(loadItems(false, true, false), 1);
    ASSERT_EQ(itemCount(0), 3);
    EXPECT_EQ(itemAt(0, 1)->Attribute, -1);
    EXPECT_NE(itemAt(0, 2)->Attribute & 0x10, 0);

    clearItemStore();
    loadItems(false, true, true);
    EXPECT_EQ(tabPaths(0), (std::vector<std::string>{folder + "\\here.txt", folder + "\\"}));
    DeleteFileA(file.c_str());
    DeleteFileA((folder + "\\here.txt").c_str());
    RemoveDirectoryA(folder.c_str());
}

TEST_F(ItemFilesTest, EnvironmentReferencesAreExpandedForTheFileTest)
{
    std::string folder = tempFolder("zelk_item_env");
    ASSERT_TRUE(writeFileBytes(folder + "\\x.txt", ""));
    std::string variable = "ZELK_ITEM_TEST=" + folder;  // the expansion reads the C runtime's copy
    _putenv(variable.c_str());
    EXPECT_EQ(itemFileAttributes("%ZELK_ITEM_TEST%\\x.txt") & 0x10, 0);
    EXPECT_NE(itemFileAttributes("%ZELK_ITEM_TEST%\\x.txt"), -1);
    EXPECT_EQ(itemFileAttributes("%ZELK_ITEM_TEST%\\none.txt"), -1);
    DeleteFileA((folder + "\\x.txt").c_str());
    RemoveDirectoryA(folder.c_str());
}

TEST_F(ItemFilesTest, MovingAFolderRewritesItsEntries)
{
    addItem(makeItem("C:\\Old\\a.exe", 3), 0, 0, nullptr);
    addItem(makeItem("c:\\old\\b.exe"), 0, 0, nullptr);
    addItem(makeItem("C:\\Old\\sub\\c.exe"), 0, 0, nullptr);
    addItem(makeItem("C:\\Other\\d.exe"), 0, 0, nullptr);
    EXPECT_EQ(moveFolderItems("D:\\New", "C:\\OLD", 0), 2);
    EXPECT_EQ(tabPaths(0), (std::vector<std::string>{"D:\\New\\a.exe", "D:\\New\\b.exe", "C:\\Old\\sub\\c.exe",
                                                      "C:\\Other\\d.exe"}));
    EXPECT_EQ(itemAt(0, 0)->Count, 3u);
    EXPECT_STREQ(itemAt(0, 1)->Name, "b.exe");
    EXPECT_EQ(moveFolderItems("E:\\", "D:\\New", 0), 2);
    EXPECT_STREQ(itemAt(0, 0)->FilePath, "E:\\a.exe");
    std::string deep = "F:\\" + std::string(505, 'd');
    EXPECT_EQ(moveFolderItems(deep.c_str(), "E:", 0), 2);  // too long: counted, not moved
    EXPECT_STREQ(itemAt(0, 0)->FilePath, "E:\\a.exe");
}

}  // namespace
