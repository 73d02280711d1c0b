// The automatic shutdown on the window side: its dialog, timer 5, message 842, the request
// messages, and the session-ending calls after the loop, all answered by the test system
// (no request ever reaches the machine's session).
#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <string>
#include <vector>

#include "../src/resources/dialogs_withrun_ids.h"
#include "app/withrun_parts.h"
#include "base/run_mode.h"
#include "launch/launch_request.h"
#include "schedule/shutdown_commands.h"
#include "schedule/shutdown_schedule.h"
#include "schedule/with_run_lists.h"
#include "support/restore_globals.h"
#include "support/test_system.h"
#include "ui/main_window.h"
#include "ui/window_timer_ids.h"
#include "win/program_windows.h"

namespace {
struct SessionEnd {
    UINT flags;
    DWORD reason;
    bool privilegeEnabled;
};
std::vector<SessionEnd> SessionEnds;

bool shutdownPrivilegeEnabled()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return false;
    }
    LUID privilege{};
    bool enabled = false;
    if (LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privilege)) {
        PRIVILEGE_SET set{1, PRIVILEGE_SET_ALL_NECESSARY, {{privilege, 0}}};
        BOOL held = FALSE;
        enabled = PrivilegeCheck(token, &set, &held) && held;
    }
    CloseHandle(token);
    return enabled;
}

void setShutdownPrivilege(bool enabled)
{
    HANDLE token = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token));
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    ASSERT_TRUE(LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid));
    privileges.Privileges[0].Attributes = enabled ? SE_PRIVILEGE_ENABLED : 0;
    AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    CloseHandle(token);
}

BOOL recordSessionEnd(UINT flags, DWORD reason)
{
    SessionEnds.push_back({flags, reason, shutdownPrivilegeEnabled()});
    return FALSE;
}

int ntVersion() { return 12; }
int ninetyFiveVersion() { return 7; }

BOOL WINAPI refuseStart(SHELLEXECUTEINFOA*)
{
    ADD_FAILURE() << "a launch at exit ran";
    return FALSE;
}

class ShutdownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramInstance = GetModuleHandleA(nullptr);
        SessionEnds.clear();
        TestSystemInUse.exitWindows = recordSessionEnd;
        TestSystemInUse.versionCode = ntVersion;
        AutoShutdown = ShutdownSchedule{};
        window = CreateWindowExA(0, "STATIC", "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, ProgramInstance, nullptr);
        MainWindow = window;
    }
    void TearDown() override
    {
        KillTimer(window, AutoShutdownTimerId);
        if (dialog != nullptr) {
            DestroyWindow(dialog);
        }
        DestroyWindow(window);
        AutoShutdown = ShutdownSchedule{};
        PendingShutdown = ShutdownRequest{};
        setWithRunDefaults();
    }
    void openDialog()
    {
        context = ShutdownDialogContext{window, nullptr};
        dialog = CreateDialogParamA(ProgramInstance, "EXITWINDOWS_DIALOG", window, shutdownDialogProc,
                                    reinterpret_cast<LPARAM>(&context));
        ASSERT_NE(dialog, nullptr);
    }
    void click(int control)
    {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, control)));
    }
    // Ticks of timer 5 by hand until one posts a request or the deadline passes.
    UINT tickUntilRequest(DWORD milliseconds)
    {
        const DWORD deadline = GetTickCount() + milliseconds;
        MSG message;
        while (GetTickCount() < deadline) {
            onAutoShutdownTimer(window);
            if (PeekMessageA(&message, window, 0x8001, 0x8006, PM_REMOVE)) {
                return message.message;
            }
            Sleep(20);
        }
        return 0;
    }

    RestoreGlobals<TestSystem, uint32_t, HWND, ShutdownRequest> restore{TestSystemInUse, RunModeFlags, MainWindow,
                                                                        PendingShutdown};
    HWND window = nullptr;
    HWND dialog = nullptr;
    ShutdownDialogContext context{};
};

TEST_F(ShutdownTest, DialogOpensWithThirtyMinutesAndTheFiveActions)
{
    openDialog();
    char text[64] = "";
    GetDlgItemTextA(dialog, IDC_SHUTDOWN_HOURS, text, sizeof text);
    EXPECT_STREQ(text, "0");
    GetDlgItemTextA(dialog, IDC_SHUTDOWN_MINUTES, text, sizeof text);
    EXPECT_STREQ(text, "30");
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_SHUTDOWN_ACTION, CB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_SHUTDOWN_ACTION, CB_GETCURSEL, 0, 0), 0);
    char name[256] = "";
    SendDlgItemMessageA(dialog, IDC_SHUTDOWN_ACTION, CB_GETLBTEXT, 4, reinterpret_cast<LPARAM>(name));
    EXPECT_STREQ(name, "現ユーザーのログオフ");
}

