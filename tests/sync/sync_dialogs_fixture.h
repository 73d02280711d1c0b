#pragma once
// A real main window with the sync dialogs wired as the program wires them, a fresh folder
// of real files, and the engine's calls in the window's hooks. Message boxes are recorded.

#include "../ui/window_fixture.h"

#include <string>
#include <vector>

#include "model/tab_record.h"

class SyncDialogsTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates folder\relative (folders on the way included) with a few bytes.
    void makeFile(const std::string& relative);
    void makeFolder(const std::string& relative);
    // The tab's sync block with every text set and the given mode.
    void setBlock(int32_t tab, const std::string& path, int32_t depth, const std::string& extensions,
                  const std::string& filter, int32_t mode);
    // Texts of the recorded boxes.
    std::vector<std::string> boxTexts() const;

    std::string folder;
};

// Shift-JIS titles of the dialogs.
extern const char SettingsTitle[];
extern const char SyncNowTitle[];
extern const char ProgressTitle[];
extern const char QuestionTitle[];
