#pragma once
// The main window with the window states wired in as the program wires them, its layer
// view, a helper window that can take the focus, and the mouse buttons and keys a test
// holds down.

#include "window_fixture.h"

#include <shellapi.h>

#include <vector>

#include "ui/grid_sources.h"
#include "ui/window_drag.h"
#include "ui/window_states.h"

struct NotifyCall {
    DWORD Message;
    NOTIFYICONDATAA Record;
};

class StatesTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The keys the program's key-state call reports as held (VK_LBUTTON, VK_CONTROL ...).
    static void hold(std::initializer_list<int> keys);
    // Shift as the keyboard's own state (the window's keys read it that way).
    static void holdShift(bool down);

    static RECT workArea();
    RECT frame() const;
    void moveWindowTo(int left, int top);
    // The helper window comes to the front and takes the focus from the main window.
    void activateHelper();

    HWND layer = nullptr;
    HWND helper = nullptr;

public:
    static std::vector<int> heldKeys;
    static std::vector<NotifyCall> notifyCalls;
    static BOOL notifyAnswer;

private:
    WindowStateData savedStates_;
    DragState savedDrag_;
};
