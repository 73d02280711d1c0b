// The hook procedure's body with injected window functions: what a wheel double click
// and a button press around the launcher's menus post, and that every call ends in the
// next hook. (Wine closes menus on outside clicks by itself, so the real menus cannot
// show the difference.)
#include <gtest/gtest.h>

#include <vector>

#include "hook/hook_procedure.h"

namespace {
constexpr WORD MenuAtom = 0x8000;
constexpr WORD OtherAtom = 0xC123;
const HWND Target = reinterpret_cast<HWND>(0x1010);
const HWND MenuWindow = reinterpret_cast<HWND>(0x2020);
const HWND SubmenuWindow = reinterpret_cast<HWND>(0x3030);
const HWND OtherWindow = reinterpret_cast<HWND>(0x4040);
const HWND ClickedWindow = reinterpret_cast<HWND>(0x5050);
const HHOOK BlockHook = reinterpret_cast<HHOOK>(0x6060);

struct FakeWindow {
    HWND handle;
    WORD atom;
    RECT rect;
    bool visible;
};

struct Posted {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What the fake system holds and what the procedure asked of it.
struct FakeDesktop {
    std::vector<FakeWindow> windows;
    HWND foundMenu = nullptr;
    std::vector<Posted> posted;
    int menuLookups = 0;
    int nextHookCalls = 0;
    HHOOK nextHook = nullptr;
    int nextCode = 0;
    WPARAM nextWParam = 0;
    LPARAM nextLParam = 0;
};
FakeDesktop Desktop;

const FakeWindow* fakeWindow(HWND handle)
{
    for (const FakeWindow& w : Desktop.windows) {
        if (w.handle == handle) {
            return &w;
        }
    }
    return nullptr;
}

HWND WINAPI fakeFindWindow(LPCSTR className, LPCSTR title)
{
    ++Desktop.menuLookups;
    EXPECT_STREQ(className, "#32768");
    EXPECT_EQ(title, nullptr);
    return Desktop.foundMenu;
}

BOOL WINAPI fakeIsWindowVisible(HWND window)
{
    const FakeWindow* w = fakeWindow(window);
    return w != nullptr && w->visible;
}

BOOL WINAPI fakeEnumWindows(WNDENUMPROC callback, LPARAM parameter)
{
    for (const FakeWindow& w : Desktop.windows) {
        if (!callback(w.handle, parameter)) {
            break;
        }
    }
    return TRUE;
}

WORD WINAPI fakeGetClassWord(HWND window, int index)
{
    EXPECT_EQ(index, GCW_ATOM);
    const FakeWindow* w = fakeWindow(window);
    return w != nullptr ? w->atom : 0;
}

BOOL WINAPI fakeGetWindowRect(HWND window, LPRECT rect)
{
    const FakeWindow* w = fakeWindow(window);
    if (w == nullptr) {
        return FALSE;
    }
    *rect = w->rect;
    return TRUE;
}

BOOL WINAPI fakePostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Desktop.posted.push_back({window, message, wParam, lParam});
    return TRUE;
}

LRESULT WINAPI fakeCallNextHook(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    ++Desktop.nextHookCalls;
    Desktop.nextHook = hook;
    Desktop.nextCode = code;
    Desktop.nextWParam = wParam;
    Desktop.nextLParam = lParam;
    return 77;
}

const ZelkHookWindowFunctions FakeFunctions = {fakeFindWindow,    fakeIsWindowVisible, fakeEnumWindows,
                                               fakeGetClassWord,  fakeGetWindowRect,   fakePostMessage,
                                               fakeCallNextHook};

// A launcher menu at (100,100)-(300,400) with a submenu beside it at (300,150)-(500,300),
// and an ordinary window over the right half of the screen.
void openLauncherMenu()
{
    Desktop = FakeDesktop{};
    Desktop.windows = {
        {OtherWindow, OtherAtom, {400, 0, 1280, 1024}, true},
        {MenuWindow, MenuAtom, {100, 100, 300, 400}, true},
        {SubmenuWindow, MenuAtom, {300, 150, 500, 300}, true},
    };
    Desktop.foundMenu = MenuWindow;
}

ZelkHookShared block(LONG closeMenus, HWND target = Target)
{
    ZelkHookShared shared{};
    shared.hookHandle = BlockHook;
    shared.targetWindow = target;
    shared.actionMessage = 0x800A;
    shared.closeMenusFlag = closeMenus;
    return shared;
}

LRESULT run(const ZelkHookShared* shared, int code, WPARAM message, MOUSEHOOKSTRUCT* mouse)
{
    LRESULT result = zelkHookProcedure(&FakeFunctions, shared, code, message, reinterpret_cast<LPARAM>(mouse));
    // Whatever happened, the message went on to the next hook exactly once, unchanged.
    EXPECT_EQ(Desktop.nextHookCalls, 1);
    EXPECT_EQ(Desktop.nextHook, shared != nullptr ? BlockHook : nullptr);
    EXPECT_EQ(Desktop.nextCode, code);
    EXPECT_EQ(Desktop.nextWParam, message);
    EXPECT_EQ(Desktop.nextLParam, reinterpret_cast<LPARAM>(mouse));
    EXPECT_EQ(result, 77);
    return result;
}

struct ClickCase {
    const char* name;
    WPARAM message;
    LONG closeMenus;
    POINT point;
    HWND underPointer;
    size_t cancels;  // WM_CANCELMODE posts to the target
};

TEST(HookProcedure, ButtonPressesCloseTheLauncherMenusOnlyOutsideEveryMenuWindow)
{
    const ClickCase cases[] = {
        {"left press outside every menu", WM_LBUTTONDOWN, 1, {50, 50}, ClickedWindow, 1},
        {"right press outside", WM_RBUTTONDOWN, 1, {50, 50}, ClickedWindow, 1},
        {"left press on a frame outside", WM_NCLBUTTONDOWN, 1, {50, 50}, ClickedWindow, 1},
        {"right press on a frame outside", WM_NCRBUTTONDOWN, 1, {50, 50}, ClickedWindow, 1},
        {"press in another program's window", WM_LBUTTONDOWN, 1, {900, 500}, OtherWindow, 1},
        {"press inside the menu", WM_LBUTTONDOWN, 1, {150, 200}, ClickedWindow, 0},
        {"press inside the submenu", WM_LBUTTONDOWN, 1, {450, 200}, ClickedWindow, 0},
        {"press on the menu's own window", WM_LBUTTONDOWN, 1, {50, 50}, MenuWindow, 0},
        {"press on the menu's edge counts as outside", WM_LBUTTONDOWN, 1, {100, 200}, ClickedWindow, 1},
        {"flag 0: no launcher menu is open", WM_LBUTTONDOWN, 0, {50, 50}, ClickedWindow, 0},
        {"middle press", WM_MBUTTONDOWN, 1, {50, 50}, ClickedWindow, 0},
        {"button release", WM_LBUTTONUP, 1, {50, 50}, ClickedWindow, 0},
        {"pointer move", WM_MOUSEMOVE, 1, {50, 50}, ClickedWindow, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        openLauncherMenu();
        ZelkHookShared shared = block(c.closeMenus);
        MOUSEHOOKSTRUCT mouse{};
        mouse.pt = c.point;
        mouse.hwnd = c.underPointer;
        run(&shared, HC_ACTION, c.message, &mouse);
        ASSERT_EQ(Desktop.posted.size(), c.cancels);
        for (const Posted& p : Desktop.posted) {
            EXPECT_EQ(p.window, Target);
            EXPECT_EQ(p.message, static_cast<UINT>(WM_CANCELMODE));
            EXPECT_EQ(p.wParam, 0u);
            EXPECT_EQ(p.lParam, 0);
        }
    }
}

TEST(HookProcedure, OutsideClicksPostNothingWithoutAVisibleMenuOrATarget)
{
    MOUSEHOOKSTRUCT mouse{};
    mouse.pt = {50, 50};
    mouse.hwnd = ClickedWindow;

    openLauncherMenu();
    Desktop.foundMenu = nullptr;
    ZelkHookShared shared = block(1);
    run(&shared, HC_ACTION, WM_LBUTTONDOWN, &mouse);
    EXPECT_TRUE(Desktop.posted.empty()) << "no menu window at all";

    openLauncherMenu();
    Desktop.windows[1].visible = false;
    Desktop.windows[2].visible = false;
    run(&shared, HC_ACTION, WM_LBUTTONDOWN, &mouse);
    EXPECT_TRUE(Desktop.posted.empty()) << "the menu window is hidden";

    openLauncherMenu();
    Desktop.windows[2].visible = false;
    mouse.pt = {450, 200};
    run(&shared, HC_ACTION, WM_LBUTTONDOWN, &mouse);
    EXPECT_EQ(Desktop.posted.size(), 1u) << "a hidden submenu's place is outside";

    openLauncherMenu();
    ZelkHookShared noTarget = block(1, nullptr);
    mouse.pt = {50, 50};
    run(&noTarget, HC_ACTION, WM_LBUTTONDOWN, &mouse);
    EXPECT_TRUE(Desktop.posted.empty()) << "no launcher stored its window";
}

TEST(HookProcedure, WheelDoubleClicksPostTheActionMessageToTheTarget)
{
    for (WPARAM message : {static_cast<WPARAM>(WM_MBUTTONDBLCLK), static_cast<WPARAM>(WM_NCMBUTTONDBLCLK)}) {
        SCOPED_TRACE(message);
        openLauncherMenu();
        ZelkHookShared shared = block(0);
        MOUSEHOOKSTRUCT mouse{};
        run(&shared, HC_ACTION, message, &mouse);
        ASSERT_EQ(Desktop.posted.size(), 1u);
        EXPECT_EQ(Desktop.posted[0].window, Target);
        EXPECT_EQ(Desktop.posted[0].message, 0x800Au);
        EXPECT_EQ(Desktop.posted[0].wParam, message);
        EXPECT_EQ(Desktop.posted[0].lParam, reinterpret_cast<LPARAM>(&mouse));
        EXPECT_EQ(Desktop.menuLookups, 0);
    }

    openLauncherMenu();
    ZelkHookShared noTarget = block(1, nullptr);
    MOUSEHOOKSTRUCT mouse{};
    run(&noTarget, HC_ACTION, WM_MBUTTONDBLCLK, &mouse);
    EXPECT_TRUE(Desktop.posted.empty()) << "no target window";
}

TEST(HookProcedure, NegativeCodesAndAMissingBlockOnlyPassTheMessageOn)
{
    MOUSEHOOKSTRUCT mouse{};
    mouse.pt = {50, 50};
    mouse.hwnd = ClickedWindow;
    ZelkHookShared shared = block(1);
    for (WPARAM message : {static_cast<WPARAM>(WM_MBUTTONDBLCLK), static_cast<WPARAM>(WM_LBUTTONDOWN)}) {
        openLauncherMenu();
        run(&shared, -1, message, &mouse);
        EXPECT_TRUE(Desktop.posted.empty());
        EXPECT_EQ(Desktop.menuLookups, 0);

        openLauncherMenu();
        run(nullptr, HC_ACTION, message, &mouse);
        EXPECT_TRUE(Desktop.posted.empty());
        EXPECT_EQ(Desktop.menuLookups, 0);
    }
}
}
