// Nothing a user has is lost to a file the program did not fully understand, and no
// failed save goes unnoticed: damaged and hand-edited files, read-only files, failing
// saves, with real files beside a real window.
#include "lifecycle_fixture.h"

#include <string>

#include "app/lifecycle.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "support/test_system.h"
#include "ui/tab_strip.h"
#include "win/show_message.h"

namespace {
// Three entries in two tabs, as the program writes them.
const char Entries[] =
    "[Tab_First]\r\nFirst_Total = 2\r\nFirst_FilePath_0 = \"C:\\\\one.exe\"\r\nFirst_Count_0 = 3\r\n"
    "First_FilePath_1 = \"C:\\\\two.exe\"\r\n\r\n"
    "[Tab_Second]\r\nSecond_Total = 1\r\nSecond_FilePath_0 = \"C:\\\\three.exe\"\r\n\r\n";

std::string tabInfo(const std::string& keys)
{
    return "[TabInfo]\r\n" + keys + "\r\n";
}

const std::string TwoNamedTabs = "TabName_0 = \"First\"\r\nTabName_1 = \"Second\"\r\n";

size_t boxesContaining(const std::string& part)
{
    size_t n = 0;
    for (const std::string& box : LifecycleBoxes) {
        n += box.find(part) != std::string::npos ? 1 : 0;
    }
    return n;
}

// The one name in the folder that starts with the prefix, or "".
std::string keptName(const std::vector<std::string>& names, const std::string& prefix)
{
    std::string found;
    for (const std::string& name : names) {
        if (name.rfind(prefix, 0) == 0) {
            found = name;
        }
    }
    return found;
}

using SettingsSafetyTest = LifecycleTest;

struct DamagedFile {
    const char* what;
    std::string text;
    const char* kept;     // prefix of the kept copy, or nullptr: everything stays in default.ini
    int entries;          // entries still in memory after the start
};

std::vector<DamagedFile> damagedFiles()
{
    std::string random;
    unsigned seed = 7;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        random += static_cast<char>(seed >> 16);
    }
    const std::string tabs2 = tabInfo("TabCount = 2\r\n" + TwoNamedTabs);
    return {
        {"written by the program", tabs2 + Entries, nullptr, 3},
        {"negative TabCount", tabInfo("TabCount = -5\r\n" + TwoNamedTabs) + Entries, nullptr, 3},
        {"TabCount far beyond the names", tabInfo("TabCount = 1000\r\n" + TwoNamedTabs) + Entries, nullptr, 3},
        {"negative Total",
         tabs2 + "[Tab_First]\r\nFirst_Total = -1\r\nFirst_FilePath_0 = \"C:\\\\one.exe\"\r\n"
                 "First_FilePath_1 = \"C:\\\\two.exe\"\r\n\r\n",
         nullptr, 2},
        {"tab name ending in a lone lead byte",
         tabInfo("TabCount = 1\r\nTabName_0 = \"T2\x81\"\r\n") + "[Tab_T2\x81]\r\nT2\x81_Total = 1\r\n"
                 "T2\x81_FilePath_0 = \"C:\\\\lead.exe\"\r\n\r\n",
         nullptr, 1},
        {"UTF-16 with byte-order mark", std::string("\xFF\xFE[\0I\0n\0f\0o\0]\0", 14), "default.ini.unread-", 0},
        {"zero byte in the text", tabs2 + std::string("\0", 1) + Entries, "default.ini.unread-", 0},
        {"carriage returns only", "[TabInfo]\rTabCount = 1\rTabName_0 = \"A\"\r", "default.ini.unread-", 0},
        {"random bytes", random, "default.ini.unread-", 0},
        {"empty file", "", "default.ini.unread-", 0},
        {"an entry path too long",
         tabs2 + "[Tab_First]\r\nFirst_Total = 2\r\nFirst_FilePath_0 = \"C:\\\\" + std::string(600, 'p') +
             "\"\r\nFirst_FilePath_1 = \"C:\\\\two.exe\"\r\n\r\n",
         "default.ini.kept-", 1},
        {"an argument too long",
         tabs2 + "[Tab_First]\r\nFirst_Total = 1\r\nFirst_FilePath_0 = \"C:\\\\one.exe\"\r\nFirst_Arg_0 = \"" +
             std::string(513, 'a') + "\"\r\n\r\n",
         "default.ini.kept-", 1},
        {"entries past the Total", tabs2 + "[Tab_First]\r\nFirst_Total = 1\r\nFirst_FilePath_0 = \"C:\\\\one.exe\"\r\n"
                                          "First_FilePath_1 = \"C:\\\\two.exe\"\r\n\r\n",
         "default.ini.kept-", 1},
        {"a comment line", tabs2 + "[Info]\r\n; my notes\r\nSort = 1\r\n\r\n" + Entries, "default.ini.kept-", 3},
        {"a key of a later version", tabs2 + "[Info]\r\nNewerSetting = 4\r\n\r\n" + Entries, "default.ini.kept-", 3},
        {"text where a number belongs", tabs2 + "[Info]\r\nTopMost = abc\r\n\r\n" + Entries, "default.ini.kept-", 3},
        {"a number without value", tabs2 + "[Info]\r\nTopMost =\r\nFilterExtensions =\r\n\r\n" + Entries, nullptr, 3},
    };
}

