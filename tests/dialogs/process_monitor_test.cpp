#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../../src/resources/dialogs_finder_ids.h"
#include "../../src/resources/window_ids.h"
#include "base/path_match.h"
#include "dialogs/process_monitor.h"
#include "finder_fixture.h"
#include "model/item_store.h"
#include "support/restore_globals.h"
#include "support/tab_paths.h"
#include "ui/tab_strip.h"

namespace {
std::string helperPath()
{
    char path[MAX_PATH] = {};
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder(path, n);
    return folder.substr(0, folder.find_last_of('\\') + 1) + "finder_process_helper.exe";
}

// A helper process, ended (if still running) when the holder goes.
struct Helper {
    PROCESS_INFORMATION info = {};
    explicit Helper(const char* mode)
    {
        std::string command = "\"" + helperPath() + "\" " + mode;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
            info = {};
        }
    }
    ~Helper()
    {
        if (info.hProcess != nullptr) {
            TerminateProcess(info.hProcess, 9);
            WaitForSingleObject(info.hProcess, 10000);
            CloseHandle(info.hProcess);
            CloseHandle(info.hThread);
        }
    }
    bool running() const { return WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT; }
    bool endsWithin(DWORD milliseconds) const { return WaitForSingleObject(info.hProcess, milliseconds) == WAIT_OBJECT_0; }
};

BOOL CALLBACK findOwnWindow(HWND window, LPARAM parameter)
{
    auto* wanted = reinterpret_cast<std::pair<DWORD, bool>*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == wanted->first) {
        wanted->second = true;
        return FALSE;
    }
    return TRUE;
}

bool hasWindow(DWORD processId)
{
    std::pair<DWORD, bool> wanted{processId, false};
    EnumWindows(findOwnWindow, reinterpret_cast<LPARAM>(&wanted));
    return wanted.second;
}

struct Monitor : OpenDialog {
    explicit Monitor(HWND owner) : OpenDialog("PROCESS_MONITOR_DIALOG", owner, processMonitorProc) {}
    // The line of a process, by choosing each line and reading the chosen-process field.
    int lineOf(DWORD processId) const
    {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, " : (PID: %lu)", processId);
        for (int n = 0; n < lineCount(IDC_MONITOR_LIST); ++n) {
            chooseLine(IDC_MONITOR_LIST, n, false);
            const std::string chosen = text(IDC_MONITOR_CHOSEN);
            if (chosen.size() > std::strlen(suffix) && chosen.compare(chosen.size() - std::strlen(suffix), std::string::npos, suffix) == 0) {
                return n;
            }
        }
        return -1;
    }
    // Refreshes until the process is listed (a new process may take a moment to show).
    int waitForLine(DWORD processId) const
    {
        const DWORD deadline = GetTickCount() + 20000;
        for (;;) {
            press(IDC_MONITOR_REFRESH);
            int line = lineOf(processId);
            if (line >= 0 || GetTickCount() > deadline) {
                return line;
            }
            Sleep(100);
        }
    }
};

bool waitForWindow(const Helper& helper)
{
    const DWORD deadline = GetTickCount() + 20000;
    while (!hasWindow(helper.info.dwProcessId)) {
        if (GetTickCount() > deadline) {
            return false;
        }
        Sleep(50);
    }
    return true;
}

using ProcessMonitorTest = FinderTest;

TEST_F(ProcessMonitorTest, HelperProcessesAreListedWithTheirPathsAndCanBeRegistered)
{
    Helper helper("quiet");
    ASSERT_NE(helper.info.hProcess, nullptr);
    Monitor monitor(window);
    ASSERT_NE(monitor.get(), nullptr);
    const int line = monitor.waitForLine(helper.info.dwProcessId);
    ASSERT_GE(line, 0);
    EXPECT_EQ(comparePathNoCase(monitor.line(IDC_MONITOR_LIST, line).c_str(), helperPath().c_str()), 0)
        << monitor.line(IDC_MONITOR_LIST, line);
    EXPECT_TRUE(IsWindowEnabled(monitor.control(IDC_MONITOR_REGISTER)));
    char count[64];
    std::snprintf(count, sizeof count, "取得出来たプロセス数: %d", monitor.lineCount(IDC_MONITOR_LIST));
    EXPECT_EQ(monitor.text(IDC_MONITOR_COUNT), count);
    // A refresh forgets the choice.
    monitor.press(IDC_MONITOR_REFRESH);
    EXPECT_FALSE(IsWindowEnabled(monitor.control(IDC_MONITOR_REGISTER)));
    EXPECT_EQ(monitor.text(IDC_MONITOR_CHOSEN), "");
}

