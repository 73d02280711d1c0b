#include "base/run_mode.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "ui/window_place.h"
#include "win/program_windows.h"

UINT checkNewTabName(const char* name)
{
    if (name[0] == ' ') {
        return TabNameBlankMessage;
    }
    if (tabExists(TabStrip.Window, name)) {
        return TabNameTakenMessage;
    }
    return 0;
}

void placeTabDialog(HWND dialog) { placeAtCursor(dialog); }

INT_PTR runModalDialog(const char* templateName, HWND owner, DLGPROC procedure, LPARAM parameter)
{
    bool wasOpen = hasRunMode(ModalDialogOpen);
    setRunMode(ModalDialogOpen);
    INT_PTR result = DialogBoxParamA(ProgramInstance, templateName, owner, procedure, parameter);
    if (!wasOpen) {
        clearRunMode(ModalDialogOpen);
    }
    return result;
}
