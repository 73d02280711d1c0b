#pragma once
// A program folder of its own for each test (ExecutableFolder points there), message
// boxes recorded instead of shown, and a window of this process as the hook's target.

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

struct ShownBox {
    std::string text;
    std::string caption;
    UINT style;
};

class HookLoaderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies a hook library (the built one by default) into the program folder.
    void installLibrary(const std::string& source);
    // Pumps this thread's messages for up to the given time, until the predicate holds.
    template <class Predicate>
    bool pumpUntil(DWORD milliseconds, Predicate done)
    {
        DWORD deadline = GetTickCount() + milliseconds;
        while (!done()) {
            if (static_cast<LONG>(GetTickCount() - deadline) > 0) {
                return false;
            }
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageA(&message);
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
        return true;
    }

    std::string folder;
    HWND window = nullptr;
};

// The boxes the program showed during the test.
extern std::vector<ShownBox> ShownBoxes;
// 0x800A messages that reached the test's window: their wParam.
extern std::vector<WPARAM> WheelDoubleClicks;

// A helper process of the tests (hook_probe.exe); it signals when it is up.
class ProbeProcess {
public:
    ProbeProcess(const std::string& mode, const std::string& arguments);
    ~ProbeProcess();
    bool started() const { return started_; }
    // Asks the probe to end and returns its exit code (-1 when it did not end).
    int finish();

private:
    HANDLE ready_ = nullptr;
    HANDLE quit_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

std::string fakeLibraryPath(const char* kind);
