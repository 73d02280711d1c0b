#pragma once
// Answers the modal dialogs a test opens on its own thread: each step waits until a dialog
// with its title is up, then acts on it (fills fields, presses a button by posting the
// click, so that a dialog the button opens runs its own loop with the script free).
// Dialogs that appear when no step is left are closed and recorded, so a test never hangs.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct DialogStep {
    std::string title;                // Shift-JIS bytes
    std::function<void(HWND)> act;
};

struct ScriptState;

// While a later script lives, it is the one in force.
class DialogScript {
public:
    // Dialogs titled as in `ignored` (one that works without input) are left alone.
    explicit DialogScript(std::vector<DialogStep> steps, std::vector<std::string> ignored = {});
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    size_t stepsDone() const;
    // Titles of the dialogs that came up with no step left for them.
    std::vector<std::string> unexpected() const;

private:
    ScriptState* state_;
    ScriptState* outer_;
};

// Presses a button of a dialog as a click would (posted).
void pressButton(HWND dialog, int control);
void setField(HWND dialog, int control, const std::string& text);
std::string fieldText(HWND dialog, int control);
bool isChecked(HWND dialog, int control);
void checkRadio(HWND dialog, int first, int last, int control);
