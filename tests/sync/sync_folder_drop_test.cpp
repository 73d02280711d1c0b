/*
 * Drops folders and files on the main window with Ctrl reported as held, and checks which question
 * appears and what each answer does. The tab starts with an old binding, so a test can tell a
 * changed block from an untouched one. boxAnswer and the DialogScript must be in place before
 * drop(), because the message boxes and dialogs run inside that call.
 */
#include "sync_dialogs_fixture.h"

#include <cstdio>
#include <cstring>

#include "../../src/resources/dialogs_sync_ids.h"
#include "dialog_script.h"
#include "model/item_store.h"
#include "support/drops.h"
#include "support/restore_globals.h"
#include "support/tab_paths.h"
#include "support/test_system.h"
#include "sync/tab_sync.h"

namespace {
// The high bit of the key state means "down"; other keys read as up.
SHORT WINAPI controlHeld(int key) { return key == VK_CONTROL ? static_cast<SHORT>(0x8000) : 0; }

struct SyncFolderDropTest : SyncDialogsTest {
    void SetUp() override
    {
        // The base setup comes first because makeFolder needs its folder.
        SyncDialogsTest::SetUp();
        TestSystemInUse.keyState = controlHeld;
        makeFolder("dropped");
        makeFolder("second");
        dropped = folder + "\\dropped";
        addTabs({"Main"});
        setBlock(0, "C:\\old", 5, "lnk;", "old", 1);
    }
    void drop(const std::vector<std::string>& names)
    {
        // Sent, not posted, so the drop has been handled in full when this returns and the checks
        // can follow directly.
        SendMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop(names)), 0);
    }
    std::string formatted(UINT id, const char* first, const char* second) const
    {
        char text[2048];
        std::snprintf(text, sizeof text, stringText(id).c_str(), first, second);
        return text;
    }

    // Initialised when the fixture is constructed, before SetUp swaps in the key function, so it
    // holds the state from before the test.
    RestoreGlobals<TestSystem> restoreSystem{TestSystemInUse};
    std::string dropped;
};

TEST_F(SyncFolderDropTest, YesPrefillsTheDialogWhoseCancelRestoresTheOldBlock)
{
    boxAnswer = IDYES;
    std::string shownPath;
    DialogScript script({{SettingsTitle, [&](HWND dialog) {
                              shownPath = fieldText(dialog, IDC_SYNC_PATH);
                              pressButton(dialog, IDC_SYNC_CANCEL);
                          }}});
    TabSyncSettings before = TabRecords[0].Sync;
    drop({dropped});
    EXPECT_EQ(shownPath, dropped);
    // Compares the block byte for byte: the dialog showed the dropped path, yet cancelling leaves
    // no trace of it in the tab.
    EXPECT_EQ(std::memcmp(&TabRecords[0].Sync, &before, sizeof before), 0);
    EXPECT_EQ(itemCount(0), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, formatted(849, dropped.c_str(), "Main"));
    EXPECT_EQ(boxes[0].caption, stringText(768));
    // The second button is the default, so Enter alone answers No.
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
}

TEST_F(SyncFolderDropTest, YesAndSaveBindTheFolderWithoutRegisteringIt)
{
    boxAnswer = IDYES;
    // Saves the fields untouched: the path comes from the drop while the extensions stay those of
    // the old block.
    DialogScript script({{SettingsTitle, [&](HWND dialog) { pressButton(dialog, IDC_SYNC_SAVE); }}});
    drop({dropped});
    EXPECT_EQ(std::string(TabRecords[0].Sync.TabSyncDirPath), dropped);
    EXPECT_STREQ(TabRecords[0].Sync.TabSyncExtension, "lnk;");
    EXPECT_EQ(itemCount(0), 0);
}

TEST_F(SyncFolderDropTest, NoRegistersTheFolderAsAPlainDrop)
{
    boxAnswer = IDNO;
    // No step is expected, so a dialog that opened anyway would be listed by unexpected().
    DialogScript script({});
    drop({dropped});
    EXPECT_EQ(tabPaths(0), std::vector<std::string>{dropped});
    EXPECT_STREQ(TabRecords[0].Sync.TabSyncDirPath, "C:\\old");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(script.unexpected().empty());
}

TEST_F(SyncFolderDropTest, ASyncingTabAsks850AndOnlyYesRegisters)
{
    // Binds the tab to the existing parent folder, since a sync has to be running when its
    // subfolder is dropped.
    setBlock(0, folder, 0, "exe;", "", 3);
    ASSERT_TRUE(startTabSync(0));
    ASSERT_TRUE(isTabSyncing(0));
    DialogScript script({});
    boxAnswer = IDNO;
    drop({dropped});
    EXPECT_EQ(itemCount(0), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, formatted(850, "Main", dropped.c_str()));
    EXPECT_EQ(boxes[0].caption, stringText(770));
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_YESNO | MB_ICONHAND | MB_DEFBUTTON2));
    boxAnswer = IDYES;
    drop({dropped});
    EXPECT_EQ(tabPaths(0), std::vector<std::string>{dropped});
    // Even after Yes the folder becomes an ordinary entry and the tab stays bound to the folder it
    // syncs.
    EXPECT_EQ(std::string(TabRecords[0].Sync.TabSyncDirPath), folder);
    EXPECT_TRUE(script.unexpected().empty());
}

TEST_F(SyncFolderDropTest, TwoFoldersOrAFileRegisterWithoutAsking)
{
    makeFile("tool.exe");
    DialogScript script({});
    // Ctrl is held here as well, so it is the number and kind of the dropped items that rule out
    // the question.
    drop({dropped, folder + "\\second"});
    drop({folder + "\\tool.exe"});
    EXPECT_EQ(tabPaths(0), (std::vector<std::string>{dropped, folder + "\\second", folder + "\\tool.exe"}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(script.unexpected().empty());
}
}
