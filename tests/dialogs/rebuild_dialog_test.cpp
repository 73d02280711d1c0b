#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../src/resources/dialogs_finder_ids.h"
#include "base/relative_path.h"
#include "cache/cache_store.h"
#include "cache/entry_icons.h"
#include "dialogs/rebuild_dialog.h"
#include "finder_fixture.h"
#include "model/item_store.h"
#include "model/tab_record.h"
#include "popup/popup_menu_list.h"
#include "support/restore_globals.h"
#include "support/tab_paths.h"
#include "support/test_files.h"

namespace {
using RebuildDialogTest = FinderTest;

struct RebuildDialog : OpenDialog {
    explicit RebuildDialog(HWND owner) : OpenDialog("INFOREMAKE_DIALOG", owner, rebuildDialogProc) {}
    void chooseDrives(int from, int to) const
    {
        SendMessageA(control(IDC_REBUILD_DRIVE_FROM), CB_SETCURSEL, static_cast<WPARAM>(from), 0);
        SendMessageA(control(IDC_REBUILD_DRIVE_TO), CB_SETCURSEL, static_cast<WPARAM>(to), 0);
    }
};

ItemFields staleEntry(const std::string& path)
{
    ItemFields fields{};
    std::strcpy(fields.FilePath, path.c_str());
    std::strcpy(fields.Name, lastPathComponent(fields.FilePath));
    std::strcpy(fields.Relative, "stale");
    std::strcpy(fields.Comment, "why it is here");
    fields.AdminExecute = 1;
    fields.Attribute = 0x1234;
    return fields;
}

TEST_F(RebuildDialogTest, OnlyRelativePathsRenewsThoseOfEveryTabThePopupItemsAndTheBitmaps)
{
    RestoreGlobals restore(PopupMenuList);
    const std::string here = programFolder();
    addTabs({"One", "Two"});
    ASSERT_GE(addItem(staleEntry(here + "\\tools\\a.exe"), 0, 0, nullptr), 0);
    ASSERT_GE(addItem(staleEntry(here + "\\b.txt"), 1, 1, nullptr), 0);
    // A path on another drive gets a relative path only with the cross-drive box.
    ASSERT_GE(addItem(staleEntry("C:\\elsewhere\\c.exe"), 1, 0, nullptr), 0);
    clearPopupMenuList();
    PopupMenuItem custom{};
    std::strcpy(custom.PopupMenuName, "custom");
    std::strcpy(custom.PopupMenuFilePath, (here + "\\menu\\p.exe").c_str());
    std::strcpy(custom.PopupMenuRelative, "stale");
    custom.PopupMenuID = FirstCustomItemId;
    ASSERT_TRUE(appendPopupMenuItem(custom));
    std::strcpy(TabRecords[1].Draw.TabBitmapPath, (here + "\\back.bmp").c_str());
    std::strcpy(TabRecords[1].Draw.TabBitmapRelative, "stale");

    RebuildDialog dialog(window);
    EXPECT_FALSE(IsWindowEnabled(dialog.control(IDC_REBUILD_CROSS_DRIVE)));
    dialog.tick(IDC_REBUILD_RELATIVE, true);
    EXPECT_TRUE(IsWindowEnabled(dialog.control(IDC_REBUILD_CROSS_DRIVE)));
    dialog.press(IDC_REBUILD_RUN);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(835));
    EXPECT_EQ(boxes[0].caption, "お知らせ");

    EXPECT_STREQ(itemAt(0, 0)->Relative, ".\\tools\\a.exe");
    EXPECT_STREQ(itemAt(1, 0)->Relative, ".\\b.txt");
    EXPECT_STREQ(itemAt(1, 1)->Relative, "");
    EXPECT_STREQ(PopupMenuList.Items[0].PopupMenuRelative, ".\\menu\\p.exe");
    EXPECT_STREQ(TabRecords[1].Draw.TabBitmapRelative, ".\\back.bmp");
    // Nothing else of the entries changes.
    for (int32_t tab : {0, 1}) {
        const ItemRecord* entry = itemAt(tab, 0);
        EXPECT_EQ(entry->Attribute, 0x1234);
        EXPECT_STREQ(entry->Comment, "why it is here");
        EXPECT_EQ(entry->AdminExecute, 1);
    }
    EXPECT_EQ(itemAt(1, 0)->UserIcon, 1);

