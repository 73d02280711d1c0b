#include "model/item_persistence.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "base/text.h"
#include "model/item_fill.h"
#include "model/item_store.h"
#include "model/tab_info.h"
#include "model/tab_keys.h"
#include "settings/ini.h"
#include "settings/settings_tables.h"

namespace {

constexpr int32_t ItemKeyCount = 9;
const char* const FieldWords[ItemKeyCount] = {"FilePath", "Relative", "Arg",     "WorkPath", "Attribute",
                                              "Count",    "UserIcon", "Comment", "AdminExecute"};

bool addKey(CIniSection& section, const char* name, const void* bytes, int32_t size, IniValueType type)
{
    CIniKey* key = section.addKey();
    if (key == nullptr || !key->set(name, static_cast<int32_t>(std::strlen(name)), bytes, size, type)) {
        return false;
    }
    section.countKey();
    return true;
}

void addText(CIniSection& section, const char* name, const char* text)
{
    addKey(section, name, text, static_cast<int32_t>(std::strlen(text)), IniString);
}

void addInt(CIniSection& section, const char* name, int32_t value)
{
    addKey(section, name, &value, 4, IniInt);
}

void saveTab(const TabItemKeys& keys, int32_t tab)
{
    CIniSection* section = SettingsDocument.findSection(keys.Section);
    if (section == nullptr) {
        section = SettingsDocument.addSection(keys.Section, static_cast<int32_t>(std::strlen(keys.Section)));
    }
    if (section == nullptr) {
        return;
    }
    char name[128];
    formatItemKey(name, keys.Prefix, "Total", -1);
    addInt(*section, name, itemCount(tab));
    const ItemRecord* item = Items.Rings[tab].Head;
    for (int32_t n = 0; n < itemCount(tab); ++n, item = item->Next) {
        formatItemKey(name, keys.Prefix, "FilePath", n);
        addText(*section, name, item->FilePath);
        formatItemKey(name, keys.Prefix, "Relative", n);
        addText(*section, name, item->Relative);
        formatItemKey(name, keys.Prefix, "Arg", n);
        addText(*section, name, item->Arg);
        formatItemKey(name, keys.Prefix, "WorkPath", n);
        addText(*section, name, item->WorkPath);
        formatItemKey(name, keys.Prefix, "Attribute", n);
        addInt(*section, name, item->Attribute);
        formatItemKey(name, keys.Prefix, "Count", n);
        addInt(*section, name, static_cast<int32_t>(item->Count));
        formatItemKey(name, keys.Prefix, "UserIcon", n);
        addInt(*section, name, item->UserIcon);
        formatItemKey(name, keys.Prefix, "Comment", n);
        addText(*section, name, item->Comment);
        formatItemKey(name, keys.Prefix, "AdminExecute", n);
        uint8_t admin = static_cast<uint8_t>(item->AdminExecute & 0xFF);
        addKey(*section, name, &admin, 1, IniByte);
    }
}

// Value of a key that holds 1 to 4 bytes (little-endian), else 0.
int32_t smallIntValue(const CIniKey* key)
{
    if (key == nullptr || key->value() == nullptr || key->size() < 1 || key->size() > 4) {
        return 0;
    }
    uint32_t value = 0;
    for (int32_t i = 0; i < key->size(); ++i) {
        value |= static_cast<uint32_t>(key->value()[i]) << (8 * i);
    }
    return static_cast<int32_t>(value);
}

// Parses the canonical decimal text "%d" writes for a non-negative number; -1 otherwise.
int32_t canonicalNumber(const char* text)
{
    if (text[0] < '0' || text[0] > '9' || (text[0] == '0' && text[1] != '\0')) {
        return -1;
    }
    long long value = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') {
            return -1;
        }
        value = value * 10 + (*p - '0');
        if (value > INT_MAX) {
            return -1;
        }
    }
    return static_cast<int32_t>(value);
}

// A damaged Total (negative, or beyond any entry limit the options allow) still loads the
// entries whose FilePath key exists, the first DamagedTotalLimit of them.
constexpr int32_t LargestEntryLimit = 999;
constexpr size_t DamagedTotalLimit = 255;