// 1,194 hours are held at 23 hours instead of wrapping into a forced shutdown within the hour.
TEST_F(ShutdownTest, ScheduleClampsTheFieldsAndStartsTimerFive)
{
    openDialog();
    SetDlgItemTextA(dialog, IDC_SHUTDOWN_HOURS, "1194");
    SetDlgItemTextA(dialog, IDC_SHUTDOWN_MINUTES, "0");
    SendDlgItemMessageA(dialog, IDC_SHUTDOWN_ACTION, CB_SETCURSEL, ShutdownPowerOffForced, 0);
    CheckDlgButton(dialog, IDC_SHUTDOWN_CONFIRM, BST_CHECKED);
    click(IDC_SHUTDOWN_SCHEDULE);
    EXPECT_EQ(AutoShutdown.ShutdownType, ShutdownPowerOffForced);
    EXPECT_EQ(AutoShutdown.ShutdownDelay, 23u * 3600000);
    EXPECT_EQ(AutoShutdown.ShutdownConfirm, 1);
    EXPECT_TRUE(KillTimer(window, AutoShutdownTimerId)) << "timer 5 was not set";
}

TEST_F(ShutdownTest, NowAsksFirstAndOnlyYesSchedulesFiftyMilliseconds)
{
    openDialog();
    SendDlgItemMessageA(dialog, IDC_SHUTDOWN_ACTION, CB_SETCURSEL, ShutdownLogOff, 0);
    {
        RecordingMessageBoxes boxes(IDNO);
        click(IDC_SHUTDOWN_NOW);
        ASSERT_EQ(boxes.texts().size(), 1u);
        EXPECT_EQ(boxes.texts()[0], "今すぐ指定した処理を行いますがよろしいですか？");
        EXPECT_EQ(boxes.boxes()[0].style & (MB_YESNO | MB_DEFBUTTON2), static_cast<UINT>(MB_YESNO | MB_DEFBUTTON2));
        EXPECT_FALSE(shutdownScheduled(AutoShutdown));
        EXPECT_FALSE(KillTimer(window, AutoShutdownTimerId));
    }
    RecordingMessageBoxes boxes(IDYES);
    AutoShutdown.ShutdownConfirm = 1;
    click(IDC_SHUTDOWN_NOW);
    EXPECT_EQ(AutoShutdown.ShutdownDelay, ShutdownNowDelay);
    EXPECT_EQ(AutoShutdown.ShutdownConfirm, 0);
    EXPECT_EQ(tickUntilRequest(10000), 0x8005u);
    EXPECT_FALSE(shutdownScheduled(AutoShutdown));
}

// Each type posts its own request: 0x8001 + the type held before the reset.
TEST_F(ShutdownTest, DueTimerPostsTheRequestOfItsTypeOnTheSecondTick)
{
    for (int32_t type = ShutdownPowerOff; type <= ShutdownLogOff; ++type) {
        AutoShutdown = ShutdownSchedule{type, 0, 0, 0};
        onAutoShutdownTimer(window);
        MSG message;
        EXPECT_FALSE(PeekMessageA(&message, window, 0x8001, 0x8006, PM_REMOVE)) << "first tick, type " << type;
        Sleep(20);
        EXPECT_EQ(tickUntilRequest(10000), 0x8001u + static_cast<UINT>(type));
        EXPECT_EQ(AutoShutdown.ShutdownType, ShutdownNone);
    }
}

TEST_F(ShutdownTest, NoAtTheDueQuestionLeavesNothingScheduled)
{
    AutoShutdown = ShutdownSchedule{ShutdownRestart, 0, 0, 1};
    RecordingMessageBoxes boxes(IDNO);
    EXPECT_EQ(tickUntilRequest(1500), 0u);
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0], "指定した時間が経過しました\r\n“Windowsを再起動する”を実行しますか？");
    EXPECT_FALSE(shutdownScheduled(AutoShutdown));
    EXPECT_EQ(AutoShutdown.ShutdownType, ShutdownNone);
    EXPECT_EQ(AutoShutdown.ShutdownConfirm, 0);
    EXPECT_TRUE(SessionEnds.empty());
}

