#include "model/tab_info.h"

#include <cstdio>
#include <cstring>

#include "base/text.h"
#include "model/tab_record.h"
#include "settings/ini.h"
#include "settings/settings_tables.h"

namespace {

const char* const Section = "TabInfo";

enum class FieldKind { Integer, Byte, WideByte, Text };

// One "TabInfo" key per field of a slot, in file order (after "TabName_" i).
struct TabInfoField {
    const char* prefix;
    FieldKind kind;
    size_t offset;  // within TabRecord
};

#define TAB_FIELD(prefix, kind, member) {prefix, FieldKind::kind, offsetof(TabRecord, member)}
const TabInfoField Fields[] = {
    TAB_FIELD("TabAttribute_", Integer, TabAttribute),
    TAB_FIELD("TabSyncUseDefault_", Integer, TabSyncUseDefault),
    TAB_FIELD("TabSyncDirPath_", Text, Sync.TabSyncDirPath),
    TAB_FIELD("TabSyncDirDeep_", Integer, Sync.TabSyncDirDeep),
    TAB_FIELD("TabSyncExtension_", Text, Sync.TabSyncExtension),
    TAB_FIELD("TabSyncFilter_", Text, Sync.TabSyncFilter),
    TAB_FIELD("TabSyncFilterMode_", Integer, Sync.TabSyncFilterMode),
    TAB_FIELD("TabDrawUseColor_", Byte, Draw.TabDrawUseColor),
    TAB_FIELD("TabColorNormal_", Integer, Draw.TabColorNormal),
    TAB_FIELD("TabColorGradientStart_", Integer, Draw.TabColorGradientStart),
    TAB_FIELD("TabColorGradientCenter_", Integer, Draw.TabColorGradientCenter),
    TAB_FIELD("TabColorGradientEnd_", Integer, Draw.TabColorGradientEnd),
    TAB_FIELD("TabGradDrawHeight_", Integer, Draw.TabGradDrawHeight),
    TAB_FIELD("TabDrawGridLine_", Integer, Draw.TabDrawGridLine),
    TAB_FIELD("TabGridColor_", Integer, Draw.TabGridColor),
    TAB_FIELD("TabGridType_", Byte, Draw.TabGridType),
    TAB_FIELD("TabSelectColorNormal_", Integer, Draw.TabSelectColorNormal),
    TAB_FIELD("TabSelectColorGradientStart_", Integer, Draw.TabSelectColorGradientStart),
    TAB_FIELD("TabSelectColorGradientCenter_", Integer, Draw.TabSelectColorGradientCenter),
    TAB_FIELD("TabSelectColorGradientEnd_", Integer, Draw.TabSelectColorGradientEnd),
    TAB_FIELD("TabSelectUseAlpha_", WideByte, Draw.TabSelectUseAlpha),
    TAB_FIELD("TabSelectUseColor_", Byte, Draw.TabSelectUseColor),
    TAB_FIELD("TabSelectDrawColor_", WideByte, Draw.TabSelectDrawColor),
    TAB_FIELD("TabUseBitmap_", Integer, Draw.TabUseBitmap),
    TAB_FIELD("TabUseBitmapAlpha_", Integer, Draw.TabUseBitmapAlpha),
    TAB_FIELD("TabUseBitmapRgn_", Integer, Draw.TabUseBitmapRgn),
    TAB_FIELD("TabBitmapOffsetX_", Integer, Draw.TabBitmapOffsetX),
    TAB_FIELD("TabBitmapOffsetY_", Integer, Draw.TabBitmapOffsetY),
    TAB_FIELD("TabBitmapPath_", Text, Draw.TabBitmapPath),
    TAB_FIELD("TabBitmapRelative_", Text, Draw.TabBitmapRelative),
};
#undef TAB_FIELD

void keyName(char (&out)[128], const char* prefix, int32_t position)
{
    std::snprintf(out, sizeof out, "%s%d", prefix, static_cast<int>(position));
}

void saveField(const TabInfoField& field, TabRecord& record, int32_t position)
{
    char name[128];
    keyName(name, field.prefix, position);
    unsigned char* data = reinterpret_cast<unsigned char*>(&record) + field.offset;
    switch (field.kind) {
    case FieldKind::Integer:
        putSetting(Section, name, data, 4, IniInt);
        break;
    case FieldKind::Byte:
    case FieldKind::WideByte:  // only the low byte is kept
        putSetting(Section, name, data, 1, IniByte);
        break;
    case FieldKind::Text:
        putSettingText(Section, name, reinterpret_cast<const char*>(data));
        break;
    }
}

// Reads a little-endian value of 1 to 4 bytes; false for a key without such a value.
bool readSmall(const CIniKey& key, uint32_t* value)
{
    if (key.value() == nullptr || key.size() < 1 || key.size() > 4) {
        return false;
    }
    *value = 0;
    for (int32_t i = 0; i < key.size(); ++i) {
        *value |= static_cast<uint32_t>(key.value()[i]) << (8 * i);
    }
    return true;
}

bool isNumber(const CIniKey& key) { return key.type() == IniInt || key.type() == IniByte; }

// A value of another type, or one too long for its field, keeps the default and is told
// to the check after loading; a number key without value simply keeps the default.
void loadField(const TabInfoField& field, TabRecord& record, const CIniKey& key)
{
    unsigned char* data = reinterpret_cast<unsigned char*>(&record) + field.offset;
    uint32_t value = 0;
    switch (field.kind) {
    case FieldKind::Integer:
    case FieldKind::WideByte:
        if (isNumber(key) && readSmall(key, &value)) {
            std::memcpy(data, &value, 4);
        } else if (key.type() != IniNone) {
            key.markRefusedByLoader();
        }
        break;
    case FieldKind::Byte:
        // Bytes are written in decimal and read back as 4-byte integers: keep the low byte.
        if (isNumber(key) && readSmall(key, &value)) {
            *data = static_cast<unsigned char>(value & 0xFF);
        } else if (key.type() != IniNone) {
            key.markRefusedByLoader();
        }
        break;
    case FieldKind::Text:
        // A key without value is the empty text that the saver wrote.
        if (key.size() == 0 || key.type() == IniNone) {
            std::memset(data, 0, TabTextCapacity);
        } else if (key.type() == IniString && key.value() != nullptr && key.size() <= TabTextCapacity) {
            std::memset(data, 0, TabTextCapacity);
            std::memcpy(data, key.value(), static_cast<size_t>(key.size()));
            data[TabTextCapacity - 1] = '\0';
        } else {
            key.markRefusedByLoader();
        }
        break;
    }
}

const CIniKey* findKeyAt(CIniSection& section, const char* prefix, int32_t position)
{
    char name[128];
    keyName(name, prefix, position);
    return section.findKey(name);
}

// The name as the file holds it, per position, for finding the tab's entries.
char StoredNames[TabSlotCount][TabNameCapacity] = {};

// The stored name of position i; false (name "") when the key is missing or unreadable.
bool readStoredName(CIniSection& section, int32_t i, char (&name)[TabNameCapacity])
{
    std::memset(name, 0, sizeof name);
    const CIniKey* nameKey = findKeyAt(section, "TabName_", i);
    if (nameKey == nullptr) {
        return false;
    }
    if (nameKey->type() == IniString && nameKey->value() != nullptr && nameKey->size() >= 1 &&
        nameKey->size() <= static_cast<int32_t>(TabNameCapacity)) {
        std::memcpy(name, nameKey->value(), static_cast<size_t>(nameKey->size()));
        name[TabNameCapacity - 1] = '\0';
        return true;
    }
    if (nameKey->type() != IniNone) {
        nameKey->markRefusedByLoader();
    }
    return false;
}

// Positions whose tabs are loaded. A damaged "TabCount" (no number, negative or above the 30 slots)
// loads the positions that hold a "TabName_" key, so that no named tab is lost and no
// nameless one is made up.
int32_t tabPositions(CIniSection& section, int32_t (&positions)[TabSlotCount])
{
    uint32_t stored = 0;
    const CIniKey* countKey = section.findKey("TabCount");
    int32_t count = 0;  // a missing count loads no tab
    if (countKey != nullptr) {
        count = isNumber(*countKey) && readSmall(*countKey, &stored) ? static_cast<int32_t>(stored) : -1;
    }
    int32_t found = 0;
    if (count >= 0 && count <= TabSlotCount) {
        for (int32_t i = 0; i < count; ++i) {
            positions[found++] = i;
        }
        return found;
    }
    char name[128];
    for (int32_t i = 0; i < TabSlotCount; ++i) {
        keyName(name, "TabName_", i);
        if (section.findKey(name) != nullptr) {
            positions[found++] = i;
        }
    }
    return found;
}

}  // namespace

