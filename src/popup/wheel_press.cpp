#include "popup/wheel_press.h"

bool wheelPressPoll(WheelPress& press, bool down, uint32_t now)
{
    if (!down) {
        press.PressedAt = 0;
        return false;
    }
    if (press.PressedAt == 0) {
        press.PressedAt = now == 0 ? 1 : now;  // 0 means "up"
        return false;
    }
    // 400 ms counts: a timer that keeps its period exactly (as under Wine) would otherwise
    // need three more polls, and a press of 700 ms could end before the launcher opens.
    return now - press.PressedAt >= WheelLongPressMs && !press.Opening;
}

void beginWheelOpen(WheelPress& press)
{
    press.Opening = true;
}

void endWheelOpen(WheelPress& press)
{
    press.PressedAt = 0;
    press.Opening = false;
}
