#pragma once
// A main window with menu and tab strip, program paths in a fresh folder, and owner
// hooks that record what initialisation, saving and shutdown asked of them.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

// What the recording hooks saw, in call order ("save-timer", "stop-sync", ...).
extern std::vector<std::string> LifecycleCalls;
// The popup-menu command ids the fake owner holds (saved as "PopupMenuList" / "Id_n").
extern std::vector<int32_t> FakePopupMenuIds;
// Texts of the message boxes shown, and the answers the next boxes give (then IDCANCEL).
extern std::vector<std::string> LifecycleBoxes;
extern std::vector<int> LifecycleBoxAnswers;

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
};

// The value text of "key = value" in a section of a document's text, or "<missing>".
std::string iniValue(const std::string& text, const char* section, const char* key);
