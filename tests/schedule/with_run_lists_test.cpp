// The lists of the launches at start and at exit, their settings section and the run of a
// list tick by tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule/with_run_lists.h"
#include "schedule/with_run_progress.h"
#include "schedule/with_run_settings.h"
#include "settings/ini_test_support.h"
#include "support/restore_globals.h"

namespace {
class WithRunListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setWithRunDefaults();
        clearSettingsDocument();
    }
    void TearDown() override
    {
        setWithRunDefaults();
        clearSettingsDocument();
    }
    void load(const std::string& section)
    {
        ASSERT_TRUE(parseText(SettingsDocument, "[ZelkWithRun]\r\n" + section + "\r\n"));
        loadWithRun();
    }
    static std::vector<std::string> shown(const WithRunList& list)
    {
        std::vector<std::string> paths;
        for (int32_t i = 0; i < list.Count; ++i) {
            paths.push_back(withRunShownPath(list.Entries[i]));
        }
        return paths;
    }
    static void fill(WithRunList& list, int count)
    {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(appendWithRunEntry(list, (i + 1) * 1000, ("C:\\p" + std::to_string(i) + ".exe").c_str(), ""));
        }
    }
};

TEST_F(WithRunListsTest, DefaultsAskAndKeepToRemovableDrivesWithEmptyLists)
{
    WithRunSettings = WithRunFlags{0, 0, 0, 0, 1, 1};
    WithRunEndList.Count = 3;
    setWithRunDefaults();
    EXPECT_EQ(WithRunSettings.WithRunStartQuestion, 1);
    EXPECT_EQ(WithRunSettings.WithRunStartRemovable, 1);
    EXPECT_EQ(WithRunSettings.WithRunEndQuestion, 1);
    EXPECT_EQ(WithRunSettings.WithRunEndRemovable, 1);
    EXPECT_EQ(WithRunSettings.WithRunEndSave, 0);
    EXPECT_EQ(WithRunSettings.WithRunEndCloseDialog, 0);
    EXPECT_EQ(WithRunEndList.Count, 0);
}

TEST_F(WithRunListsTest, AppendStopsAtTenAndRefusesOverlongTexts)
{
    fill(WithRunEndList, WithRunCapacity);
    EXPECT_FALSE(appendWithRunEntry(WithRunEndList, 0, "C:\\eleventh.exe", ""));
    EXPECT_EQ(WithRunEndList.Count, WithRunCapacity);

    const std::string longPath(PathCapacity, 'a');
    EXPECT_FALSE(appendWithRunEntry(WithRunStartList, 0, longPath.c_str(), ""));
    EXPECT_TRUE(appendWithRunEntry(WithRunStartList, 0, longPath.substr(0, PathCapacity - 1).c_str(), ""));
    EXPECT_EQ(WithRunStartList.Count, 1);
}

// Only an index of an entry removes; "削除" without a chosen line passes -1.
TEST_F(WithRunListsTest, RemoveRefusesIndexesOutsideTheList)
{
    struct Case {
        int32_t index;
        bool removed;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {-1, false, {"C:\\p0.exe", "C:\\p1.exe", "C:\\p2.exe"}},
        {3, false, {"C:\\p0.exe", "C:\\p1.exe", "C:\\p2.exe"}},
        {10, false, {"C:\\p0.exe", "C:\\p1.exe", "C:\\p2.exe"}},
        {11, false, {"C:\\p0.exe", "C:\\p1.exe", "C:\\p2.exe"}},
        {0, true, {"C:\\p1.exe", "C:\\p2.exe"}},
        {1, true, {"C:\\p0.exe", "C:\\p2.exe"}},
        {2, true, {"C:\\p0.exe", "C:\\p1.exe"}},
    };
    for (const Case& c : cases) {
        setWithRunDefaults();
        fill(WithRunStartList, 3);
        EXPECT_EQ(removeWithRunStartEntry(c.index), c.removed) << c.index;
        EXPECT_EQ(shown(WithRunStartList), c.left) << c.index;
        EXPECT_EQ(WithRunStartList.Entries[2].WithRunPath[0] == '\0', c.removed) << "freed slot, index " << c.index;
    }
}

