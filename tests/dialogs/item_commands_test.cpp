// The entry commands on a real main window with tabs: delete with and without the
// question, move and copy with their refusals, and what the folder, link-target,
// properties and startup-timer commands hand on.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/program_paths.h"
#include "cache/cache_store.h"
#include "cache/entry_icons.h"
#include "dialogs/item_commands.h"
#include "support/recording_shell.h"
#include "model/item_store.h"
#include "sheet_visit.h"
#include "settings/settings_tables.h"
#include "support/tab_paths.h"
#include "support/test_files.h"
#include "app/window_wiring.h"
#include "ui/command.h"
#include "ui/tab_strip.h"
#include "ui/window_parts.h"
#include "ui/window_fixture.h"

namespace {
class ItemCommandsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        for (int archive = 0; archive < CacheArchiveCount; ++archive) {
            clearArchive(archive);
        }
        folder = freshFolder(currentFolder(), "item_commands");
        ASSERT_FALSE(folder.empty());
        file = folder + "\\tool.txt";
        ASSERT_TRUE(writeFileBytes(file, std::string("text")));
        resetLaunchSettings();
        InfoSettings.CheckExecuteAttributes = 0;
        InfoSettings.ExecuteVerifyDegitalTrust = 0;
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        for (int archive = 0; archive < CacheArchiveCount; ++archive) {
            clearArchive(archive);
        }
        removeTree(folder);
    }
    int32_t add(int32_t tab, const std::string& path, int32_t userIcon = 0)
    {
        ItemFields fields = {};
        std::snprintf(fields.FilePath, sizeof fields.FilePath, "%s", path.c_str());
        std::snprintf(fields.Name, sizeof fields.Name, "%s", path.substr(path.rfind('\\') + 1).c_str());
        return addItem(fields, tab, userIcon, nullptr);
    }
    std::string directory(int32_t tab, const std::string& path)
    {
        char key[PathCapacity] = {};
        return entryIconDirectory(key, tab, path.c_str()) ? key : "";
    }
    // A picture and its mask in every archive, as the caches keep them.
    void storePictures(int32_t tab, const std::string& path, const std::string& name)
    {
        const std::vector<uint8_t> bytes(64, 7);
        for (int archive : {IconCacheArchive, SmallIconCacheArchive, UserIconCacheArchive, UserSmallIconCacheArchive}) {
            for (const std::string& key : {name, name + "_Mask"}) {
                ASSERT_TRUE(storeEntry(directory(tab, path).c_str(), key.c_str(), bytes.data(), 64, archive));
            }
        }
    }
    bool stored(int32_t tab, const std::string& path, const std::string& key, int archive)
    {
        return hasEntry(directory(tab, path).c_str(), key.c_str(), archive);
    }
    std::string folder;
    std::string file;
};
}

TEST_F(ItemCommandsTest, DeleteAsksOnlyWithDeleteCheckAndDropsTheNormalPictures)
{
    addTabs({"main"});
    struct Case {
        int32_t deleteCheck;
        int answer;
        bool removed;
        size_t questions;
    };
    for (const Case& c : {Case{1, IDNO, false, 1}, Case{1, IDYES, true, 1}, Case{0, IDNO, true, 0}}) {
        clearItemStore();
        ASSERT_EQ(add(0, file), 0);
        storePictures(0, file, "tool.txt");
        InfoSettings.DeleteCheck = c.deleteCheck;
        boxes.clear();
        boxAnswer = c.answer;
        ASSERT_TRUE(runItemCommand(window, DeleteEntryCommand));
        ASSERT_EQ(boxes.size(), c.questions);
        if (c.questions == 1) {
            EXPECT_EQ(boxes[0].text, file + " を削除してもよろしいですか?");
            EXPECT_EQ(boxes[0].caption, "確認");
            EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
        }
        EXPECT_EQ(itemCount(0), c.removed ? 0 : 1);
        for (const char* key : {"tool.txt", "tool.txt_Mask"}) {
            EXPECT_EQ(stored(0, file, key, IconCacheArchive), !c.removed) << key;
            EXPECT_EQ(stored(0, file, key, SmallIconCacheArchive), !c.removed) << key;
            EXPECT_TRUE(stored(0, file, key, UserIconCacheArchive)) << "custom pictures stay: " << key;
            EXPECT_TRUE(stored(0, file, key, UserSmallIconCacheArchive)) << key;
        }
    }
}

