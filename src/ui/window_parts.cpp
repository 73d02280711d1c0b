#include "ui/window_parts.h"

#include "../resources/window_ids.h"
#include "win/program_windows.h"
#include "win/show_message.h"

WindowPartHooks WindowParts;

void commandUnavailable(HWND owner)
{
    showMessage(owner, ProgramInstance, CaptionNotice, MB_OK, IDS_NOT_AVAILABLE);
}
