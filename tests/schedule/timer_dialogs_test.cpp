// The reservation dialog, the reservation list and the startup-timer page, driven in this
// process with their message boxes recorded and answered.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <mmsystem.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/recording_shell.h"
#include "dialogs/options_sheet.h"
#include "schedule/schedule_test_support.h"
#include "schedule/startup_timer_list.h"
#include "schedule/startup_timer_page.h"
#include "schedule/timer_clock.h"
#include "schedule/timer_dialogs.h"
#include "schedule/timer_waiter.h"
#include "settings/settings_tables.h"
#include "support/drops.h"
#include "support/restore_globals.h"
#include "support/test_system.h"
#include "ui/window_parts.h"
#include "win/program_windows.h"
#include "../src/resources/dialogs_timers_ids.h"

namespace {

class ScheduleDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramInstance = GetModuleHandleA(nullptr);
        resetLaunchSettings();
        stopTimerWaiter();
        parent = CreateWindowExA(0, "STATIC", "owner", WS_POPUP, 0, 0, 600, 600, nullptr, nullptr, ProgramInstance,
                                 nullptr);
        MainWindow = parent;
    }
    void TearDown() override
    {
        if (dialog != nullptr) {
            DestroyWindow(dialog);
        }
        DestroyWindow(parent);
        MainWindow = nullptr;
        stopTimerWaiter();
    }
    HWND open(const char* name, DLGPROC procedure, LPARAM parameter = 0)
    {
        if (dialog != nullptr) {
            DestroyWindow(dialog);
        }
        dialog = CreateDialogParamA(ProgramInstance, name, parent, procedure, parameter);
        EXPECT_NE(dialog, nullptr) << name;
        return dialog;
    }
    void click(int control, WORD notification = BN_CLICKED)
    {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, notification), 0);
    }
    void setText(int control, const char* text) { SetDlgItemTextA(dialog, control, text); }
    std::string text(int control)
    {
        char buffer[1024] = "";
        GetDlgItemTextA(dialog, control, buffer, sizeof buffer);
        return buffer;
    }
    std::vector<std::string> lines(int control)
    {
        std::vector<std::string> all;
        LRESULT count = SendDlgItemMessageA(dialog, control, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char line[1024] = "";
            SendDlgItemMessageA(dialog, control, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
            all.push_back(line);
        }
        return all;
    }
    void select(int control, int row)
    {
        SendDlgItemMessageA(dialog, control, LB_SETCURSEL, row, 0);
        click(control, LBN_SELCHANGE);
    }
    // Pumps the dialog's posted messages (the list refreshes itself through one).
    void pump()
    {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    HWND parent = nullptr;
    HWND dialog = nullptr;
    RecordingMessageBoxes boxes;
};

ItemFields helperEntry()
{
    ItemFields entry = {};
    std::strcpy(entry.FilePath, waitHelperPath().c_str());
    std::strcpy(entry.Relative, ".\\schedule_wait_helper.exe");
    return entry;
}

TimerLaunch farTimer(uint32_t left = 3600000)
{
    TimerLaunch entry = {};
    std::strcpy(entry.FilePath, "C:\\far.exe");
    entry.DueTime = timeGetTime() + left;
    return entry;
}

TEST_F(ScheduleDialogTest, ATimerOfNoTimeFromTheDialogStartsItsEntry)
{
    RecordingShell shell;
    const ItemFields entry = helperEntry();
    open("TIMER_RUN_ADD_OPTION_DIALOG", timerReservationDialogProc, reinterpret_cast<LPARAM>(&entry));
    EXPECT_EQ(text(IDC_TIMER_PATH), entry.FilePath);
    EXPECT_EQ(text(IDC_TIMER_RELATIVE), entry.Relative);
    EXPECT_EQ(text(IDC_TIMER_MINUTES), "5");
    EXPECT_EQ(text(IDC_TIMER_HOURS), "0");
    setText(IDC_TIMER_MINUTES, "0");
    setText(IDC_TIMER_ARG, "zero");
    click(IDC_TIMER_ADD);
    EXPECT_TRUE(boxes.texts().empty());
    ASSERT_TRUE(shell.waitForCalls(1, 20000));
    EXPECT_EQ(shell.calls()[0].parameters, "zero");
    EXPECT_EQ(shell.calls()[0].file, entry.FilePath);
}

TEST_F(ScheduleDialogTest, OverlongHoursAndMinutesAreTakenAsTheTopOfTheirRange)
{
    const ItemFields entry = helperEntry();
    open("TIMER_RUN_ADD_OPTION_DIALOG", timerReservationDialogProc, reinterpret_cast<LPARAM>(&entry));
    setText(IDC_TIMER_HOURS, "1194");
    setText(IDC_TIMER_MINUTES, "999999999");
    const uint32_t before = timeGetTime();
    click(IDC_TIMER_ADD);
    TimerLaunch added = {};
    ASSERT_TRUE(getTimerLaunch(TimerLaunches, 0, &added));
    const uint32_t top = 23u * 3600000u + 59u * 60000u;
    EXPECT_GE(added.DueTime - before, top);
    EXPECT_LE(added.DueTime - before, top + 60000u);
}

TEST_F(ScheduleDialogTest, RefusalsLeaveTheDialogOpenAndTheListUnchanged)
{
    HelperProcess helper;
    ASSERT_TRUE(startHelper(helper));
    const ItemFields entry = helperEntry();
    struct Case {
        const char* name;
        bool withEntry;
        bool byProcess;
        int pick;  // 0 none, 1 the launcher itself, 2 the helper
        const char* message;
    };
    const Case cases[] = {
        {"no path", false, false, 0, "起動パスが設定されていません"},
        {"no process", true, true, 0, "監視プロセス対象が選択されていません"},
        {"own process", true, true, 1, "選択した監視プロセスが起動しているZelk自身の為、追加に失敗しました\r\n"
                                       "Zelk自身が終了したら実行したい時は、Zelk連動起動(F2)を使用してください"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        open("TIMER_RUN_ADD_OPTION_DIALOG", timerReservationDialogProc,
             c.withEntry ? reinterpret_cast<LPARAM>(&entry) : 0);
        if (c.byProcess) {
            CheckDlgButton(dialog, IDC_TIMER_BY_PROCESS, BST_CHECKED);
            click(IDC_TIMER_BY_PROCESS);
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_TIMER_HOURS))) << c.name;
        }
        if (c.pick == 1) {
            char self[MAX_PATH] = {};
            GetModuleFileNameA(nullptr, self, sizeof self);
            const std::vector<std::string> names = lines(IDC_TIMER_PROCESSES);
            int row = -1;
            for (size_t i = 0; i < names.size(); ++i) {
                if (_stricmp(names[i].c_str(), self) == 0) {
                    row = static_cast<int>(i);
                }
            }
            ASSERT_GE(row, 0) << "the test itself is listed";
            select(IDC_TIMER_PROCESSES, row);
        }
        click(IDC_TIMER_ADD);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_TRUE(IsWindowVisible(dialog) || IsWindow(dialog)) << c.name;
        EXPECT_EQ(timerLaunchCount(TimerLaunches), 0) << c.name;
    }
    EXPECT_TRUE(endHelper(helper));
}