TEST_F(SettingsSafetyTest, DamagedFilesAreEitherKeptWholeOrCopiedAndTold)
{
    for (const DamagedFile& c : damagedFiles()) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        writeSettings(c.text);
        initialise();
        int entries = 0;
        for (int32_t tab = 0; tab < tabCount(TabStrip.Window); ++tab) {
            entries += itemCount(tab);
        }
        EXPECT_EQ(entries, c.entries);
        ASSERT_TRUE(saveAll());
        std::vector<std::string> names = folderNames();
        if (c.kept == nullptr) {
            EXPECT_TRUE(LifecycleBoxes.empty()) << LifecycleBoxes.front();
            EXPECT_EQ(names, (std::vector<std::string>{"default.ini", "default.ini.bak"}));
            EXPECT_EQ(readFolderFile("default.ini.bak"), c.text);
            std::string saved = readFolderFile("default.ini");
            for (const char* path : {"one.exe", "two.exe", "three.exe", "lead.exe"}) {
                EXPECT_EQ(saved.find(path) != std::string::npos, c.text.find(path) != std::string::npos) << path;
            }
        } else {
            std::string kept = keptName(names, c.kept);
            ASSERT_FALSE(kept.empty());
            EXPECT_EQ(readFolderFile(kept.c_str()), c.text);
            ASSERT_EQ(LifecycleBoxes.size(), 1u);
            EXPECT_EQ(boxesContaining(kept), 1u);
        }
        // A second run and save never remove the copy or the state before that run.
        std::string beforeSecondRun = readFolderFile("default.ini");
        initialise();
        ASSERT_TRUE(saveAll());
        EXPECT_EQ(readFolderFile("default.ini.bak"), beforeSecondRun);
        if (c.kept != nullptr) {
            EXPECT_EQ(readFolderFile(keptName(folderNames(), c.kept).c_str()), c.text);
            EXPECT_EQ(LifecycleBoxes.size(), 1u) << "the second start found something again";
        }
    }
}

TEST_F(SettingsSafetyTest, PeriodicSavesWithADamagedTabCountNeverLoseTheEntries)
{
    const std::string original = tabInfo("TabCount = -5\r\n" + TwoNamedTabs) + Entries;
    writeSettings(original);
    initialise();
    for (int tick = 0; tick < 3; ++tick) {
        onPeriodicSaveTimer();
        std::string saved = readFolderFile("default.ini");
        EXPECT_NE(saved.find("three.exe"), std::string::npos) << tick;
        EXPECT_EQ(readFolderFile("default.ini.bak"), original) << tick;
    }
}

TEST_F(SettingsSafetyTest, ReadOnlyFileIsNeverReplacedAndToldOnce)
{
    const std::string original = tabInfo("TabCount = 2\r\n" + TwoNamedTabs) + Entries;
    writeSettings(original);
    std::string path = folder + "\\default.ini";
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    initialise();
    EXPECT_EQ(itemCount(0), 2);
    EXPECT_FALSE(saveAll());
    EXPECT_FALSE(saveAll());
    EXPECT_EQ(readFolderFile("default.ini"), original);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"default.ini"}));
    ASSERT_EQ(LifecycleBoxes.size(), 1u);
    EXPECT_EQ(boxesContaining(path), 1u);
    // Nothing waits to be saved, so the end asks nothing.
    shutdown(window);
    EXPECT_EQ(LifecycleBoxes.size(), 1u);
}