TEST_F(WithRunListsTest, RemovingFromTheEndListMakesTheFirstEntryRunAtOnce)
{
    fill(WithRunEndList, 3);
    EXPECT_FALSE(removeWithRunEndEntry(-1));
    EXPECT_EQ(WithRunEndList.Entries[0].WithRunSec, 1000);
    ASSERT_TRUE(removeWithRunEndEntry(0));
    EXPECT_EQ(shown(WithRunEndList), (std::vector<std::string>{"C:\\p1.exe", "C:\\p2.exe"}));
    EXPECT_EQ(WithRunEndList.Entries[0].WithRunSec, 0);
    EXPECT_EQ(WithRunEndList.Entries[1].WithRunSec, 3000);
    // The start list keeps its delays.
    fill(WithRunStartList, 2);
    ASSERT_TRUE(removeWithRunStartEntry(0));
    EXPECT_EQ(WithRunStartList.Entries[0].WithRunSec, 2000);
}

TEST_F(WithRunListsTest, SecondsFieldIsClampedToTheUpDownRange)
{
    struct Case {
        const char* text;
        int32_t seconds;
    };
    const Case cases[] = {
        {"", 0}, {"0", 0}, {"30", 30}, {"999", 999}, {"1000", 999}, {"4294967296", 999},
        {"99999999999999999999999999999", 999}, {"12x4", 12}, {"x", 0}, {"0000000000000000000000000000007", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withRunSecondsFromText(c.text), c.seconds) << c.text;
    }
}

TEST_F(WithRunListsTest, LoadTakesStartEntriesIntoBothCopiesAndTheFlags)
{
    load("WithRunStartQuestion = 0\r\nWithRunStartRemovable = 0\r\nWithRunStartCount = 2\r\n"
         "WithRunStartSec_0 = 0\r\nWithRunStartPath_0 = \"C:\\\\a.exe\"\r\nWithRunStartRelative_0 = \r\n"
         "WithRunStartSec_1 = 5000\r\nWithRunStartPath_1 =\r\nWithRunStartRelative_1 = \".\\\\b.exe\"\r\n"
         "WithRunEndQuestion = 0\r\nWithRunEndRemovable = 0\r\nWithRunEndSave = 1\r\nWithRunEndCloseDialog = 1\r\n"
         "WithRunEndCount = 1\r\nWithRunEndSec_0 = 0\r\nWithRunEndPath_0 = \"C:\\\\end.exe\"\r\nWithRunEndRelative_0 =");
    EXPECT_EQ(shown(WithRunStartList), (std::vector<std::string>{"C:\\a.exe", ".\\b.exe"}));
    EXPECT_EQ(shown(WithRunStartRunList), shown(WithRunStartList));
    EXPECT_EQ(WithRunStartRunList.Entries[1].WithRunSec, 5000);
    EXPECT_STREQ(WithRunStartRunList.Entries[1].WithRunPath, "");
    EXPECT_EQ(shown(WithRunEndList), (std::vector<std::string>{"C:\\end.exe"}));
    EXPECT_EQ(WithRunSettings.WithRunStartQuestion, 0);
    EXPECT_EQ(WithRunSettings.WithRunStartRemovable, 0);
    EXPECT_EQ(WithRunSettings.WithRunEndQuestion, 0);
    EXPECT_EQ(WithRunSettings.WithRunEndRemovable, 0);
    EXPECT_EQ(WithRunSettings.WithRunEndSave, 1);
    EXPECT_EQ(WithRunSettings.WithRunEndCloseDialog, 1);
    // The run copy is what the run at start uses: editing the list leaves it alone.
    ASSERT_TRUE(removeWithRunStartEntry(0));
    EXPECT_EQ(WithRunStartRunList.Count, 2);
}

