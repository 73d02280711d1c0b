// Starting entries of the item store: counting, re-sorting, the cursor, the two
// administrator commands and files dropped onto an entry.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/program_paths.h"
#include "launch/launch_entry.h"
#include "launch/launch_request.h"
#include "support/recording_shell.h"
#include "model/item_fill.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "support/drops.h"
#include "support/test_files.h"

namespace {
class LaunchEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetLaunchSettings();
        clearItemStore();
        copyText(ExecutableFolder, sizeof ExecutableFolder, currentFolder().c_str());
        folder = freshFolder(currentFolder(), "entries");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override
    {
        clearItemStore();
    }

    // An entry for an existing file named name, with a launch count.
    int32_t addEntry(const std::string& name, uint32_t count, const char* arguments = "")
    {
        std::string path = folder + "\\" + name;
        EXPECT_TRUE(writeFileBytes(path, "x"));
        ItemFields fields{};
        fillItemTexts(fields, path.c_str(), arguments, folder.c_str(), count);
        fields.Attribute = FILE_ATTRIBUTE_ARCHIVE;
        return addItem(fields, 0, 0, nullptr);
    }

    std::string folder;
    RecordingShell shell;
};

TEST_F(LaunchEntryTest, LaunchCountsStartsAndReSortsByCountReportingTheNewPlace)
{
    struct Case {
        uint8_t sort;
        int32_t expectedPosition;  // of the launched entry afterwards
        int32_t reportedPosition;  // -1: not re-sorted
    };
    // Counts 5, 1, 1: the third entry reaches 2 and moves before the second under "Sort"
    // 2 and 3; "Sort" 0 and 1 leave it in its place.
    const Case cases[] = {{2, 1, 1}, {3, 1, 1}, {1, 2, -1}, {0, 2, -1}};
    for (const Case& c : cases) {
        clearItemStore();
        addEntry("a.txt", 5);
        addEntry("b.txt", 1);
        addEntry("c.txt", 1, "-c");
        InfoSettings.Sort = c.sort;
        size_t before = shell.calls().size();
        int32_t reported = -1;
        ASSERT_TRUE(launchEntry(0, 2, &reported));
        ASSERT_TRUE(shell.waitForCalls(before + 1));
        const ItemRecord* launched = itemAt(0, c.expectedPosition);
        ASSERT_NE(launched, nullptr);
        EXPECT_STREQ(launched->Name, "c.txt") << "Sort " << int(c.sort);
        EXPECT_EQ(launched->Count, 2u);
        EXPECT_EQ(reported, c.reportedPosition) << "Sort " << int(c.sort);
        ShellCall call = shell.calls().back();
        EXPECT_EQ(call.file, folder + "\\c.txt");
        EXPECT_EQ(call.parameters, "-c");
        EXPECT_EQ(call.directory, folder);
    }
    EXPECT_FALSE(launchEntry(0, 9));
}

TEST_F(LaunchEntryTest, APathThatDoesNotExpandIsReportedAndNotCounted)
{
    _putenv_s("ZELK_ENTRY_LONG", std::string(600, 'a').c_str());
    addEntry("a.txt", 5);
    addEntry("b.txt", 1);
    ItemFields overlong = *itemAt(0, 1);
    copyText(overlong.FilePath, sizeof overlong.FilePath, "C:\\%ZELK_ENTRY_LONG%\\b.txt");
    updateItem(overlong, 0, 1);
    InfoSettings.Sort = 2;
    RecordingMessageBoxes boxes;
    EXPECT_TRUE(launchEntry(0, 1));
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0].rfind("C:\\%ZELK_ENTRY_LONG%\\b.txt\r\n", 0), 0u);
    EXPECT_EQ(itemAt(0, 1)->Count, 1u) << "nothing started, nothing counted";
    EXPECT_STREQ(itemAt(0, 0)->Name, "a.txt");
    EXPECT_FALSE(shell.waitForCalls(1, 200));
}

TEST_F(LaunchEntryTest, TheCallerNeverWaitsForTheStart)
{
    addEntry("slow.txt", 0);
    shell.hold();
    DWORD start = GetTickCount();
    ASSERT_TRUE(launchEntry(0, 0));
    ASSERT_TRUE(shell.waitForCalls(1));
    // The shell is still busy with the start, and the entry is counted already.
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_EQ(itemAt(0, 0)->Count, 1u);
    shell.release();
}

