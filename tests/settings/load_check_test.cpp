// The judgement after loading: a document the program knows, and what its owners left in it.
#include "settings/load_check.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/ini.h"

namespace {

// Clears first so that one document can serve a whole table of cases, and passes a size that
// counts the terminating zero. A failed assertion only leaves this helper; the calling test goes
// on.
void parse(CIni& document, const std::string& text)
{
    document.clear();
    ASSERT_TRUE(document.parse(text.c_str(), static_cast<int32_t>(text.size() + 1)));
}

TEST(LoadCheck, KnownSectionsMakeASettingsDocument)
{
    // One known section is enough, even without keys. Tab_ and TabItems_ are followed by a name or
    // number of their own, while "Information" shows that merely starting with Info does not
    // count.
    const struct {
        const char* text;
        bool known;
    } cases[] = {
        {"", false},
        {"[Other]\r\nA = 1\r\n", false},
        {"[Info]\r\n", true},
        {"[HotKey]\r\n", true},
        {"[TimerInfo]\r\n", true},
        {"[Tab_Tools]\r\nTools_Total = 0\r\n", true},
        {"[TabItems_3]\r\n", true},
        {"[Information]\r\n", false},
    };
    CIni document;
    for (const auto& c : cases) {
        parse(document, c.text);
        EXPECT_EQ(hasKnownSection(document), c.known) << c.text;
    }
}

TEST(LoadCheck, CountsWhatNoOwnerTookIn)
{
    CIni document;
    parse(document,
          "[Info]\r\nSort = 1\r\nUnknown = 2\r\nTopMost = \"x\"\r\n\r\n"
          "[Tab_T]\r\nT_Total = 3\r\nT_FilePath_0 = \"a\"\r\nT_Arg_0 = \"long\"\r\n"
          "T_FilePath_1 = \"b\"\r\nT_Count_1 = 4\r\nT_FilePath_2 = \"c\"\r\n\r\n"
          "[Tab_Gone]\r\nGone_Total = 2\r\nGone_FilePath_0 = \"x\"\r\nGone_FilePath_1 = \"y\"\r\n\r\n");
    // Nothing looked up yet: every entry and every other key counts.
    UnloadedCounts none = countUnloaded(document, 0);
    // The five FilePath keys are the entries and the three keys of [Info] the values. Totals, and
    // keys such as T_Arg_0 whose entry is itself lost, add nothing.
    EXPECT_EQ(none.entries, 5);
    EXPECT_EQ(none.values, 3);

    CIniSection* info = document.findSection("Info");
    // The result is not needed: the lookup itself takes Sort out of the count.
    info->findKey("Sort");
    info->findKey("TopMost")->markRefusedByLoader();
    CIniSection* tab = document.findSection("Tab_T");
    for (const char* key : {"T_Total", "T_FilePath_0", "T_Arg_0", "T_FilePath_1", "T_Count_1"})
        tab->findKey(key);
    tab->findKey("T_Arg_0")->markRefusedByLoader();      // a value too long: one value
    tab->findKey("T_FilePath_1")->markRefusedByLoader();  // the whole entry 1, its count with it
    // Left: Unknown, TopMost, T_Arg_0; entries T_FilePath_1, T_FilePath_2 and both of Gone.
    UnloadedCounts counts = countUnloaded(document, 2);
    EXPECT_EQ(counts.entries, 4);
    // The 2 passed to countUnloaded comes out on top of the three values found in the document.
    EXPECT_EQ(counts.values, 3 + 2);
    EXPECT_TRUE(counts.any());
}

TEST(LoadCheck, TextThatMakesNoValueIsCountedEvenWhenLookedUp)
{
    CIni document;
    parse(document, "[Info]\r\nTopMost = abc\r\nSizeLock =\r\nMoveLock = \t\r\n\r\n");
    CIniSection* info = document.findSection("Info");
    for (const char* key : {"TopMost", "SizeLock", "MoveLock"})
        ASSERT_NE(info->findKey(key), nullptr);
    EXPECT_TRUE(info->findKey("TopMost")->heldTextWithoutValue());
    EXPECT_FALSE(info->findKey("SizeLock")->heldTextWithoutValue());
    UnloadedCounts counts = countUnloaded(document, 0);
    EXPECT_EQ(counts.entries, 0);
    EXPECT_EQ(counts.values, 1);  // "abc" is lost at the next save; an empty value is not
}

TEST(LoadCheck, AReadingReportTellsWhatTheKeysCannot)
{
    // The zero-byte case gives its length, 18 characters plus the zero, because a plain C string
    // would stop there. The UTF-16 case does stop there, so just three bytes are written and
    // zeroByte stays false. In the last case the overlong section name counts as one unread line
    // and the two keys below it add none.
    const struct {
        std::string text;
        bool zero;
        bool utf16;
        bool carriageOnly;
        int32_t unread;
    } cases[] = {
        {"[Info]\r\nSort = 1\r\n", false, false, false, 0},
        {std::string("[Info]\r\nSort = 1\r\n\0", 19), true, false, false, 0},
        {"\xFF\xFE[\0", false, true, false, 0},
        {"[Info]\rSort = 1\r", false, false, true, 1},
        {"[Info]\r\n; note\r\nSort = 1\r\nlast", false, false, false, 2},
        {"[Info] trailing\r\nSort = 1\r\n", false, false, false, 1},
        {"[" + std::string(40, 'n') + "]\r\nA = 1\r\nB = 2\r\n", false, false, false, 1},
    };
    const char* path = "load_check_report.ini";
    for (const auto& c : cases) {
        // Binary mode keeps the line ends as given; text mode on Windows would write each \n as
        // \r\n.
        FILE* file = std::fopen(path, "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(c.text.data(), 1, c.text.size(), file);
        std::fclose(file);
        CIni document;
        IniReadReport report;
        // Loading succeeds even for the odd texts; what was wrong with them shows only in the
        // report.
        EXPECT_TRUE(document.loadReporting(path, report));
        EXPECT_TRUE(report.read);
        EXPECT_EQ(report.zeroByte, c.zero) << c.text;
        EXPECT_EQ(report.utf16Mark, c.utf16) << c.text;
        EXPECT_EQ(report.onlyCarriageReturns, c.carriageOnly) << c.text;
        EXPECT_EQ(report.unreadLines, c.unread) << c.text;
    }
    std::remove(path);
    CIni document;
    IniReadReport report;
    EXPECT_FALSE(document.loadReporting("no_such_folder/x.ini", report));
    EXPECT_FALSE(report.read);
}

}  // namespace
