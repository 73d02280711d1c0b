#include "model/item_fill.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// "\x95\x5c" is a two-byte character whose second byte equals '\'.
TEST(ItemFill, NamesAndSeparatorsFollowThePath)
{
    struct Case {
        const char* path;
        const char* filePath;
        const char* name;
    } cases[] = {
        {"C:\\Tools\\app.exe", "C:\\Tools\\app.exe", "app.exe"},
        {"C:\\Tools\\", "C:\\Tools\\", "C:\\Tools"},
        {"C:\\Tools\\\\", "C:\\Tools\\", "C:\\Tools"},
        {"C:\\Tools\\\\\\\\", "C:\\Tools\\", "C:\\Tools"},
        {"C:\\", "C:\\", "C:"},
        {"\\\\server\\share\\", "\\\\server\\share\\", "\\\\server\\share"},
        {"C:\\\x95\x5c", "C:\\\x95\x5c", "\x95\x5c"},
        {"C:\\\x95\x5c\\", "C:\\\x95\x5c\\", "C:\\\x95\x5c"},
        {"C:\\\x95\x5c\\\\", "C:\\\x95\x5c\\", "C:\\\x95\x5c"},
        {"D:\\\x95\x5c\x83\x5c.txt", "D:\\\x95\x5c\x83\x5c.txt", "\x95\x5c\x83\x5c.txt"},
        {"plain", "plain", "plain"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        ItemRecord record = {};
        fillItemTexts(record, c.path, "-x", "C:\\Work", 12);
        EXPECT_STREQ(record.FilePath, c.filePath) << c.path;
        EXPECT_STREQ(record.Name, c.name) << c.path;
        EXPECT_STREQ(record.Arg, "-x");
        EXPECT_STREQ(record.WorkPath, "C:\\Work");
        EXPECT_EQ(record.Count, 12u);
    }
}

TEST(ItemFill, LongTextsAreCutWithoutSplittingACharacter)
{
    std::string path = "C:\\" + std::string(600, 'p');
    ItemRecord record = {};
    fillItemTexts(record, path.c_str(), nullptr, nullptr, 0);
    EXPECT_EQ(std::string(record.FilePath), path.substr(0, 512));
    EXPECT_EQ(std::string(record.Name), std::string(256, 'p'));
    EXPECT_STREQ(record.Arg, "");

    // A name of two-byte characters: 255 bytes would end inside a pair, so 254 remain.
    std::string wide = "C:\\x";
    for (int i = 0; i < 200; ++i) {
        wide += "\x95\x5c";
    }
    fillItemTexts(record, wide.c_str(), nullptr, nullptr, 0);
    EXPECT_EQ(std::string(record.Name), wide.substr(3, 255));
    EXPECT_EQ(std::strlen(record.Name) % 2, 1u);  // "x" + whole pairs
}

TEST(ItemFill, FolderLengthSkipsSecondBytes)
{
    EXPECT_EQ(itemFolderLength("C:\\Tools\\app.exe"), 8);
    EXPECT_EQ(itemFolderLength("C:\\\x95\x5c"), 2);
    EXPECT_EQ(itemFolderLength("app.exe"), -1);
}

}  // namespace
