/*
 * Runs the modal dialog that edits the background, grid line, selection and bitmap settings of one
 * tab. Most clicks change only the Working copy held in a heap state attached to the window, and
 * the previews are drawn from that state into off-screen bitmaps that WM_PAINT copies. Apply and
 * OK first settle the bitmap through applyBackgroundBitmap or commitBackgroundBitmap and copy
 * Working into the tab only if that succeeds. Saved keeps the settings found at opening, so Cancel
 * can undo even an earlier Apply. The state lives from WM_INITDIALOG to WM_DESTROY.
 */
#include "ui/tab_background_dialog.h"

#include <commdlg.h>

#include <cstring>
#include <initializer_list>
#include <new>

#include "../resources/dialogs_tabback_ids.h"
#include "base/text.h"
#include "cache/system_calls.h"
#include "cache/tab_backgrounds.h"
#include "model/path_relative.h"
#include "ui/after_dialog.h"
#include "ui/colour_choice.h"
#include "ui/dialog_tooltips.h"
#include "ui/gradient_dialog.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "ui/window_place.h"
#include "win/program_windows.h"
#include "win/scoped_win.h"
#include "win/show_message.h"
#include "win/system_calls.h"

namespace {
constexpr int PreviewRightOffset = 280;
constexpr int PreviewTop = 9;
constexpr int SampleGap = 8;
constexpr int DesktopVersionCode = 8;  // Windows 2000 and later
// The file dialog expects the list to end with two zero bytes: the written one and the literal's
// own terminator.
constexpr char BitmapFilter[] = "Bitmap files {*.bmp}\0*.bmp\0";

const int TooltipControls[] = {
    IDC_BACK_CHOOSE_COLOUR, IDC_BACK_CHOOSE_GRADIENT, IDC_BACK_PLAIN,         IDC_BACK_GRADIENT,
    IDC_BACK_GRADIENT3,     IDC_BACK_DESKTOP,         IDC_BACK_GRID_LINE,     IDC_BACK_SELECT_DRAW,
    IDC_BACK_GRID_COLOUR,   IDC_BACK_SELECT_PLAIN,    IDC_BACK_SELECT_GRADIENT, IDC_BACK_SELECT_ALPHA,
    IDC_BACK_SELECT_COLOUR, IDC_BACK_SELECT_CHOOSE_GRADIENT, IDC_BACK_USE_BITMAP, IDC_BACK_BITMAP_PATH,
    IDC_BACK_BITMAP_BROWSE, IDC_BACK_BITMAP_REGION,   IDC_BACK_BITMAP_ALPHA,  IDC_BACK_FROM_TAB,
};
const int BitmapControls[] = {IDC_BACK_BITMAP_PATH,   IDC_BACK_BITMAP_RELATIVE, IDC_BACK_BITMAP_CLEAR,
                              IDC_BACK_BITMAP_BROWSE, IDC_BACK_BITMAP_REGION,   IDC_BACK_BITMAP_ALPHA};

HINSTANCE dialogInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

// Null before onInitDialog has stored the state and again after onDestroy, so callers that can run
// at those times must test it.
TabBackgroundDialogState* stateOf(HWND dialog)
{
    return reinterpret_cast<TabBackgroundDialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void check(HWND dialog, int control, bool on) { CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED); }

// The field of a check box, by control (const or not, as the settings).
template <class Settings>
auto flagOf(Settings& w, int control) -> decltype(&w.TabDrawGridLine)
{
    switch (control) {
    case IDC_BACK_GRID_LINE: return &w.TabDrawGridLine;
    case IDC_BACK_SELECT_DRAW: return &w.TabSelectDrawColor;
    case IDC_BACK_SELECT_ALPHA: return &w.TabSelectUseAlpha;
    case IDC_BACK_USE_BITMAP: return &w.TabUseBitmap;
    case IDC_BACK_BITMAP_REGION: return &w.TabUseBitmapRgn;
    case IDC_BACK_BITMAP_ALPHA: return &w.TabUseBitmapAlpha;
    // toggleFlag and fillControls dereference the result without a test, so a check box added to
    // either needs a case above.
    default: return nullptr;
    }
}

// A kind other than 1, 2 or 4 is shown as the three-colour gradient, so a stored 0 looks the same
// as 3 in the dialog.
int kindControl(uint8_t kind)
{
    switch (kind) {
    case 1: return IDC_BACK_PLAIN;
    case 2: return IDC_BACK_GRADIENT;
    case 4: return IDC_BACK_DESKTOP;
    default: return IDC_BACK_GRADIENT3;
    }
}

void showKind(HWND dialog, uint8_t kind)
{
    const int chosen = kindControl(kind);
    for (int control : {IDC_BACK_PLAIN, IDC_BACK_GRADIENT, IDC_BACK_GRADIENT3, IDC_BACK_DESKTOP}) {
        check(dialog, control, control == chosen);
    }
}

void enableBitmapControls(HWND dialog, bool on)
{
    for (int control : BitmapControls) {
        EnableWindow(GetDlgItem(dialog, control), on);
    }
}

void fillControls(HWND dialog, const TabDrawSettings& w)
{
    showKind(dialog, w.TabDrawUseColor);
    for (int control : {IDC_BACK_GRID_LINE, IDC_BACK_SELECT_DRAW, IDC_BACK_SELECT_ALPHA, IDC_BACK_USE_BITMAP,
                        IDC_BACK_BITMAP_REGION, IDC_BACK_BITMAP_ALPHA}) {
        check(dialog, control, *flagOf(w, control) != 0);
    }
    // The grid type is an offset from the solid button, so the five button identifiers must stay
    // consecutive and in the order of the types. Type 3 checks the fourth button; a stored value
    // above 4 is shown as solid.
    CheckRadioButton(dialog, IDC_BACK_GRID_SOLID, IDC_BACK_GRID_DASHDOTDOT,
                     IDC_BACK_GRID_SOLID + (w.TabGridType <= 4 ? w.TabGridType : 0));
    check(dialog, IDC_BACK_SELECT_PLAIN, w.TabSelectUseColor == 1);
    check(dialog, IDC_BACK_SELECT_GRADIENT, w.TabSelectUseColor != 1);
    SetDlgItemTextA(dialog, IDC_BACK_BITMAP_PATH, w.TabBitmapPath);
    SetDlgItemTextA(dialog, IDC_BACK_BITMAP_RELATIVE, w.TabBitmapRelative);
    enableBitmapControls(dialog, w.TabUseBitmap != 0);
}

// Browse and Clear change only the edit controls. Working learns of the paths when Apply, OK or
// the use-bitmap box calls this, so code that needs the current paths must call it first.
void readPaths(HWND dialog, TabDrawSettings& w)
{
    GetDlgItemTextA(dialog, IDC_BACK_BITMAP_PATH, w.TabBitmapPath, sizeof w.TabBitmapPath);
    GetDlgItemTextA(dialog, IDC_BACK_BITMAP_RELATIVE, w.TabBitmapRelative, sizeof w.TabBitmapRelative);
}

// Measured from the right edge of the client area: a width of 700 puts the previews at x 420, y 9.
// redrawPreviews and onPaint both use it, so the invalidated area and the painted area agree.
POINT previewPlace(HWND dialog)
{
    RECT client;
    GetClientRect(dialog, &client);
    return {client.right - PreviewRightOffset, client.top + PreviewTop};
}

// The pictures are redrawn off screen first; the invalidated rectangle then makes WM_PAINT copy
// them. It spans both pictures and the gap between them, and the background is not erased because
// the copies cover their own areas.
void redrawPreviews(HWND dialog, TabBackgroundDialogState& state)
{
    drawBackgroundPreview(state);
    drawSelectionSample(state);
    const POINT at = previewPlace(dialog);
    RECT area = {at.x, at.y, at.x + BackgroundPreviewWidth,
                 at.y + BackgroundPreviewHeight + SampleGap + SelectionPreviewSide};
    InvalidateRect(dialog, &area, FALSE);
}

void chooseKind(HWND dialog, TabBackgroundDialogState& state, uint8_t kind)
{
    state.Working.TabDrawUseColor = kind;
    showKind(dialog, kind);
    redrawPreviews(dialog, state);
    // This is only a notice: the desktop kind is already chosen and stays chosen after the
    // message.
    if (kind == 4 && systemCompositionEnabled()) {
        showMessage(dialog, dialogInstance(), CaptionError, MB_ICONHAND, DesktopUnderCompositionMessage);
    }
}

void chooseGradient(HWND dialog, TabBackgroundDialogState& state, bool selection)
{
    TabDrawSettings& w = state.Working;
    GradientChoice choice;
    if (selection) {
        choice = {w.TabSelectColorGradientStart, w.TabSelectColorGradientCenter, w.TabSelectColorGradientEnd,
                  w.TabSelectGradDrawHeight != 0 ? 1 : 0, false, true};
    } else {
        // The stored direction is reduced to 0 or 1, and the centre colour starts switched on only
        // when the current kind is 3.
        choice = {w.TabColorGradientStart, w.TabColorGradientCenter, w.TabColorGradientEnd,
                  w.TabGradDrawHeight != 0 ? 1 : 0, w.TabDrawUseColor == 3, false};
    }
    // Until this point only the local choice has changed, so leaving the gradient dialog with
    // another result keeps Working as it was.
    if (runGradientDialog(dialog, choice) != 1) {
        return;
    }
    if (selection) {
        w.TabSelectColorGradientStart = choice.Start;
        w.TabSelectColorGradientCenter = choice.Centre;
        w.TabSelectColorGradientEnd = choice.End;
        w.TabSelectGradDrawHeight = choice.Direction;
        // Accepting colours also selects the gradient kind, so the choice takes effect even if a
        // plain colour was active before.
        w.TabSelectUseColor = 2;
    } else {
        w.TabColorGradientStart = choice.Start;
        w.TabColorGradientCenter = choice.Centre;
        w.TabColorGradientEnd = choice.End;
        w.TabGradDrawHeight = choice.Direction;
        // The centre switch decides the kind: a tab at kind 3 whose centre is switched off becomes
        // kind 2.
        w.TabDrawUseColor = choice.UseCentre ? 3 : 2;
    }
    fillControls(dialog, w);
    redrawPreviews(dialog, state);
}

void chooseFieldColour(HWND dialog, TabBackgroundDialogState& state, int control)
{
    TabDrawSettings& w = state.Working;
    // A control other than the first two falls through to the selection colour, so a new colour
    // button needs its own branch here.
    uint32_t* field = control == IDC_BACK_CHOOSE_COLOUR   ? &w.TabColorNormal
                      : control == IDC_BACK_GRID_COLOUR   ? &w.TabGridColor
                                                          : &w.TabSelectColorNormal;
    // The colour dialog works on a copy, and the field is written only after it was accepted.
    COLORREF colour = *field;
    if (!chooseColour(dialog, colour)) {
        return;
    }
    *field = colour;
    // Picking a background or selection colour also switches that part to plain. The grid colour
    // has no such kind to switch.
    if (control == IDC_BACK_CHOOSE_COLOUR) {
        w.TabDrawUseColor = 1;
    } else if (control == IDC_BACK_SELECT_COLOUR) {
        w.TabSelectUseColor = 1;
    }
    fillControls(dialog, w);
    redrawPreviews(dialog, state);
}

void browseBitmap(HWND dialog)
{
    char file[TabTextCapacity] = {};
    OPENFILENAMEA open = {};
    open.lStructSize = sizeof open;
    open.hwndOwner = dialog;
    open.lpstrFilter = BitmapFilter;
    open.lpstrFile = file;
    open.nMaxFile = sizeof file;
    open.Flags = OFN_FILEMUSTEXIST;
    if (!cacheOpenFileDialog(&open) || file[0] == '\0') {
        return;
    }
    // Relative to the program file, whatever folder the file dialog left current.
    char relative[TabTextCapacity] = {};
    // Without a usable relative path the field is emptied; the old one would otherwise stay beside
    // the new file and name a different bitmap.
    if (makeRelativePath(file, relative, 0) == 0) {
        relative[0] = '\0';
    }
    SetDlgItemTextA(dialog, IDC_BACK_BITMAP_PATH, file);
    SetDlgItemTextA(dialog, IDC_BACK_BITMAP_RELATIVE, relative);
}

void takeOtherTab(HWND dialog, TabBackgroundDialogState& state)
{
    const INT_PTR chosen = runTabListDialog(dialog);
    char name[TabNameCapacity] = {};
    // The sign is tested before the value is narrowed to 32 bits. A result that is no tab slot, or
    // a tab whose name cannot be read, ends the action with nothing changed.
    if (chosen < 0 || !isTabSlot(static_cast<int32_t>(chosen)) ||
        !readTabName(TabStrip.Window, static_cast<int32_t>(chosen), name)) {
        return;
    }
    if (showMessage(dialog, dialogInstance(), CaptionConfirm, MB_YESNO | MB_ICONQUESTION, TakeOtherTabMessage,
                    name) != IDYES) {
        return;
    }
    // Takes the other tab's whole drawing record, bitmap paths included, but only into Working.
    // The tab itself changes at Apply or OK, and Cancel still returns to Saved.
    state.Working = TabRecords[chosen].Draw;
    fillControls(dialog, state.Working);
    redrawPreviews(dialog, state);
}

// Puts the working copy into the tab and shows it in the main window.
void copyIntoTab(const TabBackgroundDialogState& state, const TabDrawSettings& settings)
{
    TabRecords[state.Tab].Draw = settings;
    refreshAfterDialog();
}

// Frees the tooltips and preview bitmaps but not the state: EndDialog only marks the dialog to
// end, and the handlers that called this still hold a reference. onDestroy deletes the state
// later.
void closeDialog(HWND dialog, TabBackgroundDialogState& state, INT_PTR result)
{
    releaseDialogTooltips(dialog);
    state.Preview.releaseAll();
    state.SelectionSample.releaseAll();
    EndDialog(dialog, result);
}

void onApply(HWND dialog, TabBackgroundDialogState& state)
{
    readPaths(dialog, state.Working);
    // A failed bitmap load leaves the tab's settings alone. Saved is not updated on success
    // either, which is what lets Cancel take back an applied change.
    if (applyBackgroundBitmap(dialog, state)) {
        copyIntoTab(state, state.Working);
    }
}

void onOk(HWND dialog, TabBackgroundDialogState& state)
{
    readPaths(dialog, state.Working);
    if (!commitBackgroundBitmap(dialog, state)) {
        return;  // message 825 was shown; the dialog stays open
    }
    copyIntoTab(state, state.Working);
    closeDialog(dialog, state, 1);
}

void onCancel(HWND dialog, TabBackgroundDialogState& state)
{
    // The bitmap goes back before the settings, so the refresh inside copyIntoTab already finds
    // the old picture.
    restoreBackgroundBitmap(state);
    copyIntoTab(state, state.Saved);
    closeDialog(dialog, state, 0);
}

void toggleFlag(HWND dialog, TabBackgroundDialogState& state, int control)
{
    // The stored value is the master and the box is set from it. A stored 5 counts as on and
    // becomes 0, and the next click makes it 1.
    int32_t* flag = flagOf(state.Working, control);
    *flag = *flag != 0 ? 0 : 1;
    check(dialog, control, *flag != 0);
    if (control == IDC_BACK_USE_BITMAP) {
        // fillControls writes both path fields from Working, so text typed since the last read
        // would be lost without this.
        readPaths(dialog, state.Working);
        fillControls(dialog, state.Working);
    }
}

void onCommand(HWND dialog, TabBackgroundDialogState& state, int control)
{
    switch (control) {
    case IDC_BACK_CHOOSE_COLOUR:
    case IDC_BACK_GRID_COLOUR:
    case IDC_BACK_SELECT_COLOUR: chooseFieldColour(dialog, state, control); break;
    case IDC_BACK_CHOOSE_GRADIENT: chooseGradient(dialog, state, false); break;
    case IDC_BACK_SELECT_CHOOSE_GRADIENT: chooseGradient(dialog, state, true); break;
    case IDC_BACK_PLAIN: chooseKind(dialog, state, 1); break;
    case IDC_BACK_GRADIENT: chooseKind(dialog, state, 2); break;
    case IDC_BACK_GRADIENT3: chooseKind(dialog, state, 3); break;
    case IDC_BACK_DESKTOP: chooseKind(dialog, state, 4); break;
    case IDC_BACK_GRID_LINE:
    case IDC_BACK_SELECT_DRAW:
    case IDC_BACK_SELECT_ALPHA:
    case IDC_BACK_USE_BITMAP:
    case IDC_BACK_BITMAP_REGION:
    case IDC_BACK_BITMAP_ALPHA: toggleFlag(dialog, state, control); break;
    case IDC_BACK_GRID_SOLID:
    case IDC_BACK_GRID_DASH:
    case IDC_BACK_GRID_DOT:
    case IDC_BACK_GRID_DASHDOT:
    case IDC_BACK_GRID_DASHDOTDOT:
        // The inverse of the sum in fillControls: the type is the button's distance from the solid
        // one.
        state.Working.TabGridType = static_cast<uint8_t>(control - IDC_BACK_GRID_SOLID);
        CheckRadioButton(dialog, IDC_BACK_GRID_SOLID, IDC_BACK_GRID_DASHDOTDOT, control);
        break;
    case IDC_BACK_SELECT_PLAIN:
    case IDC_BACK_SELECT_GRADIENT:
        state.Working.TabSelectUseColor = control == IDC_BACK_SELECT_PLAIN ? 1 : 2;
        fillControls(dialog, state.Working);
        redrawPreviews(dialog, state);
        break;
    case IDC_BACK_BITMAP_CLEAR:
        SetDlgItemTextA(dialog, IDC_BACK_BITMAP_PATH, "");
        SetDlgItemTextA(dialog, IDC_BACK_BITMAP_RELATIVE, "");
        break;
    case IDC_BACK_BITMAP_BROWSE: browseBitmap(dialog); break;
    case IDC_BACK_FROM_TAB: takeOtherTab(dialog, state); break;
    case IDC_BACK_APPLY: onApply(dialog, state); break;
    case IDC_BACK_OK:
    // The dialog manager sends IDOK and IDCANCEL for Enter and Escape, so the keys take the same
    // paths as the buttons.
    case IDOK: onOk(dialog, state); break;
    case IDC_BACK_CANCEL:
    case IDCANCEL: onCancel(dialog, state); break;
    default: break;
    }
}

BOOL onInitDialog(HWND dialog, LPARAM lParam)
{
    const auto tab = static_cast<int32_t>(lParam);
    // An invalid tab number and a failed allocation both give null, and the dialog then ends with
    // 0 without having created anything to free.
    auto* state = isTabSlot(tab) ? new (std::nothrow) TabBackgroundDialogState : nullptr;
    if (state == nullptr) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    // Stored before the controls are touched, because the calls below can send messages back to
    // the dialog procedure. From here on WM_DESTROY frees the state.
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    placeAtCursor(dialog);
    if (systemVersionCode() < DesktopVersionCode) {
        EnableWindow(GetDlgItem(dialog, IDC_BACK_DESKTOP_GROUP), FALSE);
        EnableWindow(GetDlgItem(dialog, IDC_BACK_DESKTOP), FALSE);
    }
    {
        // The window's device context serves only as a model for the two bitmaps, so the inner
        // block lets it go as soon as they exist.
        ScopedWindowDc reference(dialog);
        state->Preview.createBlank(reference.get(), BackgroundPreviewWidth, BackgroundPreviewHeight, true);
        state->SelectionSample.createBlank(reference.get(), SelectionPreviewSide, SelectionPreviewSide, true);
    }
    state->Tab = tab;
    state->Saved = TabRecords[tab].Draw;
    state->Working = state->Saved;
    // The Loaded paths record what the tab really shows, which can differ from its settings, for
    // example when the bitmap is switched off or could not be loaded. restoreBackgroundBitmap
    // reloads from them.
    if (tabShowsBitmap(tab, state->Saved.TabBitmapPath)) {
        std::memcpy(state->LoadedPath, state->Saved.TabBitmapPath, sizeof state->LoadedPath);
        std::memcpy(state->LoadedRelative, state->Saved.TabBitmapRelative, sizeof state->LoadedRelative);
    }
    attachDialogTooltips(dialog, dialogInstance(), TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0]);
    // Leaves one byte for the terminator, so readPaths can take the whole text.
    SendDlgItemMessageA(dialog, IDC_BACK_BITMAP_PATH, EM_LIMITTEXT, TabTextCapacity - 1, 0);
    fillControls(dialog, state->Working);
    redrawPreviews(dialog, *state);
    return TRUE;
}

