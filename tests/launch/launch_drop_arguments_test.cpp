// The parameter text of dropped files: quoting, the closing quote after backslashes, the limit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "launch/launch_drop_arguments.h"

namespace {
TEST(DroppedArguments, EachPathIsQuotedAndTrailingBackslashesAreDoubled)
{
    struct Case {
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {"C:\\a b\\c.txt", "\"C:\\a b\\c.txt\" "},
        {"D:\\", "\"D:\\\\\" "},
        {"D:\\dir\\\\", "\"D:\\dir\\\\\\\\\" "},
        {"", "\"\" "},
        // The second byte of a two-byte character is no backslash: "表" ends in 0x5C.
        {"C:\\\x95\x5c", "\"C:\\\x95\x5c\" "},
        {"C:\\\x95\x5c\\", "\"C:\\\x95\x5c\\\\\" "},
    };
    for (const Case& c : cases) {
        char out[64] = {};
        ASSERT_TRUE(appendDroppedPath(out, sizeof out, c.path)) << c.path;
        EXPECT_STREQ(out, c.text);
        EXPECT_EQ(droppedPathLength(c.path), std::strlen(c.text));
    }
}

TEST(DroppedArguments, TextStopsAtTheLimitAndRefusesWithoutChange)
{
    char out[DroppedArgumentsLimit + 1] = {};
    std::string path(1021, 'p');  // 1,021 + 3 = 1,024: fits exactly
    ASSERT_TRUE(appendDroppedPath(out, sizeof out, path.c_str()));
    EXPECT_EQ(std::strlen(out), DroppedArgumentsLimit);
    EXPECT_FALSE(appendDroppedPath(out, sizeof out, ""));
    EXPECT_EQ(std::strlen(out), DroppedArgumentsLimit);

    char small[DroppedArgumentsLimit + 1] = {};
    std::string almost(1020, 'q');
    almost += '\\';  // doubled: 1,022 + 3 > 1,024
    EXPECT_FALSE(appendDroppedPath(small, sizeof small, almost.c_str()));
    EXPECT_STREQ(small, "");
    EXPECT_FALSE(appendDroppedPath(nullptr, 10, "x"));
    EXPECT_FALSE(appendDroppedPath(small, sizeof small, nullptr));
}
}
