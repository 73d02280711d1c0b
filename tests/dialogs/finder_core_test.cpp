#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogs/drive_letters.h"
#include "dialogs/process_choice.h"
#include "dialogs/quoted_parameter.h"
#include "dialogs/search_hits.h"
#include "model/item_store.h"
#include "support/tab_paths.h"

namespace {
ItemFields entryOf(const char* path, const char* name, const char* comment = "", const char* workPath = "")
{
    ItemFields fields{};
    std::strcpy(fields.FilePath, path);
    std::strcpy(fields.Name, name);
    std::strcpy(fields.Comment, comment);
    std::strcpy(fields.WorkPath, workPath);
    return fields;
}

class FinderStore : public ::testing::Test {
protected:
    void SetUp() override { clearItemStore(); }
    void TearDown() override { clearItemStore(); }
    void add(int32_t tab, const ItemFields& fields) { ASSERT_GE(addItem(fields, tab, 0, nullptr), 0); }
};

void collect(const SearchHit& hit, const ItemRecord& entry, void* context)
{
    auto* found = static_cast<std::vector<std::string>*>(context);
    found->push_back(std::to_string(hit.Tab) + ":" + std::to_string(hit.Position) + ":" + entry.Name);
}

using SearchTest = FinderStore;

TEST_F(SearchTest, EitherWordInNameOrCommentIsAHitWhateverTheCase)
{
    add(0, entryOf("C:\\a\\Editor.exe", "Editor.exe"));
    add(0, entryOf("C:\\a\\calc.exe", "calc.exe", "Pocket CALCULATOR"));
    add(0, entryOf("C:\\a\\mail.exe", "mail.exe", "letters"));
    add(2, entryOf("C:\\a\\notes.txt", "notes.txt", "for the EDITOR"));
    std::vector<std::string> found;
    EXPECT_EQ(searchEntries(3, "editor;calculator", collect, &found), 3u);
    EXPECT_EQ(found, (std::vector<std::string>{"0:0:Editor.exe", "0:1:calc.exe", "2:0:notes.txt"}));
}

TEST_F(SearchTest, AnEmptyCommentIsNotSearchedAndTabsPastTheCountAreNot)
{
    add(0, entryOf("C:\\x.exe", "x.exe"));
    add(1, entryOf("C:\\word.exe", "word.exe"));
    struct Case {
        int32_t tabs;
        const char* query;
        uint32_t hits;
    } cases[] = {{2, "word", 1}, {1, "word", 0}, {2, ";;", 0}, {2, "zzz;x.e", 1}, {31, "exe", 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(searchEntries(c.tabs, c.query, nullptr, nullptr), c.hits) << c.tabs << " " << c.query;
    }
}

TEST(DriveLetterTest, OnlyTheUpperCaseDriveOfTheFromLetterIsReplaced)
{
    struct Case {
        const char* path;
        const char* expected;
        bool changed;
    } cases[] = {
        {"E:\\a", "F:\\a", true},   {"e:\\a", "e:\\a", false}, {"C:\\a", "C:\\a", false},
        {"Edit\\x", "Edit\\x", false}, {"E:", "F:", true},     {"E", "E", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        char path[ItemPathCapacity];
        std::strcpy(path, c.path);
        EXPECT_EQ(replaceDriveLetter(path, 'E', 'F'), c.changed) << c.path;
        EXPECT_STREQ(path, c.expected);
    }
}

using DriveStoreTest = FinderStore;

TEST_F(DriveStoreTest, EveryTabIsVisitedAndOnlyChangedEntriesAreCounted)
{
    add(0, entryOf("E:\\a", "a"));
    add(0, entryOf("e:\\a", "a2"));
    add(0, entryOf("C:\\a", "a3", "", "E:\\work"));
    add(3, entryOf("C:\\b", "b", "", "Edit\\x"));
    add(3, entryOf("E:\\tools\\c.exe", "c.exe", "", "E:\\tools"));
    EXPECT_EQ(replaceDriveLetters(4, 'E', 'F'), 3);
    EXPECT_EQ(tabPaths(0), (std::vector<std::string>{"F:\\a", "e:\\a", "C:\\a"}));
    EXPECT_STREQ(itemAt(0, 2)->WorkPath, "F:\\work");
    EXPECT_STREQ(itemAt(3, 0)->WorkPath, "Edit\\x");
    EXPECT_STREQ(itemAt(3, 1)->FilePath, "F:\\tools\\c.exe");
    EXPECT_STREQ(itemAt(3, 1)->WorkPath, "F:\\tools");
    EXPECT_EQ(replaceDriveLetters(4, 'E', 'F'), 0);
}

TEST(QuotedParameterTest, EachPathGoesAfterABlankInQuotesWithItsTrailingBackslashesDoubled)
{
    struct Case {
        const char* before;
        const char* path;
        const char* after;
    } cases[] = {
        {"", "C:\\a b.txt", " \"C:\\a b.txt\""},
        {"-x", "C:\\a.txt", "-x \"C:\\a.txt\""},
        {"", "D:\\", " \"D:\\\\\""},
        {"", "C:\\dir\\\\", " \"C:\\dir\\\\\\\\\""},
        // 0x95 0x5C is one two-byte character: its second byte is no backslash.
        {"", "C:\\\x95\x5C", " \"C:\\\x95\x5C\""},
    };
    for (const Case& c : cases) {
        char text[ParameterTextLimit + 1];
        std::strcpy(text, c.before);
        ASSERT_TRUE(appendQuotedParameter(text, c.path)) << c.path;
        EXPECT_STREQ(text, c.after);
    }
    char twice[ParameterTextLimit + 1] = "";
    ASSERT_TRUE(appendQuotedParameter(twice, "C:\\one.txt"));
    ASSERT_TRUE(appendQuotedParameter(twice, "C:\\two.txt"));
    EXPECT_STREQ(twice, " \"C:\\one.txt\" \"C:\\two.txt\"");
}

TEST(QuotedParameterTest, TheLimitCountsTheBlankTheQuotesAndTheDoubledBackslashes)
{
    // 500 bytes before; a path of 9 bytes adds 12 and just fits, one more byte does not.
    std::string before(500, 'p');
    char text[ParameterTextLimit + 1];
    std::strcpy(text, before.c_str());
    EXPECT_TRUE(appendQuotedParameter(text, "C:\\ab.txt"));
    EXPECT_EQ(std::strlen(text), 512u);

    std::strcpy(text, before.c_str());
    EXPECT_FALSE(appendQuotedParameter(text, "C:\\abc.txt"));
    EXPECT_EQ(std::string(text), before);

    // "C:\dir\" is 7 bytes but 11 with its doubled backslash: fits at 501, not at 502.
    std::string near(501, 'p');
    std::strcpy(text, near.c_str());
    EXPECT_TRUE(appendQuotedParameter(text, "C:\\dir\\"));
    std::string over(502, 'p');
    std::strcpy(text, over.c_str());
    EXPECT_FALSE(appendQuotedParameter(text, "C:\\dir\\"));
    EXPECT_EQ(std::string(text), over);
}
}

namespace {
TEST(DroppedParameterTest, ABlankSeparatesOnlyFromTextAndOnlyPathsWithBlanksAreQuoted)
{
    struct Case {
        const char* before;
        const char* path;
        const char* after;
    } cases[] = {
        {"", "C:\\a.txt", "C:\\a.txt"},
        {"-x", "C:\\a.txt", "-x C:\\a.txt"},
        {"", "C:\\my docs\\", "\"C:\\my docs\\\\\""},
        {"-x", "C:\\a b.txt", "-x \"C:\\a b.txt\""},
    };
    for (const Case& c : cases) {
        char text[ParameterTextLimit + 1];
        std::strcpy(text, c.before);
        ASSERT_TRUE(appendDroppedParameter(text, c.path)) << c.path;
        EXPECT_STREQ(text, c.after);
    }
    std::string full(505, 'p');
    char text[ParameterTextLimit + 1];
    std::strcpy(text, full.c_str());
    EXPECT_FALSE(appendDroppedParameter(text, "C:\\a.tx"));  // a blank and 7 bytes make 513
    EXPECT_TRUE(appendDroppedParameter(text, "C:\\a.t"));   // 512 fit
    EXPECT_EQ(std::strlen(text), 512u);
    std::strcpy(text, full.c_str());
    EXPECT_FALSE(appendDroppedParameter(text, "C:\\a b"));  // 6 bytes, but 9 quoted
    EXPECT_EQ(std::string(text), full);
}
}

namespace {
TEST(ProcessChoiceTest, OnlyAPathWithAFolderCanBeRegistered)
{
    struct Case {
        const char* path;
        bool registrable;
    } cases[] = {
        {";Unknown;", false}, {"notepad.exe", false}, {"", false}, {nullptr, false},
        {"C:\\windows\\notepad.exe", true},
        // 0x95 0x5C is one two-byte character, not a folder separator.
        {"\x95\x5C.exe", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRegistrableProcessPath(c.path), c.registrable) << (c.path != nullptr ? c.path : "null");
    }
}
}
