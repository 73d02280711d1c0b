// The notification-area icon: its record, its life with the window and the taskbar, and
// what its clicks do.
#include "states_fixture.h"

#include <commctrl.h>

#include "../../src/resources/window_ids.h"
#include "app/main_messages.h"
#include "base/run_mode.h"
#include "ui/main_window.h"
#include "ui/notify_icon.h"
#include "ui/tab_strip.h"
#include "win/dwm_api.h"
#include "win/program_windows.h"

namespace {
using NotifyIconTest = StatesTest;

TEST_F(NotifyIconTest, TheWindowAddsItsIconWithTheLaunchersRecord)
{
    // The fixture has already created the window, so its call is on record before the test does
    // anything.
    ASSERT_EQ(notifyCalls.size(), 1u);
    EXPECT_EQ(notifyCalls[0].Message, static_cast<DWORD>(NIM_ADD));
    const NOTIFYICONDATAA& record = notifyCalls[0].Record;
    // The expected values are written out instead of taken from the program's constants, so a
    // changed constant fails here.
    EXPECT_EQ(record.cbSize, 528u);
    EXPECT_EQ(record.hWnd, window);
    EXPECT_EQ(record.uID, 4u);
    EXPECT_EQ(record.uFlags, 7u);
    EXPECT_EQ(record.uCallbackMessage, 0x8064u);
    EXPECT_NE(record.hIcon, nullptr);
    EXPECT_STREQ(record.szTip, "Zelk");
}

TEST_F(NotifyIconTest, TaskbarRestartRemovesThenAddsAndShutdownRemoves)
{
    // Drops the NIM_ADD recorded while the window was created, leaving only the calls of the
    // restart.
    notifyCalls.clear();
    SendMessageA(window, TaskbarCreatedMessage, 0, 0);
    ASSERT_EQ(notifyCalls.size(), 2u);
    // The removal comes first, so an icon the shell still knows under the same window and id does
    // not get in the way of the new one.
    EXPECT_EQ(notifyCalls[0].Message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(notifyCalls[1].Message, static_cast<DWORD>(NIM_ADD));
    EXPECT_EQ(notifyCalls[1].Record.uCallbackMessage, 0x8064u);

    notifyCalls.clear();
    // What shutdown does with the icon.
    removeNotifyIcon(MainWindow);
    ASSERT_EQ(notifyCalls.size(), 1u);
    EXPECT_EQ(notifyCalls[0].Message, static_cast<DWORD>(NIM_DELETE));
    // Window and id together identify the icon to the shell, so both must match those used for
    // adding.
    EXPECT_EQ(notifyCalls[0].Record.hWnd, window);
    EXPECT_EQ(notifyCalls[0].Record.uID, 4u);
}

TEST_F(NotifyIconTest, AShellThatRefusesTheIconLetsTheWindowStart)
{
    notifyAnswer = FALSE;
    notifyCalls.clear();
    // Creating a second main window overwrites these globals. The first window's values are kept
    // here and put back at the end, since the fixture still works with that window.
    const MainWindowChildren children = MainChildren;
    const HWND firstStrip = TabStrip.Window;
    HWND second = createMainWindow(ProgramInstance, mainWindowProc);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(notifyCalls.size(), 1u) << "asked once";
    EXPECT_NE(FindWindowExA(second, nullptr, WC_TABCONTROLA, nullptr), nullptr) << "built to the end";
    EXPECT_NE(MainChildren.ScrollBar, children.ScrollBar);
    DestroyWindow(second);
    pump();
    MainChildren = children;
    TabStrip.Window = firstStrip;
}

TEST_F(NotifyIconTest, LeftButtonUpShowsTheHiddenWindowOtherValuesDoNothing)
{
    ShowWindow(window, SW_HIDE);
    for (LPARAM nothing : {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_RBUTTONDOWN}) {
        SendMessageA(window, NotifyIconCallback, NotifyIconId, nothing);
        EXPECT_FALSE(IsWindowVisible(window)) << nothing;
    }
    SendMessageA(window, NotifyIconCallback, NotifyIconId, WM_LBUTTONUP);
    EXPECT_TRUE(IsWindowVisible(window));
    // A minimised window still counts as visible, so this part checks IsIconic instead.
    ShowWindow(window, SW_MINIMIZE);
    SendMessageA(window, NotifyIconCallback, NotifyIconId, WM_LBUTTONUP);
    EXPECT_FALSE(IsIconic(window)) << "restored";
}

// Reads the open menu's state of the options item, then closes the menu.
struct MenuProbe {
    // A timer procedure receives no pointer of the caller's, so the results are static and the
    // test resets them before each round.
    static inline int ticks = 0;
    static inline bool seen = false;
    static inline UINT optionsState = 0;
    static void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD)
    {
        ++ticks;
        // "#32768" is the window class Windows uses for its menus.
        HWND menuWindow = FindWindowA("#32768", nullptr);
        auto menu = menuWindow != nullptr ? reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0))
                                          : nullptr;
        if (menu != nullptr && IsWindowVisible(menuWindow)) {
            seen = true;
            optionsState = GetMenuState(menu, IDM_OPTIONS, MF_BYCOMMAND);
            EndMenu();
        } else if (ticks > 200) {
            // Reached after 200 ticks of 50 ms, about 10 seconds. `seen` stays false then and the
            // test fails.
            EndMenu();  // never hang the run
        }
    }
};

TEST_F(NotifyIconTest, RightButtonUpOpensTheMainMenuGreyedUnderAModalDialog)
{
    for (bool modal : {false, true}) {
        MenuProbe::ticks = 0;
        MenuProbe::seen = false;
        MenuProbe::optionsState = 0;
        RunModeFlags = modal ? static_cast<uint32_t>(ModalDialogOpen) : 0u;
        ShowWindow(window, SW_HIDE);
        UINT_PTR timer = SetTimer(nullptr, 0, 50, MenuProbe::onTick);
        // An open menu runs its own message loop, so this call returns only after the menu has
        // closed. The timer has to be running beforehand, as its ticks arrive inside that loop.
        SendMessageA(window, NotifyIconCallback, NotifyIconId, WM_RBUTTONUP);
        KillTimer(nullptr, timer);
        EXPECT_TRUE(MenuProbe::seen) << modal;
        EXPECT_EQ((MenuProbe::optionsState & MF_GRAYED) != 0, modal) << modal;
        EXPECT_TRUE(IsWindowVisible(window)) << "shown with its menu";
        // Posting WM_NULL after the menu is the customary step for menus of notification icons,
        // which lets them close properly on a click elsewhere. Taking it out also keeps it from
        // satisfying the second round.
        EXPECT_TRUE(takePosted(window, WM_NULL)) << modal;
    }
}
}  // namespace
