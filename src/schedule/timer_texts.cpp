#include "schedule/timer_texts.h"

#include <cstdarg>
#include <cstdio>

#include "base/text.h"
#include "schedule/timer_clock.h"
#include "win/program_windows.h"

namespace {
constexpr UINT ProcessWhenMessage = 861;
constexpr UINT TimerWhenMessage = 860;
}

HINSTANCE scheduleInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

void formatStringText(char* out, size_t cap, UINT id, ...)
{
    if (cap == 0) {
        return;
    }
    out[0] = '\0';
    char format[384] = {};
    if (LoadStringA(scheduleInstance(), id, format, sizeof format) <= 0) {
        return;
    }
    va_list args;
    va_start(args, id);
    std::vsnprintf(out, cap, format, args);
    va_end(args);
    dropTrailingLeadByte(out);
}

void reservationWhenText(char* out, size_t cap, const TimerLaunch& reservation, uint32_t now)
{
    if (reservation.WaitForProcess) {
        formatStringText(out, cap, ProcessWhenMessage, reservation.ProcessName,
                         static_cast<unsigned>(reservation.ProcessId));
        return;
    }
    RemainingTime left = remainingTime(now, reservation.DueTime);
    formatStringText(out, cap, TimerWhenMessage, static_cast<unsigned>(left.Hours),
                     static_cast<unsigned>(left.Minutes), static_cast<unsigned>(left.Seconds));
}
