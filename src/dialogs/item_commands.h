#pragma once
// The commands of an entry's context menu that act on that one entry: its folder, the
// folder of its link target, the launcher's folder, the file's properties, delete, move or
// copy to another tab, and adding it to the startup timer. The entry is the command
// target (the popup launcher's entry under the right button, else the grid cursor).

#include <windows.h>

#include <cstddef>
#include <cstdint>

constexpr int OpenFolderCommand = 1025;
constexpr int OpenLinkTargetCommand = 1026;
constexpr int PropertiesCommand = 1027;
constexpr int DeleteEntryCommand = 1028;
constexpr int OpenProgramFolderCommand = 1048;
constexpr int MoveEntryCommand = 1050;
constexpr int StartupTimerCommand = 1051;
constexpr int CopyEntryCommand = 1054;

constexpr UINT WindowsFolderMissingMessage = 793;
constexpr UINT DeleteQuestionMessage = 789;
constexpr UINT MoveNeedsTwoTabsMessage = 870;
constexpr UINT MoveToSameTabMessage = 871;
constexpr UINT MoveDuplicateMessage = 872;
constexpr UINT CopyNeedsTwoTabsMessage = 873;
constexpr UINT CopyToSameTabMessage = 874;
constexpr UINT CopyDuplicateMessage = 875;

// Runs one of the commands above; false when the command is none of them.
bool runItemCommand(HWND window, int command);

// The Explorer request of 1026 for a path: "/select,\"path\"", with the backslashes that
// end the path doubled so that the closing quote stays one. False when it does not fit.
bool selectInExplorerParameters(char* out, size_t capacity, const char* path);

// Steps of the commands, by target (tab, position).
void openEntryFolder(HWND window, int32_t tab, int32_t position);
void openLinkTarget(HWND window, int32_t tab, int32_t position);
void openProgramFolder(HWND window);
void showEntryProperties(HWND window, int32_t tab, int32_t position);
void deleteEntry(HWND window, int32_t tab, int32_t position);

enum class TransferKind { Move, Copy };
// Steps after the tab picker: the same tab refused, a path already there asked about, then
// the pictures follow and the entry is added at the destination's end (and, for a move,
// leaves its tab). True when the entry was moved or copied.
bool transferEntry(HWND window, TransferKind kind, int32_t tab, int32_t position, int32_t destination);
// The whole command: two tabs needed, the tab picker, then transferEntry.
void transferEntryCommand(HWND window, TransferKind kind, int32_t tab, int32_t position);
