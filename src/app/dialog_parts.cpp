#include "app/dialog_parts.h"

#include "app/lifecycle_hooks.h"
#include "base/hook_fill.h"
#include "dialogs/item_commands.h"
#include "dialogs/option_pages.h"

void installDialogParts()
{
    fillPart(OptionLinks.timerProcedure, &LifecycleHooksInUse.timerProcedure);
}

bool runDialogItemCommand(HWND window, int command)
{
    if (OptionLinks.timerProcedure == nullptr) {
        fillPart(OptionLinks.timerProcedure, &LifecycleHooksInUse.timerProcedure);
    }
    return runItemCommand(window, command);
}
