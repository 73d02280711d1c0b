/*
 * Checks the matching of paths against semicolon-separated lists, and the caseless comparison of
 * two paths. The tokens helper collects what nextListToken delivers, which pins down the splitting
 * by itself before matchExtension and matchFilter are tried on whole lists. Byte pairs whose
 * second byte looks like a separator or a letter run through all the groups, since treating bytes
 * singly would give wrong matches there.
 */
#include "base/path_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#define HYOU "\x95\x5c"
#define SO "\x83\x5c"

namespace {

// nextListToken moves the cursor itself, so the loop has no step of its own. A token is a pointer
// with a length into the list, and has to be copied by that length because a ";" may follow it
// instead of a terminator.
std::vector<std::string> tokens(const char* list)
{
    std::vector<std::string> out;
    ListToken token;
    for (const char* cursor = list; nextListToken(&cursor, &token);) {
        out.emplace_back(token.text, token.length);
    }
    return out;
}

}

TEST(FilterLists, SplitAtSemicolonsSkippingEmptyTokens)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(tokens("exe;lnk;"), (V{"exe", "lnk"}));
    EXPECT_EQ(tokens(";;exe;;lnk"), (V{"exe", "lnk"}));
    EXPECT_EQ(tokens(""), V{});
    EXPECT_EQ(tokens(";;;"), V{});
    EXPECT_EQ(tokens(HYOU ";" SO), (V{HYOU, SO}));
}

TEST(FilterLists, MatchExtensionWholeAndWithoutCase)
{
    // In the last row the second bytes are 0x7A and 0x5A, which alone would be "z" and "Z".
    // Folding them would make two different characters equal.
    struct Case {
        const char* path;
        const char* list;
        int expected;
    } cases[] = {
        {"C:\\a\\prog.EXE", "exe;lnk;", 1},
        {"C:\\a\\x.Lnk", "exe;lnk;", 1},
        {"C:\\a\\x.exe2", "exe;lnk;", 0},
        {"C:\\a\\x.ex", "exe;lnk;", 0},
        {"C:\\a\\noext", "exe;lnk;", 0},
        {"C:\\a\\x.txt", "exe;lnk;", 0},
        {"C:\\a\\x.exe", "", 0},
        {"C:\\a\\x.exe", ";;;", 0},
        {"C:\\a\\x.exe", ";;txt;;exe", 1},  // doubled and leading ";" are skipped
        {"C:\\a\\x.", ";", 0},
        {"C:\\" HYOU ".txt", "txt", 1},
        {"C:\\a.b\\" HYOU, "b\\" HYOU, 1},  // the text after the last "." of the whole path
        {"x." HYOU, HYOU, 1},
        {"x.\x95\x7a", "\x95\x5a", 0},       // a second byte is no letter to fold
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchExtension(c.path, c.list), c.expected) << c.path << " in " << c.list;
    }
    // An extension of 31 bytes matches and one of 32 does not, even though path and list hold the
    // same text. The leading "x;" makes the long token the second one.
    std::string ext31(31, 'e');
    std::string ext32(32, 'e');
    EXPECT_EQ(matchExtension(("a." + ext31).c_str(), ("x;" + ext31).c_str()), 1);
    EXPECT_EQ(matchExtension(("a." + ext32).c_str(), ("x;" + ext32).c_str()), 0);
    EXPECT_EQ(matchExtension(nullptr, "exe"), 0);
    EXPECT_EQ(matchExtension("a.exe", nullptr), 0);
}

TEST(FilterLists, MatchFilterAnywhereWithoutCase)
{
    EXPECT_EQ(matchFilter("C:\\Tools\\Setup.EXE", "readme;setup"), 1);
    EXPECT_EQ(matchFilter("C:\\Tools\\a.txt", "readme;setup"), 0);
    EXPECT_EQ(matchFilter("abc", ""), 0);
    EXPECT_EQ(matchFilter("abc", ";;c"), 1);
    EXPECT_EQ(matchFilter("ab", "abc"), 0);
    EXPECT_EQ(matchFilter(HYOU SO, SO), 1);
    // "\" + "S" would be found inside 表ソ's bytes (5C 83); tokens start at characters only.
    EXPECT_EQ(matchFilter(HYOU "\x83\x5c", "\x5c\x83"), 0);
    // The text of 60 bytes contains both tokens, so the different results come from the token
    // length alone: 55 bytes are accepted, 56 are not.
    std::string token55(55, 'f');
    std::string token56(56, 'f');
    std::string text(60, 'f');
    EXPECT_EQ(matchFilter(text.c_str(), token55.c_str()), 1);
    EXPECT_EQ(matchFilter(text.c_str(), token56.c_str()), 0);
    EXPECT_EQ(matchFilter(nullptr, "a"), 0);
}

TEST(ComparePathNoCase, FoldsSingleByteLettersOnly)
{
    // The result is exactly -1, 0 or 1. In the row with 0xE0 and 0x7F a signed char would turn
    // 0xE0 negative and reverse the order. "@" and "`" differ by 0x20 just as "A" and "a" do, so
    // they catch a fold whose range is one too wide.
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"C:\\Tools\\A.exe", "c:\\tools\\a.EXE", 0},
        {"abc", "abd", -1},
        {"abd", "abc", 1},
        {"ab", "abc", -1},
        {"abc", "ab", 1},
        {"", "", 0},
        {"\xb1", "\xb1", 0},                   // half-width katakana
        {"\x95\x41", "\x95\x61", -1},          // second bytes are compared as they are
        {"a\xe0", "A\x7f", 1},                 // unsigned comparison
        {HYOU "A", HYOU "a", 0},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", 0},  // every letter folds
        {"@", "`", -1},  // the bytes next to 'A' and 'Z' do not
        {"[", "{", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(comparePathNoCase(c.a, c.b), c.expected) << c.a << " / " << c.b;
    }
    // A null on either side gives -1, even when both are null, so two nulls do not count as equal.
    EXPECT_EQ(comparePathNoCase(nullptr, "a"), -1);
    EXPECT_EQ(comparePathNoCase("a", nullptr), -1);
    EXPECT_EQ(comparePathNoCase(nullptr, nullptr), -1);
    // Only the first 512 bytes count.
    std::string a(512, 'x');
    std::string b = a;
    a += "1";
    b += "2";
    EXPECT_EQ(comparePathNoCase(a.c_str(), b.c_str()), 0);
}
