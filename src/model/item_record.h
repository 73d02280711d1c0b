#pragma once
// One registered entry of a tab: the persistent part that is saved and copied as one
// block, and the run-time part that only lives while the entry is in the item store.

#include <cstddef>
#include <cstdint>
#include <memory>

constexpr size_t ItemPathCapacity = 513;     // FilePath, Relative, Arg, WorkPath
constexpr size_t ItemNameCapacity = 257;     // Name, Comment
constexpr int32_t ItemMissingAttribute = -1; // Attribute of a file that was not found
constexpr int32_t ItemFolderAttribute = 0x10;

// The persistent part, in the order and widths of the saved record (2,580 bytes).
struct ItemFields {
    char FilePath[ItemPathCapacity];  // as registered; may hold %NAME% references
    char Name[ItemNameCapacity];      // caption: last path component
    char Relative[ItemPathCapacity];  // relative to the executable, empty when none
    char Arg[ItemPathCapacity];
    char WorkPath[ItemPathCapacity];
    char Comment[ItemNameCapacity];
    int32_t AdminExecute;
    uint32_t Count;      // number of launches
    int32_t Attribute;   // GetFileAttributesA result, -1 when missing, 0x10 folder
};
static_assert(sizeof(ItemFields) == 2580, "the persistent part is copied as one 2,580-byte block");

// One icon picture of an entry (icon caches). It keeps alive the memory its bytes live in:
// a loaded cache file, an entry of a cache archive, or the pictures of a file type. The
// bytes never change; new pictures come as a new picture.
using IconPicture = std::shared_ptr<const uint8_t[]>;

// An entry. Records handed to the store are copies; the store owns its own items, and
// only their ItemFields part is ever copied in or out.
struct ItemRecord : ItemFields {
    int32_t Position = 0;              // 0-based place in its tab
    void* DisplayIcon = nullptr;       // icon handle of a working copy (drawable icon), or null
    int32_t UserIcon = 0;              // non-zero: the user gave the entry an icon of its own
    IconPicture LargeIcon;             // 32x32 colour picture, or empty
    IconPicture LargeIconMask;
    IconPicture SmallIcon;             // 16x16 colour picture
    IconPicture SmallIconMask;
    // Set when the pair was attached from the file type's shared pictures, so that fetching
    // the icon again renews the pictures of the whole type.
    bool LargeIconShared = false;
    bool SmallIconShared = false;
    ItemRecord* Next = nullptr;        // ring links, owned by the item store
    ItemRecord* Previous = nullptr;
};

// Clears a whole record (persistent and run-time part); its pictures are let go.
void clearItemRecord(ItemRecord& record);
// Copies only the persistent part.
inline void copyItemFields(ItemFields& to, const ItemFields& from) { to = from; }

inline bool isFolderItem(const ItemFields& item)
{
    return (item.Attribute & ItemFolderAttribute) != 0;
}
