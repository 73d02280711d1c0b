#pragma once
// A main window with menu and tab strip, program paths in a fresh folder, and the real
// owners of every part of the state (caches, sync, timers, linked launches, popup list,
// hotkeys, hook, grid); message boxes and the notification-area icon are recorded.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Texts of the message boxes shown, and the answers the next boxes give (then IDCANCEL).
extern std::vector<std::string> LifecycleBoxes;
extern std::vector<int> LifecycleBoxAnswers;
// Runs inside every message box before it is answered: a test looks at the state at the
// moment the program asks.
extern std::function<void()> LifecycleBoxMoment;

// What reached the notification-area icon, with what was still there at that moment.
struct NotifyIconCall {
    DWORD message;
    HWND window;
    bool windowAlive;
    bool childWindowsLeft;  // status bar, scroll bar or tooltip still there
};
extern std::vector<NotifyIconCall> LifecycleNotifyCalls;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes "default.ini" (or another file of the folder) with the given text.
    void writeSettings(const std::string& text, const char* name = "default.ini");
    std::string readFolderFile(const char* name) const;
    bool folderHas(const char* name) const;
    // Names in the folder, sorted.
    std::vector<std::string> folderNames() const;
    // The value text of "Key = value" in the saved file's section, or "<missing>".
    std::string savedValue(const char* section, const char* key) const;

    std::string folder;
    HWND window = nullptr;

private:
    std::shared_ptr<void> restore_;
};

// The value text of "key = value" in a section of a document's text, or "<missing>".
std::string iniValue(const std::string& text, const char* section, const char* key);

// "[Info]" of version 1.5 with more keys ("Key = value\r\n" lines).
std::string infoSection(const std::string& keys);

// Ctrl+Alt+F11 as the settings store a launch hotkey (flags in the second byte), and the
// "[HotKey]" section that gives it to file hotkey 1.
constexpr int32_t LaunchHotKey = (0x06 << 8) | VK_F11;
std::string fileHotkey();

// A start-up timer entry and a start-list entry, as the program writes them.
extern const char OwnedLists[];

// Empties the five cache archives and marks them clean.
void clearCacheArchives();

// Whether RegisterHotKey of that key (a launch-hotkey value) fails for another window
// because someone holds it.
bool hotkeyHeld(int32_t value);
