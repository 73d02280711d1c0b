/*
 * Checks two ways of turning one path into another. joinStoredPath resolves a stored path against
 * the program's folder: plain names go below the folder, a single leading backslash means the root
 * of its drive, and absolute paths pass through. relativePathTarget copies a path and on request
 * puts it on the drive of the program. Both refuse a result that does not fit instead of cutting
 * it.
 */
#include "base/relative_path.h"

#include <gtest/gtest.h>

#include <string>

#define HYOU "\x95\x5c"  // a double-byte character whose second byte is '\'

namespace {
const char Folder[] = "C:\\Tools\\Zelk";
}

TEST(StoredPaths, JoinOntoTheFolderTheDriveRootOrNothing)
{
    struct Case {
        const char* stored;
        const char* joined;  // nullptr: refused
        bool absolute;
    } cases[] = {
        {"app\\tool.exe", "C:\\Tools\\Zelk\\app\\tool.exe", false},
        {".\\tool.exe", "C:\\Tools\\Zelk\\.\\tool.exe", false},
        {"..\\other\\", "C:\\Tools\\Zelk\\..\\other", false},  // one trailing '\' goes
        {"\\Data\\a.txt", "C:\\Data\\a.txt", false},             // root of the folder's drive
        {"D:\\x\\y.txt", "D:\\x\\y.txt", true},                  // absolute: as it is
        {"D:\\", "D:", true},
        {"\\\\server\\share\\f", "\\\\server\\share\\f", true},
        {"\\\\", "C:\\", false},  // "\\" less its last separator is the drive root
        {HYOU "\\", "C:\\Tools\\Zelk\\" HYOU, false},  // the pair's second byte is no separator
        {HYOU, "C:\\Tools\\Zelk\\" HYOU, false},
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        // Prefilled so that a refused path shows whether the buffer was touched; it must still
        // read "unchanged".
        char out[513] = "unchanged";
        bool joined = joinStoredPath(Folder, c.stored, out, sizeof out);
        EXPECT_EQ(joined, c.joined != nullptr) << c.stored;
        EXPECT_STREQ(out, c.joined != nullptr ? c.joined : "unchanged") << c.stored;
        EXPECT_EQ(storedPathIsAbsolute(c.stored), c.absolute) << c.stored;
    }
}

TEST(StoredPaths, RefusedWhenTheFolderHasNoDriveOrTheResultDoesNotFit)
{
    char out[513] = "unchanged";
    // A path that starts with one backslash needs a drive letter to be completed, and neither a
    // server share nor an empty folder has one.
    EXPECT_FALSE(joinStoredPath("\\\\server\\share", "\\root.txt", out, sizeof out));
    EXPECT_FALSE(joinStoredPath("", "\\root.txt", out, sizeof out));
    EXPECT_STREQ(out, "unchanged");

    // The folder has 13 bytes, so the name gets 512 - 13 - 1 = 498 and the result fills the
    // 513-byte buffer with its terminator. One more "n" is refused.
    std::string name(512 - std::string(Folder).size() - 1, 'n');  // folder + '\' + name: 512 bytes
    EXPECT_TRUE(joinStoredPath(Folder, name.c_str(), out, sizeof out));
    EXPECT_EQ(std::string(out).size(), 512u);
    EXPECT_FALSE(joinStoredPath(Folder, (name + "n").c_str(), out, sizeof out));
    char small[8];
    // The buffer size is checked for both kinds of path: the joined one needs 16 bytes with its
    // terminator and the absolute "D:\long\path" 13, but there are 8. "D:\x" needs 5 and fits.
    EXPECT_FALSE(joinStoredPath(Folder, "a", small, sizeof small));
    EXPECT_FALSE(joinStoredPath(Folder, "D:\\long\\path", small, sizeof small));
    EXPECT_TRUE(joinStoredPath(Folder, "D:\\x", small, sizeof small));
    EXPECT_STREQ(small, "D:\\x");
    // Here the stored path alone is already one byte over the 512 that fit.
    EXPECT_FALSE(joinStoredPath(Folder, std::string(513, 'x').c_str(), out, sizeof out));
}

TEST(RelativePathTarget, CopiedOrMovedOntoTheProgramsDriveWithinTheLimit)
{
    char out[513];
    ASSERT_TRUE(relativePathTarget("D:\\x\\y.txt", "C:\\Tools\\zelk.exe", false, 260, out, sizeof out));
    EXPECT_STREQ(out, "D:\\x\\y.txt");
    // With the flag set, the drive letter is taken from the program's path and the rest stays:
    // D:\x\y.txt becomes C:\x\y.txt. An empty path stays empty, and without a program path the
    // drive is left alone; both still succeed.
    ASSERT_TRUE(relativePathTarget("D:\\x\\y.txt", "C:\\Tools\\zelk.exe", true, 260, out, sizeof out));
    EXPECT_STREQ(out, "C:\\x\\y.txt");
    ASSERT_TRUE(relativePathTarget("", "C:\\Tools\\zelk.exe", true, 260, out, sizeof out));
    EXPECT_STREQ(out, "");
    ASSERT_TRUE(relativePathTarget("D:\\x", "", true, 260, out, sizeof out));
    EXPECT_STREQ(out, "D:\\x");

    // The limit of 260 counts the terminator, so 259 bytes pass and 260 fail, although the buffer
    // has room for 512. The buffer size is a second limit: "D:\x" needs 5 bytes and small has 4.
    std::string longest(259, 'a');
    EXPECT_TRUE(relativePathTarget(longest.c_str(), "C:\\", false, 260, out, sizeof out));
    EXPECT_FALSE(relativePathTarget((longest + "a").c_str(), "C:\\", false, 260, out, sizeof out));
    char small[4];
    EXPECT_FALSE(relativePathTarget("D:\\x", "C:\\", false, 260, small, sizeof small));
}

TEST(RelativePathTarget, LastComponentAfterTheLastSingleByteSeparator)
{
    EXPECT_STREQ(lastPathComponent("C:\\a\\b.txt"), "b.txt");
    EXPECT_STREQ(lastPathComponent("C:\\a\\" HYOU ".txt"), HYOU ".txt");
    EXPECT_STREQ(lastPathComponent("C:\\a\\"), "");
    // Without a separator the result is empty, not the whole name, so a caller cannot use it for
    // bare file names.
    EXPECT_STREQ(lastPathComponent("b.txt"), "");
}
