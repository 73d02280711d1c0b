// Real starts through the shell under Wine: the probe program reports how it was started.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "base/program_paths.h"
#include "launch/launch_drop_arguments.h"
#include "launch/launch_entry.h"
#include "launch/launch_request.h"
#include "support/recording_shell.h"
#include "model/item_fill.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "support/test_files.h"

namespace {
// Each test gets default launch settings and a folder of its own named after the test, so neither
// a changed InfoSettings value nor a probe that is still running can disturb the next one.
class RealLaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetLaunchSettings();
        // The test folders are made under the current folder. With ExecutableFolder set to that
        // same folder, a relative path such as name + "\\moved\\probe.exe" leads into them.
        copyText(ExecutableFolder, sizeof ExecutableFolder, currentFolder().c_str());
        // A started probe may still hold its working folder: every test has its own.
        name = std::string("real_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = freshFolder(currentFolder(), name);
        ASSERT_FALSE(folder.empty());
        ASSERT_FALSE(freshFolder(folder, "work").empty());
    }
    std::string name;
    std::string folder;
};

std::vector<std::string> arguments(const std::string& report)
{
    return reportValues(report, "arg");
}

TEST_F(RealLaunchTest, ProgramStartsWithItsParametersAndWorkingFolder)
{
    // The probe reads the name of its report file from its environment as it starts, so the report
    // has to be prepared before startLaunch.
    std::string report = prepareProbeReport("report_plain.txt");
    ASSERT_TRUE(startLaunch(nullptr, probeProgramPath().c_str(), "one \"two three\"", (folder + "\\work").c_str(),
                            nullptr, 0));
    std::string text = waitForProbeReport(report);
    ASSERT_FALSE(text.empty()) << "the probe was not started";
    // The quotes hold "two three" together and are then dropped by the C runtime of the probe: two
    // arguments come back, not three.
    EXPECT_EQ(arguments(text), (std::vector<std::string>{"one", "two three"}));
    ASSERT_EQ(reportValues(text, "cwd").size(), 1u);
    EXPECT_STRCASEEQ(reportValues(text, "cwd")[0].c_str(), (folder + "\\work").c_str());
}

TEST_F(RealLaunchTest, ShortcutStartsItsTargetWithTheShortcutsArguments)
{
    std::string link = folder + "\\probe.LNK";
    // The arguments and the folder are stored in the link alone. startLaunch gets null for both,
    // so "fromlink" in the report can only have come through the shortcut.
    ASSERT_TRUE(writeShortcut(link, {probeProgramPath(), "fromlink", folder + "\\work", ""}));
    std::string report = prepareProbeReport("report_link.txt");
    ASSERT_TRUE(startLaunch(nullptr, link.c_str(), nullptr, nullptr, nullptr, 0));
    std::string text = waitForProbeReport(report);
    ASSERT_FALSE(text.empty()) << "the shortcut was not started";
    EXPECT_EQ(arguments(text), (std::vector<std::string>{"fromlink"}));
}

TEST_F(RealLaunchTest, DroppedFolderEndingInABackslashArrivesWhole)
{
    char parameters[DroppedArgumentsLimit + 1] = {};
    // A backslash right before a closing quote is read by the C runtime as an escaped quote, which
    // would run this path and the next one together. Both this folder and "C:\\" below end that
    // way, and a path with a blank follows them to show where such a merge would end.
    std::string dropped = folder + "\\work\\";
    ASSERT_TRUE(appendDroppedPath(parameters, sizeof parameters, dropped.c_str()));
    ASSERT_TRUE(appendDroppedPath(parameters, sizeof parameters, "C:\\"));
    ASSERT_TRUE(appendDroppedPath(parameters, sizeof parameters, "C:\\plain file.txt"));
    std::string report = prepareProbeReport("report_drop.txt");
    ASSERT_TRUE(startLaunch(nullptr, probeProgramPath().c_str(), parameters, nullptr, nullptr, 0));
    std::string text = waitForProbeReport(report);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(arguments(text), (std::vector<std::string>{dropped, "C:\\", "C:\\plain file.txt"}));
}

TEST_F(RealLaunchTest, PreferredRelativeCopyStartsInItsOwnFolder)
{
    ASSERT_FALSE(freshFolder(folder, "moved").empty());
    std::string moved = folder + "\\moved\\probe.exe";
    std::string stale = folder + "\\probe.exe";
    ASSERT_TRUE(CopyFileA(probeProgramPath().c_str(), moved.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(probeProgramPath().c_str(), stale.c_str(), FALSE));
    // Both copies exist, so a missing file cannot decide the choice; only this setting makes the
    // relative path win over the stale absolute one. The copy then runs in its own folder, not in
    // the "work" folder that was passed.
    InfoSettings.PriolityRelative = 1;
    std::string report = prepareProbeReport("report_relative.txt");
    ASSERT_TRUE(startLaunch(nullptr, stale.c_str(), "rel", (folder + "\\work").c_str(), (name + "\\moved\\probe.exe").c_str(), 0));
    std::string text = waitForProbeReport(report);
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(reportValues(text, "cwd").size(), 1u);
    EXPECT_STRCASEEQ(reportValues(text, "cwd")[0].c_str(), (folder + "\\moved").c_str());
    ASSERT_EQ(reportValues(text, "cmd").size(), 1u);
    // The command line includes the program path, so it shows which of the two copies ran.
    EXPECT_NE(reportValues(text, "cmd")[0].find("moved"), std::string::npos) << reportValues(text, "cmd")[0];
}
TEST_F(RealLaunchTest, EntryOfTheStoreStartsWithItsParametersAndFolderAndIsCounted)
{
    // The store is shared by the whole program; emptied first, it holds just the entry added
    // below, which is therefore at 0, 0.
    clearItemStore();
    ItemFields fields{};
    fillItemTexts(fields, probeProgramPath().c_str(), "entry \"with blank\"", (folder + "\\work").c_str(), 0);
    fields.Attribute = FILE_ATTRIBUTE_ARCHIVE;
    ASSERT_EQ(addItem(fields, 0, 0, nullptr), 0);
    std::string report = prepareProbeReport("report_entry.txt");
    ASSERT_TRUE(launchEntry(0, 0));
    // The count is already 1 when launchEntry returns, before the probe has reported.
    EXPECT_EQ(itemAt(0, 0)->Count, 1u);
    std::string text = waitForProbeReport(report);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(arguments(text), (std::vector<std::string>{"entry", "with blank"}));
    EXPECT_STRCASEEQ(reportValues(text, "cwd").at(0).c_str(), (folder + "\\work").c_str());
    clearItemStore();
}
}
