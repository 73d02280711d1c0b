#pragma once
// What the program's system calls answer in a test. The support library defines the
// functions of win/system_calls.h, cache/system_calls.h and launch/system_calls.h; each asks
// TestSystemInUse first. Left empty, a message box is answered IDOK without being shown, a
// file dialog or the folder browser is cancelled, a notification-area icon is accepted unseen,
// desktop composition is off (so pictures do not depend on the machine), and the keyboard, the
// version, the start-up facts and the shell are the system's. Restore what a test changes with RestoreGlobals.

#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>
#include <vector>

struct TestSystem {
    int(WINAPI* messageBox)(HWND owner, LPCSTR text, LPCSTR caption, UINT style) = nullptr;
    SHORT(WINAPI* keyState)(int key) = nullptr;
    int (*versionCode)() = nullptr;
    bool (*compositionEnabled)() = nullptr;
    bool (*runsUnderWine)() = nullptr;
    bool (*userIsAdministrator)() = nullptr;
    BOOL(WINAPI* chooseColour)(CHOOSECOLORA* choice) = nullptr;
    BOOL(WINAPI* openFileDialog)(OPENFILENAMEA* dialog) = nullptr;
    BOOL(WINAPI* saveFileDialog)(OPENFILENAMEA* dialog) = nullptr;
    BOOL(WINAPI* shellExecute)(SHELLEXECUTEINFOA* info) = nullptr;
    BOOL(WINAPI* notifyIcon)(DWORD message, NOTIFYICONDATAA* data) = nullptr;
    LPITEMIDLIST (*browseForFolder)(BROWSEINFOA* info) = nullptr;
    // Left empty, the program file of a process is the system's answer.
    bool (*processImagePath)(DWORD processId, char* path, DWORD capacity) = nullptr;
};
extern TestSystem TestSystemInUse;

struct RecordedBox {
    HWND owner;
    std::string text;
    std::string caption;
    UINT style;
};

// Records the message boxes shown while it lives (from any thread) and answers them.
class RecordingMessageBoxes {
public:
    explicit RecordingMessageBoxes(int answer = IDOK);
    ~RecordingMessageBoxes();
    RecordingMessageBoxes(const RecordingMessageBoxes&) = delete;
    RecordingMessageBoxes& operator=(const RecordingMessageBoxes&) = delete;

    void answerWith(int answer);
    std::vector<RecordedBox> boxes() const;
    std::vector<std::string> texts() const;
    std::vector<UINT> styles() const;
    void clear();

private:
    decltype(TestSystem::messageBox) saved_;
};
