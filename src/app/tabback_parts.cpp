#include "app/tabback_parts.h"

#include "ui/tab_background_dialog.h"
#include "ui/window_parts.h"

void installTabBackgroundParts()
{
    fillPart(WindowParts.openTabBackground, openTabBackgroundDialog);
}
