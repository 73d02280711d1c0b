#pragma once
// The general option pages opened alone in this process, owned by a layered stand-in for
// the main window that records the hotkeys it receives; message boxes are recorded.

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "settings/settings_tables.h"
#include "settings/system_settings.h"
#include "support/test_system.h"

class OptionPagesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND open(const char* templateName, DLGPROC procedure);
    void click(int control);
    void apply();  // OK of the sheet
    void reset();  // Cancel of the sheet
    bool enabled(int control) const;
    bool ticked(int control) const;
    void setText(int control, const char* text);
    // Runs waiting messages until done() or about deadlineMs milliseconds have passed.
    template <class Done>
    bool pumpUntil(Done done, DWORD deadlineMs = 15000)
    {
        const DWORD start = GetTickCount();
        while (!done()) {
            if (GetTickCount() - start > deadlineMs) {
                return false;
            }
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
            Sleep(10);
        }
        return true;
    }

    HWND main = nullptr;
    HWND page = nullptr;
    RecordingMessageBoxes boxes;

private:
    InfoRecord savedInfo_{};
    SystemSettingsValues savedSystem_{};
    char savedFolder_[PathCapacity] = {};
    TestSystem savedSystemCalls_{};

public:
    // The hotkeys the stand-in main window received (wParam, lParam).
    static std::vector<std::pair<WPARAM, LPARAM>> hotkeys;
};