// Command 37 with a schedule: message 842 with the time left; No keeps the schedule.
TEST_F(ShutdownTest, CommandWithAScheduleTellsTheRemainingTimeAndNoKeepsIt)
{
    const uint32_t delay = 3600000u + 2u * 60000 + 3000 + 600;
    AutoShutdown = ShutdownSchedule{ShutdownRestart, delay, timeGetTime(), 1};
    const ShutdownSchedule before = AutoShutdown;
    ASSERT_NE(SetTimer(window, AutoShutdownTimerId, 500, nullptr), 0u);
    RecordingMessageBoxes boxes(IDNO);
    openAutoShutdown(window, nullptr);
    ASSERT_EQ(boxes.texts().size(), 1u);
    const std::string asked = boxes.texts()[0];
    EXPECT_EQ(asked.rfind("1時間:2分:3秒後に\r\n“Windowsを再起動する”(時間経過後に確認有り) を実行する用、既に設定されています", 0), 0u)
        << asked;
    EXPECT_EQ(boxes.boxes()[0].style & MB_DEFBUTTON2, static_cast<UINT>(MB_DEFBUTTON2));
    EXPECT_EQ(AutoShutdown.ShutdownDelay, before.ShutdownDelay);
    EXPECT_EQ(AutoShutdown.ShutdownStart, before.ShutdownStart);
    EXPECT_TRUE(KillTimer(window, AutoShutdownTimerId)) << "No stopped timer 5";
}

// Asked between the schedule and timer 5's first tick, the whole delay is left (not a time
// counted from 0).
TEST_F(ShutdownTest, CommandBeforeTheFirstTickTellsTheWholeDelay)
{
    AutoShutdown = ShutdownSchedule{ShutdownLogOff, 30u * 60000, 0, 0};
    RecordingMessageBoxes boxes(IDNO);
    openAutoShutdown(window, nullptr);
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0].rfind("0時間:30分:0秒後に\r\n“現ユーザーのログオフ”(時間経過後に確認無し)", 0), 0u) << boxes.texts()[0];
    EXPECT_EQ(AutoShutdown.ShutdownStart, 0u);
}

// The privilege is enabled on the NT family before the request; the flags follow the type.
TEST_F(ShutdownTest, PerformShutdownEnablesThePrivilegeAndAsksWithTheTypesFlags)
{
    struct Case {
        bool restart;
        bool force;
        UINT flags;
    };
    const Case cases[] = {
        {false, false, EWX_SHUTDOWN},
        {false, true, EWX_SHUTDOWN | EWX_FORCE},
        {true, false, EWX_REBOOT},
        {true, true, EWX_REBOOT | EWX_FORCE},
    };
    for (const Case& c : cases) {
        SessionEnds.clear();
        setShutdownPrivilege(false);
        ASSERT_FALSE(shutdownPrivilegeEnabled());
        performShutdown(c.restart, c.force);
        ASSERT_EQ(SessionEnds.size(), 1u);
        EXPECT_EQ(SessionEnds[0].flags, c.flags);
        EXPECT_EQ(SessionEnds[0].reason, 0u);
        EXPECT_TRUE(SessionEnds[0].privilegeEnabled) << "flags " << c.flags;
    }
    SessionEnds.clear();
    setShutdownPrivilege(false);
    TestSystemInUse.versionCode = ninetyFiveVersion;
    performShutdown(false, false);
    ASSERT_EQ(SessionEnds.size(), 1u);
    EXPECT_FALSE(SessionEnds[0].privilegeEnabled) << "no token work outside the NT family";
}

// After the loop: the request replaces the launches at exit; a log-off asks with its own
// flags and reason.
TEST_F(ShutdownTest, AfterTheLoopAPendingRequestEndsTheSessionInsteadOfTheEndList)
{
    ASSERT_TRUE(appendWithRunEntry(WithRunEndList, 0, "C:\\end.exe", ""));
    WithRunSettings.WithRunEndQuestion = 0;
    WithRunSettings.WithRunEndRemovable = 0;
    TestSystemInUse.shellExecute = refuseStart;
    RecordingMessageBoxes boxes;

    PendingShutdown = ShutdownRequest{false, false, false, true};
    runAfterWindows();
    ASSERT_EQ(SessionEnds.size(), 1u);
    EXPECT_EQ(SessionEnds[0].flags, static_cast<UINT>(EWX_LOGOFF));
    EXPECT_EQ(SessionEnds[0].reason, 0xFFFFFFFFu);

    PendingShutdown = ShutdownRequest{true, true, true, false};
    runAfterWindows();
    ASSERT_EQ(SessionEnds.size(), 2u);
    EXPECT_EQ(SessionEnds[1].flags, static_cast<UINT>(EWX_REBOOT | EWX_FORCE));
    Sleep(200);
    EXPECT_TRUE(boxes.texts().empty());
}
}
