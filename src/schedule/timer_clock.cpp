#include "schedule/timer_clock.h"

namespace {
constexpr int FieldDigits = 9;
constexpr uint32_t HourMs = 3600000;
constexpr uint32_t MinuteMs = 60000;

uint32_t clampTo(uint32_t value, uint32_t top) { return value > top ? top : value; }
}

uint32_t readClampedField(const char* text, uint32_t top)
{
    if (text == nullptr) {
        return 0;
    }
    int i = 0;
    while (i < FieldDigits && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    uint64_t value = 0;
    for (; i < FieldDigits && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    return value > top ? top : static_cast<uint32_t>(value);
}

uint32_t timerDueTime(uint32_t now, uint32_t hours, uint32_t minutes)
{
    return now + clampTo(hours, TimerHoursTop) * HourMs + clampTo(minutes, TimerMinutesTop) * MinuteMs;
}

uint32_t timeUntilDue(uint32_t now, uint32_t dueTime)
{
    int32_t left = static_cast<int32_t>(dueTime - now);
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}

RemainingTime remainingTime(uint32_t now, uint32_t dueTime)
{
    uint32_t left = timeUntilDue(now, dueTime);
    uint32_t rest = left % HourMs;
    return RemainingTime{left / HourMs, rest / MinuteMs, (rest / 1000) % 60};
}
