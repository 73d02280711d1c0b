/*
 * Checks how a style list is written to the global settings document and read back. All tests
 * share that one document, so the fixture clears it before and after each of them. loadDocument
 * replaces its content with parsed text and renderDocument turns it into text again, which lets a
 * test go through the file form or hand a written section to loadStyles. loadStyles appends to the
 * list it gets and returns how many records it added.
 */
#include "ui/style_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "settings/ini.h"

namespace {

class StyleSettings : public ::testing::Test {
protected:
    void SetUp() override { clearSettingsDocument(); }
    void TearDown() override { clearSettingsDocument(); }

    static void loadDocument(const std::string& text)
    {
        clearSettingsDocument();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(SettingsDocument.parse(text.data(), static_cast<int32_t>(text.size())));
    }

    static std::string renderDocument()
    {
        IniTextBuffer out;
        // ASSERT would need a function returning void, so this check is an EXPECT.
        EXPECT_TRUE(SettingsDocument.render(out));
        return std::string(out.data, out.length);
    }
};

}  // namespace

TEST_F(StyleSettings, SavedStylesLoadBackEqual)
{
    StyleList saved = {};
    setDefaultStyles(saved);
    // The second byte of the last character is 0x5C, the same as a backslash, and has to survive
    // quoting and parsing unchanged.
    addStyle(saved, makeStyleRecord("Tools \x95\x5c", 12, 3, false, 0));
    ASSERT_TRUE(saveStyles(saved));

    // Through the file form, as a save and the next start would do.
    const std::string text = renderDocument();
    EXPECT_NE(text.find("[StyleInfo]"), std::string::npos);
    // These comparisons fix the order in the file: the count first, then the fields of record 0
    // before the name of record 1.
    EXPECT_LT(text.find("StyleCount"), text.find("StyleName_0"));
    EXPECT_LT(text.find("StyleName_0"), text.find("StyleXCount_0"));
    EXPECT_LT(text.find("StyleDivision_0"), text.find("StyleName_1"));
    loadDocument(text);

    StyleList loaded = {};
    EXPECT_EQ(loadStyles(loaded), 3);
    ASSERT_EQ(loaded.Count, 3);
    for (int32_t n = 0; n < 3; ++n) {
        EXPECT_STREQ(loaded.Records[n].StyleName, saved.Records[n].StyleName);
        EXPECT_EQ(loaded.Records[n].StyleXCount, saved.Records[n].StyleXCount);
        EXPECT_EQ(loaded.Records[n].StyleYCount, saved.Records[n].StyleYCount);
        EXPECT_EQ(loaded.Records[n].StyleUseDesktopWidth, saved.Records[n].StyleUseDesktopWidth);
        EXPECT_EQ(loaded.Records[n].StyleDivision, saved.Records[n].StyleDivision);
    }
}

TEST_F(StyleSettings, AnEmptyListWritesNothing)
{
    StyleList empty = {};
    // Saving no styles counts as success and does not even create the section.
    EXPECT_TRUE(saveStyles(empty));
    EXPECT_EQ(SettingsDocument.findSection(StyleSectionName), nullptr);
}

TEST_F(StyleSettings, LoadingTakesAtMostFiveAndClearsMissingFields)
{
    // The count claims nine and seven names follow, yet only five records fit into a list.
    std::string text = "[StyleInfo]\r\nStyleCount = 9\r\n";
    for (int n = 0; n < 7; ++n) {
        text += "StyleName_" + std::to_string(n) + " = \"s" + std::to_string(n) + "\"\r\n";
    }
    text += "StyleYCount_0 = 300\r\n";          // low byte: 44
    text += "StyleXCount_1 = 1, 2\r\n";         // 8 bytes: not taken
    text += "StyleUseDesktopWidth_2 = 7\r\n";
    text += "StyleDivision_3 = -1\r\n";         // low byte: 255
    text += "\r\n";
    loadDocument(text);

    StyleList list = {};
    EXPECT_EQ(loadStyles(list), 5);
    ASSERT_EQ(list.Count, 5);
    EXPECT_STREQ(list.Records[4].StyleName, "s4");
    EXPECT_EQ(list.Records[0].StyleYCount, 44);
    // A field that is missing from the text and one whose value has the wrong size both end as 0.
    EXPECT_EQ(list.Records[0].StyleXCount, 0);
    EXPECT_EQ(list.Records[1].StyleXCount, 0);
    // The flag keeps the number from the file; it is not reduced to 0 or 1.
    EXPECT_EQ(list.Records[2].StyleUseDesktopWidth, 7);
    EXPECT_EQ(list.Records[3].StyleDivision, 255);
    EXPECT_EQ(list.Records[4].StyleDivision, 0);
}

TEST_F(StyleSettings, LoadingAppendsOnlyWhileTheListHasRoom)
{
    loadDocument("[StyleInfo]\r\nStyleCount = 3\r\nStyleName_0 = \"a\"\r\n\r\n");
    StyleList list = {};
    for (int n = 0; n < 4; ++n) {
        addStyle(list, makeStyleRecord("old", 1, 1, false, 1));
    }
    // Four places are taken, so only the first of the three announced styles is added, at index 4.
    EXPECT_EQ(loadStyles(list), 1);
    EXPECT_EQ(list.Count, 5);
    EXPECT_STREQ(list.Records[4].StyleName, "a");
}

TEST_F(StyleSettings, OverlongNamesAndBadCountsAreRefused)
{
    const std::string name31(31, 'n');
    const std::string name30(30, 'm');
    loadDocument("[StyleInfo]\r\nStyleCount = 2\r\nStyleName_0 = \"" + name31 +
                 "\"\r\nStyleName_1 = \"" + name30 + "\"\r\nStyleName_2 = \"x\"\r\n\r\n");
    StyleList list = {};
    EXPECT_EQ(loadStyles(list), 2);
    // The name of 31 bytes is dropped but its record still counts, so the next one stays at index
    // 1. A name of 30 bytes fits whole, and StyleName_2 lies beyond the count of 2.
    EXPECT_STREQ(list.Records[0].StyleName, "");
    EXPECT_EQ(std::string(list.Records[1].StyleName), name30);

    loadDocument("[StyleInfo]\r\nStyleCount = -4\r\nStyleName_0 = \"a\"\r\n\r\n");
    StyleList none = {};
    // A negative count adds nothing, and neither does a document without the section.
    EXPECT_EQ(loadStyles(none), 0);
    loadDocument("[Info]\r\nStyle = 1\r\n\r\n");
    EXPECT_EQ(loadStyles(none), 0);
    EXPECT_EQ(none.Count, 0);
}
