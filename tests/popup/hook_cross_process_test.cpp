// The hook across processes: a wheel double click over another program's window reaches
// the launcher's window, and two launchers ("Mutex" 0) do not undo each other's hook.
#include <gtest/gtest.h>

#include "hook/hook_test_support.h"
#include "popup/hook_loader.h"
#include "popup/hook_loader_fixture.h"

namespace {
constexpr int WindowX = 300, WindowY = 300, WindowSize = 200;

void sendWheelDoubleClick()
{
    SetCursorPos(WindowX + WindowSize / 2, WindowY + WindowSize / 2);
    INPUT inputs[4]{};
    const DWORD flags[4] = {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, MOUSEEVENTF_MIDDLEDOWN,
                            MOUSEEVENTF_MIDDLEUP};
    for (int i = 0; i < 4; ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dwFlags = flags[i];
    }
    SendInput(4, inputs, sizeof(INPUT));
}

std::string windowArguments()
{
    return std::to_string(WindowX) + " " + std::to_string(WindowY) + " " + std::to_string(WindowSize) + " " +
           std::to_string(WindowSize);
}

class HookAcrossProcesses : public HookLoaderTest {};

TEST_F(HookAcrossProcesses, AWheelDoubleClickOverAnotherProgramReachesTheLauncher)
{
    installLibrary(builtHookLibraryPath());
    ASSERT_EQ(startMouseHook(window, GetModuleHandleA(nullptr), nullptr), 1);
    ProbeProcess other("window", windowArguments());
    ASSERT_TRUE(other.started());
    Sleep(300);
    sendWheelDoubleClick();
    EXPECT_TRUE(pumpUntil(5000, [] { return !WheelDoubleClicks.empty(); }));
    ASSERT_EQ(WheelDoubleClicks.size(), 1u);
    EXPECT_EQ(WheelDoubleClicks[0], static_cast<WPARAM>(WM_MBUTTONDBLCLK));
    EXPECT_EQ(other.finish(), 0);
}

TEST_F(HookAcrossProcesses, AfterASecondLauncherEndsTheFirstStillHooksAndUnhooks)
{
    installLibrary(builtHookLibraryPath());
    ASSERT_EQ(startMouseHook(window, GetModuleHandleA(nullptr), nullptr), 1);
    SharedBlock block;
    ASSERT_NE(block.view(), nullptr);
    HHOOK first = block.view()->hookHandle;

    {
        ProbeProcess second("launcher", "\"" + folder + "\"");
        ASSERT_TRUE(second.started());
        EXPECT_NE(block.view()->hookHandle, first) << "the second launcher stored its own hook";
        EXPECT_NE(block.view()->targetWindow, window);
        EXPECT_EQ(second.finish(), 0);
    }
    EXPECT_EQ(block.view()->targetWindow, nullptr) << "the second launcher took its window away";
    EXPECT_EQ(HookLibraryInUse.isMouseHooking(), 1);

    // Storing the window again (as activating the launcher may) brings double clicks back:
    // the first launcher's hook is still in place.
    HookLibraryInUse.setSendMouseActionInfo(window, 0x800A);
    ProbeProcess other("window", windowArguments());
    ASSERT_TRUE(other.started());
    Sleep(300);
    sendWheelDoubleClick();
    EXPECT_TRUE(pumpUntil(5000, [] { return !WheelDoubleClicks.empty(); }));
    EXPECT_EQ(other.finish(), 0);

    EXPECT_EQ(HookLibraryInUse.unMouseHook(), 1) << "the first launcher removes its own hook at its exit";
    EXPECT_EQ(HookLibraryInUse.isMouseHooking(), 0);
}
}
