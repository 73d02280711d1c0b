/*
 * Checks the test for shortcut names and the cutting of a path down to its folder. The shortcut
 * test is a caseless search for ".lnk" at any position, so a folder name containing it counts too.
 * The folder cut must tell real separators from the second bytes of pairs.
 */
#include "base/shortcut_path.h"

#include <gtest/gtest.h>

#include <string>

#define HYOU "\x95\x5c"
#define SO "\x83\x5c"

TEST(ShortcutPath, DotLnkAnywhereInAnyCase)
{
    struct Case {
        const char* path;
        int expected;
    } cases[] = {
        {"C:\\a\\x.lnk", 1},
        {"C:\\a\\x.LNK", 1},
        {"C:\\a\\x.Lnk", 1},
        {"x.lnk.txt", 1},
        {"C:\\a.lnkdir\\x.exe", 1},
        {"C:\\a\\x.ln", 0},
        {"C:\\a\\xlnk", 0},
        {"C:\\a\\x.exe", 0},
        {".lnk", 1},
        {"", 0},
        {HYOU ".lnk", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isShortcutPath(c.path), c.expected) << c.path;
    }
    EXPECT_EQ(isShortcutPath(nullptr), 0);
}

TEST(ShortcutPath, FolderOfAPath)
{
    // Trailing separators go first, then the last component: "C:\Tools\Sub\\" becomes
    // "C:\Tools\Sub" and then "C:\Tools". A path without a folder succeeds with an empty result,
    // unlike folderOfModulePath, which refuses it.
    struct Case {
        const char* path;
        const char* folder;
    } cases[] = {
        {"C:\\Tools\\a.exe", "C:\\Tools"},
        {"C:\\a.exe", "C:"},
        {"C:\\Tools\\", "C:"},          // a trailing separator belongs to the path itself
        {"C:\\Tools\\Sub\\", "C:\\Tools"},
        {"C:\\Tools\\Sub\\\\", "C:\\Tools"},
        {"C:\\", ""},
        {"a.exe", ""},
        {"\\a.exe", ""},
        {"", ""},
        {"C:\\" HYOU "\\" SO, "C:\\" HYOU},   // second bytes 0x5C are not separators
        {"C:\\" HYOU, "C:"},
        {"C:\\" SO "\\", "C:"},
        {"\\\\server\\share\\a.exe", "\\\\server\\share"},
    };
    for (const Case& c : cases) {
        // Starts with other text, so an empty result has to be written and cannot be left over.
        char folder[513] = "garbage";
        EXPECT_TRUE(folderOfPath(folder, sizeof folder, c.path)) << c.path;
        EXPECT_STREQ(folder, c.folder) << c.path;
    }
    char folder[8] = "x";
    EXPECT_FALSE(folderOfPath(folder, sizeof folder, nullptr));
    EXPECT_STREQ(folder, "");
    // The folder needs 12 bytes with its terminator and there are 8; "C:\1234" below fills them
    // exactly.
    EXPECT_FALSE(folderOfPath(folder, sizeof folder, "C:\\12345678\\a"));
    EXPECT_STREQ(folder, "");
    EXPECT_TRUE(folderOfPath(folder, sizeof folder, "C:\\1234\\a"));
    EXPECT_STREQ(folder, "C:\\1234");

    std::string longFolder = "C:\\" + std::string(600, 'd');
    std::string big(700, '\0');
    // The 603-byte folder would fit into these 700 bytes, so the refusal comes from a length limit
    // that does not depend on the buffer.
    EXPECT_FALSE(folderOfPath(big.data(), big.size(), (longFolder + "\\a").c_str()));
}
