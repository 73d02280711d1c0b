/*
 * Lets the user edit a gradient in a modal dialog and see the result at once. runGradientDialog
 * hands the caller's choice to onInitDialog, which copies it into a state object kept in the
 * dialog's DWLP_USER slot. An edit changes the Working copy, then showChoice brings the controls
 * into line and drawPreview redraws an off-screen picture that onPaint copies to the window. OK
 * writes the copy back to the caller, while cancelling or closing leaves the caller's choice
 * alone. The state lives until WM_DESTROY.
 */
#include "ui/gradient_dialog.h"

#include <new>

#include "../resources/dialogs_tabback_ids.h"
#include "cache/bitmap_holder.h"
#include "ui/colour_choice.h"
#include "ui/dialog_tooltips.h"
#include "ui/gradient_draw.h"
#include "ui/tab_dialogs.h"
#include "ui/window_place.h"
#include "win/program_windows.h"
#include "win/scoped_win.h"

namespace {
constexpr int PreviewMargin = 10;
const int TooltipControls[] = {IDC_GRADIENT_START,  IDC_GRADIENT_CENTRE, IDC_GRADIENT_END,    IDC_GRADIENT_USE_CENTRE,
                               IDC_GRADIENT_ACROSS, IDC_GRADIENT_DOWN,   IDC_GRADIENT_PREVIEW};

// Working takes the edits; Result points at the caller's choice, which must stay valid while the
// dialog runs and is written on OK.
struct GradientDialogState {
    GradientChoice Working;
    GradientChoice* Result = nullptr;
    CBitmapRgnDC Preview;
};

HINSTANCE dialogInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

GradientDialogState* stateOf(HWND dialog)
{
    // Null until onInitDialog has stored the state and again after onDestroy, so callers have to
    // test it.
    return reinterpret_cast<GradientDialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

POINT previewPlace(HWND dialog)
{
    RECT client;
    GetClientRect(dialog, &client);
    // Right-aligned with a margin: a client area 400 wide puts the picture at x = 400 - 130 - 10 =
    // 260, y = 10. Drawing and painting both ask here, so the invalidated area matches the copied
    // one.
    return {client.right - GradientPreviewWidth - PreviewMargin, PreviewMargin};
}

// A template so that a const choice yields a pointer to const and the working copy a writable one.
// Ids other than the three colour buttons give null.
template <class Choice>
auto colourOf(Choice& choice, int control) -> decltype(&choice.Start)
{
    switch (control) {
    case IDC_GRADIENT_START: return &choice.Start;
    case IDC_GRADIENT_CENTRE: return &choice.Centre;
    case IDC_GRADIENT_END: return &choice.End;
    default: return nullptr;
    }
}

void showChoice(HWND dialog, const GradientChoice& choice)
{
    CheckDlgButton(dialog, IDC_GRADIENT_USE_CENTRE, choice.UseCentre ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(dialog, IDC_GRADIENT_ACROSS, IDC_GRADIENT_DOWN,
                     choice.Direction != 0 ? IDC_GRADIENT_DOWN : IDC_GRADIENT_ACROSS);
    EnableWindow(GetDlgItem(dialog, IDC_GRADIENT_CENTRE), choice.UseCentre && !choice.TwoColoursOnly);
    EnableWindow(GetDlgItem(dialog, IDC_GRADIENT_USE_CENTRE), !choice.TwoColoursOnly);
    // Counting from the start id to the end id relies on the three button ids being consecutive.
    // The buttons are drawn from the choice, so they must be invalidated to show a new colour.
    for (int control = IDC_GRADIENT_START; control <= IDC_GRADIENT_END; ++control) {
        InvalidateRect(GetDlgItem(dialog, control), nullptr, TRUE);
    }
}

void drawPreview(HWND dialog, GradientDialogState& state)
{
    if (!state.Preview.hasBitmap()) {
        return;
    }
    const GradientChoice& c = state.Working;
    const bool vertical = c.Direction != 0;
    // UseCentre may be set in a choice limited to two colours; the middle colour is then ignored.
    if (c.UseCentre && !c.TwoColoursOnly) {
        drawGradient3(state.Preview.MemoryDC, 0, 0, GradientPreviewWidth, GradientPreviewHeight, c.Start, c.Centre,
                      c.End, vertical);
    } else {
        drawGradient(state.Preview.MemoryDC, 0, 0, GradientPreviewWidth, GradientPreviewHeight, c.Start, c.End,
                     vertical);
    }
    const POINT at = previewPlace(dialog);
    RECT area = {at.x, at.y, at.x + GradientPreviewWidth, at.y + GradientPreviewHeight};
    // No background erase is asked for, since onPaint covers the whole area with the picture.
    InvalidateRect(dialog, &area, FALSE);
}

// The colour buttons: their caption and a swatch of their colour.
void drawSwatchButton(const DRAWITEMSTRUCT& item, const GradientChoice& choice)
{
    const COLORREF* colour = colourOf(choice, static_cast<int>(item.CtlID));
    RECT face = item.rcItem;
    DrawFrameControl(item.hDC, &face, DFC_BUTTON,
                     DFCS_BUTTONPUSH | ((item.itemState & ODS_SELECTED) != 0 ? DFCS_PUSHED : 0));
    const bool enabled = (item.itemState & ODS_DISABLED) == 0;
    char caption[64] = {};
    GetWindowTextA(item.hwndItem, caption, sizeof caption);
    RECT text = face;
    text.left += 6;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextA(item.hDC, caption, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (colour == nullptr) {
        return;
    }
    // Makes the swatch square: a button 24 high gives a side of 16, with 4 pixels free above and
    // below and 6 at the right.
    const int side = (face.bottom - face.top) - 8;
    RECT swatch = {face.right - side - 6, face.top + 4, face.right - 6, face.bottom - 4};
    // A disabled button fills its swatch with the face colour, so the unusable colour is not
    // shown.
    ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(enabled ? *colour : GetSysColor(COLOR_BTNFACE)));
    FillRect(item.hDC, &swatch, brush.get());
    FrameRect(item.hDC, &swatch, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

BOOL onInitDialog(HWND dialog, LPARAM lParam)
{
    auto* state = new (std::nothrow) GradientDialogState;
    // Covers both a failed allocation and a missing choice; deleting a null state is harmless. No
    // state is stored, so later messages go to the default handling.
    if (state == nullptr || lParam == 0) {
        delete state;
        EndDialog(dialog, 0);
        return TRUE;
    }
    state->Result = reinterpret_cast<GradientChoice*>(lParam);
    state->Working = *state->Result;
    // From here the dialog owns the state, and onDestroy deletes it.
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    placeAtCursor(dialog);
    {
        // The window DC serves just as a model for the bitmap, and the inner block lets go of it
        // as soon as that is made.
        ScopedWindowDc reference(dialog);
        state->Preview.createBlank(reference.get(), GradientPreviewWidth, GradientPreviewHeight, true);
    }
    attachDialogTooltips(dialog, dialogInstance(), TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0]);
    showChoice(dialog, state->Working);
    // Posted, so the first gradient is drawn through onCommand once the dialog's message loop
    // runs.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_GRADIENT_PREVIEW, BN_CLICKED), 0);
    return TRUE;
}

void onCommand(HWND dialog, GradientDialogState& state, int control)
{
    GradientChoice& c = state.Working;
    switch (control) {
    case IDC_GRADIENT_START:
    case IDC_GRADIENT_CENTRE:
    case IDC_GRADIENT_END:
        // colourOf cannot return null here because the case labels are the same three ids.
        // chooseColour writes straight into Working and leaves it unchanged on cancel.
        if (chooseColour(dialog, *colourOf(c, control))) {
            showChoice(dialog, c);
            drawPreview(dialog, state);
        }
        break;
    case IDC_GRADIENT_USE_CENTRE:
        if (!c.TwoColoursOnly) {
            // The flag in Working decides, and showChoice sets the check box from it, so the two
            // cannot drift apart.
            c.UseCentre = !c.UseCentre;
            showChoice(dialog, c);
            drawPreview(dialog, state);
        }
        break;
    case IDC_GRADIENT_ACROSS:
    case IDC_GRADIENT_DOWN:
        c.Direction = control == IDC_GRADIENT_DOWN ? 1 : 0;
        showChoice(dialog, c);
        drawPreview(dialog, state);
        break;
    case IDC_GRADIENT_PREVIEW: drawPreview(dialog, state); break;
    // The copy goes back before the dialog ends, and the result 1 tells runGradientDialog that the
    // choice was updated.
    case IDC_GRADIENT_OK:
    case IDOK:
        *state.Result = c;
        EndDialog(dialog, 1);
        break;
    case IDCANCEL: EndDialog(dialog, 0); break;
    default: break;
    }
}

void onPaint(HWND dialog, const GradientDialogState& state)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    if (state.Preview.hasBitmap()) {
        const POINT at = previewPlace(dialog);
        BitBlt(dc, at.x, at.y, GradientPreviewWidth, GradientPreviewHeight, state.Preview.MemoryDC, 0, 0, SRCCOPY);
    }
    EndPaint(dialog, &paint);
}

void onDestroy(HWND dialog)
{
    // The slot is cleared after the delete because messages such as WM_NCDESTROY still follow, and
    // the procedure must then find null instead of a freed state.
    releaseDialogTooltips(dialog);
    delete stateOf(dialog);
    SetWindowLongPtrA(dialog, DWLP_USER, 0);
}
}  // namespace

INT_PTR CALLBACK gradientDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        return onInitDialog(dialog, lParam);
    }
    GradientDialogState* state = stateOf(dialog);
    // Some messages, WM_SETFONT for one, reach a dialog before WM_INITDIALOG.
    if (state == nullptr) {
        return FALSE;
    }
    switch (message) {
    case WM_COMMAND: onCommand(dialog, *state, LOWORD(wParam)); return TRUE;
    case WM_DRAWITEM: drawSwatchButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), state->Working); return TRUE;
    case WM_PAINT: onPaint(dialog, *state); return TRUE;
    case WM_CLOSE: EndDialog(dialog, 0); return TRUE;
    case WM_DESTROY: onDestroy(dialog); return TRUE;
    default: return FALSE;
    }
}

INT_PTR runGradientDialog(HWND owner, GradientChoice& choice)
{
    const INT_PTR result =
        runModalDialog("OPTION_GRADIENT_DIALOG", owner, gradientDialogProc, reinterpret_cast<LPARAM>(&choice));
    // Anything but 1, a failure value included, is reported as 0.
    return result == 1 ? 1 : 0;
}

HDC gradientPreviewDc(HWND dialog)
{
    const GradientDialogState* state = stateOf(dialog);
    // The DC belongs to the dialog's state: the caller must not delete it or use it after the
    // dialog is destroyed.
    return state != nullptr && state->Preview.hasBitmap() ? state->Preview.MemoryDC : nullptr;
}
