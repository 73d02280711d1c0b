// The automatic shutdown's schedule: the fields, the countdown and the remaining time.
#include <gtest/gtest.h>

#include "schedule/shutdown_schedule.h"

namespace {
// Hours and minutes of up to 9 characters are clamped before they are multiplied: 1,194
// hours would otherwise wrap into a delay of about 57 minutes.
TEST(ShutdownScheduleTest, FieldsAreClampedToTheirUpDownRanges)
{
    struct Case {
        const char* hours;
        const char* minutes;
        uint32_t delay;
    };
    const Case cases[] = {
        {"0", "30", 30u * 60000},
        {"0", "0", 0},
        {"23", "59", 23u * 3600000 + 59u * 60000},
        {"1194", "0", 23u * 3600000},
        {"999999999", "999999999", 23u * 3600000 + 59u * 60000},
        {"24", "60", 23u * 3600000 + 59u * 60000},
        {"", "", 0},
        {"1", "2x", 3600000u + 2u * 60000},
    };
    for (const Case& c : cases) {
        const uint32_t delay = shutdownDelayFor(shutdownFieldValue(c.hours, ShutdownHoursLimit),
                                                shutdownFieldValue(c.minutes, ShutdownMinutesLimit));
        EXPECT_EQ(delay, c.delay) << c.hours << " h " << c.minutes << " min";
    }
    EXPECT_EQ(shutdownDelayFor(-1, -1), 0u);
}

TEST(ShutdownScheduleTest, ZeroHoursZeroMinutesFiresOnTheSecondTick)
{
    ShutdownSchedule schedule;
    schedule.ShutdownType = ShutdownLogOff;
    schedule.ShutdownDelay = shutdownDelayFor(0, 0);
    EXPECT_EQ(shutdownTick(schedule, 5000), ShutdownTick::Started);
    EXPECT_EQ(schedule.ShutdownStart, 5000u);
    EXPECT_EQ(shutdownTick(schedule, 5500), ShutdownTick::Due);
}

TEST(ShutdownScheduleTest, DelayCountsFromTheFirstTickAcrossTheCounterWrap)
{
    ShutdownSchedule schedule;
    schedule.ShutdownType = ShutdownRestart;
    schedule.ShutdownDelay = 60000;
    const uint32_t first = 0xFFFF0000u;
    EXPECT_EQ(shutdownTick(schedule, first), ShutdownTick::Started);
    EXPECT_EQ(shutdownTick(schedule, first + 30000), ShutdownTick::Waiting);
    EXPECT_EQ(shutdownTick(schedule, first + 60000), ShutdownTick::Waiting);
    EXPECT_EQ(shutdownTick(schedule, first + 60001), ShutdownTick::Due);
}

TEST(ShutdownScheduleTest, ResetGivesTheTypeItHeldForTheRequestMessage)
{
    for (int32_t type = ShutdownPowerOff; type <= ShutdownLogOff; ++type) {
        ShutdownSchedule schedule{type, 50, 1, 1};
        const int32_t fired = resetShutdown(schedule);
        EXPECT_EQ(FirstShutdownRequestMessage + static_cast<uint32_t>(fired), 0x8001u + static_cast<uint32_t>(type));
        EXPECT_EQ(schedule.ShutdownType, ShutdownNone);
        EXPECT_EQ(schedule.ShutdownDelay, 0u);
        EXPECT_EQ(schedule.ShutdownStart, 0u);
        EXPECT_EQ(schedule.ShutdownConfirm, 0);
        EXPECT_FALSE(shutdownScheduled(schedule));
    }
    EXPECT_FALSE(validShutdownType(ShutdownNone));
    EXPECT_FALSE(validShutdownType(-1));
}

TEST(ShutdownScheduleTest, RemainingTimeIsSplitIntoHoursMinutesAndSeconds)
{
    ShutdownSchedule schedule{ShutdownPowerOff, 3600000u + 2u * 60000 + 3000, 1000, 0};
    ShutdownRemaining left = shutdownRemaining(schedule, 1000);
    EXPECT_EQ(left.Hours, 1u);
    EXPECT_EQ(left.Minutes, 2u);
    EXPECT_EQ(left.Seconds, 3u);
    left = shutdownRemaining(schedule, 1000 + 3600000u + 2u * 60000 + 2500);
    EXPECT_EQ(left.Hours, 0u);
    EXPECT_EQ(left.Minutes, 0u);
    EXPECT_EQ(left.Seconds, 0u);
    schedule.ShutdownDelay = 23u * 3600000 + 59u * 60000;
    left = shutdownRemaining(schedule, 1000 + 61000);
    EXPECT_EQ(left.Hours, 23u);
    EXPECT_EQ(left.Minutes, 57u);
    EXPECT_EQ(left.Seconds, 59u);
}

TEST(ShutdownScheduleTest, NothingTicksWhenNothingIsScheduled)
{
    ShutdownSchedule schedule;
    EXPECT_EQ(shutdownTick(schedule, 100), ShutdownTick::Idle);
    EXPECT_EQ(schedule.ShutdownStart, 0u);
}
}
