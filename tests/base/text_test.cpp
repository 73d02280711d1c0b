#include "base/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Shift-JIS bytes are spelled out so the same tests run natively (UTF-8 literals) and
// under Wine: 表 = 95 5C, ソ = 83 5C, 能 = 94 5C, 十 = 8F 5C, ｱ (half-width) = B1.
#define HYOU "\x95\x5c"
#define SO "\x83\x5c"

TEST(Text, LeadBytesFollowTheDoubleByteRule)
{
    EXPECT_FALSE(isLeadByte(0x41));
    EXPECT_FALSE(isLeadByte(0x7f));
    EXPECT_TRUE(isLeadByte(0x80));
    EXPECT_TRUE(isLeadByte(0x95));
    EXPECT_FALSE(isLeadByte(0xA1));
    EXPECT_FALSE(isLeadByte(0xB1));
    EXPECT_FALSE(isLeadByte(0xDF));
    EXPECT_TRUE(isLeadByte(0xE0));
    EXPECT_TRUE(isLeadByte(0xFC));
}

TEST(Text, ScansSkipSecondBytesOfPairs)
{
    struct Case {
        const char* text;
        char c;
        long first;
        long last;
    } cases[] = {
        {"a\\b\\c", '\\', 1, 3},
        {"C:\\" HYOU, '\\', 2, 2},
        {HYOU SO, '\\', -1, -1},
        {"x\\" HYOU "\\" SO, '\\', 1, 4},
        {"\xb1\\", '\\', 1, 1},  // half-width katakana is one byte
        {"", '\\', -1, -1},
        {"\x95", '\\', -1, -1},  // a lone lead byte at the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findFirstChar(c.text, c.c), c.first) << c.text;
        EXPECT_EQ(findLastChar(c.text, c.c), c.last) << c.text;
    }
    EXPECT_TRUE(endsWithBackslash("D:\\"));
    EXPECT_FALSE(endsWithBackslash("D:\\" HYOU));
    EXPECT_EQ(findLastSeparator("a/b\\" SO "/c"), 6);
}

TEST(Text, CopiesRefuseWhatDoesNotFit)
{
    char buf[8];
    EXPECT_TRUE(copyText(buf, sizeof buf, "1234567"));
    EXPECT_STREQ(buf, "1234567");
    EXPECT_FALSE(copyText(buf, sizeof buf, "12345678"));
    EXPECT_STREQ(buf, "");

    std::strcpy(buf, "abc");
    EXPECT_TRUE(appendText(buf, sizeof buf, "defg"));
    EXPECT_FALSE(appendText(buf, sizeof buf, "h"));
    EXPECT_STREQ(buf, "abcdefg");
}

TEST(Text, JoinCountsTheSeparator)
{
    char buf[8];
    EXPECT_TRUE(joinPath(buf, sizeof buf, "abc", "def"));
    EXPECT_STREQ(buf, "abc\\def");
    EXPECT_FALSE(joinPath(buf, sizeof buf, "abcd", "efg"));  // 8 bytes with the separator
    EXPECT_TRUE(joinPath(buf, sizeof buf, "abc\\", "def"));
    EXPECT_STREQ(buf, "abc\\def");
    // A folder ending in 表 does not end in a separator.
    EXPECT_TRUE(joinPath(buf, sizeof buf, "a" HYOU, "b"));
    EXPECT_EQ(std::string(buf), std::string("a" HYOU "\\b"));
}

TEST(Text, CutDoubleByteCharacterIsDropped)
{
    char cut[] = "ab" HYOU "\x95";
    dropTrailingLeadByte(cut);
    EXPECT_EQ(std::string(cut), std::string("ab" HYOU));
    char whole[] = "ab" HYOU;
    dropTrailingLeadByte(whole);
    EXPECT_EQ(std::string(whole), std::string("ab" HYOU));
    char kana[] = "a\xb1";  // half-width katakana is complete by itself
    dropTrailingLeadByte(kana);
    EXPECT_STREQ(kana, "a\xb1");
}
