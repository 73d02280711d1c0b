/*
 * Checks how breakLongLines wraps text, with a pretend font that makes widths easy to work out by
 * hand. The table test goes through broken, which supplies the output buffer and the measuring
 * callback; the other test calls the function directly with a six-byte buffer.
 */
#include "base/message_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Ten pixels a byte, so a two-byte character is twenty.
int tenPerByte(const char*, size_t length, void*) { return static_cast<int>(length) * 10; }

// Fills the buffer with 0x7F first, so a result without its terminator would come back with stray
// bytes and fail the comparison.
std::string broken(const std::string& text, int maxWidth, size_t capacity = 2048)
{
    std::string out(capacity, '\x7f');
    EXPECT_TRUE(breakLongLines(text.c_str(), out.data(), capacity, maxWidth, tenPerByte, nullptr));
    return out.c_str();
}
}

TEST(MessageLines, WideLinesAreBrokenWhereAPathAllowsAndNeverInsideACharacter)
{
    // 表 is 95 5C: its second byte is no separator.
    const std::string hyou = "\x95\x5c";
    // A line exactly as wide as the limit fits. At 100 pixels "one two th" is ten bytes, so the
    // break goes back to just after the blank at eight, and "three four" stays whole.
    struct Case {
        const char* what;
        std::string text;
        int maxWidth;
        std::string expected;
    } cases[] = {
        {"narrow lines stay", "abc\r\ndefgh\r\n", 50, "abc\r\ndefgh\r\n"},
        {"after separators", "C:\\aaaa\\bbbbbbbb\\c.txt", 100, "C:\\aaaa\\\r\nbbbbbbbb\\\r\nc.txt"},
        {"blanks too", "one two three four", 100, "one two \r\nthree four"},
        {"no separator: where it stops fitting", std::string(25, 'a'), 100,
         std::string(10, 'a') + "\r\n" + std::string(10, 'a') + "\r\n" + std::string(5, 'a')},
        {"a separator too early is not used", "C:\\" + std::string(20, 'a'), 100,
         "C:\\aaaaaaa\r\naaaaaaaaaa\r\naaa"},
        {"two-byte characters whole", hyou + hyou + hyou + hyou + hyou, 50,
         hyou + hyou + "\r\n" + hyou + hyou + "\r\n" + hyou},
        {"a character wider than the line keeps a line of its own", hyou + hyou, 10, hyou + "\r\n" + hyou},
        {"each line on its own", "short\r\n" + std::string(12, 'b') + "\r\nend", 100,
         "short\r\n" + std::string(10, 'b') + "\r\nbb\r\nend"},
        {"the carriage return takes no room", std::string(10, 'c') + "\r\n", 100, std::string(10, 'c') + "\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(broken(c.text, c.maxWidth), c.expected) << c.what;
    }
}

TEST(MessageLines, TooSmallAnOutputEndsAtACharacter)
{
    char out[6];
    // Two letters, two pairs and the terminator need 7 bytes and there are 6. The refusal leaves
    // an empty string, not the part that fitted; with one pair less, 5 bytes are enough.
    EXPECT_FALSE(breakLongLines("ab\x95\x5c\x95\x5c", out, sizeof out, 1000, tenPerByte, nullptr));
    EXPECT_STREQ(out, "");
    EXPECT_TRUE(breakLongLines("ab\x95\x5c", out, sizeof out, 1000, tenPerByte, nullptr));
    EXPECT_STREQ(out, "ab\x95\x5c");
}
