#include "ui/window_parts.h"

#include "app/show_message.h"
#include "app/startup.h"
#include "../resources/window_ids.h"

WindowPartHooks WindowParts;

void commandUnavailable(HWND owner)
{
    showMessage(owner, ProgramInstance, CaptionNotice, MB_OK, IDS_NOT_AVAILABLE);
}
