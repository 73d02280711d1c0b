// The progress, list and add dialogs of the linked launches, driven in this process; the
// shell's starts and the message boxes are recorded and answered.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <mutex>
#include <string>
#include <vector>

#include "../src/resources/dialogs_withrun_ids.h"
#include "base/run_mode.h"
#include "launch/launch_request.h"
#include "schedule/with_run_dialogs.h"
#include "support/restore_globals.h"
#include "support/test_files.h"
#include "support/test_system.h"
#include "win/program_windows.h"

namespace {
struct Started {
    std::string file;
    std::string folder;
    HWND owner;
};
std::mutex StartedLock;
std::vector<Started> StartedFiles;

BOOL WINAPI recordStart(SHELLEXECUTEINFOA* info)
{
    std::lock_guard<std::mutex> guard(StartedLock);
    StartedFiles.push_back({info->lpFile != nullptr ? info->lpFile : "", info->lpDirectory != nullptr ? info->lpDirectory : "",
                            info->hwnd});
    return TRUE;
}

std::vector<Started> startedSoFar()
{
    std::lock_guard<std::mutex> guard(StartedLock);
    return StartedFiles;
}

// The launch workers are threads of their own: waited for with a generous deadline.
std::vector<Started> waitForStarts(size_t count)
{
    const DWORD deadline = GetTickCount() + 20000;
    while (startedSoFar().size() < count && GetTickCount() < deadline) {
        Sleep(20);
    }
    return startedSoFar();
}

void pumpFor(DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    MSG message;
    while (GetTickCount() < end) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

std::string text(HWND dialog, int control)
{
    char buffer[1024] = "";
    GetDlgItemTextA(dialog, control, buffer, sizeof buffer);
    return buffer;
}

std::vector<std::string> lines(HWND dialog, int control)
{
    std::vector<std::string> out;
    const LRESULT count = SendDlgItemMessageA(dialog, control, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char line[1024] = "";
        SendDlgItemMessageA(dialog, control, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line));
        out.push_back(line);
    }
    return out;
}

class WithRunDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramInstance = GetModuleHandleA(nullptr);
        setWithRunDefaults();
        {
            std::lock_guard<std::mutex> guard(StartedLock);
            StartedFiles.clear();
        }
        TestSystemInUse.shellExecute = recordStart;
        folder = freshFolder(currentFolder(), "withrun_files");
        for (const char* name : {"first.txt", "second.txt"}) {
            ASSERT_TRUE(writeFileBytes(folder + "\\" + name, std::string("x")));
        }
        owner = CreateWindowExA(0, "STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, ProgramInstance, nullptr);
        LaunchOwnerWindow = owner;
    }
    void TearDown() override
    {
        closeWithRunStartDialog();
        if (dialog != nullptr) {
            DestroyWindow(dialog);
        }
        DestroyWindow(owner);
        setWithRunDefaults();
        removeTree(folder);
    }
    std::string file(const char* name) const { return folder + "\\" + name; }
    HWND openModeless(const char* name, DLGPROC procedure)
    {
        dialog = CreateDialogParamA(ProgramInstance, name, owner, procedure, 0);
        return dialog;
    }
    void command(int control, int notification = BN_CLICKED)
    {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, notification),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, control)));
    }

    RestoreGlobals<TestSystem, uint32_t, HWND, HWND> restore{TestSystemInUse, RunModeFlags, LaunchOwnerWindow, MainWindow};
    std::string folder;
    HWND owner = nullptr;
    HWND dialog = nullptr;
};

