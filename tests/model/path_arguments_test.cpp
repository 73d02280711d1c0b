#include "model/path_arguments.h"

#include <gtest/gtest.h>

#include <string>

TEST(QuotedPaths, EachPathQuotedAndFollowedByABlank)
{
    const char* paths[] = {"C:\\a b\\x.txt", "D:\\y"};
    char out[64];
    EXPECT_EQ(joinQuotedPaths(out, sizeof out, paths, 2), 2u);
    EXPECT_STREQ(out, "\"C:\\a b\\x.txt\" \"D:\\y\" ");
}

TEST(QuotedPaths, StopAtTheFirstPathThatDoesNotFit)
{
    // 1,024 bytes of text and the terminator: a path of n bytes needs n + 3.
    std::string a(500, 'a');
    std::string b(518, 'b');  // 503 + 521 = 1024: fits exactly
    std::string c(1, 'c');
    const char* paths[] = {a.c_str(), b.c_str(), c.c_str(), "d"};
    char out[1025 + 1];
    out[1025] = 'Z';
    EXPECT_EQ(joinQuotedPaths(out, 1025, paths, 4), 2u);
    EXPECT_EQ(std::string(out).size(), 1024u);
    EXPECT_EQ(out[1025], 'Z');

    std::string b2(519, 'b');  // one byte more: only the first fits
    const char* over[] = {a.c_str(), b2.c_str(), "c"};
    EXPECT_EQ(joinQuotedPaths(out, 1025, over, 3), 1u);
    EXPECT_EQ(std::string(out), "\"" + a + "\" ");
    EXPECT_EQ(joinQuotedPaths(out, 3, paths + 3, 1), 0u);
    EXPECT_STREQ(out, "");
}
