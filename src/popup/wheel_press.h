#pragma once
// The wheel button's long press, polled every 200 ms by timer 1: held for 400 ms from the
// poll that first saw it down, it opens the popup launcher once per press (after 400 to
// 600 ms).

#include <cstdint>

constexpr uint32_t WheelLongPressMs = 400;

struct WheelPress {
    uint32_t PressedAt = 0;  // time the button was first seen down, 0 while it is up
    bool Opening = false;    // the launcher is being opened by this timer
};

// One poll with the button's state and the time; true when the launcher is to open now.
// The caller opens it between beginWheelOpen and endWheelOpen.
bool wheelPressPoll(WheelPress& press, bool down, uint32_t now);
void beginWheelOpen(WheelPress& press);
void endWheelOpen(WheelPress& press);