// End mode: the dialog is the owner of the launches while it runs, the owner before comes
// back when it closes, the entries start in list order.
TEST_F(WithRunDialogsTest, EndRunStartsTheEntriesInOrderWithTheDialogAsOwner)
{
    ASSERT_TRUE(appendWithRunEntry(WithRunEndList, 0, file("first.txt").c_str(), ""));
    ASSERT_TRUE(appendWithRunEntry(WithRunEndList, 1000, file("second.txt").c_str(), ""));
    WithRunSettings.WithRunEndQuestion = 0;
    WithRunSettings.WithRunEndRemovable = 0;
    WithRunSettings.WithRunEndCloseDialog = 1;
    RecordingMessageBoxes boxes;
    ASSERT_TRUE(runWithRunAtExit());
    EXPECT_EQ(LaunchOwnerWindow, owner);
    std::vector<Started> started = waitForStarts(2);
    ASSERT_EQ(started.size(), 2u) << ::testing::PrintToString(boxes.texts());
    EXPECT_EQ(started[0].file, file("first.txt"));
    EXPECT_EQ(started[1].file, file("second.txt"));
    EXPECT_EQ(started[0].folder, folder) << "the working folder is the file's folder";
    EXPECT_NE(started[0].owner, owner);
    EXPECT_NE(started[0].owner, nullptr);
    EXPECT_EQ(started[0].owner, started[1].owner);
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(WithRunDialogsTest, EndRunIsLeftOutWhenTheSessionEndsTheDriveDoesNotQualifyOrTheAnswerIsNo)
{
    ASSERT_TRUE(appendWithRunEntry(WithRunEndList, 0, file("first.txt").c_str(), ""));
    WithRunSettings.WithRunEndQuestion = 0;
    WithRunSettings.WithRunEndRemovable = 0;
    setRunMode(EndSessionReceived);
    EXPECT_FALSE(runWithRunAtExit());
    clearRunMode(EndSessionReceived | OnRemovableDrive);
    WithRunSettings.WithRunEndRemovable = 1;
    EXPECT_FALSE(runWithRunAtExit());

    setRunMode(OnRemovableDrive);
    WithRunSettings.WithRunEndQuestion = 1;
    RecordingMessageBoxes boxes(IDNO);
    EXPECT_TRUE(runWithRunAtExit());
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_NE(boxes.texts()[0].find("“Zelk終了時に起動する”が設定されていますが"), std::string::npos);
    EXPECT_EQ(boxes.boxes()[0].style & (MB_YESNO | MB_ICONQUESTION), static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    pumpFor(300);
    EXPECT_TRUE(startedSoFar().empty());
}

// Start mode: modeless, after the question; "すぐに閉じる" is checked, so the dialog goes once
// it shows "全てを処理しました".
TEST_F(WithRunDialogsTest, StartRunAsksThenRunsTheRunCopyAndClosesWhenDone)
{
    ASSERT_TRUE(appendWithRunEntry(WithRunStartRunList, 0, file("first.txt").c_str(), ""));
    ASSERT_TRUE(appendWithRunEntry(WithRunStartRunList, 0, "", ""));
    MainWindow = owner;
    RecordingMessageBoxes boxes(IDYES);
    WithRunSettings.WithRunStartRemovable = 1;
    startWithRunAtStart(owner);
    EXPECT_EQ(withRunStartDialog(), nullptr) << "a fixed disk with the removable check on";
    EXPECT_TRUE(boxes.texts().empty());

    WithRunSettings.WithRunStartRemovable = 0;
    startWithRunAtStart(owner);
    HWND start = withRunStartDialog();
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_NE(boxes.texts()[0].find("“Zelkと一緒に起動する”"), std::string::npos);
    EXPECT_EQ(IsDlgButtonChecked(start, IDC_WITHRUN_CLOSE_AT_ONCE), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(GetWindow(start, GW_OWNER), owner);
    EXPECT_EQ(LaunchOwnerWindow, owner) << "start mode leaves the owner of launch messages alone";

    std::string status;
    std::vector<std::string> done;
    const DWORD deadline = GetTickCount() + 20000;
    while (withRunStartDialog() != nullptr && GetTickCount() < deadline) {
        pumpFor(20);
        if (withRunStartDialog() != nullptr) {
            status = text(start, IDC_WITHRUN_STATUS);
            done = lines(start, IDC_WITHRUN_DONE);
        }
    }
    EXPECT_EQ(withRunStartDialog(), nullptr) << "the dialog did not close";
    EXPECT_EQ(status, "全てを処理しました");
    EXPECT_EQ(done, (std::vector<std::string>{file("first.txt") + "は処理しました", "パスが入力されていません。スキップします。"}));
    ASSERT_EQ(waitForStarts(1).size(), 1u);
}

// Command 18 and the end of the message loop close an open start dialog: what has not
// started yet is not started.
TEST_F(WithRunDialogsTest, ClosingTheStartDialogStartsNothingMore)
{
    ASSERT_TRUE(appendWithRunEntry(WithRunStartRunList, 60000, file("first.txt").c_str(), ""));
    WithRunSettings.WithRunStartRemovable = 0;
    WithRunSettings.WithRunStartQuestion = 0;
    startWithRunAtStart(owner);
    HWND start = withRunStartDialog();
    ASSERT_NE(start, nullptr);
    const DWORD deadline = GetTickCount() + 20000;
    while (text(start, IDC_WITHRUN_STATUS).find("秒後に") == std::string::npos && GetTickCount() < deadline) {
        pumpFor(20);
    }
    EXPECT_EQ(text(start, IDC_WITHRUN_STATUS), "60秒後に" + file("first.txt") + "を起動します");
    closeWithRunStartDialog();
    EXPECT_EQ(withRunStartDialog(), nullptr);
    EXPECT_FALSE(IsWindow(start));
    pumpFor(200);
    EXPECT_TRUE(startedSoFar().empty());
}

TEST_F(WithRunDialogsTest, ListDialogRemovesOnlyAChosenLineAndKeepsFlagsOnlyThroughClose)
{
    for (const char* path : {"C:\\a.exe", "C:\\b.exe", "C:\\c.exe"}) {
        ASSERT_TRUE(appendWithRunEntry(WithRunStartList, 3000, path, ""));
        ASSERT_TRUE(appendWithRunEntry(WithRunEndList, 7000, path, ""));
    }
    ASSERT_NE(openModeless("ZELK_WITH_RUN_LIST_DIALOG", withRunListDialogProc), nullptr);
    EXPECT_EQ(text(dialog, IDC_WITHRUN_START_COUNT), "予約数(3/10)");
    EXPECT_EQ(lines(dialog, IDC_WITHRUN_END_LIST), (std::vector<std::string>{"C:\\a.exe", "C:\\b.exe", "C:\\c.exe"}));

    command(IDC_WITHRUN_START_REMOVE);  // no line chosen
    EXPECT_EQ(WithRunStartList.Count, 3);
    SendDlgItemMessageA(dialog, IDC_WITHRUN_START_LIST, LB_SETCURSEL, 1, 0);
    command(IDC_WITHRUN_START_LIST, LBN_SELCHANGE);
    EXPECT_EQ(text(dialog, IDC_WITHRUN_START_PATH), "C:\\b.exe");
    EXPECT_EQ(text(dialog, IDC_WITHRUN_START_SECONDS), "3秒後に起動");
    command(IDC_WITHRUN_START_REMOVE);
    EXPECT_EQ(lines(dialog, IDC_WITHRUN_START_LIST), (std::vector<std::string>{"C:\\a.exe", "C:\\c.exe"}));
    EXPECT_EQ(text(dialog, IDC_WITHRUN_START_COUNT), "予約数(2/10)");
    EXPECT_EQ(text(dialog, IDC_WITHRUN_START_PATH), "");

    SendDlgItemMessageA(dialog, IDC_WITHRUN_END_LIST, LB_SETCURSEL, 0, 0);
    command(IDC_WITHRUN_END_REMOVE);
    EXPECT_EQ(WithRunEndList.Count, 2);
    EXPECT_EQ(WithRunEndList.Entries[0].WithRunSec, 0);
    EXPECT_EQ(WithRunEndList.Entries[1].WithRunSec, 7000);

    CheckDlgButton(dialog, IDC_WITHRUN_START_QUESTION, BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_WITHRUN_END_SAVE, BST_CHECKED);
    command(IDCANCEL);
    EXPECT_EQ(WithRunSettings.WithRunStartQuestion, 1);
    EXPECT_EQ(WithRunSettings.WithRunEndSave, 0);
    command(IDC_WITHRUN_END_CLOSE);
    EXPECT_EQ(WithRunSettings.WithRunStartQuestion, 0);
    EXPECT_EQ(WithRunSettings.WithRunEndSave, 1);
    EXPECT_EQ(WithRunSettings.WithRunEndQuestion, 1);
}

TEST_F(WithRunDialogsTest, ListDialogRefusesAnEleventhEntry)
{
    for (int i = 0; i < WithRunCapacity; ++i) {
        ASSERT_TRUE(appendWithRunEntry(WithRunEndList, 0, "C:\\a.exe", ""));
    }
    ASSERT_NE(openModeless("ZELK_WITH_RUN_LIST_DIALOG", withRunListDialogProc), nullptr);
    RecordingMessageBoxes boxes;
    command(IDC_WITHRUN_END_ADD);
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0], "追加に失敗しました。追加出来る数は最大10個迄です");
    EXPECT_EQ(boxes.boxes()[0].caption, "エラー");
    EXPECT_EQ(boxes.boxes()[0].style & MB_ICONHAND, static_cast<UINT>(MB_ICONHAND));
}

// The add dialog's answers: what is appended, or the message and nothing changed.
TEST_F(WithRunDialogsTest, AddDialogAppendsOrTellsWhy)
{
    struct Case {
        const char* name;
        WithRunListKind list;
        int32_t alreadyThere;
        bool relativeOnly;
        const char* path;
        const char* relative;
        const char* seconds;
        const char* message;  // nullptr: appended
        int32_t delay;
        const char* keptPath;
    };
    const Case cases[] = {
        {"nothing pending", WithRunListKind::None, 0, false, "C:\\a.exe", "", "30", "処理対象が設定されていません", 0, ""},
        {"no paths", WithRunListKind::Start, 0, false, "", "", "30", "実行パス、相対パスが設定されていません", 0, ""},
        {"relative only without one", WithRunListKind::Start, 0, true, "C:\\a.exe", "", "30",
         "“相対パスのみ保存する”がチェックされていますが、相対パスが入力されていません", 0, ""},
        {"list full", WithRunListKind::Start, 10, false, "C:\\a.exe", "", "30",
         "追加に失敗しました。追加出来る数は最大10個迄です", 0, ""},
        {"path and seconds", WithRunListKind::Start, 0, false, "C:\\a.exe", ".\\a.exe", "12", nullptr, 12000, "C:\\a.exe"},
        {"relative only", WithRunListKind::Start, 0, true, "C:\\a.exe", ".\\a.exe", "0", nullptr, 0, ""},
        {"seconds past the range", WithRunListKind::Start, 0, false, "C:\\a.exe", "", "4294968", nullptr, 999000, "C:\\a.exe"},
        {"second end entry", WithRunListKind::End, 1, false, "C:\\a.exe", "", "5", nullptr, 5000, "C:\\a.exe"},
    };
    for (const Case& c : cases) {
        setWithRunDefaults();
        WithRunList* list = editedWithRunList(c.list == WithRunListKind::None ? WithRunListKind::Start : c.list);
        for (int32_t i = 0; i < c.alreadyThere; ++i) {
            ASSERT_TRUE(appendWithRunEntry(*list, 0, "C:\\old.exe", ""));
        }
        RecordingMessageBoxes boxes;
        setWithRunAddList(c.list);
        ASSERT_NE(openModeless("ZELK_WITH_RUN_ADD_OPTION_DIALOG", withRunAddDialogProc), nullptr) << c.name;
        if (c.list != WithRunListKind::None) {
            EXPECT_EQ(text(dialog, IDC_WITHRUN_ADD_SECONDS), "30") << c.name;
            SetDlgItemTextA(dialog, IDC_WITHRUN_ADD_PATH, c.path);
            SetDlgItemTextA(dialog, IDC_WITHRUN_ADD_RELATIVE, c.relative);
            SetDlgItemTextA(dialog, IDC_WITHRUN_ADD_SECONDS, c.seconds);
            CheckDlgButton(dialog, IDC_WITHRUN_ADD_RELATIVE_ONLY, c.relativeOnly ? BST_CHECKED : BST_UNCHECKED);
            command(IDC_WITHRUN_ADD_OK);
        }
        if (c.message != nullptr) {
            ASSERT_EQ(boxes.texts().size(), 1u) << c.name;
            EXPECT_EQ(boxes.texts()[0].rfind(c.message, 0), 0u) << c.name << ": " << boxes.texts()[0];
            EXPECT_EQ(boxes.boxes()[0].caption, "エラー") << c.name;
            EXPECT_EQ(list->Count, c.alreadyThere) << c.name;
        } else {
            EXPECT_TRUE(boxes.texts().empty()) << c.name;
            ASSERT_EQ(list->Count, c.alreadyThere + 1) << c.name;
            const WithRunEntry& added = list->Entries[c.alreadyThere];
            EXPECT_EQ(added.WithRunSec, c.delay) << c.name;
            EXPECT_STREQ(added.WithRunPath, c.keptPath) << c.name;
            EXPECT_STREQ(added.WithRunRelative, c.relative) << c.name;
        }
        DestroyWindow(dialog);
        dialog = nullptr;
    }
}

// The end list's first entry always runs at once: its delay field is 0 and disabled.
TEST_F(WithRunDialogsTest, FirstEndEntryHasNoDelay)
{
    setWithRunAddList(WithRunListKind::End);
    ASSERT_NE(openModeless("ZELK_WITH_RUN_ADD_OPTION_DIALOG", withRunAddDialogProc), nullptr);
    EXPECT_EQ(text(dialog, IDC_WITHRUN_ADD_SECONDS), "0");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_WITHRUN_ADD_SECONDS)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_WITHRUN_ADD_SECONDS_SPIN)));
    SetDlgItemTextA(dialog, IDC_WITHRUN_ADD_PATH, "C:\\a.exe");
    command(IDC_WITHRUN_ADD_OK);
    ASSERT_EQ(WithRunEndList.Count, 1);
    EXPECT_EQ(WithRunEndList.Entries[0].WithRunSec, 0);
}

// Commands 1052 and 1053 on a full list: message 878, then the list dialog (command 36).
TEST_F(WithRunDialogsTest, EntryCommandOnAFullListOpensTheListInstead)
{
    for (WithRunListKind kind : {WithRunListKind::Start, WithRunListKind::End}) {
        setWithRunDefaults();
        for (int i = 0; i < WithRunCapacity; ++i) {
            ASSERT_TRUE(appendWithRunEntry(*editedWithRunList(kind), 0, "C:\\a.exe", ""));
        }
        RecordingMessageBoxes boxes;
        addEntryToWithRun(owner, kind, 0, 0);
        ASSERT_EQ(boxes.texts().size(), 1u);
        EXPECT_EQ(boxes.texts()[0].rfind("Zelkと一緒に起動出来る数は10個迄です", 0), 0u);
        MSG message;
        ASSERT_TRUE(PeekMessageA(&message, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));
        EXPECT_EQ(message.wParam, 36u);
        EXPECT_EQ(editedWithRunList(kind)->Count, WithRunCapacity);
    }
}
}