    dialog.tick(IDC_REBUILD_CROSS_DRIVE, true);
    dialog.press(IDC_REBUILD_RUN);
    EXPECT_STRNE(itemAt(1, 1)->Relative, "");
    EXPECT_STRNE(itemAt(1, 1)->Relative, "stale");
    clearTabSlot(1);
}

TEST_F(RebuildDialogTest, NothingTickedGives834AndChangesNothing)
{
    addTabs({"One"});
    ASSERT_GE(addItem(staleEntry("C:\\a.exe"), 0, 0, nullptr), 0);
    RebuildDialog dialog(window);
    dialog.tick(IDC_REBUILD_RELATIVE, true);
    dialog.tick(IDC_REBUILD_RELATIVE, false);
    dialog.tick(IDC_REBUILD_CROSS_DRIVE, true);
    dialog.press(IDC_REBUILD_RUN);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(834));
    EXPECT_EQ(boxes[0].caption, "エラー");
    EXPECT_STREQ(itemAt(0, 0)->Relative, "stale");
    EXPECT_TRUE(IsWindowEnabled(dialog.control(IDC_REBUILD_RUN)));
}

TEST_F(RebuildDialogTest, AttributesAreReadAgainAndAMissingFileGetsMinusOne)
{
    const std::string folder = freshFolder(currentFolder(), "rebuild_attributes");
    ASSERT_TRUE(writeFileBytes(folder + "\\here.txt", "x"));
    addTabs({"One"});
    ASSERT_GE(addItem(staleEntry(folder + "\\here.txt"), 0, 0, nullptr), 0);
    ASSERT_GE(addItem(staleEntry(folder + "\\gone.txt"), 0, 0, nullptr), 0);
    RebuildDialog dialog(window);
    dialog.tick(IDC_REBUILD_ATTRIBUTES, true);
    dialog.press(IDC_REBUILD_RUN);
    EXPECT_EQ(itemAt(0, 0)->Attribute, static_cast<int32_t>(GetFileAttributesA((folder + "\\here.txt").c_str())));
    EXPECT_EQ(itemAt(0, 1)->Attribute, -1);
    EXPECT_STREQ(itemAt(0, 0)->Relative, "stale");
}

TEST_F(RebuildDialogTest, ShortcutsBecomeTheirTargetsKeepingCommentAdministratorFlagAndCustomIcon)
{
    const std::string folder = freshFolder(currentFolder(), "rebuild_shortcuts");
    const std::string target = folder + "\\target.txt";
    ASSERT_TRUE(writeFileBytes(target, "x"));
    ASSERT_TRUE(writeShortcut(folder + "\\link.lnk", {target, "-arg", folder, ""}));
    addTabs({"One"});
    ItemFields link = staleEntry(folder + "\\link.lnk");
    ASSERT_GE(addItem(link, 0, 1, nullptr), 0);
    RebuildDialog dialog(window);
    dialog.tick(IDC_REBUILD_SHORTCUTS, true);
    dialog.press(IDC_REBUILD_RUN);
    const ItemRecord* entry = itemAt(0, 0);
    EXPECT_STREQ(entry->FilePath, target.c_str());
    EXPECT_STREQ(entry->Name, "target.txt");
    EXPECT_STREQ(entry->Arg, "-arg");
    EXPECT_STREQ(entry->Comment, "why it is here");
    EXPECT_EQ(entry->AdminExecute, 1);
    EXPECT_EQ(entry->UserIcon, 1);
}

