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
    return now - press.PressedAt > WheelLongPressMs && !press.Opening;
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