const char* storedTabName(int32_t position)
{
    if (position < 0 || position >= TabSlotCount) {
        return nullptr;
    }
    return StoredNames[position];
}

void saveTabInfoTo(const TabList& tabs)
{
    int32_t count = tabs.tabCount();
    if (count > TabSlotCount) {
        count = TabSlotCount;
    }
    putSettingInt(Section, "TabCount", count);
    for (int32_t i = 0; i < count; ++i) {
        char name[TabNameCapacity];
        tabs.tabName(i, name);
        char key[128];
        keyName(key, "TabName_", i);
        putSettingText(Section, key, name);
        for (const TabInfoField& field : Fields) {
            saveField(field, TabRecords[i], i);
        }
    }
}

int32_t loadTabInfoFrom(TabList& tabs)
{
    deleteTabBackgrounds();
    createTabBackgrounds();
    std::memset(StoredNames, 0, sizeof StoredNames);
    CIniSection* section = SettingsDocument.findSection(Section);
    if (section == nullptr) {
        return 0;
    }
    int32_t positions[TabSlotCount];
    const int32_t count = tabPositions(*section, positions);
    int32_t added = 0;
    for (int32_t p = 0; p < count; ++p) {
        const int32_t i = positions[p];
        char stored[TabNameCapacity];
        readStoredName(*section, i, stored);
        // The tab control keeps names as Unicode: a lead byte without its second byte
        // would come back as another character, and the entries under the stored name
        // would no longer be found. The tab runs without it; its entries are found under
        // the stored name.
        char name[TabNameCapacity];
        std::memcpy(name, stored, sizeof name);
        dropTrailingLeadByte(name);
        uint32_t attribute = 0;
        const CIniKey* attributeKey = findKeyAt(*section, "TabAttribute_", i);
        if (attributeKey != nullptr) {
            readSmall(*attributeKey, &attribute);
        }
        int32_t position = tabs.appendTab(name, static_cast<int32_t>(attribute));
        if (position < 0 || position >= TabSlotCount) {
            break;
        }
        std::memcpy(StoredNames[position], stored, sizeof stored);
        ++added;
        TabRecord& record = TabRecords[position];
        // "TabAttribute_" went to appendTab, which keeps it as 0 or 1.
        for (const TabInfoField& field : Fields) {
            if (field.prefix == Fields[0].prefix) {
                continue;
            }
            const CIniKey* key = findKeyAt(*section, field.prefix, i);
            if (key != nullptr) {
                loadField(field, record, *key);
            }
        }
        if (TabBackgrounds.load != nullptr && record.Background != nullptr) {
            TabBackgrounds.load(record.Background, position, record.Draw.TabBitmapPath,
                                record.Draw.TabBitmapRelative, record.Draw.TabUseBitmapRgn);
        }
    }
    return added;
}
