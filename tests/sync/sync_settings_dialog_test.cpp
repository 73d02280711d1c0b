#include "sync_dialogs_fixture.h"

#include <shlobj.h>

#include <cstdlib>
#include <cstring>

#include "../../src/resources/dialogs_sync_ids.h"
#include "dialog_script.h"
#include "support/restore_globals.h"
#include "support/test_system.h"
#include "sync/sync_settings_dialog.h"
#include "sync/tab_sync.h"
#include "ui/tab_strip.h"
#include "ui/tab_strip_proc.h"

namespace {
using SyncSettingsDialogTest = SyncDialogsTest;

struct StoredMode {
    int32_t stored;
    int shownButton;
    int32_t saved;
};

TEST_F(SyncSettingsDialogTest, StoredModeShowsAsItsButtonAndAskingOrOddModesSaveAsUnused)
{
    const StoredMode cases[] = {
        {0, IDC_SYNC_MODE_ONLY, 0}, {1, IDC_SYNC_MODE_REFUSE, 1}, {2, IDC_SYNC_MODE_NONE, 3},
        {3, IDC_SYNC_MODE_NONE, 3}, {4, IDC_SYNC_MODE_NONE, 3},   {-1, IDC_SYNC_MODE_NONE, 3},
    };
    addTabs({"Main"});
    for (const StoredMode& mode : cases) {
        setBlock(0, folder, 2, "exe;", "tmp", mode.stored);
        int shown = 0;
        bool askEnabled = true;
        DialogScript script({{SettingsTitle, [&](HWND dialog) {
                                  for (int button = IDC_SYNC_MODE_ONLY; button <= IDC_SYNC_MODE_NONE; ++button) {
                                      if (isChecked(dialog, button)) {
                                          shown = button;
                                      }
                                  }
                                  askEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_SYNC_MODE_ASK)) != FALSE;
                                  pressButton(dialog, IDC_SYNC_SAVE);
                              }}});
        EXPECT_EQ(runSyncSettingsDialog(window), SyncDialogSaved) << mode.stored;
        EXPECT_EQ(shown, mode.shownButton) << mode.stored;
        EXPECT_FALSE(askEnabled);
        EXPECT_EQ(TabRecords[0].Sync.TabSyncFilterMode, mode.saved) << mode.stored;
        EXPECT_TRUE(script.unexpected().empty());
    }
}

TEST_F(SyncSettingsDialogTest, SaveWritesTheFieldsAndTheStartCheckBox)
{
    addTabs({"Main"});
    setBlock(0, "", 0, "exe;lnk;", "", 3);
    TabRecords[0].TabSyncUseDefault = 0;
    DialogScript script({{SettingsTitle, [&](HWND dialog) {
                              EXPECT_EQ(fieldText(dialog, IDC_SYNC_EXTENSION), "exe;lnk;");
                              EXPECT_EQ(fieldText(dialog, IDC_SYNC_DEPTH), "0");
                              setField(dialog, IDC_SYNC_PATH, folder);
                              setField(dialog, IDC_SYNC_DEPTH, "7");
                              setField(dialog, IDC_SYNC_EXTENSION, "bat;");
                              setField(dialog, IDC_SYNC_FILTER, "old;tmp");
                              checkRadio(dialog, IDC_SYNC_MODE_ONLY, IDC_SYNC_MODE_NONE, IDC_SYNC_MODE_REFUSE);
                              CheckDlgButton(dialog, IDC_SYNC_AT_START, BST_CHECKED);
                              pressButton(dialog, IDC_SYNC_SAVE);
                          }}});
    ASSERT_EQ(runSyncSettingsDialog(window), SyncDialogSaved);
    const TabSyncSettings& saved = TabRecords[0].Sync;
    EXPECT_EQ(std::string(saved.TabSyncDirPath), folder);
    EXPECT_EQ(saved.TabSyncDirDeep, 7);
    EXPECT_STREQ(saved.TabSyncExtension, "bat;");
    EXPECT_STREQ(saved.TabSyncFilter, "old;tmp");
    EXPECT_EQ(saved.TabSyncFilterMode, 1);
    EXPECT_EQ(TabRecords[0].TabSyncUseDefault, 1);
    EXPECT_FALSE(isTabSyncing(0));  // saving alone starts nothing
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SyncSettingsDialogTest, SyncNowWithAnEmptyPathSavesAndStartsNothingWithAFolderStarts)
{
    addTabs({"Main"});
    setBlock(0, "", 0, "exe;", "", 3);
    {
        DialogScript script({{SettingsTitle, [&](HWND dialog) {
                                  setField(dialog, IDC_SYNC_FILTER, "kept");
                                  pressButton(dialog, IDC_SYNC_RUN);
                              }}});
        EXPECT_EQ(runSyncSettingsDialog(window), SyncDialogSaved);
    }
    EXPECT_STREQ(TabRecords[0].Sync.TabSyncFilter, "kept");
    EXPECT_FALSE(isTabSyncing(0));
    EXPECT_TRUE(boxes.empty());

    DialogScript script({{SettingsTitle, [&](HWND dialog) {
                              setField(dialog, IDC_SYNC_PATH, folder);
                              pressButton(dialog, IDC_SYNC_RUN);
                          }}});
    EXPECT_EQ(runSyncSettingsDialog(window), SyncDialogSaved);
    EXPECT_TRUE(isTabSyncing(0));
}

