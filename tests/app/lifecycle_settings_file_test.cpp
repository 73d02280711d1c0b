// The crash-safe replacement of "default.ini" and its backup, with real files.
#include "lifecycle_fixture.h"

#include <string>

#include "app/lifecycle.h"
#include "app/settings_file.h"
#include "settings/settings_tables.h"

namespace {
using SettingsFileTest = LifecycleTest;

TEST_F(SettingsFileTest, NewFileThenBackupOfEachPreviousOne)
{
    std::string target = folder + "\\default.ini";
    ASSERT_TRUE(replaceSettingsFile(target.c_str(), "one", 3));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"default.ini"}));
    ASSERT_TRUE(replaceSettingsFile(target.c_str(), "two", 3));
    ASSERT_TRUE(replaceSettingsFile(target.c_str(), "three", 5));
    EXPECT_EQ(readFolderFile("default.ini"), "three");
    EXPECT_EQ(readFolderFile("default.ini.bak"), "two");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"default.ini", "default.ini.bak"}));
    ASSERT_TRUE(replaceSettingsFile(target.c_str(), "", 0));
    EXPECT_EQ(readFolderFile("default.ini"), "");
    EXPECT_EQ(readFolderFile("default.ini.bak"), "three");
}

TEST_F(SettingsFileTest, FailedWriteLeavesBothOldFilesUntouched)
{
    std::string target = folder + "\\default.ini";
    ASSERT_TRUE(replaceSettingsFile(target.c_str(), "old", 3));
    ASSERT_TRUE(replaceSettingsFile(target.c_str(), "current", 7));
    // The new text cannot be put in place: its staging name is taken by a folder.
    ASSERT_TRUE(CreateDirectoryA((target + ".new").c_str(), nullptr));
    EXPECT_FALSE(replaceSettingsFile(target.c_str(), "lost", 4));
    EXPECT_EQ(readFolderFile("default.ini"), "current");
    EXPECT_EQ(readFolderFile("default.ini.bak"), "old");
    RemoveDirectoryA((target + ".new").c_str());
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"default.ini", "default.ini.bak"}));

    // A folder that does not exist: nothing is written anywhere.
    std::string elsewhere = folder + "\\missing\\default.ini";
    EXPECT_FALSE(replaceSettingsFile(elsewhere.c_str(), "x", 1));
    EXPECT_FALSE(replaceSettingsFile(nullptr, "x", 1));
}

TEST_F(SettingsFileTest, LeftoversOfAnInterruptedSaveDoNotDisturbTheNext)
{
    std::string target = folder + "\\default.ini";
    ASSERT_TRUE(replaceSettingsFile(target.c_str(), "kept", 4));
    writeSettings("half a docu", "default.ini.new");
    writeSettings("half", "default.ini.new.tmp");
    ASSERT_TRUE(replaceSettingsFile(target.c_str(), "next", 4));
    EXPECT_EQ(readFolderFile("default.ini"), "next");
    EXPECT_EQ(readFolderFile("default.ini.bak"), "kept");
    EXPECT_FALSE(folderHas("default.ini.new"));
}

TEST_F(SettingsFileTest, OverlongTargetIsRefused)
{
    std::string target = "C:\\" + std::string(506, 'x');  // 509 bytes: no room for ".new"
    EXPECT_FALSE(replaceSettingsFile(target.c_str(), "x", 1));
}
}

namespace {
TEST_F(SettingsFileTest, TheBackupIsMadeOnlyWhenAsked)
{
    std::string target = folder + "\\default.ini";
    ASSERT_TRUE(replaceSettingsFile(target.c_str(), "start", 5, true));
    ASSERT_TRUE(replaceSettingsFile(target.c_str(), "one", 3, true));
    ASSERT_TRUE(replaceSettingsFile(target.c_str(), "two", 3, false));
    EXPECT_EQ(readFolderFile("default.ini"), "two");
    EXPECT_EQ(readFolderFile("default.ini.bak"), "start");
    // A backup name that cannot be had (a folder with something in it) fails the whole
    // save, with the reason.
    ASSERT_TRUE(DeleteFileA((target + ".bak").c_str()));
    ASSERT_TRUE(CreateDirectoryA((target + ".bak").c_str(), nullptr));
    writeSettings("x", "default.ini.bak\\inside");
    uint32_t error = 0;
    EXPECT_FALSE(replaceSettingsFile(target.c_str(), "three", 5, true, &error));
    EXPECT_NE(error, 0u);
    EXPECT_EQ(readFolderFile("default.ini"), "two");
    EXPECT_FALSE(folderHas("default.ini.new"));
    DeleteFileA((target + ".bak\\inside").c_str());
    RemoveDirectoryA((target + ".bak").c_str());
}

TEST_F(SettingsFileTest, AnInterruptedMoveIsFinishedAtTheNextStart)
{
    // What a save on a file system without hard links leaves when it is cut off between
    // moving the old file to ".bak" and putting the new one in place.
    writeSettings("[Info]\r\nSort = 2\r\n\r\n", "default.ini.new");
    writeSettings("[Info]\r\nSort = 1\r\n\r\n", "default.ini.bak");
    initialise();
    EXPECT_EQ(InfoSettings.Sort, 2);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"default.ini", "default.ini.bak"}));
    // A ".new" beside an existing file is a save cut off before anything moved: not taken.
    writeSettings("[Info]\r\nSort = 0\r\n\r\n", "default.ini.new");
    initialise();
    EXPECT_EQ(InfoSettings.Sort, 2);
}
}
