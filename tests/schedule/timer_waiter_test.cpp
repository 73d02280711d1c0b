// The waiter of the timer and process-exit launches against real helper processes: what it
// starts (seen by a stand-in shell), when the list empties, and what a stop leaves.
#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <cstring>

#include "support/recording_shell.h"
#include "schedule/schedule_test_support.h"
#include "schedule/timer_clock.h"
#include "schedule/timer_waiter.h"
#include "support/restore_globals.h"
#include "support/test_system.h"

namespace {

constexpr DWORD Generous = 20000;

TimerLaunch timerReservation(const std::string& arg, uint32_t hours = 0, uint32_t minutes = 0)
{
    TimerLaunch entry = {};
    std::strcpy(entry.FilePath, waitHelperPath().c_str());
    std::strcpy(entry.Arg, arg.c_str());
    entry.DueTime = timerDueTime(timeGetTime(), hours, minutes);
    return entry;
}

TimerLaunch processReservation(const std::string& arg, DWORD processId)
{
    TimerLaunch entry = {};
    std::strcpy(entry.FilePath, waitHelperPath().c_str());
    std::strcpy(entry.Arg, arg.c_str());
    std::strcpy(entry.ProcessName, "schedule_wait_helper.exe");
    entry.WaitForProcess = 1;
    entry.ProcessId = processId;
    return entry;
}

bool pollUntil(bool (*condition)(), DWORD milliseconds = Generous)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > milliseconds) {
            return false;
        }
        Sleep(20);
    }
    return true;
}

bool listEmpty() { return timerLaunchCount(TimerLaunches) == 0; }
bool waiterEnded() { return !waiterRunning(TimerLaunches); }

std::vector<std::string> launchedArgs(const RecordingShell& shell)
{
    std::vector<std::string> args;
    for (const ShellCall& call : shell.calls()) {
        args.push_back(call.parameters);
    }
    return args;
}

class TimerWaiterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetLaunchSettings();
        stopTimerWaiter();
    }
    void TearDown() override { stopTimerWaiter(); }
    RecordingShell shell;
};

TEST_F(TimerWaiterTest, ATimerOfNoTimeStartsAndTheWaiterEndsWithTheList)
{
    ASSERT_TRUE(addTimerReservation(timerReservation("now")));
    startTimerWaiter();
    ASSERT_TRUE(shell.waitForCalls(1, Generous));
    EXPECT_EQ(launchedArgs(shell), std::vector<std::string>{"now"});
    EXPECT_EQ(shell.calls()[0].file, waitHelperPath());
    EXPECT_TRUE(pollUntil(listEmpty));
    EXPECT_TRUE(pollUntil(waiterEnded)) << "the waiter ends by itself once nothing is pending";
}

TEST_F(TimerWaiterTest, AProcessReservationStartsWhenItsProcessEndsAndLeavesTheList)
{
    HelperProcess helper;
    ASSERT_TRUE(startHelper(helper));
    ASSERT_TRUE(addTimerReservation(processReservation("after", helper.info.dwProcessId)));
    ASSERT_TRUE(addTimerReservation(timerReservation("later", 1, 0)));
    startTimerWaiter();
    Sleep(3 * TimerWaiterPeriod);
    EXPECT_TRUE(shell.calls().empty()) << "started while the process still runs";
    EXPECT_EQ(timerLaunchCount(TimerLaunches), 2);
    ASSERT_TRUE(endHelper(helper));
    ASSERT_TRUE(shell.waitForCalls(1, Generous));
    EXPECT_EQ(launchedArgs(shell), std::vector<std::string>{"after"});
    ASSERT_TRUE(pollUntil([] { return timerLaunchCount(TimerLaunches) == 1; }));
    TimerLaunch left = {};
    ASSERT_TRUE(getTimerLaunch(TimerLaunches, 0, &left));
    EXPECT_STREQ(left.Arg, "later");
}

TEST_F(TimerWaiterTest, AProcessThatEndedBeforeTheFirstPassIsStillSeenToEnd)
{
    HelperProcess helper;
    ASSERT_TRUE(startHelper(helper));
    const DWORD id = helper.info.dwProcessId;
    ASSERT_TRUE(addTimerReservation(processReservation("ended early", id)));
    TimerLaunch added = {};
    ASSERT_TRUE(getTimerLaunch(TimerLaunches, 0, &added));
    EXPECT_NE(added.ProcessHandle, nullptr) << "opened when it was added";
    ASSERT_TRUE(endHelper(helper));
    startTimerWaiter();
    ASSERT_TRUE(shell.waitForCalls(1, Generous));
    EXPECT_EQ(launchedArgs(shell), std::vector<std::string>{"ended early"});
    EXPECT_TRUE(pollUntil(listEmpty));
}