// Positions below total that have a FilePath key, in ascending order. An entry without
// that key is never loaded, so a damaged or enormous Total cannot make the loader walk
// through positions that do not exist.
std::vector<int32_t> positionsWithPath(CIniSection& section, const char* prefix, int32_t total)
{
    const bool damaged = total < 0 || total > LargestEntryLimit;
    if (damaged) {
        total = INT_MAX;
    }
    char stem[128];
    formatItemKey(stem, prefix, "FilePath_", -1);
    size_t stemLength = std::strlen(stem);
    std::vector<int32_t> positions;
    for (int32_t i = 0; i < section.keyCount(); ++i) {
        const CIniKey* key = section.keyAt(i);
        if (key != nullptr && std::strncmp(key->name(), stem, stemLength) == 0) {
            int32_t n = canonicalNumber(key->name() + stemLength);
            if (n >= 0 && n < total) {
                positions.push_back(n);
            }
        }
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (damaged && positions.size() > DamagedTotalLimit) {
        positions.resize(DamagedTotalLimit);
    }
    return positions;
}

struct LoadedItem {
    ItemRecord record;
    int32_t userIcon;
};

// Reads the nine keys of position n with the binding rules; returns how many were found.
int32_t loadItemKeys(const TabItemKeys& keys, int32_t n, LoadedItem& item)
{
    char names[ItemKeyCount][128];
    for (int32_t k = 0; k < ItemKeyCount; ++k) {
        formatItemKey(names[k], keys.Prefix, FieldWords[k], n);
    }
    ItemRecord& r = item.record;
    SettingBinding rows[ItemKeyCount] = {
        {keys.Section, names[0], r.FilePath, static_cast<int32_t>(ItemPathCapacity), IniString},
        {keys.Section, names[1], r.Relative, static_cast<int32_t>(ItemPathCapacity), IniString},
        {keys.Section, names[2], r.Arg, static_cast<int32_t>(ItemPathCapacity), IniString},
        {keys.Section, names[3], r.WorkPath, static_cast<int32_t>(ItemPathCapacity), IniString},
        {keys.Section, names[4], &r.Attribute, 4, IniInt},
        {keys.Section, names[5], &r.Count, 4, IniInt},
        {keys.Section, names[6], &item.userIcon, 4, IniInt},
        {keys.Section, names[7], r.Comment, static_cast<int32_t>(ItemNameCapacity), IniString},
        {keys.Section, names[8], &r.AdminExecute, 4, IniByte},
    };
    int32_t loaded = loadBindings(rows, ItemKeyCount);
    // A text of exactly the buffer's size arrives without terminator.
    r.FilePath[ItemPathCapacity - 1] = '\0';
    r.Relative[ItemPathCapacity - 1] = '\0';
    r.Arg[ItemPathCapacity - 1] = '\0';
    r.WorkPath[ItemPathCapacity - 1] = '\0';
    r.Comment[ItemNameCapacity - 1] = '\0';
    return loaded;
}

// The tab names as the file held them, so that the entries of a tab whose name lost an
// unreadable last byte on the way into the tab strip are still found.
class StoredNameTabList : public TabList {
public:
    explicit StoredNameTabList(const TabList& running) : running_(running) {}
    int32_t tabCount() const override { return running_.tabCount(); }
    bool tabName(int32_t position, char (&name)[TabNameCapacity]) const override
    {
        if (!running_.tabName(position, name)) {
            return false;
        }
        // Only the name that became the running one by losing its last byte.
        const char* stored = storedTabName(position);
        char shortened[TabNameCapacity];
        if (stored != nullptr && copyText(shortened, sizeof shortened, stored)) {
            dropTrailingLeadByte(shortened);
            if (std::strcmp(shortened, name) == 0) {
                copyText(name, TabNameCapacity, stored);
            }
        }
        return true;
    }
    int32_t appendTab(const char*, int32_t) override { return -1; }

private:
    const TabList& running_;
};

void loadTab(const TabList& tabs, int32_t tab, const ItemLoadOptions& options)
{
    TabItemKeys keys;
    if (!tabItemKeys(StoredNameTabList(tabs), tab, keys)) {
        return;
    }
    CIniSection* section = SettingsDocument.findSection(keys.Section);
    if (section == nullptr) {
        return;
    }
    char name[128];
    formatItemKey(name, keys.Prefix, "Total", -1);
    // A Total that is missing or no number counts as damaged, like a negative one.
    const CIniKey* totalKey = section->findKey(name);
    int32_t total = -1;
    if (totalKey != nullptr && (totalKey->type() == IniInt || totalKey->type() == IniByte)) {
        total = smallIntValue(totalKey);
    }
    std::vector<int32_t> positions = positionsWithPath(*section, keys.Prefix, total);
    char tabName[TabNameCapacity];
    tabs.tabName(tab, tabName);
    for (int32_t n : positions) {
        LoadedItem item;
        clearItemRecord(item.record);
        item.userIcon = 0;
        int32_t loaded = loadItemKeys(keys, n, item);
        ItemRecord& record = item.record;
        if (loaded < ItemKeyCount && record.FilePath[0] == '\0') {
            continue;
        }
        if (options.testFiles && options.fileAttributes != nullptr) {
            record.Attribute = options.fileAttributes(record.FilePath);
        }
        if (options.dropMissing && record.Attribute == ItemMissingAttribute) {
            continue;
        }
        reduceTrailingSeparators(record.FilePath);
        deriveItemName(record);
        if (!options.useCaches) {
            addItem(record, tab, 0, nullptr);
            continue;
        }
        char cacheKey[ItemPathCapacity];
        const char* key = nullptr;
        if (ItemIcons.buildCacheKey != nullptr) {
            if (!ItemIcons.buildCacheKey(cacheKey, tabName, record.FilePath)) {
                continue;
            }
            key = cacheKey;
        }
        addItem(record, tab, item.userIcon, key);
    }
}

}  // namespace

void saveItemsTo(const TabList& tabs)
{
    for (int32_t tab = 0; tab < TabSlotCount; ++tab) {
        TabItemKeys keys;
        if (itemCount(tab) > 0 && tabItemKeys(tabs, tab, keys)) {
            saveTab(keys, tab);
        }
    }
}

int32_t loadItemsFrom(const TabList& tabs, const ItemLoadOptions& options)
{
    int32_t visited = 0;
    while (visited < TabSlotCount && visited < tabs.tabCount()) {
        loadTab(tabs, visited, options);
        ++visited;
    }
    return visited;
}