TEST_F(SyncSettingsDialogTest, AMissingOrOverlongPathGives796AndTheDialogStaysOpen)
{
    addTabs({"Main"});
    setBlock(0, "C:\\before", 0, "exe;", "", 3);
    _putenv_s("ZELK_SYNC_LONG", std::string(600, 'a').c_str());
    const std::string bad[] = {folder + "\\missing", "%ZELK_SYNC_LONG%"};
    for (const std::string& path : bad) {
        boxes.clear();
        bool stayedOpen = false;
        DialogScript script({{SettingsTitle, [&](HWND dialog) {
                                  setField(dialog, IDC_SYNC_PATH, path);
                                  pressButton(dialog, IDC_SYNC_RUN);
                              }},
                             {SettingsTitle, [&](HWND dialog) {
                                  stayedOpen = true;
                                  pressButton(dialog, IDC_SYNC_CANCEL);
                              }}});
        EXPECT_EQ(runSyncSettingsDialog(window), SyncDialogCancelled) << path;
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(boxes.size(), 1u) << path;
        EXPECT_EQ(boxes[0].text, stringText(796));
        EXPECT_EQ(boxes[0].caption, stringText(770));
        EXPECT_STREQ(TabRecords[0].Sync.TabSyncDirPath, "C:\\before");
        EXPECT_FALSE(isTabSyncing(0));
    }
    _putenv_s("ZELK_SYNC_LONG", "");
}

TEST_F(SyncSettingsDialogTest, CancelChangesNothing)
{
    addTabs({"Main"});
    setBlock(0, folder, 3, "exe;", "x", 0);
    TabRecords[0].TabSyncUseDefault = 0;
    TabRecord before = TabRecords[0];
    DialogScript script({{SettingsTitle, [&](HWND dialog) {
                              setField(dialog, IDC_SYNC_PATH, "C:\\elsewhere");
                              CheckDlgButton(dialog, IDC_SYNC_AT_START, BST_CHECKED);
                              pressButton(dialog, IDC_SYNC_CANCEL);
                          }}});
    EXPECT_EQ(runSyncSettingsDialog(window), SyncDialogCancelled);
    EXPECT_EQ(std::memcmp(&TabRecords[0].Sync, &before.Sync, sizeof before.Sync), 0);
    EXPECT_EQ(TabRecords[0].TabSyncUseDefault, 0);
}