TEST_F(TimerWaiterTest, AProcessThatCannotBeOpenedStaysPendingUntilRemoved)
{
    // Identifiers are multiples of 4; this one is never handed out.
    ASSERT_TRUE(addTimerReservation(processReservation("never", 0xFFFFFFF1)));
    startTimerWaiter();
    Sleep(5 * TimerWaiterPeriod);
    EXPECT_TRUE(shell.calls().empty());
    EXPECT_EQ(timerLaunchCount(TimerLaunches), 1);
    EXPECT_TRUE(waiterRunning(TimerLaunches)) << "it is tried again on every pass";
    EXPECT_FALSE(removeTimerReservation(-1));
    EXPECT_FALSE(removeTimerReservation(1));
    EXPECT_TRUE(removeTimerReservation(0));
    EXPECT_TRUE(pollUntil(waiterEnded));
    EXPECT_TRUE(shell.calls().empty());
}

// Each reservation is added just as the waiter empties the list and leaves: every one
// starts, whether the old waiter takes it or a new one does.
TEST_F(TimerWaiterTest, ReservationsAddedWhileTheWaiterEndsStillStart)
{
    constexpr int Rounds = 40;
    for (int i = 0; i < Rounds; ++i) {
        ASSERT_TRUE(pollUntil(listEmpty)) << "round " << i;
        ASSERT_TRUE(addTimerReservation(timerReservation(std::to_string(i))));
        startTimerWaiter();
    }
    ASSERT_TRUE(shell.waitForCalls(Rounds, Generous)) << shell.calls().size() << " started";
    EXPECT_TRUE(pollUntil(listEmpty));
    EXPECT_TRUE(pollUntil(waiterEnded));
    EXPECT_EQ(shell.calls().size(), static_cast<size_t>(Rounds));
}

TEST_F(TimerWaiterTest, ADueTimerIsNotHeldUpByNinePendingProcessesAndStopDropsThem)
{
    HelperProcess helpers[9];
    for (HelperProcess& helper : helpers) {
        ASSERT_TRUE(startHelper(helper));
        ASSERT_TRUE(addTimerReservation(processReservation("process", helper.info.dwProcessId)));
    }
    startTimerWaiter();
    ASSERT_TRUE(addTimerReservation(timerReservation("timer")));
    EXPECT_FALSE(addTimerReservation(timerReservation("eleventh"))) << "the list holds ten";
    ASSERT_TRUE(shell.waitForCalls(1, Generous));
    EXPECT_EQ(launchedArgs(shell), std::vector<std::string>{"timer"});

    stopTimerWaiter();
    EXPECT_EQ(timerLaunchCount(TimerLaunches), 0) << "pending reservations are dropped";
    EXPECT_FALSE(waiterRunning(TimerLaunches));
    for (HelperProcess& helper : helpers) {
        EXPECT_TRUE(endHelper(helper));
    }
    Sleep(3 * TimerWaiterPeriod);
    EXPECT_EQ(shell.calls().size(), 1u) << "nothing starts after the stop";
}

}  // namespace

namespace {

// A box on the waiter, as a real one owned by the main window does, sends to the main
// thread; stopTimerWaiter on the main thread serves that while it waits.
HANDLE BoxShown = nullptr;
HWND MainThreadWindow = nullptr;
bool SendServed = false;

int WINAPI boxThatSendsToTheOwner(HWND, LPCSTR, LPCSTR, UINT)
{
    SetEvent(BoxShown);
    DWORD_PTR result = 0;
    SendMessageTimeoutA(MainThreadWindow, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result);
    return IDOK;
}

LRESULT CALLBACK noteSend(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NULL) {
        SendServed = true;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(TimerWaiterTest, StopServesWhatALaunchMessageOnTheWaiterSendsToTheMainThread)
{
    RestoreGlobals<TestSystem> restore(TestSystemInUse);
    TestSystemInUse.messageBox = boxThatSendsToTheOwner;
    BoxShown = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    MainThreadWindow = CreateWindowExA(0, "STATIC", "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(MainThreadWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(noteSend));
    SendServed = false;
    // A path that does not fit its field once expanded: the launch reports message 786.
    TimerLaunch entry = timerReservation("too long");
    std::string path(500, 'p');
    path += "%ZELK_SCHEDULE_TEST_LONG%";
    SetEnvironmentVariableA("ZELK_SCHEDULE_TEST_LONG", std::string(100, 'x').c_str());
    std::strcpy(entry.FilePath, path.c_str());
    ASSERT_TRUE(addTimerReservation(entry));
    startTimerWaiter();
    ASSERT_EQ(WaitForSingleObject(BoxShown, Generous), WAIT_OBJECT_0);
    stopTimerWaiter();
    EXPECT_TRUE(SendServed) << "the main thread did not serve the waiter while stopping it";
    EXPECT_FALSE(waiterRunning(TimerLaunches));
    SetEnvironmentVariableA("ZELK_SCHEDULE_TEST_LONG", nullptr);
    DestroyWindow(MainThreadWindow);
    CloseHandle(BoxShown);
}

}  // namespace
