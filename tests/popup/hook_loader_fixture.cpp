#include "popup/hook_loader_fixture.h"

#include "base/program_paths.h"
#include "base/text.h"
#include "hook/hook_test_support.h"
#include "popup/hook_loader.h"
#include "support/test_system.h"
#include "ui/window_messages.h"
#include "win/show_message.h"

std::vector<ShownBox> ShownBoxes;
std::vector<WPARAM> WheelDoubleClicks;

namespace {
constexpr const char* TargetClass = "ZelkHookTestTarget";

int WINAPI recordBox(HWND, LPCSTR text, LPCSTR caption, UINT style)
{
    ShownBoxes.push_back({text, caption, style});
    return IDOK;
}

LRESULT CALLBACK targetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WheelDoubleClickMessage) {
        WheelDoubleClicks.push_back(wParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void removeFolder(const std::string& path)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            DeleteFileA((path + "\\" + found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}
}

void HookLoaderTest::SetUp()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = programFolder() + "\\case_" + test->name();
    removeFolder(folder);
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    ASSERT_TRUE(copyText(ExecutableFolder, sizeof ExecutableFolder, folder.c_str()));
    ShownBoxes.clear();
    WheelDoubleClicks.clear();
    TestSystemInUse.messageBox = recordBox;

    WNDCLASSA wc{};
    wc.lpfnWndProc = targetProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = TargetClass;
    RegisterClassA(&wc);
    window = CreateWindowExA(0, TargetClass, "target", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                             nullptr);
    ASSERT_NE(window, nullptr);
}

void HookLoaderTest::TearDown()
{
    unloadHookLibrary();
    TestSystemInUse.messageBox = nullptr;
    if (window != nullptr) {
        DestroyWindow(window);
    }
    ExecutableFolder[0] = '\0';
    removeFolder(folder);
}

void HookLoaderTest::installLibrary(const std::string& source)
{
    ASSERT_TRUE(CopyFileA(source.c_str(), (folder + "\\" + HookLibraryFileName).c_str(), FALSE)) << source;
}

std::string fakeLibraryPath(const char* kind)
{
    return programFolder() + "\\" + kind + "\\zelk_hook_x64.dll";
}

ProbeProcess::ProbeProcess(const std::string& mode, const std::string& arguments)
{
    ready_ = CreateEventA(nullptr, TRUE, FALSE, ("ZelkHookProbe." + mode).c_str());
    quit_ = CreateEventA(nullptr, TRUE, FALSE, ("ZelkHookProbe.quit." + mode).c_str());
    if (ready_ == nullptr || quit_ == nullptr) {
        return;
    }
    ResetEvent(ready_);
    ResetEvent(quit_);
    std::string command = "\"" + programFolder() + "\\hook_probe.exe\" " + mode + " " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_)) {
        return;
    }
    HANDLE waits[2] = {ready_, process_.hProcess};
    started_ = WaitForMultipleObjects(2, waits, FALSE, 20000) == WAIT_OBJECT_0;
}

int ProbeProcess::finish()
{
    if (process_.hProcess == nullptr) {
        return -1;
    }
    SetEvent(quit_);
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process_.hProcess, &code)) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
        code = static_cast<DWORD>(-1);
    }
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    process_ = PROCESS_INFORMATION{};
    return static_cast<int>(code);
}

ProbeProcess::~ProbeProcess()
{
    finish();
    if (ready_ != nullptr) {
        CloseHandle(ready_);
    }
    if (quit_ != nullptr) {
        CloseHandle(quit_);
    }
}
