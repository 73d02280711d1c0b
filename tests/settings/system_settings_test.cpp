/*
 * Runs the reading and writing of the [System] values against real INI files in the temporary
 * folder, using the Windows profile functions to look at what a write left behind.
 */
#include "settings/system_settings.h"
#include "support/test_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
// GetTempPathA ends its result with a backslash, so the name is simply appended. Deleting a
// leftover lets the missing-file test start without one.
std::string tempIni(const char* name)
{
    char dir[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    std::string path = std::string(dir) + name;
    DeleteFileA(path.c_str());
    return path;
}

}

TEST(SystemSettings, MissingFileOrKeysGiveOnes)
{
    std::string path = tempIni("zelk-missing-sys.ini");
    SystemSettingsValues s = readSystemSettings(path.c_str());
    EXPECT_EQ(s.mutex, 1);
    EXPECT_EQ(s.useCache, 1);
    // With only Mutex present, UseCache must fall back to 1 on its own.
    ASSERT_TRUE(writeFileBytes(path, "[System]\r\nMutex=0\r\n"));
    s = readSystemSettings(path.c_str());
    EXPECT_EQ(s.mutex, 0);
    EXPECT_EQ(s.useCache, 1);
    DeleteFileA(path.c_str());
}

TEST(SystemSettings, WrittenValuesReadBackAndReplaceTheSection)
{
    std::string path = tempIni("zelk-write-sys.ini");
    ASSERT_TRUE(writeFileBytes(path, "[System]\r\nMutex=1\r\nUseCache=1\r\nStale=7\r\n[Other]\r\nKeep=3\r\n"));
    ASSERT_TRUE(writeSystemSettings(path.c_str(), 0, 2));
    SystemSettingsValues s = readSystemSettings(path.c_str());
    EXPECT_EQ(s.mutex, 0);
    EXPECT_EQ(s.useCache, 2);
    // The default of -1 tells a missing key from a stored one: Stale is gone because the section
    // is replaced whole, while [Other] stays.
    EXPECT_EQ(GetPrivateProfileIntA("System", "Stale", -1, path.c_str()), -1);
    EXPECT_EQ(GetPrivateProfileIntA("Other", "Keep", -1, path.c_str()), 3);
    DeleteFileA(path.c_str());
}

TEST(SystemSettings, FailedWriteIsReported)
{
    EXPECT_FALSE(writeSystemSettings("Z:\\no-such-folder-zelk\\deeper\\sys.ini", 1, 1));
}