// The special-folder buttons fill the path field with the system's folder.
TEST_F(SyncSettingsDialogTest, SpecialFolderButtonsFillThePathField)
{
    struct Special {
        int button;
        int folder;
    };
    const Special cases[] = {
        {IDC_SYNC_DESKTOP, CSIDL_DESKTOP},   {IDC_SYNC_START_MENU, CSIDL_STARTMENU},
        {IDC_SYNC_STARTUP, CSIDL_STARTUP},   {IDC_SYNC_DOCUMENTS, CSIDL_PERSONAL},
        {IDC_SYNC_MUSIC, CSIDL_MYMUSIC},     {IDC_SYNC_VIDEO, CSIDL_MYVIDEO},
    };
    addTabs({"Main"});
    std::vector<std::string> shown;
    DialogScript script({{SettingsTitle, [&](HWND dialog) {
                              for (const Special& special : cases) {
                                  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(special.button, BN_CLICKED), 0);
                                  shown.push_back(fieldText(dialog, IDC_SYNC_PATH));
                              }
                              pressButton(dialog, IDC_SYNC_CANCEL);
                          }}});
    runSyncSettingsDialog(window);
    ASSERT_EQ(shown.size(), std::size(cases));
    for (size_t n = 0; n < std::size(cases); ++n) {
        char expected[MAX_PATH] = "";
        SHGetSpecialFolderPathA(nullptr, expected, cases[n].folder, FALSE);
        // Wine's item lists of some folders name them with a closing "\".
        std::string path = shown[n];
        if (path.size() > 3 && path.back() == '\\') {
            path.pop_back();
        }
        EXPECT_EQ(path, expected) << cases[n].button;
        EXPECT_FALSE(shown[n].empty()) << cases[n].button;
    }
}

// Stands in for the shell's browser: answers the folder the test chose.
std::string BrowserAnswer;
std::string BrowserTitle;
LPITEMIDLIST answerBrowser(BROWSEINFOA* info)
{
    BrowserTitle = info->lpszTitle != nullptr ? info->lpszTitle : "";
    return BrowserAnswer.empty() ? nullptr : ILCreateFromPathA(BrowserAnswer.c_str());
}

TEST_F(SyncSettingsDialogTest, BrowseButtonPutsTheChosenFolderIntoThePathField)
{
    RestoreGlobals<TestSystem> restore(TestSystemInUse);
    TestSystemInUse.browseForFolder = answerBrowser;
    makeFolder("picked");
    addTabs({"Main"});
    std::string afterChoice;
    std::string afterCancel;
    DialogScript script({{SettingsTitle, [&](HWND dialog) {
                              BrowserAnswer = folder + "\\picked";
                              SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SYNC_BROWSE, BN_CLICKED), 0);
                              afterChoice = fieldText(dialog, IDC_SYNC_PATH);
                              BrowserAnswer.clear();
                              SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SYNC_BROWSE, BN_CLICKED), 0);
                              afterCancel = fieldText(dialog, IDC_SYNC_PATH);
                              pressButton(dialog, IDC_SYNC_CANCEL);
                          }}});
    runSyncSettingsDialog(window);
    EXPECT_EQ(afterChoice, folder + "\\picked");
    EXPECT_EQ(afterCancel, folder + "\\picked");
    EXPECT_EQ(BrowserTitle, stringText(795));
}

TEST_F(SyncSettingsDialogTest, TabCommandOpensTheDialogOrShowsTheRunningSettings)
{
    addTabs({"Main"});
    setBlock(0, folder, 2, "exe;", "tmp", 1);
    {
        DialogScript script({{SettingsTitle, [&](HWND dialog) { pressButton(dialog, IDC_SYNC_CANCEL); }}});
        runTabCommand(strip, SyncSettingsCommand);
        EXPECT_EQ(script.stepsDone(), 1u);
    }
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(startTabSync(0));
    ASSERT_TRUE(isTabSyncing(0));
    for (WORD command : {SyncSettingsCommand, SyncNowCommand}) {
        boxes.clear();
        DialogScript script({});
        runTabCommand(strip, command);
        EXPECT_TRUE(script.unexpected().empty()) << command;
        ASSERT_EQ(boxes.size(), 1u) << command;
        EXPECT_EQ(boxes[0].text.substr(0, stringText(797).find('\r')), stringText(797).substr(0, stringText(797).find('\r')));
        EXPECT_NE(boxes[0].text.find(folder), std::string::npos);
        EXPECT_NE(boxes[0].text.find(stringText(810)), std::string::npos);
    }
}
}