TEST_F(SettingsSafetyTest, FailedSavesAreToldOncePerStreakAndTriedAgain)
{
    writeSettings(tabInfo("TabCount = 2\r\n" + TwoNamedTabs) + Entries);
    initialise();
    std::string path = folder + "\\default.ini";
    // The new text cannot be put in place: its staging name is taken by a folder.
    ASSERT_TRUE(CreateDirectoryA((path + ".new").c_str(), nullptr));
    InfoSettings.Sort = 1;
    EXPECT_FALSE(saveAll());
    EXPECT_FALSE(saveAll());
    ASSERT_EQ(LifecycleBoxes.size(), 1u);
    EXPECT_EQ(boxesContaining(path), 1u);
    EXPECT_EQ(savedValue("Info", "Sort"), "<missing>");  // the old file as it was
    ASSERT_TRUE(RemoveDirectoryA((path + ".new").c_str()));
    EXPECT_TRUE(saveAll());
    EXPECT_EQ(savedValue("Info", "Sort"), "1");
    // A new failure after a success is a new streak, told again.
    ASSERT_TRUE(CreateDirectoryA((path + ".new").c_str(), nullptr));
    EXPECT_FALSE(saveAll());
    EXPECT_EQ(LifecycleBoxes.size(), 2u);
    RemoveDirectoryA((path + ".new").c_str());
}

TEST_F(SettingsSafetyTest, ShutdownAsksToRetryOrQuitWhileTheSaveFails)
{
    writeSettings(tabInfo("TabCount = 2\r\n" + TwoNamedTabs) + Entries);
    initialise();
    std::string path = folder + "\\default.ini";
    ASSERT_TRUE(CreateDirectoryA((path + ".new").c_str(), nullptr));
    InfoSettings.Sort = 1;
    // The first question is answered "retry" while the save still fails, the second
    // "retry" after the obstacle is gone (from inside the box, as a user would).
    LifecycleBoxAnswers = {IDRETRY};
    TestSystemInUse.messageBox = [](HWND, LPCSTR text, LPCSTR, UINT style) -> int {
        LifecycleBoxes.push_back(text);
        EXPECT_EQ(style & MB_TYPEMASK, static_cast<UINT>(MB_RETRYCANCEL));
        if (LifecycleBoxes.size() == 2) {
            char here[MAX_PATH];
            GetCurrentDirectoryA(sizeof here, here);
            std::string name = std::string(here) + "\\life_ShutdownAsksToRetryOrQuitWhileTheSaveFails\\default.ini.new";
            RemoveDirectoryA(name.c_str());
        }
        return IDRETRY;
    };
    shutdown(window);
    EXPECT_EQ(LifecycleBoxes.size(), 2u);
    EXPECT_EQ(savedValue("Info", "Sort"), "1");
}

TEST_F(SettingsSafetyTest, ShutdownQuitsWithoutSavingWhenTheUserSaysSo)
{
    const std::string original = tabInfo("TabCount = 2\r\n" + TwoNamedTabs) + Entries;
    writeSettings(original);
    initialise();
    std::string path = folder + "\\default.ini";
    ASSERT_TRUE(CreateDirectoryA((path + ".new").c_str(), nullptr));
    shutdown(window);  // the recorder answers IDCANCEL
    ASSERT_EQ(LifecycleBoxes.size(), 1u);
    EXPECT_EQ(boxesContaining(path), 1u);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(readFolderFile("default.ini"), original);
    RemoveDirectoryA((path + ".new").c_str());
}

TEST_F(SettingsSafetyTest, SavePeriodIsKeptBetweenOneAndSixtyMinutes)
{
    const struct {
        const char* stored;
        int32_t used;
    } cases[] = {{"0", 60000}, {"-5", 60000}, {"59999", 60000}, {"300000", 300000}, {"3600000", 3600000},
                 {"3600001", 3600000}, {"2147483647", 3600000}};
    for (const auto& c : cases) {
        writeSettings(std::string("[Info]\r\nSaveMinute = ") + c.stored + "\r\n\r\n");
        initialise();
        EXPECT_EQ(InfoSettings.SaveMinute, c.used) << c.stored;
    }
}

TEST_F(SettingsSafetyTest, AFolderInPlaceOfTheFileIsReportedAtSave)
{
    std::string path = folder + "\\default.ini";
    ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
    initialise();
    EXPECT_EQ(tabCount(TabStrip.Window), 1);
    EXPECT_FALSE(saveAll());
    ASSERT_EQ(LifecycleBoxes.size(), 1u);
    EXPECT_EQ(boxesContaining(path), 1u);
    RemoveDirectoryA(path.c_str());
}
}