TEST_F(ProcessMonitorTest, TheSortButtonGivesAscendingThenDescendingOrder)
{
    Monitor monitor(window);
    ASSERT_GE(monitor.lineCount(IDC_MONITOR_LIST), 2);
    auto lines = [&] {
        std::vector<std::string> all;
        for (int n = 0; n < monitor.lineCount(IDC_MONITOR_LIST); ++n) {
            all.push_back(monitor.line(IDC_MONITOR_LIST, n));
        }
        return all;
    };
    monitor.press(IDC_MONITOR_SORT);
    EXPECT_EQ(monitor.text(IDC_MONITOR_SORT), "Up");
    std::vector<std::string> up = lines();
    for (size_t n = 1; n < up.size(); ++n) {
        EXPECT_LE(lstrcmpA(up[n - 1].c_str(), up[n].c_str()), 0) << n;
    }
    monitor.press(IDC_MONITOR_SORT);
    EXPECT_EQ(monitor.text(IDC_MONITOR_SORT), "Down");
    std::vector<std::string> down = lines();
    for (size_t n = 1; n < down.size(); ++n) {
        EXPECT_GE(lstrcmpA(down[n - 1].c_str(), down[n].c_str()), 0) << n;
    }
    EXPECT_EQ(up.size(), down.size());
    EXPECT_NE(up, down);
}

TEST_F(ProcessMonitorTest, CloseAsksAHelperWithAWindowToEndAndLeavesOneWithoutAlone)
{
    Helper windowed("window");
    Helper quiet("quiet");
    ASSERT_TRUE(waitForWindow(windowed));
    Monitor monitor(window);
    ASSERT_GE(monitor.waitForLine(quiet.info.dwProcessId), 0);
    monitor.press(IDC_MONITOR_CLOSE_PROCESS);
    ASSERT_GE(monitor.lineOf(windowed.info.dwProcessId), 0);
    monitor.press(IDC_MONITOR_CLOSE_PROCESS);
    EXPECT_TRUE(windowed.endsWithin(20000));
    EXPECT_TRUE(quiet.running());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ProcessMonitorTest, TerminateEndsAHelperAfterYesAndTheListNoLongerHoldsIt)
{
    Helper helper("quiet");
    Monitor monitor(window);
    ASSERT_GE(monitor.waitForLine(helper.info.dwProcessId), 0);
    boxAnswer = IDNO;
    monitor.press(IDC_MONITOR_TERMINATE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "確認");
    EXPECT_NE(boxes[0].text.find("上記プロセスを強制終了しますか？"), std::string::npos);
    EXPECT_TRUE(helper.running());

    boxAnswer = IDYES;
    monitor.press(IDC_MONITOR_TERMINATE);
    EXPECT_TRUE(helper.endsWithin(20000));
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(monitor.text(IDC_MONITOR_CHOSEN), "");
    EXPECT_EQ(monitor.lineOf(helper.info.dwProcessId), -1);
}

// The identifier now belongs to another program.
bool anotherProgram(DWORD, char* path, DWORD capacity)
{
    std::snprintf(path, capacity, "C:\\windows\\system32\\other.exe");
    return true;
}

TEST_F(ProcessMonitorTest, AReusedIdentifierIsNeitherClosedNorTerminated)
{
    RestoreGlobals restore(TestSystemInUse);
    Helper windowed("window");
    ASSERT_TRUE(waitForWindow(windowed));
    Monitor monitor(window);
    ASSERT_GE(monitor.waitForLine(windowed.info.dwProcessId), 0);
    TestSystemInUse.processImagePath = anotherProgram;

    monitor.press(IDC_MONITOR_CLOSE_PROCESS);
    EXPECT_EQ(monitor.text(IDC_MONITOR_CHOSEN), "");  // refreshed, nothing chosen any more
    ASSERT_GE(monitor.lineOf(windowed.info.dwProcessId), 0);
    boxAnswer = IDYES;
    monitor.press(IDC_MONITOR_TERMINATE);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, stringText(856));
    // Neither request reached the helper: it keeps running and keeps its window.
    EXPECT_FALSE(windowed.endsWithin(1500));
    EXPECT_TRUE(hasWindow(windowed.info.dwProcessId));
}

// Picks the tab at `pickTab` in the tab picker once it opens.
int pickTab = -1;
void CALLBACK answerTabPicker(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = FindWindowA("#32770", nullptr);
    if (dialog == nullptr || GetDlgItem(dialog, IDC_TAB_LIST) == nullptr) {
        return;
    }
    KillTimer(nullptr, id);
    SendDlgItemMessageA(dialog, IDC_TAB_LIST, LB_SETCURSEL, static_cast<WPARAM>(pickTab), 0);
    SendMessageA(dialog, WM_COMMAND, IDC_TAB_LIST_SELECT, 0);
}

TEST_F(ProcessMonitorTest, RegisterPutsTheProgramIntoTheChosenTabAfterYes)
{
    addTabs({"One", "Two"});
    Helper helper("quiet");
    Monitor monitor(window);
    ASSERT_GE(monitor.waitForLine(helper.info.dwProcessId), 0);
    boxAnswer = IDYES;
    pickTab = 1;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, answerTabPicker);
    monitor.press(IDC_MONITOR_REGISTER);
    KillTimer(nullptr, timer);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("上記ファイルをタブ“Two”に登録しますが、よろしいですか？"), std::string::npos);
    ASSERT_EQ(itemCount(1), 1);
    EXPECT_EQ(comparePathNoCase(itemAt(1, 0)->FilePath, helperPath().c_str()), 0);
    EXPECT_EQ(itemCount(0), 0);
}
}