TEST_F(RebuildDialogTest, TheCachesAreEmptiedAndEveryIconComesBack)
{
    RestoreGlobals restore(ItemIcons);
    installItemIconHooks();
    const std::string folder = freshFolder(currentFolder(), "rebuild_icons");
    ASSERT_TRUE(writeFileBytes(folder + "\\doc.txt", "x"));
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    addTabs({"Icons", "More"});
    const std::string paths[] = {self, folder + "\\doc.txt"};
    for (int32_t tab : {0, 1}) {
        for (const std::string& path : paths) {
            char directory[PathCapacity];
            ASSERT_TRUE(entryIconDirectory(directory, tab, path.c_str()));
            ItemFields fields = staleEntry(path);
            fields.Attribute = FILE_ATTRIBUTE_ARCHIVE;
            ASSERT_GE(addItem(fields, tab, 0, directory), 0);
        }
    }
    ASSERT_TRUE(storeEntry("Cache\\Old", "leftover", "x", 1, IconCacheArchive));
    RebuildDialog dialog(window);
    dialog.tick(IDC_REBUILD_ICONS, true);
    dialog.press(IDC_REBUILD_RUN);
    EXPECT_FALSE(hasEntry("Cache\\Old", "leftover", IconCacheArchive));
    for (int32_t tab : {0, 1}) {
        for (int32_t position = 0; position < 2; ++position) {
            const ItemRecord* entry = itemAt(tab, position);
            char directory[PathCapacity];
            ASSERT_TRUE(entryIconDirectory(directory, tab, entry->FilePath));
            for (int archive : {IconCacheArchive, SmallIconCacheArchive}) {
                EXPECT_TRUE(hasEntry(directory, entry->Name, archive)) << entry->FilePath << " " << archive;
                EXPECT_TRUE(hasEntry(directory, (std::string(entry->Name) + "_Mask").c_str(), archive));
            }
            EXPECT_NE(entry->LargeIcon, nullptr);
            EXPECT_NE(entry->SmallIcon, nullptr);
        }
    }
    EXPECT_NE(CacheDirty[IconCacheArchive], 0u);
    EXPECT_NE(CacheDirty[SmallIconCacheArchive], 0u);
    clearItemStore();
    clearArchive(IconCacheArchive);
    clearArchive(SmallIconCacheArchive);
}

TEST_F(RebuildDialogTest, ReplacingEByFChangesOnlyPathsOnTheUpperCaseDriveAndCountsThem)
{
    addTabs({"One", "Two"});
    struct Row {
        int32_t tab;
        const char* path;
        const char* workPath;
        const char* expectedPath;
        const char* expectedWorkPath;
    } rows[] = {
        {0, "E:\\a", "", "F:\\a", ""},
        {0, "e:\\a", "", "e:\\a", ""},
        {1, "C:\\a", "E:\\work", "C:\\a", "F:\\work"},
        {1, "C:\\b", "Edit\\x", "C:\\b", "Edit\\x"},
    };
    for (const Row& row : rows) {
        ItemFields fields = staleEntry(row.path);
        std::strcpy(fields.WorkPath, row.workPath);
        ASSERT_GE(addItem(fields, row.tab, 0, nullptr), 0);
    }
    RebuildDialog dialog(window);
    dialog.chooseDrives('E' - 'A', 'F' - 'A');
    boxAnswer = IDNO;
    dialog.press(IDC_REBUILD_REPLACE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(889));
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_STREQ(itemAt(0, 0)->FilePath, "E:\\a");

    boxes.clear();
    boxAnswer = IDYES;
    dialog.press(IDC_REBUILD_REPLACE);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "ドライブレターの置換が完了しました(2個置換)");
    int index[2] = {0, 0};
    for (const Row& row : rows) {
        const ItemRecord* entry = itemAt(row.tab, index[row.tab]++);
        EXPECT_STREQ(entry->FilePath, row.expectedPath);
        EXPECT_STREQ(entry->WorkPath, row.expectedWorkPath);
    }
}

TEST_F(RebuildDialogTest, AMissingOrEqualDriveChoiceGives891)
{
    addTabs({"One"});
    ASSERT_GE(addItem(staleEntry("E:\\a"), 0, 0, nullptr), 0);
    RebuildDialog dialog(window);
    struct Case {
        int from;
        int to;
    } cases[] = {{-1, -1}, {4, -1}, {-1, 5}, {4, 4}};
    for (const Case& c : cases) {
        boxes.clear();
        dialog.chooseDrives(c.from, c.to);
        dialog.press(IDC_REBUILD_REPLACE);
        ASSERT_EQ(boxes.size(), 1u) << c.from << " " << c.to;
        EXPECT_EQ(boxes[0].text, stringText(891));
    }
    EXPECT_STREQ(itemAt(0, 0)->FilePath, "E:\\a");
}
}
