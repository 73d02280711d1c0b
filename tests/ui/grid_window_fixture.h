#pragma once
// Real windows for the grid: a framed main window with menu, status bar, scroll bar, a tab
// strip with one tab and a tooltip, put where the program keeps its own.

#include <windows.h>

#include "render_fixture.h"

namespace render_test {

// The windows live for the whole suite: under Wine without a window manager, destroying
// a shown window waits for the X server, so every test reuses them.
class GridWindowFixture : public RenderFixture {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    // Runs the window's messages for a while.
    static void pump(DWORD milliseconds);
    RECT windowRect() const;
    RECT clientRect() const;
    bool hasCaption() const;

    RestoreGlobals<HWND, HWND, MainWindowChildren> restoreWindows{MainWindow, LayerDialog, MainChildren};

    static HWND main;
    static HWND status;
    static HWND scrollBar;
    static HWND strip;
    static HWND tooltip;
    static HMENU menu;
};

}  // namespace render_test