TEST_F(ScheduleDialogTest, AChosenProcessIsReservedWithItsHandleAndStartsWhenItEnds)
{
    RecordingShell shell;
    HelperProcess helper;
    ASSERT_TRUE(startHelper(helper));
    const ItemFields entry = helperEntry();
    open("TIMER_RUN_ADD_OPTION_DIALOG", timerReservationDialogProc, reinterpret_cast<LPARAM>(&entry));
    CheckDlgButton(dialog, IDC_TIMER_BY_PROCESS, BST_CHECKED);
    click(IDC_TIMER_BY_PROCESS);
    // The new process may take a moment to show in the listing; of the helpers listed (other
    // tests may run their own), the one of this test is told by the identifier the field names.
    const std::string wanted = waitHelperPath() + " : (PID: " + std::to_string(helper.info.dwProcessId) + ")";
    bool chosen = false;
    for (int attempt = 0; attempt < 50 && !chosen; ++attempt) {
        const std::vector<std::string> names = lines(IDC_TIMER_PROCESSES);
        for (size_t i = 0; i < names.size() && !chosen; ++i) {
            if (_stricmp(names[i].c_str(), waitHelperPath().c_str()) == 0) {
                select(IDC_TIMER_PROCESSES, static_cast<int>(i));
                chosen = _stricmp(text(IDC_TIMER_PROCESS).c_str(), wanted.c_str()) == 0;
            }
        }
        if (!chosen) {
            Sleep(100);
            click(IDC_TIMER_BY_PROCESS);
        }
    }
    ASSERT_TRUE(chosen) << wanted;
    click(IDC_TIMER_ADD);
    TimerLaunch added = {};
    ASSERT_TRUE(getTimerLaunch(TimerLaunches, 0, &added));
    EXPECT_EQ(added.WaitForProcess, 1);
    EXPECT_EQ(added.ProcessId, helper.info.dwProcessId);
    EXPECT_NE(added.ProcessHandle, nullptr) << "opened when it was added";
    Sleep(3 * TimerWaiterPeriod);
    EXPECT_TRUE(shell.calls().empty()) << "started while the process runs";
    ASSERT_TRUE(endHelper(helper));
    ASSERT_TRUE(shell.waitForCalls(1, 20000));
    EXPECT_EQ(shell.calls()[0].file, entry.FilePath);
}

