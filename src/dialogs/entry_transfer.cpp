// Commands 1050 and 1054: an entry moves or is copied to the end of another tab, its
// pictures following it into that tab's cache folders.
#include <cstring>

#include "base/text.h"
#include "cache/cache_paths.h"
#include "cache/icon_maintenance.h"
#include "dialogs/item_commands.h"
#include "model/item_store.h"
#include "ui/entry_launch.h"
#include "ui/grid_scroll.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
constexpr UINT QuestionStyle = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

struct TransferTexts {
    UINT needsTwoTabs;
    UINT sameTab;
    UINT duplicate;
};
constexpr TransferTexts MoveTexts = {MoveNeedsTwoTabsMessage, MoveToSameTabMessage, MoveDuplicateMessage};
constexpr TransferTexts CopyTexts = {CopyNeedsTwoTabsMessage, CopyToSameTabMessage, CopyDuplicateMessage};

const TransferTexts& textsOf(TransferKind kind) { return kind == TransferKind::Move ? MoveTexts : CopyTexts; }

HINSTANCE commandInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }
}

bool transferEntry(HWND window, TransferKind kind, int32_t tab, int32_t position, int32_t destination)
{
    const ItemRecord* entry = itemAt(tab, position);
    char destinationName[TabNameCapacity] = {};
    if (entry == nullptr || !readTabName(TabStrip.Window, destination, destinationName)) {
        return false;
    }
    const TransferTexts& texts = textsOf(kind);
    if (destination == tab) {
        showMessage(window, commandInstance(), CaptionError, MB_ICONHAND, texts.sameTab);
        return false;
    }
    if (findItemByPath(entry->FilePath, destination) >= 0 &&
        showMessage(window, commandInstance(), CaptionConfirm, QuestionStyle, texts.duplicate, destinationName,
                    entry->FilePath) != IDYES) {
        return false;
    }
    // The entry may be freed below: keep what the new one is made of.
    ItemFields fields = {};
    copyItemFields(fields, *entry);
    const int32_t userIcon = entry->UserIcon;
    if (kind == TransferKind::Move) {
        moveEntryIconsToTab(tab, destination, fields.FilePath, fields.Name);
    } else {
        copyEntryIconsToTab(tab, destination, fields.FilePath, fields.Name);
    }
    char cacheKey[PathCapacity] = {};
    const bool keyed = tabCacheDirectory(cacheKey, destinationName, fields.FilePath);
    if (addItem(fields, destination, userIcon, keyed ? cacheKey : nullptr) < 0) {
        return false;
    }
    if (kind == TransferKind::Move) {
        removeItem(tab, position);
    }
    updateScrollRange();
    redrawAndInvalidate();
    return true;
}

void transferEntryCommand(HWND window, TransferKind kind, int32_t tab, int32_t position)
{
    if (tabCount(TabStrip.Window) < 2) {
        showMessage(window, commandInstance(), CaptionError, MB_ICONHAND, textsOf(kind).needsTwoTabs);
        return;
    }
    const INT_PTR chosen = runTabListDialog(window);
    if (chosen < 0) {
        return;
    }
    transferEntry(window, kind, tab, position, static_cast<int32_t>(chosen));
}
