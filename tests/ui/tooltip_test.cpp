/*
 * Checks the two tooltip texts: a cell without an entry names its tab, while an entry gets
 * labelled lines built from string resources, with a piece that no longer fits the buffer left
 * out.
 */
#include "window_fixture.h"

#include <cstring>
#include <string>

#include "ui/tooltip.h"

namespace {
using TooltipTest = WindowTest;

TEST_F(TooltipTest, EmptyCellNamesTheTab)
{
    char text[TipTextCapacity];
    buildEmptyCellTip("Tools", text);
    EXPECT_STREQ(text, "Tab->Tools");
}

TEST_F(TooltipTest, EntryTipHasFiveLabelledLinesTheCountAndTheComment)
{
    ItemRecord entry = {};
    strcpy(entry.FilePath, "C:\\tools\\a.exe");
    strcpy(entry.Name, "a.exe");
    strcpy(entry.Arg, "-x");
    strcpy(entry.WorkPath, "C:\\tools");
    strcpy(entry.Relative, "..\\tools\\a.exe");
    strcpy(entry.Comment, "note");
    // Above 2,147,483,647, the largest signed 32-bit number, so formatting the count as signed
    // would show it negative.
    entry.Count = 4000000000u;
    char text[TipTextCapacity];
    buildEntryTip(entry, text);
    std::string expected = stringText(774) + "C:\\tools\\a.exe\r\n" + stringText(775) + "a.exe\r\n" +
                           stringText(776) + "-x\r\n" + stringText(777) + "C:\\tools\r\n" + stringText(778) +
                           "..\\tools\\a.exe\r\n" + stringText(779) + "4000000000" + "\r\n\r\n" +
                           stringText(780) + "note";
    EXPECT_EQ(std::string(text), expected);
    EXPECT_FALSE(stringText(774).empty());
}

TEST_F(TooltipTest, PiecesThatNoLongerFitAreLeftOutWhileLaterShortOnesStay)
{
    ItemRecord entry = {};
    memset(entry.FilePath, 'f', 512);
    memset(entry.Arg, 'a', 512);
    // Path and argument already take 1,024 bytes, and another 512 would make 1,536. The argument
    // must therefore be there in full and the working folder's run of 512 must not.
    memset(entry.WorkPath, 'w', 512);  // would pass the 1,280 bytes
    strcpy(entry.Name, "n.exe");
    char text[TipTextCapacity];
    buildEntryTip(entry, text);
    std::string tip = text;
    EXPECT_LT(tip.size(), TipTextCapacity);
    EXPECT_NE(tip.find(std::string(512, 'a')), std::string::npos);
    EXPECT_EQ(tip.find(std::string(512, 'w')), std::string::npos);
    EXPECT_NE(tip.find("n.exe"), std::string::npos);
}
}
