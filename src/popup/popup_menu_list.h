#pragma once
// The popup menu list: the user's commands of the entry context menu (built-in entry
// commands, separators and up to ten custom programs), in menu order, with its section
// "PopupMenuList" of the settings document. Main thread only.

#include <cstddef>
#include <cstdint>

#include "base/text.h"

constexpr int32_t PopupMenuCapacity = 50;
constexpr size_t PopupMenuNameCapacity = 65;  // 64 bytes and the terminator
constexpr int32_t SeparatorMenuId = 1024;
constexpr int32_t FirstCustomItemId = 1064;
constexpr int32_t LastCustomItemId = 1073;
constexpr int32_t PopupMenuKindCount = 21;
constexpr int32_t DefaultPopupMenuCount = 19;

struct PopupMenuItem {
    char PopupMenuName[PopupMenuNameCapacity];
    char PopupMenuFilePath[PathCapacity];  // custom items: the program to start
    char PopupMenuRelative[PathCapacity];  // the same, relative to the program folder
    char PopupMenuArg[PathCapacity];       // custom items: put before the target's path
    int32_t PopupMenuID;
};

struct PopupMenuListState {
    PopupMenuItem Items[PopupMenuCapacity];
    int32_t Count;
};
extern PopupMenuListState PopupMenuList;

// The kinds the add dialog offers, in its order (the last is a custom program), and the
// rows of the default list.
extern const int32_t PopupMenuKinds[PopupMenuKindCount];
extern const int32_t DefaultPopupMenuIds[DefaultPopupMenuCount];

// Where the captions of the ids come from (the string table in the program). False when
// the id has none; the text is cut at 64 bytes on a character boundary by the caller.
using MenuCaptionSource = bool (*)(int32_t id, char* caption, size_t capacity);
extern MenuCaptionSource PopupMenuCaptions;

inline bool isCustomItemId(int32_t id) { return id >= FirstCustomItemId && id <= LastCustomItemId; }
// A separator, a built-in kind or a custom id: the ids a stored row may carry.
bool isPopupMenuId(int32_t id);

// Copies as much of the text as fits into capacity bytes (terminator included), never
// splitting a two-byte character; the rest of the buffer is cleared.
void copyCutText(char* out, size_t capacity, const char* text);
// The same for a 65-byte menu name (at most 64 bytes of text).
inline void copyMenuName(char (&name)[PopupMenuNameCapacity], const char* text)
{
    copyCutText(name, sizeof name, text);
}

void clearPopupMenuList();
// Appends a copy; false when the list is full.
bool appendPopupMenuItem(const PopupMenuItem& item);
// Appends the default rows while there is room.
void setDefaultPopupMenuList();
// The defaults on an empty list, however often it is asked for.
void installDefaultPopupMenuList();
// 1 when removed: rows behind move up, the freed last row is cleared. 0 for a bad index.
int32_t removePopupMenuItem(int32_t index);
// 1 when exchanged, 0 when an index lies outside 0..49.
int32_t swapPopupMenuItems(int32_t a, int32_t b);
// The first custom id no row uses, or 0 when all ten are taken.
int32_t freeCustomItemId();
// The first row with that id, or null.
const PopupMenuItem* findPopupMenuItem(int32_t id);

// Reads the section: 0 (list unchanged) when "PopupMenuCount" is missing or below 1;
// otherwise the list is replaced by at most 50 rows. Rows whose id is not a menu id are
// dropped, and of two rows with one custom id the first is kept. With `legacyIds` (a file
// of version 1.0) the ids above 1047 are first numbered from 1064 on in list order.
int32_t loadPopupMenuList(bool legacyIds);
// Appends the section to the settings document.
void savePopupMenuList();
