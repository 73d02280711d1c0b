/*
 * Edits one stored entry in a modal dialog. runInfoEditor checks that the entry exists and that
 * editing is allowed, then passes its position to the dialog, where onInit copies it into Editor
 * and fills the fields. Browse buttons and dropped files change only the field texts; the store is
 * written in save alone, from a copy of the record. Three fields are subclassed so that fieldProc
 * sees their typed characters and drops before the edit control does.
 */
#include "dialogs/entry_editor.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstring>

#include "../resources/dialogs_finder_ids.h"
#include "base/path_expand.h"
#include "base/run_mode.h"
#include "base/shortcut_path.h"
#include "base/text.h"
#include "cache/file_choice.h"
#include "dialogs/dialog_common.h"
#include "dialogs/quoted_parameter.h"
#include "model/item_files.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "ui/dialog_tooltips.h"
#include "ui/entry_launch.h"
#include "ui/tab_dialogs.h"
#include "win/folder_browser.h"
#include "win/program_windows.h"

namespace {
constexpr INT_PTR EditorSaved = 1;
// Also returned by runInfoEditor when the dialog is never opened.
constexpr INT_PTR EditorUnchanged = 7;
constexpr UINT FolderBrowserTitle = 831;
constexpr UINT BadWorkFolderMessage = 832;
constexpr UINT ParameterFullMessage = 833;
constexpr UINT ViewModeMessage = 869;
// A subclass is identified by procedure and id together, so setting and removing must use the same
// value.
constexpr UINT_PTR FieldSubclassId = 1;
constexpr size_t CommentCapacity = 256;  // 255 bytes and the terminator

const int TooltipControls[] = {IDC_EDIT_PATH, IDC_EDIT_ARGUMENTS, IDC_EDIT_FOLDER, IDC_EDIT_COMMENT, IDC_EDIT_COUNT};

// One instance serves the dialog, so only one editor can be open at a time.
struct EditorState {
    EditorTarget Target{-1, -1};
    char BrowserTitle[256] = "";
};
EditorState Editor;

// Environment references are expanded for the test only; the caller's text stays as typed. A path
// that cannot be expanded counts as no directory.
bool isDirectory(const char* path)
{
    char expanded[PathCapacity];
    if (expandEnvironmentPath(expanded, sizeof expanded, path, std::strlen(path)) != 0) {
        return false;
    }
    DWORD attributes = GetFileAttributesA(expanded);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The files of a drop, one at a time; false from `take` stops the walk.
template <class Take>
void eachDroppedFile(HDROP drop, Take take)
{
    // This index asks for the number of files instead of a name.
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT n = 0; n < count; ++n) {
        char path[PathCapacity];
        UINT length = DragQueryFileA(drop, n, path, sizeof path);
        if (length == 0 || length >= sizeof path) {
            continue;
        }
        if (!take(path)) {
            break;
        }
    }
}

void onFieldDrop(HWND field, HDROP drop)
{
    const int id = GetDlgCtrlID(field);
    // Starts with the field's present text: parameters are appended to it, while a path or folder
    // replaces it.
    char text[PathCapacity];
    GetWindowTextA(field, text, sizeof text);
    eachDroppedFile(drop, [&](const char* path) {
        switch (id) {
        case IDC_EDIT_PATH:
            copyText(text, sizeof text, path);
            // Stops after the first file, since this field holds a single path.
            return false;
        case IDC_EDIT_FOLDER:
            if (!isDirectory(path)) {
                MessageBeep(MB_OK);
                // Only the first dropped item is considered. If it is no directory, the field
                // keeps its text.
                return false;
            }
            copyText(text, sizeof text, path);
            return false;
        default:
            // A file that no longer fits ends the appending.
            return appendDroppedParameter(text, path);
        }
    });
    // Frees the drop's memory, so it has to follow the last DragQueryFileA call.
    DragFinish(drop);
    SetWindowTextA(field, text);
}

// Path and working folder refuse a typed double quote; the three path fields take drops.
LRESULT CALLBACK fieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_CHAR:
        // The parameter field is exempt because quotes are part of its content, as the quoted file
        // names added by browseParameter show.
        if (wParam == '"' && GetDlgCtrlID(field) != IDC_EDIT_ARGUMENTS) {
            MessageBeep(MB_OK);
            return 0;
        }
        break;
    case WM_DROPFILES:
        onFieldDrop(field, reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_NCDESTROY:
        // The subclass has to come off before the window is gone; the message then still goes on
        // down the chain.
        RemoveWindowSubclass(field, fieldProc, FieldSubclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

void browsePath(HWND dialog)
{
    char current[PathCapacity];
    readControlText(dialog, IDC_EDIT_PATH, current, sizeof current);
    char folder[PathCapacity] = "";
    // The file dialog opens in the folder of the present path, or gets an empty folder when there
    // is none to derive.
    folderOfPath(folder, sizeof folder, current);
    char chosen[PathCapacity];
    if (!chooseExistingFile(dialog, folder, chosen)) {
        return;
    }
    SetDlgItemTextA(dialog, IDC_EDIT_PATH, chosen);
    char holder[PathCapacity] = "";
    if (folderOfPath(holder, sizeof holder, chosen)) {
        // Choosing a program also replaces the working folder with the folder that holds it.
        SetDlgItemTextA(dialog, IDC_EDIT_FOLDER, holder);
    }
}

void browseParameter(HWND dialog)
{
    char chosen[PathCapacity];
    if (!chooseExistingFile(dialog, nullptr, chosen)) {
        return;
    }
    char parameters[ParameterTextLimit + 1];
    readControlText(dialog, IDC_EDIT_ARGUMENTS, parameters, sizeof parameters);
    // When the quoted name does not fit, the field keeps its old text and the user is told.
    if (!appendQuotedParameter(parameters, chosen)) {
        showFinderError(dialog, ParameterFullMessage);
        return;
    }
    SetDlgItemTextA(dialog, IDC_EDIT_ARGUMENTS, parameters);
}

void browseFolder(HWND dialog)
{
    char folder[FolderBrowserPathSize];
    readControlText(dialog, IDC_EDIT_FOLDER, folder, sizeof folder);
    // The same buffer carries the present folder in and the chosen one out.
    if (browseForFolder(dialog, Editor.BrowserTitle, folder)) {
        SetDlgItemTextA(dialog, IDC_EDIT_FOLDER, folder);
    }
}

// Reads leading digits only: "12a3" gives 12, and an empty field gives 0. Larger numbers are held
// at EditorCountLimit.
uint32_t typedCount(HWND dialog)
{
    char digits[32];
    readControlText(dialog, IDC_EDIT_COUNT, digits, sizeof digits);
    uint64_t count = 0;
    for (const char* p = digits; *p >= '0' && *p <= '9'; ++p) {
        count = count * 10 + static_cast<uint64_t>(*p - '0');
        // Tested after every digit, so a long row of digits stops here before the sum can
        // overflow.
        if (count > EditorCountLimit) {
            return EditorCountLimit;
        }
    }
    return static_cast<uint32_t>(count);
}

void save(HWND dialog)
{
    // Looked up afresh instead of being kept from onInit; if the entry is gone, the dialog closes
    // without saving.
    const ItemRecord* stored = itemAt(Editor.Target.Tab, Editor.Target.Index);
    if (stored == nullptr) {
        EndDialog(dialog, EditorUnchanged);
        return;
    }
    char path[PathCapacity];
    char parameters[PathCapacity];
    char folder[PathCapacity];
    char comment[CommentCapacity];
    readControlText(dialog, IDC_EDIT_PATH, path, sizeof path);
    readControlText(dialog, IDC_EDIT_ARGUMENTS, parameters, sizeof parameters);
    readControlText(dialog, IDC_EDIT_FOLDER, folder, sizeof folder);
    readControlText(dialog, IDC_EDIT_COMMENT, comment, sizeof comment);
    // An empty working folder is accepted. A bad one leaves the dialog open with its fields
    // intact, so it can be corrected.
    if (folder[0] != '\0' && !isDirectory(folder)) {
        showFinderError(dialog, BadWorkFolderMessage);
        return;
    }
    // Built on a copy: the administrator flag and the custom icon stay with the entry.
    ItemFields edited = *stored;
    fillItemRecord(edited, path, parameters, folder, typedCount(dialog), InfoSettings.NotDriveRelative != 0);
    copyText(edited.Comment, sizeof edited.Comment, comment);
    // Taken from the record's own path, so it has to follow fillItemRecord, which sets that path.
    edited.Attribute = itemFileAttributes(edited.FilePath);
    updateItem(edited, Editor.Target.Tab, Editor.Target.Index);
    // Comes after updateItem, so the redraw shows the new values.
    redrawAndInvalidate();
    EndDialog(dialog, EditorSaved);
}

void subclassField(HWND dialog, int id)
{
    HWND field = GetDlgItem(dialog, id);
    SetWindowSubclass(field, fieldProc, FieldSubclassId, 0);
    // Makes the field receive WM_DROPFILES, which fieldProc handles.
    DragAcceptFiles(field, TRUE);
}

void onInit(HWND dialog, const EditorTarget* target)
{
    centreDialog(dialog);
    // Copied by value, so the caller's structure is not needed after this message. Without a
    // target, the -1 position stands for no entry.
    Editor.Target = target != nullptr ? *target : EditorTarget{-1, -1};
    const ItemRecord* entry = itemAt(Editor.Target.Tab, Editor.Target.Index);
    if (entry == nullptr) {
        // EndDialog is allowed during initialisation: the dialog then closes without being shown.
        EndDialog(dialog, EditorUnchanged);
        return;
    }
    // runInfoEditor makes the same test before opening; this one applies to any dialog run with
    // this procedure.
    if (hasRunMode(ViewMode)) {
        showFinderError(dialog, ViewModeMessage);
        EndDialog(dialog, EditorUnchanged);
        return;
    }
    // The limits leave room for the terminator, so typed text fits the buffers in save.
    SendDlgItemMessageA(dialog, IDC_EDIT_PATH, EM_LIMITTEXT, PathCapacity - 1, 0);
    SendDlgItemMessageA(dialog, IDC_EDIT_ARGUMENTS, EM_LIMITTEXT, PathCapacity - 1, 0);
    SendDlgItemMessageA(dialog, IDC_EDIT_FOLDER, EM_LIMITTEXT, PathCapacity - 1, 0);
    SendDlgItemMessageA(dialog, IDC_EDIT_COMMENT, EM_LIMITTEXT, CommentCapacity - 1, 0);
    SendDlgItemMessageA(dialog, IDC_EDIT_COUNT_SPIN, UDM_SETRANGE32, 0, EditorCountLimit);
    SetDlgItemTextA(dialog, IDC_EDIT_PATH, entry->FilePath);
    SetDlgItemTextA(dialog, IDC_EDIT_ARGUMENTS, entry->Arg);
    SetDlgItemTextA(dialog, IDC_EDIT_FOLDER, entry->WorkPath);
    SetDlgItemTextA(dialog, IDC_EDIT_COMMENT, entry->Comment);
    SetDlgItemInt(dialog, IDC_EDIT_COUNT, entry->Count, FALSE);
    subclassField(dialog, IDC_EDIT_PATH);
    subclassField(dialog, IDC_EDIT_ARGUMENTS);
    subclassField(dialog, IDC_EDIT_FOLDER);
    if (LoadStringA(ProgramInstance, FolderBrowserTitle, Editor.BrowserTitle, sizeof Editor.BrowserTitle) <= 0) {
        // A missing string resource leaves the folder browser with an empty title.
        Editor.BrowserTitle[0] = '\0';
    }
    attachDialogTooltips(dialog, ProgramInstance, TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0]);
}

void onCommand(HWND dialog, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDC_EDIT_PATH_BROWSE: browsePath(dialog); break;
    case IDC_EDIT_ARGUMENTS_BROWSE: browseParameter(dialog); break;
    case IDC_EDIT_FOLDER_BROWSE: browseFolder(dialog); break;
    case IDC_EDIT_SAVE: save(dialog); break;
    case IDC_EDIT_CANCEL:
    // IDCANCEL also arrives when Esc is pressed, so that key leaves the entry unchanged.
    case IDCANCEL: EndDialog(dialog, EditorUnchanged); break;
    default: break;
    }
}
}

INT_PTR CALLBACK entryEditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        onInit(dialog, reinterpret_cast<const EditorTarget*>(lParam));
        return TRUE;
    case WM_COMMAND:
        onCommand(dialog, wParam);
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, EditorUnchanged);
        return TRUE;
    case WM_DESTROY:
        // Runs however the dialog was ended, including the early exits in onInit.
        releaseDialogTooltips(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR runInfoEditor(HWND owner, int32_t tab, int32_t index)
{
    if (itemAt(tab, index) == nullptr) {
        return EditorUnchanged;
    }
    if (hasRunMode(ViewMode)) {
        showFinderError(owner, ViewModeMessage);
        return EditorUnchanged;
    }
    EditorTarget target{tab, index};
    // A pointer to the local is enough, because the modal call returns only after the dialog has
    // closed.
    return runModalDialog("INFOEDIT_DIALOG", owner, entryEditorProc, reinterpret_cast<LPARAM>(&target));
}
