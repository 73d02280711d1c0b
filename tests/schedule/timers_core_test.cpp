// The reservation list and its waiter flags, due-time arithmetic, and the startup timer's
// lists, "TimerInfo" and ticks.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "schedule/startup_timer_list.h"
#include "schedule/timer_clock.h"
#include "schedule/timer_launch_list.h"
#include "settings/ini.h"
#include "settings/ini_test_support.h"
#include "support/restore_globals.h"

namespace {

TimerLaunch reservation(const char* path)
{
    TimerLaunch entry = {};
    std::strcpy(entry.FilePath, path);
    return entry;
}

void emptyList(TimerLaunchList& list)
{
    TimerLaunch all[TimerLaunchCapacity];
    takeAllTimerLaunches(list, all);
    clearWaiterFlags(list);
}

TEST(TimerLaunchList, HoldsTenInOrderAndRefusesTheEleventh)
{
    TimerLaunchList list;
    for (int i = 0; i < TimerLaunchCapacity; ++i) {
        ASSERT_TRUE(addTimerLaunch(list, reservation(std::to_string(i).c_str())));
    }
    EXPECT_FALSE(addTimerLaunch(list, reservation("eleventh")));
    EXPECT_EQ(timerLaunchCount(list), TimerLaunchCapacity);
    TimerLaunch out = {};
    ASSERT_TRUE(getTimerLaunch(list, 9, &out));
    EXPECT_STREQ(out.FilePath, "9");
    EXPECT_FALSE(getTimerLaunch(list, 10, &out));
    EXPECT_FALSE(getTimerLaunch(list, -1, &out));
}

TEST(TimerLaunchList, RemoveRefusesIndicesOutsideTheListAndMovesTheRestUp)
{
    struct Case {
        int32_t index;
        bool removed;
        const char* firstAfter;
        int32_t countAfter;
    };
    const Case cases[] = {{-1, false, "0", 3}, {3, false, "0", 3}, {10, false, "0", 3},
                          {0, true, "1", 2},   {2, true, "0", 2}};
    for (const Case& c : cases) {
        TimerLaunchList list;
        for (const char* path : {"0", "1", "2"}) {
            addTimerLaunch(list, reservation(path));
        }
        TimerLaunch gone = {};
        EXPECT_EQ(removeTimerLaunch(list, c.index, &gone), c.removed) << c.index;
        EXPECT_EQ(timerLaunchCount(list), c.countAfter) << c.index;
        TimerLaunch first = {};
        ASSERT_TRUE(getTimerLaunch(list, 0, &first));
        EXPECT_STREQ(first.FilePath, c.firstAfter) << c.index;
        if (c.removed) {
            EXPECT_STREQ(gone.FilePath, std::to_string(c.index).c_str());
            EXPECT_EQ(list.Entries[2].FilePath[0], '\0') << "freed slot cleared";
        }
    }
}

TEST(TimerLaunchList, TheLaunchedReservationGoesAlsoWhenOthersMovedMeanwhile)
{
    TimerLaunchList list;
    uint32_t first = 0, second = 0, third = 0;
    addTimerLaunch(list, reservation("a"), &first);
    addTimerLaunch(list, reservation("b"), &second);
    addTimerLaunch(list, reservation("c"), &third);
    // The waiter copied "c" out at index 2; the user removed "a" before "c" was launched.
    ASSERT_TRUE(removeTimerLaunch(list, 0));
    TimerLaunch gone = {};
    ASSERT_TRUE(removeTimerLaunchBySerial(list, third, &gone));
    EXPECT_STREQ(gone.FilePath, "c");
    EXPECT_FALSE(removeTimerLaunchBySerial(list, third));
    EXPECT_FALSE(removeTimerLaunchBySerial(list, first));
    TimerLaunch left = {};
    ASSERT_EQ(timerLaunchCount(list), 1);
    getTimerLaunch(list, 0, &left);
    EXPECT_EQ(left.Serial, second);

    int handle = 0;
    EXPECT_TRUE(setTimerLaunchHandle(list, second, &handle));
    EXPECT_FALSE(setTimerLaunchHandle(list, second, &handle)) << "a handle is never replaced";
    EXPECT_FALSE(setTimerLaunchHandle(list, third, &handle)) << "gone: the caller keeps it";
}

TEST(TimerWaiterFlags, OneWaiterAtATimeAndItEndsOnlyOnAnEmptyListOrAnExit)
{
    TimerLaunchList list;
    EXPECT_TRUE(claimWaiterStart(list));
    EXPECT_FALSE(claimWaiterStart(list)) << "a second add while the first waiter runs";
    addTimerLaunch(list, reservation("a"));
    EXPECT_FALSE(releaseWaiterWhenDone(list)) << "added just before the waiter looked: it goes on";
    EXPECT_TRUE(waiterRunning(list));
    removeTimerLaunch(list, 0);
    EXPECT_TRUE(releaseWaiterWhenDone(list));
    EXPECT_FALSE(waiterRunning(list));
    addTimerLaunch(list, reservation("b"));
    EXPECT_TRUE(claimWaiterStart(list)) << "added just after the waiter left: a new one starts";

    requestWaiterExit(list);
    EXPECT_TRUE(waiterExitRequested(list));
    EXPECT_TRUE(releaseWaiterWhenDone(list)) << "an exit ends it with reservations pending";
    abandonWaiterStart(list);
    EXPECT_TRUE(claimWaiterStart(list));
    EXPECT_FALSE(waiterExitRequested(list)) << "a new start clears the exit request";
}

// Many adds race with waiters that empty the list and leave: every reservation is taken by
// some waiter and never two waiters run at once.
TEST(TimerWaiterFlags, AddsRacingAnEndingWaiterAreNeverLost)
{
    TimerLaunchList list;
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    std::atomic<int> taken{0};
    auto waiter = [&] {
        int now = ++running;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        for (;;) {
            TimerLaunch out = {};
            while (removeTimerLaunch(list, 0, &out)) {
                ++taken;
            }
            --running;
            if (releaseWaiterWhenDone(list)) {
                return;
            }
            ++running;
        }
    };
    constexpr int Adds = 5000;
    std::thread threads[2];
    int next = 0;
    for (int i = 0; i < Adds; ++i) {
        while (!addTimerLaunch(list, reservation("x"))) {
            std::this_thread::yield();
        }
        if (claimWaiterStart(list)) {
            std::thread& slot = threads[next];
            if (slot.joinable()) {
                slot.join();
            }
            slot = std::thread(waiter);
            next ^= 1;
        }
    }
    for (std::thread& thread : threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
    // The last waiter may have left on an empty list: whatever is left must have a waiter.
    if (timerLaunchCount(list) > 0) {
        ASSERT_TRUE(waiterRunning(list)) << "a reservation is pending with no waiter";
    }
    EXPECT_EQ(taken.load() + timerLaunchCount(list), Adds);
    EXPECT_EQ(most.load(), 1);
    EXPECT_FALSE(waiterRunning(list));
    emptyList(list);
}

TEST(TimerClock, DueOnceTheClockHasPassedAlsoAcrossTheWrap)
{
    struct Case {
        uint32_t now, due;
        bool isDue;
    };
    const Case cases[] = {
        {1000, 999, true},          {1000, 1000, false},       {1000, 1001, false},
        {0x00000010, 0xFFFFFFF0, true},   // due just before the wrap, now just after it
        {0xFFFFFFF0, 0x00000010, false},  // due just after the wrap: not long gone
        {0x80000000, 0x00000000, false},  // half the clock away counts as the future
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timerLaunchIsDue(c.now, c.due), c.isDue) << std::hex << c.now << " " << c.due;
    }
}

TEST(TimerClock, FieldsAreClampedToTheirUpDownRangeBeforeComputing)
{
    struct Case {
        const char* text;
        uint32_t top;
        uint32_t value;
    };
    const Case cases[] = {{"5", 59, 5},          {"1194", 23, 23},      {"999999999", 23, 23},
                          {"99999999999999", 59, 59}, {"", 23, 0},       {"abc", 59, 0},
                          {" 7", 59, 7},          {"0", 999, 0},         {"12x", 999, 12},
                          {"4294967297", 999, 999}};
    for (const Case& c : cases) {
        EXPECT_EQ(readClampedField(c.text, c.top), c.value) << c.text;
    }
    // 1194 hours read as 23: due in 23 hours, not in the 57 minutes a wrapped sum would give.
    uint32_t due = timerDueTime(1000, readClampedField("1194", TimerHoursTop), 0);
    EXPECT_EQ(due - 1000, 23u * 3600000u);
    EXPECT_EQ(timerDueTime(0xFFFFFFF0, 0, 0), 0xFFFFFFF0u);
    EXPECT_EQ(timerDueTime(5, 99, 99) - 5, 23u * 3600000u + 59u * 60000u);
}

TEST(TimerClock, RemainingTimeInHoursMinutesAndSeconds)
{
    struct Case {
        uint32_t left;
        RemainingTime shown;
    };
    const Case cases[] = {{3723000, {1, 2, 3}}, {3723999, {1, 2, 3}}, {59999, {0, 0, 59}},
                          {3600000, {1, 0, 0}}, {0, {0, 0, 0}}};
    for (const Case& c : cases) {
        const uint32_t now = 0xFFFFF000;  // the wrap falls inside most of these waits
        RemainingTime r = remainingTime(now, now + c.left);
        EXPECT_EQ(r.Hours, c.shown.Hours) << c.left;
        EXPECT_EQ(r.Minutes, c.shown.Minutes) << c.left;
        EXPECT_EQ(r.Seconds, c.shown.Seconds) << c.left;
    }
    RemainingTime past = remainingTime(5000, 4000);
    EXPECT_EQ(past.Hours + past.Minutes + past.Seconds, 0u) << "a due reservation shows 0, not 1193 hours";
}

class StartupTimerSettingsTest : public ::testing::Test {
protected:
    RestoreGlobals<StartupTimerList, StartupTimerList> restore{StartupTimerSettings, StartupTimerRun};
    void SetUp() override { clearSettingsDocument(); }
    void TearDown() override { clearSettingsDocument(); }
    void load(const std::string& text)
    {
        clearSettingsDocument();
        ASSERT_TRUE(parseText(SettingsDocument, "[TimerInfo]\r\n" + text));
        loadStartupTimer();
    }
};

std::string entryKeys(int i, const std::string& sec, const std::string& path)
{
    return "StartupTimerSec_" + std::to_string(i) + " = " + sec + "\r\nStartupTimerPath_" + std::to_string(i) +
           (path.empty() ? " =\r\n" : " = \"" + path + "\"\r\n");
}

TEST_F(StartupTimerSettingsTest, DamagedSectionsLoadWithinTheListAndStopAtTheFirstBadKey)
{
    std::string twelve = "StartupTimerCount = 12\r\n";
    for (int i = 0; i < 12; ++i) {
        twelve += entryKeys(i, std::to_string(1000 * (i + 1)), "C:\\\\f" + std::to_string(i) + ".exe");  // escaped as in the file
    }
    const std::string tooLong(600, 'p');
    struct Case {
        const char* name;
        std::string text;
        int32_t count;     // as loaded
        int32_t entries;   // read before the first bad key
    };
    const Case cases[] = {
        {"twelve", twelve, 10, 10},
        {"negative count", "StartupTimerCount = -3\r\n" + entryKeys(0, "1000", "a"), 0, 0},
        {"no count", entryKeys(0, "1000", "a"), 0, 0},
        {"text count", "StartupTimerCount = \"2\"\r\n" + entryKeys(0, "1000", "a"), 0, 0},
        {"delay as text", "StartupTimerCount = 2\r\n" + entryKeys(0, "1000", "a") + entryKeys(1, "\"5\"", "b"), 2, 1},
        {"path missing", "StartupTimerCount = 3\r\n" + entryKeys(0, "1000", "a") + "StartupTimerSec_1 = 5\r\n" +
                             entryKeys(2, "1000", "c"), 3, 1},
        {"path as number", "StartupTimerCount = 1\r\nStartupTimerSec_0 = 1\r\nStartupTimerPath_0 = 7\r\n", 1, 0},
        {"path too long", "StartupTimerCount = 2\r\n" + entryKeys(0, "1000", tooLong) + entryKeys(1, "1", "b"), 2, 0},
        {"fewer keys than counted", "StartupTimerCount = 4\r\n" + entryKeys(0, "1000", "a"), 4, 1},
    };
    for (const Case& c : cases) {
        load(c.text);
        EXPECT_EQ(StartupTimerSettings.Count, c.count) << c.name;
        EXPECT_EQ(StartupTimerRun.Count, c.count) << c.name;
        for (int32_t i = 0; i < StartupTimerCapacity; ++i) {
            bool read = StartupTimerSettings.Entries[i].StartupTimerPath[0] != '\0';
            EXPECT_EQ(read, i < c.entries) << c.name << " entry " << i;
        }
    }
    load(twelve);
    EXPECT_STREQ(StartupTimerRun.Entries[9].StartupTimerPath, "C:\\f9.exe");
    EXPECT_EQ(StartupTimerRun.Entries[9].StartupTimerSec, 10000);
}

TEST_F(StartupTimerSettingsTest, DelaysAreMillisecondsShownAsSecondsAndNeverNegative)
{
    load("StartupTimerCount = 3\r\n" + entryKeys(0, "5000", "five") + entryKeys(1, "-4000", "neg") +
         entryKeys(2, "2500", ""));
    ASSERT_EQ(StartupTimerSettings.Count, 3);
    EXPECT_EQ(startupTimerSeconds(StartupTimerSettings.Entries[0]), 5u);
    EXPECT_EQ(StartupTimerSettings.Entries[1].StartupTimerSec, 0);
    EXPECT_EQ(startupTimerSeconds(StartupTimerSettings.Entries[2]), 2u);
    EXPECT_STREQ(StartupTimerSettings.Entries[2].StartupTimerPath, "") << "a valueless path is an empty path";
}

TEST_F(StartupTimerSettingsTest, SavesEntriesInOrderAndNothingForAnEmptyList)
{
    StartupTimerSettings = {};
    saveStartupTimer();
    EXPECT_EQ(renderDocument(SettingsDocument).find("TimerInfo"), std::string::npos);

    ASSERT_TRUE(addStartupTimerEntry(StartupTimerSettings, 5, "%WINDIR%\\notepad.exe"));
    ASSERT_TRUE(addStartupTimerEntry(StartupTimerSettings, 3, "C:\\" ICHIRAN HYOU ".exe"));
    clearSettingsDocument();
    saveStartupTimer();
    const std::string saved = renderDocument(SettingsDocument);
    size_t at = 0;
    for (const char* key : {"[TimerInfo]", "StartupTimerCount = 2", "StartupTimerSec_0 = 5000",
                            "StartupTimerPath_0", "StartupTimerSec_1 = 3000", "StartupTimerPath_1"}) {
        size_t found = saved.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " in\n" << saved;
        at = found;
    }
    StartupTimerSettings = {};
    loadStartupTimer();
    ASSERT_EQ(StartupTimerRun.Count, 2);
    EXPECT_STREQ(StartupTimerRun.Entries[0].StartupTimerPath, "%WINDIR%\\notepad.exe");
    EXPECT_STREQ(StartupTimerRun.Entries[1].StartupTimerPath, "C:\\" ICHIRAN HYOU ".exe");
    EXPECT_EQ(StartupTimerRun.Entries[1].StartupTimerSec, 3000);
}

TEST(StartupTimerEdits, AddReplaceAndRemoveKeepTheListWithinItsBounds)
{
    StartupTimerList list = {};
    for (int i = 0; i < StartupTimerCapacity; ++i) {
        ASSERT_TRUE(addStartupTimerEntry(list, static_cast<uint32_t>(i + 1), std::to_string(i).c_str()));
    }
    EXPECT_FALSE(addStartupTimerEntry(list, 1, "full"));
    EXPECT_FALSE(replaceStartupTimerEntry(list, 10, 1, "x"));
    EXPECT_FALSE(replaceStartupTimerEntry(list, -1, 1, "x"));
    EXPECT_FALSE(replaceStartupTimerEntry(list, 0, 1, std::string(600, 'x').c_str()));
    EXPECT_STREQ(list.Entries[0].StartupTimerPath, "0") << "a refused replacement changes nothing";
    ASSERT_TRUE(replaceStartupTimerEntry(list, 0, 7, "seven"));
    EXPECT_EQ(list.Entries[0].StartupTimerSec, 7000);
    for (int32_t index : {-1, 10, 11}) {
        EXPECT_FALSE(removeStartupTimerEntry(list, index)) << index;
    }
    EXPECT_EQ(list.Count, 10);
    ASSERT_TRUE(removeStartupTimerEntry(list, 0));
    EXPECT_EQ(list.Count, 9);
    EXPECT_STREQ(list.Entries[0].StartupTimerPath, "1");
    EXPECT_EQ(list.Entries[9].StartupTimerPath[0], '\0');
    EXPECT_EQ(list.Entries[9].StartupTimerSec, 0);
}

StartupTimerList runOf(std::initializer_list<std::pair<int32_t, const char*>> entries)
{
    StartupTimerList list = {};
    for (const auto& [sec, path] : entries) {
        list.Entries[list.Count].StartupTimerSec = sec;
        std::strcpy(list.Entries[list.Count].StartupTimerPath, path);
        ++list.Count;
    }
    return list;
}

TEST(StartupTimerTicks, EachDelayCountsFromTheFirstTickThenFromThePreviousLaunch)
{
    const StartupTimerList run = runOf({{5000, "first"}, {3000, "second"}});
    StartupTimerState state = {};
    struct Step {
        uint32_t now;
        StartupTick action;
        int32_t index;
    };
    const Step steps[] = {
        {1000, StartupTick::Wait, -1},        // first tick: the reference time
        {6000, StartupTick::Wait, -1},        // 5000 elapsed is not above 5000
        {6500, StartupTick::Launch, 0},
        {9500, StartupTick::Wait, -1},
        {10000, StartupTick::LaunchLast, 1},
        {10500, StartupTick::Stop, -1},
    };
    for (const Step& step : steps) {
        StartupTickResult result = startupTimerTick(state, run, step.now, false);
        EXPECT_EQ(result.Action, step.action) << step.now;
        EXPECT_EQ(result.Index, step.index) << step.now;
    }
}

TEST(StartupTimerTicks, ClockWrapBetweenTicksKeepsCountingForward)
{
    const StartupTimerList run = runOf({{3000, "only"}});
    StartupTimerState state = {};
    startupTimerTick(state, run, 0xFFFFFC00, false);
    EXPECT_EQ(startupTimerTick(state, run, 0x00000100, false).Action, StartupTick::Wait) << "1280 ms elapsed";
    EXPECT_EQ(startupTimerTick(state, run, 0x00000C00, false).Action, StartupTick::LaunchLast) << "4096 ms";
}

TEST(StartupTimerTicks, TheQuestionHoldsTheTimerAndNoEndsItForGood)
{
    const StartupTimerList run = runOf({{1000, "a"}});
    for (bool yes : {false, true}) {
        StartupTimerState state = {};
        EXPECT_EQ(startupTimerTick(state, run, 100, true).Action, StartupTick::Ask);
        EXPECT_EQ(startupTimerTick(state, run, 600, true).Action, StartupTick::Wait) << "question still open";
        answerStartupQuestion(state, yes);
        EXPECT_EQ(startupTimerTick(state, run, 1100, true).Action, yes ? StartupTick::Wait : StartupTick::Stop);
        EXPECT_EQ(startupTimerTick(state, run, 9100, true).Action, yes ? StartupTick::LaunchLast : StartupTick::Stop);
    }
}

TEST(StartupTimerTicks, AnEmptyPathOrAnEmptyListStopsTheTimer)
{
    StartupTimerState state = {};
    const StartupTimerList withGap = runOf({{0, ""}, {0, "after"}});
    startupTimerTick(state, withGap, 100, false);
    EXPECT_EQ(startupTimerTick(state, withGap, 700, false).Action, StartupTick::Stop);
    EXPECT_EQ(startupTimerTick(state, withGap, 1700, false).Action, StartupTick::Stop) << "never restarts";

    StartupTimerState fresh = {};
    const StartupTimerList none = {};
    startupTimerTick(fresh, none, 100, false);
    EXPECT_EQ(startupTimerTick(fresh, none, 700, false).Action, StartupTick::Stop);
}

}  // namespace