TEST_F(ItemCommandsTest, TransferToATabHoldingThePathAsksFirst)
{
    addTabs({"A", "B"});
    struct Case {
        TransferKind kind;
        int answer;
        const char* question;
        std::vector<std::string> source;
        std::vector<std::string> destination;
    };
    const std::string moveQuestion = "タブBには既に\r\n" + file + "が登録されています。\r\n追加移動しますか？";
    const std::string copyQuestion = "タブBには既に\r\n" + file + "が登録されています。\r\n追加コピーしますか？";
    const Case cases[] = {
        {TransferKind::Move, IDNO, moveQuestion.c_str(), {file}, {file}},
        {TransferKind::Move, IDYES, moveQuestion.c_str(), {}, {file, file}},
        {TransferKind::Copy, IDNO, copyQuestion.c_str(), {file}, {file}},
        {TransferKind::Copy, IDYES, copyQuestion.c_str(), {file}, {file, file}},
    };
    for (const Case& c : cases) {
        clearItemStore();
        add(0, file);
        add(1, file);
        boxes.clear();
        boxAnswer = c.answer;
        transferEntry(window, c.kind, 0, 0, 1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.question);
        EXPECT_EQ(tabPaths(0), c.source);
        EXPECT_EQ(tabPaths(1), c.destination);
    }
}

TEST_F(ItemCommandsTest, MovedAndCopiedEntriesTakeTheirPicturesAndCustomIcon)
{
    addTabs({"A", "B"});
    for (TransferKind kind : {TransferKind::Move, TransferKind::Copy}) {
        clearItemStore();
        for (int archive = 0; archive < CacheArchiveCount; ++archive) {
            clearArchive(archive);
        }
        add(0, folder + "\\other.txt");
        add(0, file, 1);
        storePictures(0, file, "tool.txt");
        boxes.clear();
        EXPECT_TRUE(transferEntry(window, kind, 0, 1, 1));
        EXPECT_TRUE(boxes.empty());
        ASSERT_EQ(itemCount(1), 1);
        EXPECT_EQ(itemAt(1, 0)->UserIcon, 1) << "the custom icon setting goes along";
        EXPECT_EQ(itemCount(0), kind == TransferKind::Move ? 1 : 2);
        for (int archive : {IconCacheArchive, SmallIconCacheArchive, UserIconCacheArchive, UserSmallIconCacheArchive}) {
            EXPECT_TRUE(stored(1, file, "tool.txt", archive)) << archive;
            EXPECT_TRUE(stored(1, file, "tool.txt_Mask", archive)) << archive;
            EXPECT_EQ(stored(0, file, "tool.txt", archive), kind == TransferKind::Copy) << archive;
        }
    }
}

TEST_F(ItemCommandsTest, TransfersNeedTwoTabsAndAnotherTab)
{
    struct Case {
        TransferKind kind;
        bool oneTab;
        const char* message;
    };
    const Case cases[] = {
        {TransferKind::Move, true, "移動させるには、タブが二つ以上必要です"},
        {TransferKind::Copy, true, "コピーさせるには、タブが二つ以上必要です"},
        {TransferKind::Move, false, "同じタブを移動先に指定されました"},
        {TransferKind::Copy, false, "同じタブをコピー先に指定されました"},
    };
    addTabs({"A"});
    add(0, file);
    for (const Case& c : cases) {
        if (!c.oneTab && tabCount(strip) < 2) {
            addTabs({"B"});
        }
        boxes.clear();
        if (c.oneTab) {
            transferEntryCommand(window, c.kind, 0, 0);
        } else {
            EXPECT_FALSE(transferEntry(window, c.kind, 0, 0, 0));
        }
        ASSERT_EQ(boxes.size(), 1u) << c.message;
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, "エラー");
        EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONHAND));
        EXPECT_EQ(tabPaths(0), std::vector<std::string>{file});
    }
}

namespace {
std::string windowsExplorer()
{
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, sizeof windows);
    return std::string(windows) + "\\explorer.exe";
}
}

TEST_F(ItemCommandsTest, LinkTargetCommandSelectsTheFileInExplorer)
{
    const std::string link = folder + "\\tool.lnk";
    ASSERT_TRUE(writeShortcut(link, ShortcutSpec{file, "", folder, ""}));
    struct Case {
        std::string entry;
        std::string parameters;
    };
    const Case cases[] = {
        {file, "/select,\"" + file + "\""},
        {link, "/select,\"" + file + "\""},
        {"D:\\", "/select,\"D:\\\\\""},
        {folder + "\\", "/select,\"" + folder + "\\\\\""},
    };
    addTabs({"main"});
    for (const Case& c : cases) {
        clearItemStore();
        add(0, c.entry);
        RecordingShell shell;
        ASSERT_TRUE(runItemCommand(window, OpenLinkTargetCommand));
        ASSERT_TRUE(shell.waitForCalls(1, 15000)) << c.entry;
        const ShellCall call = shell.calls()[0];
        EXPECT_EQ(lstrcmpiA(call.file.c_str(), windowsExplorer().c_str()), 0) << call.file;
        EXPECT_EQ(call.parameters, c.parameters) << c.entry;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ItemCommandsTest, SelectParametersDoubleOnlyRealFinalBackslashes)
{
    struct Case {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\a b\\c.exe", "/select,\"C:\\a b\\c.exe\""},
        {"D:\\", "/select,\"D:\\\\\""},
        {"C:\\x\\\\", "/select,\"C:\\x\\\\\\\\\""},
        {"C:\\\x95\x5C", "/select,\"C:\\\x95\x5C\""},  // the second byte of 表 is no backslash
    };
    for (const Case& c : cases) {
        char out[PathCapacity] = {};
        ASSERT_TRUE(selectInExplorerParameters(out, sizeof out, c.path)) << c.path;
        EXPECT_STREQ(out, c.expected);
    }
    // The doubled backslashes count against the space: "/select," + quotes + 3 + 3.
    char small[16] = {};
    EXPECT_TRUE(selectInExplorerParameters(small, sizeof small, "C:\\"));
    EXPECT_FALSE(selectInExplorerParameters(small, sizeof small, "C:\\ab\\"));
    EXPECT_STREQ(small, "");
}

