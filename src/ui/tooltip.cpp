#include "ui/tooltip.h"

#include <cstdio>
#include <cstring>

#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"
#include "ui/grid_input.h"
#include "win/program_windows.h"

namespace {
constexpr UINT FilePathLabel = 774;
constexpr UINT NameLabel = 775;
constexpr UINT ArgLabel = 776;
constexpr UINT WorkPathLabel = 777;
constexpr UINT RelativeLabel = 778;
constexpr UINT CountLabel = 779;
constexpr UINT CommentLabel = 780;
constexpr UINT EmptyCellFormat = 781;

char TipText[TipTextCapacity];

// Appends a piece only when all of it fits with the terminator.
void appendPiece(char (&text)[TipTextCapacity], const char* piece)
{
    size_t used = strlen(text);
    size_t length = strlen(piece);
    if (used + length < TipTextCapacity) {
        memcpy(text + used, piece, length + 1);
    }
}

void appendLabel(char (&text)[TipTextCapacity], UINT id)
{
    char label[256];
    if (LoadStringA(ProgramInstance, id, label, sizeof label) > 0) {
        appendPiece(text, label);
    }
}

void appendLine(char (&text)[TipTextCapacity], UINT label, const char* value)
{
    appendLabel(text, label);
    appendPiece(text, value);
    appendPiece(text, "\r\n");
}

// Keeps the tip above the layer dialog while both are on screen.
void arrangeAroundLayerDialog(HWND mainWindow, NMHDR* header, bool showing)
{
    if (LayerDialog == nullptr || !IsWindowVisible(LayerDialog)) {
        return;
    }
    RECT tip, layer, overlap;
    GetWindowRect(header->hwndFrom, &tip);
    GetWindowRect(LayerDialog, &layer);
    if (!IntersectRect(&overlap, &tip, &layer)) {
        return;
    }
    constexpr UINT Keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (showing) {
        SetWindowPos(header->hwndFrom, HWND_TOPMOST, 0, 0, 0, 0, Keep);
    } else {
        SetWindowPos(LayerDialog, HWND_TOPMOST, 0, 0, 0, 0, Keep);
        SetWindowPos(mainWindow, InfoSettings.TopMost != 0 ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, Keep);
    }
}
}

HWND createGridTooltip(HWND mainWindow, HINSTANCE instance)
{
    HWND tooltip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, mainWindow, nullptr,
                                   instance, nullptr);
    if (tooltip == nullptr) {
        return nullptr;
    }
    SendMessageA(tooltip, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN));
    SendMessageA(tooltip, TTM_SETDELAYTIME, TTDT_RESHOW, 1000);
    return tooltip;
}

void buildEntryTip(const ItemRecord& entry, char (&text)[TipTextCapacity])
{
    text[0] = '\0';
    appendLine(text, FilePathLabel, entry.FilePath);
    appendLine(text, NameLabel, entry.Name);
    appendLine(text, ArgLabel, entry.Arg);
    appendLine(text, WorkPathLabel, entry.WorkPath);
    appendLine(text, RelativeLabel, entry.Relative);
    char count[16];
    snprintf(count, sizeof count, "%u", entry.Count);
    appendLabel(text, CountLabel);
    appendPiece(text, count);
    if (entry.Comment[0] != '\0') {
        appendPiece(text, "\r\n\r\n");
        appendLabel(text, CommentLabel);
        appendPiece(text, entry.Comment);
    }
}

void buildEmptyCellTip(const char* tabName, char (&text)[TipTextCapacity])
{
    text[0] = '\0';
    char format[256];
    if (LoadStringA(ProgramInstance, EmptyCellFormat, format, sizeof format) <= 0) {
        return;
    }
    snprintf(text, sizeof text, format, tabName);
}

LRESULT onTooltipNotify(HWND mainWindow, NMHDR* header)
{
    switch (static_cast<int>(header->code)) {
    case static_cast<int>(TTN_SHOW):
        arrangeAroundLayerDialog(mainWindow, header, true);
        return 0;
    case static_cast<int>(TTN_POP):
        arrangeAroundLayerDialog(mainWindow, header, false);
        return 0;
    case static_cast<int>(TTN_GETDISPINFOA): {
        if (InfoSettings.Tooltip == 0) {
            return 0;
        }
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
        // The cells' tools reach under the tab strip, whose empty part lets the mouse
        // through: no cell tip there (an empty text shows no tip).
        if (!isPointerOverGrid()) {
            TipText[0] = '\0';
            info->lpszText = TipText;
            return 0;
        }
        int tab = currentTab(TabStrip.Window);
        int index = entryIndexAtPoint(MainChildren.LastPointer.x, MainChildren.LastPointer.y);
        const ItemRecord* entry = tab >= 0 && index >= 0 ? itemAt(tab, index) : nullptr;
        if (entry != nullptr) {
            buildEntryTip(*entry, TipText);
        } else {
            char name[TabNameCapacity] = "";
            if (tab >= 0) {
                readTabName(TabStrip.Window, tab, name);
            }
            buildEmptyCellTip(name, TipText);
        }
        info->lpszText = TipText;
        return 0;
    }
    default:
        return 0;
    }
}
