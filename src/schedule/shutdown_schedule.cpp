#include "schedule/shutdown_schedule.h"

#include <cstddef>

ShutdownSchedule AutoShutdown;

namespace {
constexpr size_t FieldCharacters = 9;
constexpr uint32_t HourMilliseconds = 3600000;
constexpr uint32_t MinuteMilliseconds = 60000;
}

void cancelShutdown(ShutdownSchedule& schedule)
{
    schedule.ShutdownType = ShutdownNone;
    schedule.ShutdownDelay = 0;
    schedule.ShutdownStart = 0;
}

int32_t shutdownFieldValue(const char* text, int32_t limit)
{
    if (text == nullptr) {
        return 0;
    }
    int32_t value = 0;
    for (size_t i = 0; i < FieldCharacters && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit) {
            return limit;
        }
    }
    return value;
}

uint32_t shutdownDelayFor(int32_t hours, int32_t minutes)
{
    auto clamp = [](int32_t value, int32_t limit) { return value < 0 ? 0 : (value > limit ? limit : value); };
    return static_cast<uint32_t>(clamp(hours, ShutdownHoursLimit)) * HourMilliseconds +
           static_cast<uint32_t>(clamp(minutes, ShutdownMinutesLimit)) * MinuteMilliseconds;
}

ShutdownRemaining shutdownRemaining(const ShutdownSchedule& schedule, uint32_t now)
{
    const uint32_t remaining = schedule.ShutdownDelay + schedule.ShutdownStart - now;
    const uint32_t hours = remaining / HourMilliseconds;
    const uint32_t rest = remaining % HourMilliseconds;
    return ShutdownRemaining{hours, rest / MinuteMilliseconds, (rest / 1000) % 60};
}

ShutdownTick shutdownTick(ShutdownSchedule& schedule, uint32_t now)
{
    if (!shutdownScheduled(schedule) && schedule.ShutdownType == ShutdownNone) {
        return ShutdownTick::Idle;
    }
    if (schedule.ShutdownStart == 0) {
        schedule.ShutdownStart = now != 0 ? now : 1;
        return ShutdownTick::Started;
    }
    return now - schedule.ShutdownStart > schedule.ShutdownDelay ? ShutdownTick::Due : ShutdownTick::Waiting;
}

int32_t resetShutdown(ShutdownSchedule& schedule)
{
    const int32_t type = schedule.ShutdownType;
    cancelShutdown(schedule);
    schedule.ShutdownConfirm = 0;
    return type;
}

bool validShutdownType(int32_t type)
{
    return type >= ShutdownPowerOff && type <= ShutdownLogOff;
}
