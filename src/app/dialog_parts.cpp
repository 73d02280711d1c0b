#include "app/dialog_parts.h"

#include "app/lifecycle_hooks.h"
#include "dialogs/item_commands.h"
#include "dialogs/option_pages.h"
#include "dialogs/options_sheet.h"
#include "ui/window_parts.h"

void installDialogParts()
{
    WindowPartHooks& window = WindowParts;
    fillPart(window.openOptions, openOptionsSheet);
    fillPart(window.openStylePage, openStyleSheet);
    fillPart(OptionLinks.timerProcedure, &LifecycleHooksInUse.timerProcedure);
}

bool runDialogItemCommand(HWND window, int command)
{
    if (OptionLinks.timerProcedure == nullptr) {
        fillPart(OptionLinks.timerProcedure, &LifecycleHooksInUse.timerProcedure);
    }
    return runItemCommand(window, command);
}
