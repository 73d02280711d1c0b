#pragma once
// Times of the scheduled launches on the millisecond clock (timeGetTime), which wraps about
// every 49.7 days: due tests compare the signed distance, so a due time just past the wrap
// is not taken for one long gone.

#include <cstdint>

// Tops of the up-down controls; a typed value above them is taken as the top, so a long
// number cannot wrap the clock arithmetic.
constexpr uint32_t TimerHoursTop = 23;
constexpr uint32_t TimerMinutesTop = 59;
constexpr uint32_t StartupSecondsTop = 999;

// The decimal value of a field's text (its first 9 characters, as the field holds them),
// clamped to top. Leading blanks are skipped; text without digits is 0.
uint32_t readClampedField(const char* text, uint32_t top);

// The clock value at which a timer of hours and minutes from now falls due (both clamped).
uint32_t timerDueTime(uint32_t now, uint32_t hours, uint32_t minutes);

// A reservation falls due once the clock has passed its due time.
inline bool timerLaunchIsDue(uint32_t now, uint32_t dueTime)
{
    return static_cast<int32_t>(now - dueTime) > 0;
}

// Milliseconds from now until dueTime (0 once it is due), as the wait before the next look.
uint32_t timeUntilDue(uint32_t now, uint32_t dueTime);

struct RemainingTime {
    uint32_t Hours;
    uint32_t Minutes;
    uint32_t Seconds;
};
// What is left until dueTime, in whole hours, minutes and seconds (all 0 once due).
RemainingTime remainingTime(uint32_t now, uint32_t dueTime);
