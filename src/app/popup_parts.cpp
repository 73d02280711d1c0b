#include "app/popup_parts.h"

#include <windows.h>

#include "popup/popup_menu_list.h"
#include "win/program_windows.h"

namespace {
bool stringTableCaption(int32_t id, char* caption, size_t capacity)
{
    return LoadStringA(ProgramInstance, static_cast<UINT>(id), caption, static_cast<int>(capacity)) > 0;
}
}

void installPopupParts()
{
    PopupMenuCaptions = stringTableCaption;
}