TEST_F(ScheduleDialogTest, DroppedFilesJoinTheParametersQuotedForTheirBlanks)
{
    const ItemFields entry = helperEntry();
    open("TIMER_RUN_ADD_OPTION_DIALOG", timerReservationDialogProc, reinterpret_cast<LPARAM>(&entry));
    setText(IDC_TIMER_ARG, "-x");
    HDROP drop = makeDrop({"C:\\plain.txt", "C:\\My Folder\\", "C:\\a b.txt"});
    SendDlgItemMessageA(dialog, IDC_TIMER_ARG, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    EXPECT_EQ(text(IDC_TIMER_ARG), "-x C:\\plain.txt \"C:\\My Folder\\\\\" \"C:\\a b.txt\"");

    setText(IDC_TIMER_ARG, std::string(500, 'a').c_str());
    drop = makeDrop({"C:\\x.txt", "C:\\long name that does not fit.txt", "C:\\y.txt"});
    SendDlgItemMessageA(dialog, IDC_TIMER_ARG, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    EXPECT_EQ(text(IDC_TIMER_ARG), std::string(500, 'a') + " C:\\x.txt") << "a path that does not fit ends it";
}

TEST_F(ScheduleDialogTest, TheEleventhIsRefusedByTheDialogTheListAndTheItemCommand)
{
    for (int i = 0; i < TimerLaunchCapacity; ++i) {
        ASSERT_TRUE(addTimerReservation(farTimer()));
    }
    const ItemFields entry = helperEntry();
    open("TIMER_RUN_ADD_OPTION_DIALOG", timerReservationDialogProc, reinterpret_cast<LPARAM>(&entry));
    click(IDC_TIMER_ADD);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"追加に失敗しました。追加出来る数は最大10個迄です"});

    boxes.clear();
    open("TIMER_RUN_LIST_DIALOG", timerListDialogProc);
    pump();
    EXPECT_EQ(text(IDC_TIMER_LIST_COUNT), "予約数(10/10)");
    click(IDC_TIMER_LIST_ADD);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"追加に失敗しました。追加出来る数は最大10個迄です"});

    boxes.clear();
    pump();
    reserveEntryLaunch(parent, entry);
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{"タイマー起動に追加出来る数は10個迄です\r\n既に10個設定されているため、追加出来ません"});
    MSG posted = {};
    ASSERT_TRUE(PeekMessageA(&posted, parent, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(LOWORD(posted.wParam), 35) << "the list dialog follows";
}

TEST_F(ScheduleDialogTest, TheListShowsDetailsAndRemovesOnlyAChosenReservation)
{
    TimerLaunch timer = farTimer(3723000 + 900);
    std::strcpy(timer.Arg, "timer arg");
    ASSERT_TRUE(addTimerReservation(timer));
    TimerLaunch process = farTimer();
    std::strcpy(process.FilePath, "C:\\after.exe");
    process.WaitForProcess = 1;
    process.ProcessId = 0xFFFFFFF1;
    std::strcpy(process.ProcessName, "C:\\watched.exe");
    ASSERT_TRUE(addTimerReservation(process));

    open("TIMER_RUN_LIST_DIALOG", timerListDialogProc);
    pump();
    EXPECT_EQ(text(IDC_TIMER_LIST_COUNT), "予約数(2/10)");
    EXPECT_EQ(lines(IDC_TIMER_LIST), (std::vector<std::string>{"C:\\far.exe", "C:\\after.exe"}));
    select(IDC_TIMER_LIST, 0);
    EXPECT_EQ(text(IDC_TIMER_LIST_PATH), "C:\\far.exe");
    EXPECT_EQ(text(IDC_TIMER_LIST_ARG), "timer arg");
    EXPECT_EQ(text(IDC_TIMER_LIST_WHEN), "1時 2分 3秒後");
    select(IDC_TIMER_LIST, 1);
    EXPECT_EQ(text(IDC_TIMER_LIST_WHEN), "C:\\watched.exe PID(4294967281)が終了後");

    SendDlgItemMessageA(dialog, IDC_TIMER_LIST, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    click(IDC_TIMER_LIST_REMOVE);
    pump();
    EXPECT_EQ(timerLaunchCount(TimerLaunches), 2) << "nothing chosen removes nothing";
    select(IDC_TIMER_LIST, 0);
    click(IDC_TIMER_LIST_REMOVE);
    pump();
    EXPECT_EQ(lines(IDC_TIMER_LIST), std::vector<std::string>{"C:\\after.exe"});
    EXPECT_EQ(text(IDC_TIMER_LIST_COUNT), "予約数(1/10)");
    EXPECT_EQ(text(IDC_TIMER_LIST_PATH), "") << "details emptied by the refresh";
}

class StartupPageTest : public ScheduleDialogTest {
protected:
    RestoreGlobals<StartupTimerList, InfoRecord> restore{StartupTimerSettings, InfoSettings};
    void openPage() { open("STARTUP_TIMER_DIALOG", startupTimerPageProc); }
};

TEST_F(StartupPageTest, ListsDelaysInWholeSecondsAndEditsTheSettingsListAtOnce)
{
    StartupTimerSettings = {};
    StartupTimerSettings.Count = 1;
    StartupTimerSettings.Entries[0].StartupTimerSec = 5000;
    std::strcpy(StartupTimerSettings.Entries[0].StartupTimerPath, "C:\\five.exe");
    openPage();
    EXPECT_EQ(lines(IDC_STARTUP_LIST), std::vector<std::string>{"約5秒後 -> C:\\five.exe"});
    EXPECT_EQ(text(IDC_STARTUP_SECONDS), "30");
    select(IDC_STARTUP_LIST, 0);
    EXPECT_EQ(text(IDC_STARTUP_SECONDS), "5");
    EXPECT_EQ(text(IDC_STARTUP_PATH), "C:\\five.exe");

    setText(IDC_STARTUP_SECONDS, "7");
    setText(IDC_STARTUP_PATH, "C:\\seven.exe");
    click(IDC_STARTUP_STORE);
    EXPECT_EQ(StartupTimerSettings.Entries[0].StartupTimerSec, 7000);
    EXPECT_EQ(text(IDC_STARTUP_SECONDS), "30") << "fields back to their start";
    EXPECT_EQ(text(IDC_STARTUP_PATH), "");

    setText(IDC_STARTUP_SECONDS, "3");
    setText(IDC_STARTUP_PATH, "%WINDIR%\\three.exe");
    click(IDC_STARTUP_ADD);
    EXPECT_EQ(lines(IDC_STARTUP_LIST),
              (std::vector<std::string>{"約7秒後 -> C:\\seven.exe", "約3秒後 -> %WINDIR%\\three.exe"}));
    SendDlgItemMessageA(dialog, IDC_STARTUP_LIST, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    click(IDC_STARTUP_REMOVE);
    EXPECT_EQ(StartupTimerSettings.Count, 2) << "nothing chosen removes nothing";
    select(IDC_STARTUP_LIST, 0);
    click(IDC_STARTUP_REMOVE);
    EXPECT_EQ(lines(IDC_STARTUP_LIST), std::vector<std::string>{"約3秒後 -> %WINDIR%\\three.exe"});
    EXPECT_TRUE(boxes.texts().empty());

    InfoSettings.QuestionStartupTimer = 0;
    CheckDlgButton(dialog, IDC_STARTUP_ASK, BST_CHECKED);
    click(IDC_STARTUP_ASK);
    EXPECT_EQ(InfoSettings.QuestionStartupTimer, 1);
}

TEST_F(StartupPageTest, RefusesNoSecondsNoPathAndAFullList)
{
    struct Case {
        const char* name;
        const char* seconds;
        const char* path;
        int32_t entriesBefore;
        int control;
        const char* message;
    };
    const Case cases[] = {
        {"zero seconds", "0", "C:\\a.exe", 0, IDC_STARTUP_ADD, "秒数が入力されていないか、0秒を指定されています"},
        {"no seconds", "", "C:\\a.exe", 0, IDC_STARTUP_ADD, "秒数が入力されていないか、0秒を指定されています"},
        {"no path", "5", "", 0, IDC_STARTUP_ADD, "パスが入力されていません"},
        {"full", "5", "C:\\a.exe", 10, IDC_STARTUP_ADD, "追加に失敗しました。恐らく上限を超えています"},
        {"store zero", "0", "C:\\a.exe", 1, IDC_STARTUP_STORE, "秒数が入力されていないか、0秒を指定されています"},
        {"store no path", "5", "", 1, IDC_STARTUP_STORE, "パスが入力されていません"},
    };
    for (const Case& c : cases) {
        StartupTimerSettings = {};
        for (int32_t i = 0; i < c.entriesBefore; ++i) {
            addStartupTimerEntry(StartupTimerSettings, 1, "C:\\old.exe");
        }
        const StartupTimerList before = StartupTimerSettings;
        openPage();
        if (c.control == IDC_STARTUP_STORE) {
            select(IDC_STARTUP_LIST, 0);
        }
        boxes.clear();
        setText(IDC_STARTUP_SECONDS, c.seconds);
        setText(IDC_STARTUP_PATH, c.path);
        click(c.control);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(std::memcmp(&before, &StartupTimerSettings, sizeof before), 0) << c.name << ": list unchanged";
    }
    // A number too long for the up-down range is its top, not a wrapped product.
    StartupTimerSettings = {};
    openPage();
    setText(IDC_STARTUP_SECONDS, "999999999");
    setText(IDC_STARTUP_PATH, "C:\\a.exe");
    click(IDC_STARTUP_ADD);
    ASSERT_EQ(StartupTimerSettings.Count, 1);
    EXPECT_EQ(StartupTimerSettings.Entries[0].StartupTimerSec, 999000);
}

TEST_F(StartupPageTest, APendingEntryPathFillsThePathFieldOnce)
{
    StartupTimerSettings = {};
    setPendingStartupTimerPath("C:\\from the entry.exe");
    openPage();
    EXPECT_EQ(text(IDC_STARTUP_PATH), "C:\\from the entry.exe");
    openPage();
    EXPECT_EQ(text(IDC_STARTUP_PATH), "") << "taken once";
}

}  // namespace

namespace {

// The page inside the options sheet: it is made when first shown and takes the pending
// path then, and switching away from it and back keeps the sheet open.
struct SheetVisit {
    bool pageShown = false;
    bool stillOpenAfterSwitch = false;
    std::string path;
    int step = 0;
};
SheetVisit Visit;

constexpr int StartupPageIndex = 5;  // the sixth of the sheet's seven pages

// As a click on the page's tab does: the tab control announces the change to the sheet.
void clickPageTab(HWND sheet, int index)
{
    HWND tabs = PropSheet_GetTabControl(sheet);
    NMHDR changing = {tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), static_cast<UINT>(TCN_SELCHANGING)};
    if (SendMessageA(sheet, WM_NOTIFY, changing.idFrom, reinterpret_cast<LPARAM>(&changing)) != 0) {
        return;
    }
    TabCtrl_SetCurSel(tabs, index);
    NMHDR change = {tabs, changing.idFrom, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(sheet, WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
}

void CALLBACK visitSheet(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND sheet = FindWindowA(nullptr, "全体設定");
    if (sheet == nullptr) {
        return;
    }
    switch (Visit.step++) {
    case 0:
        clickPageTab(sheet, StartupPageIndex);
        break;
    case 1: {
        HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        Visit.pageShown = page != nullptr && GetDlgItem(page, IDC_STARTUP_LIST) != nullptr;
        char path[PathCapacity] = "";
        if (page != nullptr) {
            GetDlgItemTextA(page, IDC_STARTUP_PATH, path, sizeof path);
        }
        Visit.path = path;
        clickPageTab(sheet, 0);
        break;
    }
    case 2:
        clickPageTab(sheet, StartupPageIndex);
        break;
    case 3:
        Visit.stillOpenAfterSwitch = IsWindow(sheet) && IsWindowVisible(sheet) &&
                                     PropSheet_GetCurrentPageHwnd(sheet) != nullptr;
        PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
        KillTimer(nullptr, timer);
        break;
    default:
        break;
    }
}

TEST_F(StartupPageTest, InTheSheetThePageTakesThePendingPathAndSwitchingKeepsTheSheetOpen)
{
    StartupTimerSettings = {};
    Visit = {};
    setPendingStartupTimerPath("C:\\pending.exe");
    UINT_PTR timer = SetTimer(nullptr, 0, 300, visitSheet);
    showOptionsSheet(parent, StartupTimerPageTitle);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(Visit.pageShown);
    EXPECT_EQ(Visit.path, "C:\\pending.exe");
    EXPECT_TRUE(Visit.stillOpenAfterSwitch) << "the page closed the sheet";
    EXPECT_GE(Visit.step, 4);
}

}  // namespace