// Damaged sections load without overrun: counts clamped, reading stops at the first entry
// that does not qualify, a negative delay is taken as 0.
TEST_F(WithRunListsTest, DamagedSectionsLoadWithinTheLists)
{
    const std::string overlong(600, 'x');
    struct Case {
        const char* name;
        std::string section;
        int32_t count;
        std::vector<int32_t> delays;  // of the entries read
    };
    const Case cases[] = {
        {"count above 10", "WithRunStartCount = 12\r\n", 10, {}},
        {"negative count", "WithRunStartCount = -3\r\nWithRunStartSec_0 = 1\r\nWithRunStartPath_0 = \"a\"\r\n", 0, {}},
        {"count as text", "WithRunStartCount = \"2\"\r\nWithRunStartSec_0 = 1\r\nWithRunStartPath_0 = \"a\"\r\n", 0, {}},
        {"no count", "WithRunStartSec_0 = 1\r\nWithRunStartPath_0 = \"a\"\r\n", 0, {}},
        {"delay missing", "WithRunStartCount = 2\r\nWithRunStartPath_0 = \"a\"\r\n", 2, {}},
        {"delay as text", "WithRunStartCount = 1\r\nWithRunStartSec_0 = \"5\"\r\nWithRunStartPath_0 = \"a\"\r\n", 1, {}},
        {"negative delay", "WithRunStartCount = 1\r\nWithRunStartSec_0 = -5000\r\nWithRunStartPath_0 = \"a\"\r\n", 1, {0}},
        {"no path at all", "WithRunStartCount = 2\r\nWithRunStartSec_0 = 1\r\nWithRunStartPath_0 =\r\n"
                           "WithRunStartSec_1 = 2\r\nWithRunStartPath_1 = \"b\"\r\n", 2, {}},
        {"path as number", "WithRunStartCount = 1\r\nWithRunStartSec_0 = 1\r\nWithRunStartPath_0 = 7\r\n", 1, {}},
        {"second entry stops", "WithRunStartCount = 3\r\nWithRunStartSec_0 = 1\r\nWithRunStartPath_0 = \"a\"\r\n"
                               "WithRunStartSec_1 = 2\r\nWithRunStartSec_2 = 3\r\nWithRunStartPath_2 = \"c\"\r\n", 3, {1}},
        {"path over 512 bytes", "WithRunStartCount = 1\r\nWithRunStartSec_0 = 1\r\nWithRunStartPath_0 = \"" + overlong +
                                "\"\r\n", 1, {}},
        {"over-long path beside a relative one", "WithRunStartCount = 1\r\nWithRunStartSec_0 = 1\r\nWithRunStartPath_0 = \"" +
                                overlong + "\"\r\nWithRunStartRelative_0 = \"r\"\r\n", 1, {1}},
    };
    for (const Case& c : cases) {
        setWithRunDefaults();
        clearSettingsDocument();
        load(c.section);
        EXPECT_EQ(WithRunStartList.Count, c.count) << c.name;
        std::vector<int32_t> delays;
        for (int32_t i = 0; i < WithRunStartList.Count && withRunEntryHasTarget(WithRunStartList.Entries[i]); ++i) {
            delays.push_back(WithRunStartList.Entries[i].WithRunSec);
        }
        EXPECT_EQ(delays, c.delays) << c.name;
        for (int32_t i = static_cast<int32_t>(delays.size()); i < WithRunCapacity; ++i) {
            EXPECT_FALSE(withRunEntryHasTarget(WithRunStartList.Entries[i])) << c.name << " slot " << i;
        }
        EXPECT_EQ(WithRunStartList.Entries[0].WithRunPath[PathCapacity - 1], '\0') << c.name;
    }
}

TEST_F(WithRunListsTest, SaveWritesTheKeysInOrderAndTheEndListOnlyWhenAsked)
{
    ASSERT_TRUE(appendWithRunEntry(WithRunStartList, 5000, "C:\\a.exe", ""));
    ASSERT_TRUE(appendWithRunEntry(WithRunEndList, 0, "", ".\\e.exe"));
    saveWithRun();
    EXPECT_EQ(renderDocument(SettingsDocument),
              "[ZelkWithRun]\r\nWithRunStartQuestion = 1\r\nWithRunStartRemovable = 1\r\nWithRunStartCount = 1\r\n"
              "WithRunStartSec_0 = 5000\r\nWithRunStartPath_0 = \"C:\\\\a.exe\"\r\nWithRunStartRelative_0 = \r\n"
              "WithRunEndQuestion = 1\r\nWithRunEndRemovable = 1\r\nWithRunEndSave = 0\r\nWithRunEndCloseDialog = 0\r\n\r\n");

    clearSettingsDocument();
    WithRunSettings.WithRunEndSave = 1;
    saveWithRun();
    const std::string saved = renderDocument(SettingsDocument);
    EXPECT_NE(saved.find("WithRunEndCloseDialog = 0\r\nWithRunEndCount = 1\r\nWithRunEndSec_0 = 0\r\n"
                         "WithRunEndPath_0 = \r\nWithRunEndRelative_0 = \".\\\\e.exe\"\r\n"),
              std::string::npos)
        << saved;

    // Read back, the same lists come out.
    setWithRunDefaults();
    loadWithRun();
    EXPECT_EQ(shown(WithRunStartList), (std::vector<std::string>{"C:\\a.exe"}));
    EXPECT_EQ(shown(WithRunEndList), (std::vector<std::string>{".\\e.exe"}));
    EXPECT_EQ(WithRunSettings.WithRunEndSave, 1);
}

