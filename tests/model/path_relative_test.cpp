/*
 * Turns absolute paths into ones relative to the program's folder and back again, using real files
 * on disk. The fixture sets the global ExecutableFolder and puts a tool.exe in a fresh subfolder,
 * because resolving succeeds only for a target that exists. The tests then cover other drives, a
 * changed current directory, double-byte names and overlong input.
 */
#include "model/path_relative.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/program_paths.h"
#include "support/test_files.h"

namespace {

std::string fullPath(const std::string& path)
{
    char full[1024];
    DWORD n = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    // On a short buffer GetFullPathNameA returns the size it needs, so a result of sizeof full or
    // more counts as failure, like 0.
    return n > 0 && n < sizeof full ? std::string(full) : std::string();
}

struct RelativePathTest : ::testing::Test {
    std::string folder;

    void SetUp() override
    {
        std::strcpy(ExecutableFolder, programFolder().c_str());
        folder = freshFolder(programFolder(), "relative_paths");
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(writeFileBytes(folder + "\\tool.exe", "MZ"));
    }
    void TearDown() override { ExecutableFolder[0] = '\0'; }
};

}

TEST_F(RelativePathTest, SameDriveMadeAndResolvedBack)
{
    std::string file = folder + "\\tool.exe";
    char relative[513] = "";
    ASSERT_NE(makeRelativePath(file.c_str(), relative, 0), 0);
    EXPECT_STREQ(relative, ".\\relative_paths\\tool.exe");

    char absolute[513];
    char name[513];
    ASSERT_EQ(resolveRelativePath(relative, absolute, name), 1);
    EXPECT_STREQ(absolute, file.c_str());
    EXPECT_STREQ(name, "tool.exe");

    // A folder, with and without its trailing separator.
    ASSERT_EQ(resolveRelativePath(".\\relative_paths\\", absolute, name), 1);
    // The trailing separator is dropped from the result, and the name is empty for a folder.
    EXPECT_STREQ(absolute, folder.c_str());
    EXPECT_STREQ(name, "");

    EXPECT_EQ(resolveRelativePath(".\\relative_paths\\missing.exe", absolute, name), 0);
    EXPECT_EQ(resolveRelativePath("", absolute, name), 0);
    EXPECT_EQ(resolveRelativePath(nullptr, absolute, name), 0);
}

TEST_F(RelativePathTest, AcrossDrivesOnlyWithTheFlag)
{
    std::string file = "F:\\relative_other\\tool.exe";
    // The result is ignored because the folder may remain from an earlier run. The test needs a
    // writable F: drive that differs from the program's own.
    CreateDirectoryA("F:\\relative_other", nullptr);
    ASSERT_TRUE(writeFileBytes(file, "MZ"));

    char relative[513] = "unchanged";
    EXPECT_EQ(makeRelativePath(file.c_str(), relative, 0), 0);
    EXPECT_STREQ(relative, "unchanged");

    ASSERT_NE(makeRelativePath(file.c_str(), relative, 1), 0);
    // Made as if the file lay on the program's drive.
    std::string onOwnDrive = programFolder().substr(0, 1) + file.substr(1);
    // With the program on C:, the target becomes C:\relative_other\tool.exe: only the drive letter
    // changes.
    EXPECT_EQ(fullPath(programFolder() + "\\" + relative), onOwnDrive);
    EXPECT_EQ(std::string(relative).rfind("..\\", 0), 0u);

    // A network path has no drive letter to replace.
    std::strcpy(relative, "unchanged");
    EXPECT_EQ(makeRelativePath("\\\\server\\share\\tool.exe", relative, 1), 0);
    EXPECT_STREQ(relative, "unchanged");
}

TEST_F(RelativePathTest, ResolvesAgainstTheProgramFolderNotTheCurrentDirectory)
{
    char before[MAX_PATH];
    GetCurrentDirectoryA(sizeof before, before);
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
    char absolute[513];
    char name[513];
    EXPECT_EQ(resolveRelativePath(".\\relative_paths\\tool.exe", absolute, name), 1);
    EXPECT_STREQ(absolute, (folder + "\\tool.exe").c_str());
    char during[MAX_PATH];
    GetCurrentDirectoryA(sizeof during, during);
    EXPECT_STREQ(during, "C:\\");

    // Another program folder is followed as well.
    std::strcpy(ExecutableFolder, folder.c_str());
    EXPECT_EQ(resolveRelativePath(".\\tool.exe", absolute, name), 1);
    EXPECT_STREQ(absolute, (folder + "\\tool.exe").c_str());
    // The current directory belongs to the whole process, so it is put back for later tests.
    SetCurrentDirectoryA(before);
}

TEST_F(RelativePathTest, JapaneseNamesAndOverlongPaths)
{
    // In code page 932 the second byte of 表, ソ and 能 is 0x5C, the same as a backslash, so a
    // bytewise search for separators would split these names.
    std::string japanese = folder + "\\表ソ";
    ASSERT_TRUE(CreateDirectoryA(japanese.c_str(), nullptr));
    std::string file = japanese + "\\能.exe";
    ASSERT_TRUE(writeFileBytes(file, "MZ"));
    char relative[513] = "";
    ASSERT_NE(makeRelativePath(file.c_str(), relative, 0), 0);
    char absolute[513];
    char name[513];
    ASSERT_EQ(resolveRelativePath(relative, absolute, name), 1);
    EXPECT_STREQ(absolute, file.c_str());
    EXPECT_STREQ(name, "能.exe");

    // 522 characters cannot fit the 513-byte buffers.
    std::string overlong = ".\\" + std::string(520, 'a');
    EXPECT_EQ(resolveRelativePath(overlong.c_str(), absolute, name), 0);
    std::string longAbsolute = folder + "\\" + std::string(300, 'b');
    std::strcpy(relative, "unchanged");
    // The 300-character name takes the path beyond MAX_PATH (260), and the refusal leaves the
    // output as it was.
    EXPECT_EQ(makeRelativePath(longAbsolute.c_str(), relative, 0), 0);
    EXPECT_STREQ(relative, "unchanged");
}
