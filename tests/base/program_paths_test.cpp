/*
 * Checks how the program's own paths are derived. The folder is cut from the module path, the
 * drive root from a folder, and the settings and cache paths are built from the global
 * ExecutableFolder. The first two work on the caller's buffers; the last test writes globals,
 * which keep their values after it.
 */
#include "base/program_paths.h"

#include <gtest/gtest.h>

#include <string>

#define HYOU "\x95\x5c"
#define SO "\x83\x5c"

TEST(ProgramPaths, FolderOfModulePath)
{
    // The folder loses its final separator, so a program in the root gives "C:" and not "C:\". An
    // empty folder counts as failure, which is why "\zelk.exe" is refused like a bare name. The
    // folder text is compared just for the rows that succeed.
    struct Case {
        const char* module;
        bool ok;
        const char* folder;
    } cases[] = {
        {"C:\\Tools\\zelk.exe", true, "C:\\Tools"},
        {"C:\\zelk.exe", true, "C:"},
        {"E:\\" HYOU "\\zelk.exe", true, "E:\\" HYOU},
        {"E:\\" SO HYOU "\\zelk.exe", true, "E:\\" SO HYOU},
        {"E:\\a" HYOU "b.exe", true, "E:"},  // the 0x5C inside 表 is no separator
        {"zelk.exe", false, ""},
        {"\\zelk.exe", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        char folder[PathCapacity] = "";
        EXPECT_EQ(folderOfModulePath(c.module, folder, sizeof folder), c.ok) << c.module;
        if (c.ok) {
            EXPECT_EQ(std::string(folder), std::string(c.folder)) << c.module;
        }
    }
}

TEST(ProgramPaths, FolderOver512BytesFails)
{
    // "C:\" and 509 letters make 512 bytes, the longest folder accepted; one letter more is
    // refused.
    std::string module = "C:\\" + std::string(509, 'a') + "\\z.exe";  // folder of 512 bytes
    char folder[PathCapacity];
    EXPECT_TRUE(folderOfModulePath(module.c_str(), folder, sizeof folder));
    module = "C:\\" + std::string(510, 'a') + "\\z.exe";
    EXPECT_FALSE(folderOfModulePath(module.c_str(), folder, sizeof folder));
}

TEST(ProgramPaths, DriveRootKeepsItsSeparator)
{
    // A bare "C:" gains a backslash, while a root that already has a separator keeps its kind, as
    // "E:/" shows.
    struct Case {
        const char* folder;
        const char* root;
    } cases[] = {
        {"C:", "C:\\"},
        {"E:\\Apps\\Zelk", "E:\\"},
        {"E:/Apps", "E:/"},
        {"D:\\" HYOU, "D:\\"},
    };
    for (const Case& c : cases) {
        char root[PathCapacity];
        ASSERT_TRUE(driveRootOf(c.folder, root, sizeof root));
        EXPECT_STREQ(root, c.root) << c.folder;
    }
}

TEST(ProgramPaths, FilesBesideTheExecutable)
{
    // The folder must be set before buildProgramPaths runs, since the paths are built from it.
    // "C:" stands for a program in the drive root, where the join has to add the separator.
    copyText(ExecutableFolder, PathCapacity, "C:");
    ASSERT_TRUE(buildProgramPaths());
    EXPECT_STREQ(SettingsFilePath, "C:\\default.ini");
    EXPECT_STREQ(CacheFolderPath, "C:\\Cache");
    EXPECT_STREQ(CacheFilePaths[IconCacheArchive], "C:\\Cache\\Cache.arc");
    EXPECT_STREQ(CacheFilePaths[SmallIconCacheArchive], "C:\\Cache\\CacheSmall.arc");
    EXPECT_STREQ(CacheFilePaths[RegionCacheArchive], "C:\\Cache\\CacheRgn.arc");
    EXPECT_STREQ(CacheFilePaths[UserIconCacheArchive], "C:\\Cache\\CacheUser.arc");
    EXPECT_STREQ(CacheFilePaths[UserSmallIconCacheArchive], "C:\\Cache\\CacheUserSmall.arc");
    char sys[PathCapacity];
    ASSERT_TRUE(systemSettingsPath(sys, sizeof sys));
    EXPECT_STREQ(sys, "C:\\sys.ini");
}
