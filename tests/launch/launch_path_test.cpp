// Which path a start uses, over the three settings, with real files under Wine.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/program_paths.h"
#include "launch/launch_path.h"
#include "launch/launch_worker.h"
#include "support/recording_shell.h"
#include "settings/settings_tables.h"
#include "support/test_files.h"

namespace {
enum Expect { Absolute, Relative, Nothing };

struct ChoiceCase {
    int check;
    int checkLink;
    int preferRelative;
    bool absolutePresent;
    bool relativePresent;
    Expect expect;
};

class LaunchPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetLaunchSettings();
        copyText(ExecutableFolder, sizeof ExecutableFolder, currentFolder().c_str());
        folder = freshFolder(currentFolder(), "choose");
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(writeFileBytes(folder + "\\abs.txt", "a"));
        ASSERT_TRUE(writeFileBytes(folder + "\\rel.txt", "r"));
        ASSERT_TRUE(writeFileBytes(folder + "\\target.txt", "t"));
    }
    std::string folder;
};

TEST_F(LaunchPathTest, ChoiceFollowsTheThreeSettings)
{
    const ChoiceCase cases[] = {
        // Without the existence check the absolute path goes to the shell even when missing,
        // unless the relative one is preferred and present.
        {0, 0, 0, true, true, Absolute},
        {0, 0, 0, false, false, Absolute},
        {0, 0, 1, true, true, Relative},
        {0, 0, 1, true, false, Absolute},
        {0, 0, 1, false, false, Absolute},
        // With it: a missing absolute path falls back to the relative one, or nothing.
        {1, 0, 0, true, true, Absolute},
        {1, 0, 0, false, true, Relative},
        {1, 0, 0, false, false, Nothing},
        {1, 0, 1, true, true, Relative},
        {1, 0, 1, true, false, Absolute},
        {1, 0, 1, false, true, Relative},
        {1, 1, 1, false, false, Nothing},
    };
    for (const ChoiceCase& c : cases) {
        InfoSettings.CheckExecuteAttributes = c.check;
        InfoSettings.CheckExecuteLinkAttributes = c.checkLink;
        InfoSettings.PriolityRelative = c.preferRelative;
        std::string absolute = folder + (c.absolutePresent ? "\\abs.txt" : "\\no-abs.txt");
        std::string relative = std::string("choose\\") + (c.relativePresent ? "rel.txt" : "no-rel.txt");
        const char* chosen = choosePathToStart(absolute.c_str(), relative.c_str());
        const char* expected = c.expect == Absolute ? absolute.c_str() : c.expect == Relative ? relative.c_str() : nullptr;
        EXPECT_EQ(chosen, expected) << "check " << c.check << " link " << c.checkLink << " prefer "
                                    << c.preferRelative << " abs " << c.absolutePresent << " rel "
                                    << c.relativePresent;
    }
}

TEST_F(LaunchPathTest, ShortcutTargetIsTestedOnlyUnderTheLinkCheck)
{
    std::string good = folder + "\\good.lnk";
    std::string dead = folder + "\\dead.LNK";
    ASSERT_TRUE(writeShortcut(good, {folder + "\\target.txt", "", "", ""}));
    ASSERT_TRUE(writeShortcut(dead, {folder + "\\gone.txt", "", "", ""}));
    ASSERT_TRUE(writeFileBytes(folder + "\\broken.lnk", "not a shortcut"));
    std::string broken = folder + "\\broken.lnk";

    InfoSettings.CheckExecuteAttributes = 1;
    InfoSettings.CheckExecuteLinkAttributes = 0;
    EXPECT_EQ(choosePathToStart(dead.c_str(), ""), dead.c_str());

    InfoSettings.CheckExecuteLinkAttributes = 1;
    EXPECT_EQ(choosePathToStart(good.c_str(), ""), good.c_str());
    EXPECT_EQ(choosePathToStart(dead.c_str(), ""), nullptr);
    EXPECT_EQ(choosePathToStart(broken.c_str(), ""), nullptr);
    // A dead relative shortcut is refused the same way.
    EXPECT_EQ(choosePathToStart((folder + "\\missing.exe").c_str(), "choose\\dead.LNK"), nullptr);
}

TEST_F(LaunchPathTest, EmptyPathsNeverExist)
{
    EXPECT_FALSE(launchPathExists(""));
    EXPECT_FALSE(launchPathExists(nullptr));
    InfoSettings.CheckExecuteAttributes = 1;
    EXPECT_EQ(choosePathToStart("", ""), nullptr);
}

TEST(LaunchDriveRoot, BareDrivesOpenExplorerOnTheDrive)
{
    char windows[MAX_PATH];
    ASSERT_GT(GetWindowsDirectoryA(windows, sizeof windows), 0u);
    std::string explorer = std::string(windows) + "\\explorer.exe";
    for (const char* drive : {"C:", "C:\\", "d:"}) {
        char file[513] = {};
        char parameters[513] = {};
        ASSERT_TRUE(driveRootLaunch(drive, file, sizeof file, parameters, sizeof parameters)) << drive;
        EXPECT_STREQ(file, explorer.c_str());
        EXPECT_STREQ(parameters, drive);
    }
    for (const char* other : {"C:\\x", "C", "CC", "C:/", "", "C:\\\\"}) {
        char file[513] = {};
        char parameters[513] = {};
        EXPECT_FALSE(driveRootLaunch(other, file, sizeof file, parameters, sizeof parameters)) << other;
    }
}
}