TEST_F(ItemCommandsTest, FolderCommandsOpenTheEntryFolderAndTheProgramFolder)
{
    addTabs({"main"});
    add(0, file);
    copyText(ExecutableFolder, sizeof ExecutableFolder, folder.c_str());
    {
        RecordingShell shell;
        ASSERT_TRUE(runItemCommand(window, OpenFolderCommand));
        ASSERT_TRUE(shell.waitForCalls(1, 15000));
        EXPECT_EQ(shell.calls()[0].file, folder);
        EXPECT_EQ(shell.calls()[0].parameters, "");
    }
    {
        RecordingShell shell;
        ASSERT_TRUE(runItemCommand(window, OpenProgramFolderCommand));
        ASSERT_TRUE(shell.waitForCalls(1, 15000));
        EXPECT_EQ(lstrcmpiA(shell.calls()[0].file.c_str(), windowsExplorer().c_str()), 0);
        EXPECT_EQ(shell.calls()[0].parameters, "\"" + folder + "\"");
    }
}

TEST_F(ItemCommandsTest, PropertiesAskTheShellForThePropertiesVerbWithAnItemList)
{
    addTabs({"main"});
    add(0, file);
    RecordingShell shell;
    ASSERT_TRUE(runItemCommand(window, PropertiesCommand));
    ASSERT_TRUE(shell.waitForCalls(1, 15000));
    const ShellCall call = shell.calls()[0];
    EXPECT_EQ(call.verb, "properties");
    EXPECT_EQ(call.file, file);
    EXPECT_EQ(call.mask & (SEE_MASK_INVOKEIDLIST | SEE_MASK_NOCLOSEPROCESS),
              static_cast<ULONG>(SEE_MASK_INVOKEIDLIST | SEE_MASK_NOCLOSEPROCESS));
    EXPECT_TRUE(call.hadItemList);
}

TEST_F(ItemCommandsTest, CommandsWithoutAnEntryDoNothingAndOthersAreNotTheirs)
{
    addTabs({"main"});
    RecordingShell shell;
    for (int command : {OpenFolderCommand, OpenLinkTargetCommand, PropertiesCommand, DeleteEntryCommand,
                        MoveEntryCommand, CopyEntryCommand, StartupTimerCommand}) {
        EXPECT_TRUE(runItemCommand(window, command)) << command;
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(shell.calls().empty());
    for (int command : {1029, 1030, 1049, 1052, 1053, 27}) {
        EXPECT_FALSE(runItemCommand(window, command)) << command;
    }
}

TEST_F(ItemCommandsTest, StartupTimerCommandOpensTheSheetAtTheStartupTimerPage)
{
    addTabs({"main"});
    add(0, file);
    SheetVisit visit;
    std::vector<std::string> titles;
    int selected = -1;
    visit.step = [&](HWND sheet) { titles = tabTitles(sheet, &selected); };
    runSheet(visit, [&] { EXPECT_TRUE(runItemCommand(window, StartupTimerCommand)); });
    ASSERT_TRUE(visit.visited);
    ASSERT_EQ(titles.size(), 7u);
    EXPECT_EQ(titles[static_cast<size_t>(selected)], "スタートアップタイマー設定");
    EXPECT_TRUE(visit.modalSeen);
}

TEST_F(ItemCommandsTest, TheWindowsCommandTableReachesTheEntryCommands)
{
    installWindowParts();
    addTabs({"main"});
    add(0, file);
    InfoSettings.DeleteCheck = 1;
    boxAnswer = IDNO;
    dispatchCommand(window, DeleteEntryCommand, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, file + " を削除してもよろしいですか?");
    boxes.clear();
    dispatchCommand(window, CopyEntryCommand, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "コピーさせるには、タブが二つ以上必要です");
    EXPECT_EQ(itemCount(0), 1);
}
