/*
 * Checks the rules of the style list without any window: the default styles, the columns and rows
 * they give, the limit of five and the way page fields are checked and stored. Each test works on
 * its own list or records, so none depends on another. Lists are changed by index from 0, while
 * styleByNumber counts from 1.
 */
#include "ui/style_records.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A valid record for tests in which only the name matters.
StyleRecord named(const char* name)
{
    return makeStyleRecord(name, 10, 1, false, 1);
}

}  // namespace

TEST(StyleRecords, BuiltInStylesAreTheTwoDesktopBars)
{
    StyleList list = {};
    setDefaultStyles(list);
    ASSERT_EQ(list.Count, 2);
    EXPECT_STREQ(list.Records[0].StyleName, "\x89\xa1\x92\xb7");
    EXPECT_STREQ(list.Records[1].StyleName, "\x83\x6e\x81\x5b\x83\x74\x89\xa1\x92\xb7");
    for (const StyleRecord& r : {list.Records[0], list.Records[1]}) {
        EXPECT_EQ(r.StyleXCount, 0);
        EXPECT_EQ(r.StyleYCount, 1);
        EXPECT_EQ(r.StyleUseDesktopWidth, 1);
    }
    EXPECT_EQ(list.Records[0].StyleDivision, 1);
    EXPECT_EQ(list.Records[1].StyleDivision, 2);
}

TEST(StyleRecords, DesktopWidthGivesTheColumnsOfTheBuiltInStyles)
{
    StyleList list = {};
    setDefaultStyles(list);
    // Columns are screen width / cell width / division, rounded down at each step: 1920 / 40 = 48,
    // and halved 24.
    EXPECT_EQ(styleColumns(list.Records[0], 1920, 40), 48);
    EXPECT_EQ(styleColumns(list.Records[1], 1920, 40), 24);
    EXPECT_EQ(styleRows(list.Records[0]), 1);
    EXPECT_EQ(styleColumns(list.Records[1], 1919, 40), 23);  // 47 / 2
}

TEST(StyleRecords, ColumnsAndRowsNeverComeOutZero)
{
    struct Case {
        StyleRecord style;
        int32_t right;
        int32_t cell;
        int32_t columns;
        int32_t rows;
    } cases[] = {
        {makeStyleRecord("a", 0, 0, false, 0), 1920, 40, 1, 1},  // no columns, no rows
        {makeStyleRecord("b", 7, 3, false, 0), 1920, 40, 7, 3},
        {makeStyleRecord("c", 0, 1, true, 5), 100, 40, 1, 1},    // 100 / 40 / 5 = 0
        {makeStyleRecord("d", 9, 1, true, 1), 1920, 0, 1, 1},    // zero cell width
        {makeStyleRecord("e", 9, 2, true, 0), 600, 59, 10, 2},   // divisor 0 does not divide
    };
    for (const Case& c : cases) {
        // Without the desktop flag the stored count is used (7 stays 7). With it the stored count
        // is ignored: 600 / 59 gives 10 although 9 is stored. A result of 0 is raised to 1.
        EXPECT_EQ(styleColumns(c.style, c.right, c.cell), c.columns) << c.style.StyleName;
        EXPECT_EQ(styleRows(c.style), c.rows) << c.style.StyleName;
    }
}

TEST(StyleRecords, ListHoldsFiveAndDeletingMovesLaterOnesUp)
{
    StyleList list = {};
    const char* names[] = {"one", "two", "three", "four", "five"};
    for (const char* name : names) {
        EXPECT_TRUE(addStyle(list, named(name)));
    }
    EXPECT_FALSE(addStyle(list, named("six")));
    EXPECT_EQ(list.Count, 5);

    // Removing "two" moves the three later styles up one place and empties the slot at index 4.
    EXPECT_TRUE(deleteStyle(list, 1));
    EXPECT_EQ(list.Count, 4);
    EXPECT_STREQ(list.Records[1].StyleName, "three");
    EXPECT_STREQ(list.Records[3].StyleName, "five");
    EXPECT_STREQ(list.Records[4].StyleName, "");
    // Index 4 still lies inside the array but no longer below Count, so it is refused.
    EXPECT_FALSE(deleteStyle(list, 4));
    EXPECT_FALSE(deleteStyle(list, -1));

    EXPECT_TRUE(replaceStyle(list, 0, named("first")));
    EXPECT_FALSE(replaceStyle(list, 4, named("x")));
    EXPECT_STREQ(styleByNumber(list, 1)->StyleName, "first");
    // Number 0 is no list style, and 5 is past the four that are left.
    EXPECT_EQ(styleByNumber(list, 0), nullptr);
    EXPECT_EQ(styleByNumber(list, 5), nullptr);
}

TEST(StyleRecords, PageFieldsAreCheckedAndStoredInTheirWidths)
{
    // The answer is the number of the message to show, or 0 when the fields are accepted. Zero
    // columns are refused only without the desktop width.
    EXPECT_EQ(checkStyleFields("", 3, 1, false), StyleNameMissingMessage);
    EXPECT_EQ(checkStyleFields("bar", 3, 0, false), StyleCountMissingMessage);
    EXPECT_EQ(checkStyleFields("bar", 0, 1, false), StyleCountMissingMessage);
    EXPECT_EQ(checkStyleFields("bar", 0, 1, true), 0);
    EXPECT_EQ(checkStyleFields("bar", 3, 1, false), 0);

    // One byte is kept of each count: 0x103 becomes 3 and 0x202 becomes 2.
    const StyleRecord r = makeStyleRecord("bar", 0x103, 0x202, true, 5);
    EXPECT_EQ(r.StyleXCount, 3);
    EXPECT_EQ(r.StyleYCount, 2);
    EXPECT_EQ(r.StyleUseDesktopWidth, 1);
    EXPECT_EQ(r.StyleDivision, 5);

    // 29 ASCII bytes and a two-byte character: the pair would end past 30 bytes.
    const StyleRecord cut = makeStyleRecord("abcdefghijklmnopqrstuvwxyzABC\x95\x5c", 1, 1, false, 1);
    // A cut at 30 would keep 0x95 without its second byte, so the whole character is dropped.
    EXPECT_EQ(std::strlen(cut.StyleName), 29u);
    const StyleRecord full = makeStyleRecord("abcdefghijklmnopqrstuvwxyzABCD_more", 1, 1, false, 1);
    // The 26 small letters and "ABCD" fill the 30 bytes exactly; the rest is cut off.
    EXPECT_EQ(std::strlen(full.StyleName), 30u);
}
