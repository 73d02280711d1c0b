// Shutdown against a real window with the real owners of the state: what is stopped
// before the final save, what after it, and in which order the windows go.
#include "lifecycle_fixture.h"

#include <string>

#include "app/lifecycle.h"
#include "base/run_mode.h"
#include "model/item_store.h"
#include "popup/hook_loader.h"
#include "schedule/timer_waiter.h"
#include "support/test_files.h"
#include "sync/directory_functions.h"
#include "sync/tab_sync.h"
#include "ui/main_window.h"
#include "ui/render_buffers.h"

namespace {
// What shutdown has done and not yet done at the moment its save fails.
struct StateAtSave {
    bool taken = false;
    bool drawingReleased = false;
    bool hookLibraryFreed = false;
    bool hotkeyFree = false;
    bool syncing = true;
    bool directoryFunctions = true;
    int32_t reservations = 0;
    bool childrenAlive = false;
    size_t notifyCalls = 0;
    bool windowAlive = false;
};

TEST_F(LifecycleTest, ShutdownStopsTheWorkersBeforeSavingAndFreesAfterwards)
{
    const std::string watched = freshFolder(folder, "watched");
    ASSERT_FALSE(watched.empty());
    std::string escapedWatched;
    for (char c : watched) {
        escapedWatched += c == '\\' ? std::string("\\\\") : std::string(1, c);
    }
    writeSettings(infoSection("") + fileHotkey() + OwnedLists +
                  "[TabInfo]\r\nTabCount = 2\r\nTabName_0 = \"First\"\r\nTabName_1 = \"Second\"\r\n"
                  "TabSyncUseDefault_0 = 1\r\nTabSyncDirPath_0 = \"" + escapedWatched +
                  "\"\r\nTabSyncExtension_0 = \"exe;\"\r\n\r\n"
                  "[Tab_Second]\r\nSecond_Total = 1\r\nSecond_FilePath_0 = \"C:\\\\windows\\\\notepad.exe\"\r\n"
                  "Second_Count_0 = 4\r\n\r\n");
    initialise();
    ASSERT_TRUE(isTabSyncing(0));
    ASSERT_TRUE(hotkeyHeld(LaunchHotKey));
    // A hook library beside the program, loaded as the wheel settings would load it (the
    // build's stand-in that sets no hook: the display is shared with other tests).
    const std::string standIn = programFolder() + "\\..\\popup\\fake_refusing\\" + HookLibraryFileName;
    ASSERT_TRUE(CopyFileA(standIn.c_str(), (folder + "\\" + HookLibraryFileName).c_str(), FALSE)) << standIn;
    ASSERT_EQ(loadHookLibrary(), 1);
    createBackBuffers(window, 100, 100);
    ASSERT_TRUE(GridSurfaces.Background.ready());
    TimerLaunch later{};
    copyText(later.FilePath, sizeof later.FilePath, "C:\\later.exe");
    later.DueTime = GetTickCount() + 3600000;
    ASSERT_TRUE(addTimerReservation(later));
    startTimerWaiter();
    MainChildren.StatusBar = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, window, nullptr, nullptr, nullptr);
    MainChildren.ScrollBar = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, window, nullptr, nullptr, nullptr);
    const HWND statusBar = MainChildren.StatusBar;
    const HWND scrollBar = MainChildren.ScrollBar;
    ASSERT_NE(statusBar, nullptr);

    // The save fails once (its staging name is taken by a folder); the question shows the
    // state at the save, and the retry then writes the file.
    const std::string staging = folder + "\\default.ini.new";
    ASSERT_TRUE(CreateDirectoryA(staging.c_str(), nullptr));
    StateAtSave atSave;
    LifecycleBoxMoment = [&] {
        if (atSave.taken) {
            return;
        }
        atSave.taken = true;
        atSave.drawingReleased = !GridSurfaces.Background.ready() && !GridSurfaces.Paint.ready();
        atSave.hookLibraryFreed = HookLibraryInUse.module == nullptr;
        atSave.hotkeyFree = !hotkeyHeld(LaunchHotKey);
        atSave.syncing = isTabSyncing(0);
        atSave.directoryFunctions = DirectoryChanges.Library != nullptr;
        atSave.reservations = timerLaunchCount(TimerLaunches);
        atSave.childrenAlive = IsWindow(statusBar) && IsWindow(scrollBar);
        atSave.notifyCalls = LifecycleNotifyCalls.size();
        atSave.windowAlive = IsWindow(window) != FALSE;
        RemoveDirectoryA(staging.c_str());
    };
    LifecycleBoxAnswers = {IDRETRY};
    shutdown(window);

    ASSERT_TRUE(atSave.taken);
    EXPECT_TRUE(atSave.drawingReleased);
    EXPECT_TRUE(atSave.hookLibraryFreed);
    EXPECT_TRUE(atSave.hotkeyFree);
    EXPECT_FALSE(atSave.syncing) << "the watchers end before the save";
    EXPECT_FALSE(atSave.directoryFunctions);
    EXPECT_EQ(atSave.reservations, 1) << "the waiter stops after the save";
    EXPECT_TRUE(atSave.childrenAlive);
    EXPECT_EQ(atSave.notifyCalls, 0u);
    EXPECT_TRUE(atSave.windowAlive);

    EXPECT_EQ(LifecycleBoxes.size(), 1u);
    EXPECT_EQ(savedValue("TimerInfo", "StartupTimerPath_0"), "\"C:\\\\timer.exe\"");
    EXPECT_EQ(savedValue("ZelkWithRun", "WithRunStartPath_0"), "\"C:\\\\start.exe\"");
    EXPECT_NE(savedValue("PopupMenuList", "PopupMenuCount"), "<missing>");
    EXPECT_EQ(savedValue("Tab_Second", "Second_Count_0"), "4");
    EXPECT_EQ(timerLaunchCount(TimerLaunches), 0);
    // The children go first, then the icon, then the window.
    EXPECT_FALSE(IsWindow(statusBar));
    EXPECT_FALSE(IsWindow(scrollBar));
    ASSERT_EQ(LifecycleNotifyCalls.size(), 1u);
    EXPECT_EQ(LifecycleNotifyCalls[0].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(LifecycleNotifyCalls[0].window, window);
    EXPECT_TRUE(LifecycleNotifyCalls[0].windowAlive);
    EXPECT_FALSE(LifecycleNotifyCalls[0].childWindowsLeft);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(itemCount(1), 0);
    EXPECT_TRUE(folderHas("default.ini.bak"));
    EXPECT_FALSE(hasRunMode(EndSessionReceived));
    removeTree(watched);
}

}