TEST_F(LaunchEntryTest, AdministratorCommands)
{
    addEntry("a.txt", 0);
    addEntry("b.txt", 7);
    runAsAdministrator(0, 1);
    ASSERT_TRUE(shell.waitForCalls(1));
    EXPECT_EQ(shell.calls()[0].verb, "runas");
    EXPECT_EQ(shell.calls()[0].file, folder + "\\b.txt");
    EXPECT_EQ(itemAt(0, 1)->Count, 7u);

    toggleAlwaysRunAsAdministrator(0, 1);
    EXPECT_EQ(itemAt(0, 1)->AdminExecute, 1);
    ASSERT_TRUE(launchEntry(0, 1));
    ASSERT_TRUE(shell.waitForCalls(2));
    EXPECT_EQ(shell.calls()[1].verb, "runas");
    toggleAlwaysRunAsAdministrator(0, 1);
    EXPECT_EQ(itemAt(0, 1)->AdminExecute, 0);
    EXPECT_EQ(itemAt(0, 0)->AdminExecute, 0);
}

TEST_F(LaunchEntryTest, DroppedFilesBecomeTheQuotedParametersOfTheEntry)
{
    addEntry("viewer.txt", 3, "-stored");
    HDROP drop = makeDrop({"C:\\one.txt", "C:\\two words\\", "D:\\"});
    ASSERT_TRUE(launchEntryWithDroppedFiles(nullptr, drop, 0, 0));
    GlobalFree(drop);
    ASSERT_TRUE(shell.waitForCalls(1));
    ShellCall call = shell.calls()[0];
    EXPECT_EQ(call.file, folder + "\\viewer.txt");
    EXPECT_EQ(call.parameters, "\"C:\\one.txt\" \"C:\\two words\\\\\" \"D:\\\\\" ");
    EXPECT_EQ(call.directory, "");
    EXPECT_EQ(itemAt(0, 0)->Count, 3u);
}

TEST_F(LaunchEntryTest, TooManyDroppedFilesAskFirst)
{
    addEntry("viewer.txt", 0);
    std::string a = "C:\\" + std::string(400, 'a');
    std::string b = "C:\\" + std::string(400, 'b');
    std::string c = "C:\\" + std::string(400, 'c');
    {
        RecordingMessageBoxes boxes(IDNO);
        HDROP drop = makeDrop({a, b, c});
        EXPECT_TRUE(launchEntryWithDroppedFiles(nullptr, drop, 0, 0));
        GlobalFree(drop);
        ASSERT_EQ(boxes.texts().size(), 1u);
        // Two of the three fit: the question offers to start with those two.
        EXPECT_EQ(boxes.texts()[0], "引数に割り当てているバッファ(1025 Byte)をオーバーしました\r\n"
                                    "先頭から2個迄なら処理出来ますが、実行しますか?");
        EXPECT_EQ(boxes.styles()[0], static_cast<UINT>(MB_YESNO | MB_ICONHAND));
        EXPECT_FALSE(shell.waitForCalls(1, 300));
    }
    {
        RecordingMessageBoxes boxes(IDYES);
        HDROP drop = makeDrop({a, b, c});
        EXPECT_TRUE(launchEntryWithDroppedFiles(nullptr, drop, 0, 0));
        GlobalFree(drop);
        ASSERT_TRUE(shell.waitForCalls(1));
        EXPECT_EQ(shell.calls()[0].parameters, "\"" + a + "\" \"" + b + "\" ");
    }
}

TEST_F(LaunchEntryTest, DropOntoAPlaceWithoutAnEntryStartsNothing)
{
    addEntry("viewer.txt", 0);
    HDROP drop = makeDrop({"C:\\one.txt"});
    EXPECT_FALSE(launchEntryWithDroppedFiles(nullptr, drop, 0, 5));
    EXPECT_FALSE(launchEntryWithDroppedFiles(nullptr, drop, 31, 0));
    GlobalFree(drop);
    EXPECT_FALSE(shell.waitForCalls(1, 200));
}
}
