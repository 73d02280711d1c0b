#include "dialog_script.h"

#include <set>

struct ScriptState {
    std::vector<DialogStep> steps;
    size_t next = 0;
    std::vector<std::string> unexpected;
    std::vector<HWND> closed;
    std::set<std::string> ignored;
    UINT_PTR timer = 0;
    bool acting = false;
};

namespace {
// The script in force: the one made last.
ScriptState* Running = nullptr;

std::string windowTitle(HWND window)
{
    char title[256] = "";
    GetWindowTextA(window, title, sizeof title);
    return title;
}

// The thread's dialogs that take input: shown, and not disabled under a dialog of their own.
BOOL CALLBACK collectDialog(HWND window, LPARAM found)
{
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "#32770") == 0 && IsWindowVisible(window) && IsWindowEnabled(window)) {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    }
    return TRUE;
}

void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD)
{
    ScriptState* state = Running;
    if (state == nullptr || state->acting) {
        return;
    }
    std::vector<HWND> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), collectDialog, reinterpret_cast<LPARAM>(&dialogs));
    if (dialogs.empty()) {
        return;
    }
    if (state->next < state->steps.size()) {
        for (HWND dialog : dialogs) {
            if (windowTitle(dialog) == state->steps[state->next].title) {
                state->acting = true;
                DialogStep step = state->steps[state->next++];
                step.act(dialog);
                state->acting = false;
                return;
            }
        }
        return;
    }
    // Closed again on every tick until it has gone; recorded once.
    for (HWND shown : dialogs) {
        if (state->ignored.count(windowTitle(shown)) != 0) {
            continue;
        }
        bool seen = false;
        for (HWND known : state->closed) {
            seen = seen || known == shown;
        }
        if (!seen) {
            state->closed.push_back(shown);
            state->unexpected.push_back(windowTitle(shown));
        }
        PostMessageA(shown, WM_CLOSE, 0, 0);
        return;
    }
}
}

DialogScript::DialogScript(std::vector<DialogStep> steps, std::vector<std::string> ignored)
    : state_(new ScriptState), outer_(Running)
{
    state_->steps = std::move(steps);
    state_->ignored.insert(ignored.begin(), ignored.end());
    if (outer_ != nullptr) {
        KillTimer(nullptr, outer_->timer);
    }
    Running = state_;
    state_->timer = SetTimer(nullptr, 0, 30, onTick);
}

DialogScript::~DialogScript()
{
    KillTimer(nullptr, state_->timer);
    delete state_;
    Running = outer_;
    if (outer_ != nullptr) {
        outer_->timer = SetTimer(nullptr, 0, 30, onTick);
    }
}

size_t DialogScript::stepsDone() const
{
    return state_->next;
}

std::vector<std::string> DialogScript::unexpected() const
{
    return state_->unexpected;
}

void pressButton(HWND dialog, int control)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, control)));
}

void setField(HWND dialog, int control, const std::string& text)
{
    SetDlgItemTextA(dialog, control, text.c_str());
}

std::string fieldText(HWND dialog, int control)
{
    char text[1024] = "";
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
}

bool isChecked(HWND dialog, int control)
{
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

void checkRadio(HWND dialog, int first, int last, int control)
{
    CheckRadioButton(dialog, first, last, control);
}