TEST_F(WithRunListsTest, EmptyListsWriteNoCounts)
{
    WithRunSettings.WithRunEndSave = 1;
    saveWithRun();
    const std::string saved = renderDocument(SettingsDocument);
    EXPECT_EQ(saved.find("Count"), std::string::npos) << saved;
}

// The run of a list: entries of 0 s and 5 s, a tick every 500 ms.
TEST_F(WithRunListsTest, RunStartsTheFirstEntryOnTheFirstTickAndCountsEachDelayFromTheLastStart)
{
    WithRunList list{};
    ASSERT_TRUE(appendWithRunEntry(list, 0, "C:\\first.exe", ""));
    ASSERT_TRUE(appendWithRunEntry(list, 5000, "", ".\\second.exe"));
    WithRunProgress progress;
    struct Tick {
        uint32_t at;
        WithRunStepKind kind;
        uint32_t remaining;
        bool finished;
    };
    const Tick ticks[] = {
        {10000, WithRunStepKind::Launch, 0, false},
        {10500, WithRunStepKind::Waiting, 5, false},
        {11400, WithRunStepKind::Waiting, 4, false},
        {14999, WithRunStepKind::Waiting, 1, false},
        {15000, WithRunStepKind::Launch, 0, true},
        {15500, WithRunStepKind::Finished, 0, true},
    };
    for (const Tick& tick : ticks) {
        WithRunStep step = advanceWithRun(progress, list, tick.at);
        EXPECT_EQ(step.Kind, tick.kind) << tick.at;
        EXPECT_EQ(step.Finished, tick.finished) << tick.at;
        if (tick.kind == WithRunStepKind::Waiting) {
            EXPECT_EQ(step.RemainingSeconds, tick.remaining) << tick.at;
            EXPECT_STREQ(withRunShownPath(*step.Entry), ".\\second.exe");
        }
    }
}

TEST_F(WithRunListsTest, RunSkipsEntriesWithoutPathAndSurvivesTheCounterWrap)
{
    WithRunList list{};
    list.Count = 3;  // as a damaged file may leave it: the middle slot empty
    list.Entries[0].WithRunSec = 2000;
    copyText(list.Entries[0].WithRunPath, PathCapacity, "C:\\a.exe");
    list.Entries[2].WithRunSec = 0;
    copyText(list.Entries[2].WithRunPath, PathCapacity, "C:\\c.exe");
    WithRunProgress progress;
    const uint32_t start = 0xFFFFFC00u;  // 1 s before the millisecond counter wraps
    EXPECT_EQ(advanceWithRun(progress, list, start).Kind, WithRunStepKind::Waiting);
    EXPECT_EQ(advanceWithRun(progress, list, start + 1500).Kind, WithRunStepKind::Waiting);
    EXPECT_EQ(advanceWithRun(progress, list, start + 2000).Kind, WithRunStepKind::Launch);
    EXPECT_EQ(advanceWithRun(progress, list, start + 2500).Kind, WithRunStepKind::Skip);
    WithRunStep last = advanceWithRun(progress, list, start + 3000);
    EXPECT_EQ(last.Kind, WithRunStepKind::Launch);
    EXPECT_TRUE(last.Finished);
    EXPECT_STREQ(last.Entry->WithRunPath, "C:\\c.exe");

    WithRunProgress empty;
    EXPECT_TRUE(advanceWithRun(empty, WithRunList{}, 1).Finished);
}
}