void onPaint(HWND dialog, const TabBackgroundDialogState& state)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    const POINT at = previewPlace(dialog);
    // A bitmap that could not be created is skipped, but BeginPaint and EndPaint still run;
    // without them the area would stay invalid and WM_PAINT would keep coming.
    if (state.Preview.hasBitmap()) {
        BitBlt(dc, at.x, at.y, BackgroundPreviewWidth, BackgroundPreviewHeight, state.Preview.MemoryDC, 0, 0, SRCCOPY);
    }
    if (state.SelectionSample.hasBitmap()) {
        BitBlt(dc, at.x, at.y + BackgroundPreviewHeight + SampleGap, SelectionPreviewSide, SelectionPreviewSide,
               state.SelectionSample.MemoryDC, 0, 0, SRCCOPY);
    }
    EndPaint(dialog, &paint);
}

void onDestroy(HWND dialog)
{
    releaseDialogTooltips(dialog);
    delete stateOf(dialog);
    // Messages that arrive after WM_DESTROY now find null and are left to the default handling
    // instead of reaching the deleted state.
    SetWindowLongPtrA(dialog, DWLP_USER, 0);
}
}  // namespace

INT_PTR CALLBACK tabBackgroundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        return onInitDialog(dialog, lParam);
    }
    TabBackgroundDialogState* state = stateOf(dialog);
    // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG, when there is no state yet.
    if (state == nullptr) {
        return FALSE;
    }
    switch (message) {
    case WM_COMMAND:
        // Edit controls report through WM_COMMAND too, with other codes; those are passed over so
        // that text changes do not act as clicks.
        if (HIWORD(wParam) != BN_CLICKED) {
            return FALSE;
        }
        onCommand(dialog, *state, LOWORD(wParam));
        return TRUE;
    case WM_PAINT: onPaint(dialog, *state); return TRUE;
    // Closing the window counts as Cancel and also undoes what Apply put into the tab.
    case WM_CLOSE: onCancel(dialog, *state); return TRUE;
    case WM_DESTROY: onDestroy(dialog); return TRUE;
    default: return FALSE;
    }
}

const TabBackgroundDialogState* tabBackgroundDialogState(HWND dialog) { return stateOf(dialog); }

void openTabBackgroundDialog(HWND mainWindow)
{
    const int32_t tab = currentTab(TabStrip.Window);
    if (tab < 0) {
        return;
    }
    // The tab number travels as the dialog parameter and is checked again in onInitDialog.
    runModalDialog("TAB_BACKINFO_OPTION_DIALOG", mainWindow, tabBackgroundDialogProc, tab);
    refreshAfterDialog();
}
