#pragma once
// The automatic Windows shutdown: its schedule, the countdown of timer 5 and the numbers of
// its messages. Platform-free; main thread only. The schedule is never saved.

#include <cstdint>

enum ShutdownKind : int32_t {
    ShutdownPowerOff = 0,
    ShutdownPowerOffForced = 1,
    ShutdownRestart = 2,
    ShutdownRestartForced = 3,
    ShutdownLogOff = 4,
    ShutdownNone = 5,
};

constexpr int32_t ShutdownHoursLimit = 23;    // the dialog's up-down ranges
constexpr int32_t ShutdownMinutesLimit = 59;
constexpr uint32_t ShutdownNowDelay = 50;     // "今すぐ処理を行う": ms after the first tick
constexpr uint32_t FirstShutdownRequestMessage = 0x8001;  // + ShutdownType
constexpr uint32_t FirstShutdownActionName = 836;         // + ShutdownType

struct ShutdownSchedule {
    int32_t ShutdownType = ShutdownNone;
    uint32_t ShutdownDelay = 0;   // 0 = nothing scheduled
    uint32_t ShutdownStart = 0;   // time of the first tick; 0 = not ticked yet
    int32_t ShutdownConfirm = 0;  // ask before acting
};
extern ShutdownSchedule AutoShutdown;

inline bool shutdownScheduled(const ShutdownSchedule& schedule) { return schedule.ShutdownDelay != 0; }
void cancelShutdown(ShutdownSchedule& schedule);

// Hours and minutes from the dialog's fields (decimal, the first 9 characters of each),
// clamped to 23 and 59 before they are multiplied, so a long number never wraps into a
// short delay. Returns the delay in milliseconds.
int32_t shutdownFieldValue(const char* text, int32_t limit);
uint32_t shutdownDelayFor(int32_t hours, int32_t minutes);

// What is left at time now, split as message 842 shows it.
struct ShutdownRemaining {
    uint32_t Hours;
    uint32_t Minutes;
    uint32_t Seconds;
};
ShutdownRemaining shutdownRemaining(const ShutdownSchedule& schedule, uint32_t now);

enum class ShutdownTick {
    Idle,     // nothing scheduled
    Started,  // the first tick: the delay counts from now
    Waiting,
    Due,      // the delay has passed: the timer stops, the caller asks or acts
};
ShutdownTick shutdownTick(ShutdownSchedule& schedule, uint32_t now);

// The schedule is over (asked, cancelled or fired): back to idle. Returns the type it held,
// which decides the request message (0x8001 + type) when it fires.
int32_t resetShutdown(ShutdownSchedule& schedule);
bool validShutdownType(int32_t type);
