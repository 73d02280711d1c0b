#include "cache/icon_commands.h"

#include "base/safe_file.h"
#include "base/text.h"
#include "cache/cache_store.h"
#include "cache/entry_icons.h"
#include "cache/icon_key.h"
#include "cache/shared_icons.h"
#include "cache/system_calls.h"
#include "model/item_store.h"
#include "win/show_message.h"

#include <cstring>
#include <vector>

namespace {
constexpr UINT StoredCustomIconText = 844;

// The dialog starts at the entry's path, except for a bare drive ("C:" or "C:\").
void initialFileName(char (&buffer)[PathCapacity], const char* path)
{
    size_t n = std::strlen(path);
    bool bareDrive = (n == 2 && path[1] == ':') || (n == 3 && path[1] == ':' && path[2] == '\\');
    if (bareDrive || !copyText(buffer, sizeof buffer, path)) {
        buffer[0] = '\0';
    }
}

void reloadCustomPictures(ItemRecord& entry, const char* directory)
{
    CacheLock lock;
    entry.UserIcon = 1;
    if (hasEntry(directory, entry.Name, UserIconCacheArchive)) {
        freeEntryIcons(entry);
        readIconPair(entry, directory, LargeIconSize, true);
        readIconPair(entry, directory, SmallIconSize, true);
    }
}

// Runs one of the file dialogs on `buffer`; false when it is cancelled.
bool runFileDialog(BOOL (*dialogFunction)(OPENFILENAMEA*), HWND owner, const char* filter,
                   char (&buffer)[PathCapacity], DWORD flags)
{
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = sizeof buffer;
    dialog.Flags = flags;
    return dialogFunction(&dialog) != 0 && buffer[0] != '\0';
}

bool chooseIconFile(HWND owner, const char* startPath, char (&chosen)[PathCapacity])
{
    initialFileName(chosen, startPath);
    return runFileDialog(cacheOpenFileDialog, owner, "ICON files {*.*}\0*.*\0\0", chosen, OFN_PATHMUSTEXIST);
}
}

bool refetchEntryIcon(int32_t tab, int32_t position)
{
    ItemRecord* entry = itemAt(tab, position);
    char directory[PathCapacity];
    if (entry == nullptr || !entryIconDirectory(directory, tab, entry->FilePath)) {
        return false;
    }
    bool fetched =
        replaceShellIcon(directory, IconCacheArchive, entry->FilePath, entry->Name, LargeIconSize, false) &&
        replaceShellIcon(directory, SmallIconCacheArchive, entry->FilePath, entry->Name, SmallIconSize, true);
    if (!fetched) {
        fetched = cacheEntryIcons(nullptr, tab, entry->FilePath, entry->Name, IconCacheArchive,
                                  SmallIconCacheArchive);
    }
    if (!fetched) {
        ItemFields fields = *entry;
        fields.Attribute = ItemMissingAttribute;
        updateItem(fields, tab, position);
        return false;
    }
    if (entry->Attribute == ItemMissingAttribute) {
        ItemFields fields = *entry;
        fields.Attribute = 0;
        updateItem(fields, tab, position);
    }
    CacheLock lock;
    entry->UserIcon = 0;
    if (entry->LargeIcon != nullptr && entry->LargeIconShared) {
        char key[IconKeyCapacity];
        iconKeyOf(key, entry->Name, isFolderItem(*entry));
        refreshSharedIcon(key, directory, entry->Name);
    } else {
        freeEntryIcons(*entry);
        readIconPair(*entry, directory, LargeIconSize, false);
        readIconPair(*entry, directory, SmallIconSize, false);
    }
    return true;
}

bool setCustomIcon(HWND owner, int32_t tab, int32_t position)
{
    ItemRecord* entry = itemAt(tab, position);
    char directory[PathCapacity];
    if (entry == nullptr || !entryIconDirectory(directory, tab, entry->FilePath)) {
        return false;
    }
    if (hasEntry(directory, entry->Name, UserIconCacheArchive) &&
        showMessage(owner, GetModuleHandleA(nullptr), CaptionConfirm, MB_YESNO | MB_ICONQUESTION,
                    StoredCustomIconText, entry->FilePath) == IDYES) {
        reloadCustomPictures(*entry, directory);
        return true;
    }
    char chosen[PathCapacity];
    if (!chooseIconFile(owner, entry->FilePath, chosen)) {
        return false;
    }
    bool stored =
        replaceShellIcon(directory, UserIconCacheArchive, chosen, entry->Name, LargeIconSize, false) &&
        replaceShellIcon(directory, UserSmallIconCacheArchive, chosen, entry->Name, SmallIconSize, true);
    if (!stored) {
        stored = storeShellIcon(directory, UserIconCacheArchive, chosen, entry->Name, LargeIconSize, false) &&
                 storeShellIcon(directory, UserSmallIconCacheArchive, chosen, entry->Name, SmallIconSize, true);
    }
    if (!stored) {
        return false;
    }
    reloadCustomPictures(*entry, directory);
    return true;
}

bool writeIconBitmapFile(const char* path, const uint8_t* pixels, bool mask)
{
    std::vector<uint8_t> file = iconBitmapFile(pixels, mask);
    return writeFileReplacing(path, file.data(), file.size());
}

bool exportEntryIcon(HWND owner, int32_t tab, int32_t position, bool mask)
{
    std::vector<uint8_t> pixels;
    {
        CacheLock lock;
        ItemRecord* entry = itemAt(tab, position);
        const uint8_t* picture = entry == nullptr ? nullptr : (mask ? entry->LargeIconMask : entry->LargeIcon).get();
        if (picture == nullptr) {
            return false;
        }
        size_t bytes = mask ? maskPictureBytes(LargeIconSize) : colourPictureBytes(LargeIconSize);
        pixels.assign(picture, picture + bytes);
    }
    char path[PathCapacity] = {};
    // A new file name must be accepted: only the folder has to exist.
    if (!runFileDialog(cacheSaveFileDialog, owner, "Bitmap files {*.bmp}\0*.bmp\0\0", path,
                       OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST)) {
        return false;
    }
    return writeIconBitmapFile(path, pixels.data(), mask);
}
