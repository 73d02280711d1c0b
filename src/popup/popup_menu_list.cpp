#include "popup/popup_menu_list.h"

#include <cstdio>
#include <cstring>

#include "settings/ini.h"
#include "settings/settings_tables.h"

PopupMenuListState PopupMenuList = {};
MenuCaptionSource PopupMenuCaptions = nullptr;

const int32_t PopupMenuKinds[PopupMenuKindCount] = {1024, 1055, 1025, 1026, 1048, 1057, 1027,
                                                    1028, 1029, 1030, 1031, 1032, 1033, 1034,
                                                    1049, 1050, 1054, 1051, 1052, 1053, 1064};
const int32_t DefaultPopupMenuIds[DefaultPopupMenuCount] = {1026, 1025, 1048, 1024, 1055, 1024, 1028,
                                                            1024, 1030, 1031, 1024, 1049, 1029, 1024,
                                                            1050, 1024, 1057, 1027, 1024};

namespace {
constexpr const char* Section = "PopupMenuList";
constexpr int32_t LegacyCustomLimit = 1047;  // version 1.0 numbered its custom items above this

void rowKey(char (&key)[64], const char* name, int32_t row)
{
    std::snprintf(key, sizeof key, "%s_%d", name, static_cast<int>(row));
}

void captionOf(int32_t id, char (&name)[PopupMenuNameCapacity])
{
    char caption[256] = {};
    name[0] = '\0';
    if (PopupMenuCaptions != nullptr && PopupMenuCaptions(id, caption, sizeof caption)) {
        copyMenuName(name, caption);
    }
}

// A value the list does not take in is marked, so that the check after loading keeps a
// copy of the file before a save drops it.
void refuseKey(const char* key)
{
    const CIniKey* found = findSettingKey(SettingsDocument, Section, key);
    if (found != nullptr) {
        found->markRefusedByLoader();
    }
}

const char* const RowFields[] = {"PopupMenuName", "PopupMenuID", "PopupMenuFilePath", "PopupMenuRelative",
                                 "PopupMenuArg"};

void refuseRow(int32_t row)
{
    for (const char* field : RowFields) {
        char key[64];
        rowKey(key, field, row);
        refuseKey(key);
    }
}

void readText(const char* field, int32_t row, char* buffer, size_t capacity)
{
    char key[64];
    rowKey(key, field, row);
    if (!getSettingText(Section, key, buffer, capacity)) {
        buffer[0] = '\0';
        refuseKey(key);
    }
}

PopupMenuItem readRow(int32_t row)
{
    PopupMenuItem item = {};
    char key[64];
    rowKey(key, "PopupMenuID", row);
    int32_t id = 0;
    item.PopupMenuID = getSettingInt(Section, key, &id) ? id : 0;
    readText("PopupMenuName", row, item.PopupMenuName, sizeof item.PopupMenuName);
    readText("PopupMenuFilePath", row, item.PopupMenuFilePath, sizeof item.PopupMenuFilePath);
    readText("PopupMenuRelative", row, item.PopupMenuRelative, sizeof item.PopupMenuRelative);
    readText("PopupMenuArg", row, item.PopupMenuArg, sizeof item.PopupMenuArg);
    return item;
}

bool customIdTaken(int32_t id)
{
    return isCustomItemId(id) && findPopupMenuItem(id) != nullptr;
}
}

bool isPopupMenuId(int32_t id)
{
    if (isCustomItemId(id)) {
        return true;
    }
    for (int32_t kind : PopupMenuKinds) {
        if (kind == id) {
            return true;
        }
    }
    return false;
}

void copyCutText(char* out, size_t capacity, const char* text)
{
    if (out == nullptr || capacity == 0) {
        return;
    }
    std::memset(out, 0, capacity);
    size_t kept = 0;
    for (const char* p = text; p != nullptr && *p != '\0';) {
        size_t n = charLength(p);
        if (kept + n > capacity - 1) {
            break;
        }
        std::memcpy(out + kept, p, n);
        kept += n;
        p += n;
    }
}

void clearPopupMenuList()
{
    std::memset(&PopupMenuList, 0, sizeof PopupMenuList);
}

bool appendPopupMenuItem(const PopupMenuItem& item)
{
    if (PopupMenuList.Count < 0 || PopupMenuList.Count >= PopupMenuCapacity) {
        return false;
    }
    PopupMenuList.Items[PopupMenuList.Count++] = item;
    return true;
}

void setDefaultPopupMenuList()
{
    for (int32_t id : DefaultPopupMenuIds) {
        PopupMenuItem item = {};
        item.PopupMenuID = id;
        captionOf(id, item.PopupMenuName);
        if (!appendPopupMenuItem(item)) {
            return;
        }
    }
}

void installDefaultPopupMenuList()
{
    clearPopupMenuList();
    setDefaultPopupMenuList();
}

int32_t removePopupMenuItem(int32_t index)
{
    if (index < 0 || index >= PopupMenuList.Count) {
        return 0;
    }
    for (int32_t i = index; i + 1 < PopupMenuList.Count; ++i) {
        PopupMenuList.Items[i] = PopupMenuList.Items[i + 1];
    }
    --PopupMenuList.Count;
    PopupMenuList.Items[PopupMenuList.Count] = PopupMenuItem{};
    return 1;
}

int32_t swapPopupMenuItems(int32_t a, int32_t b)
{
    if (a < 0 || b < 0 || a >= PopupMenuCapacity || b >= PopupMenuCapacity) {
        return 0;
    }
    PopupMenuItem kept = PopupMenuList.Items[a];
    PopupMenuList.Items[a] = PopupMenuList.Items[b];
    PopupMenuList.Items[b] = kept;
    return 1;
}

int32_t freeCustomItemId()
{
    for (int32_t id = FirstCustomItemId; id <= LastCustomItemId; ++id) {
        if (findPopupMenuItem(id) == nullptr) {
            return id;
        }
    }
    return 0;
}

const PopupMenuItem* findPopupMenuItem(int32_t id)
{
    for (int32_t i = 0; i < PopupMenuList.Count && i < PopupMenuCapacity; ++i) {
        if (PopupMenuList.Items[i].PopupMenuID == id) {
            return &PopupMenuList.Items[i];
        }
    }
    return nullptr;
}

int32_t loadPopupMenuList(bool legacyIds)
{
    int32_t stored = 0;
    if (!getSettingInt(Section, "PopupMenuCount", &stored) || stored < 1) {
        return 0;
    }
    clearPopupMenuList();
    const int32_t rows = stored > PopupMenuCapacity ? PopupMenuCapacity : stored;
    int32_t nextLegacy = FirstCustomItemId;
    for (int32_t row = 0; row < rows; ++row) {
        PopupMenuItem item = readRow(row);
        if (legacyIds && item.PopupMenuID > LegacyCustomLimit) {
            item.PopupMenuID = nextLegacy++;
        }
        // An unknown id would reach another command (18 quits, 4096 on starts an entry).
        if (!isPopupMenuId(item.PopupMenuID) || customIdTaken(item.PopupMenuID)) {
            refuseRow(row);
            continue;
        }
        if (item.PopupMenuName[0] == '\0' && item.PopupMenuID != SeparatorMenuId) {
            captionOf(isCustomItemId(item.PopupMenuID) ? FirstCustomItemId : item.PopupMenuID, item.PopupMenuName);
        }
        appendPopupMenuItem(item);
    }
    return 1;
}

void savePopupMenuList()
{
    const int32_t count = PopupMenuList.Count > PopupMenuCapacity ? PopupMenuCapacity : PopupMenuList.Count;
    putSettingInt(Section, "PopupMenuCount", count);
    for (int32_t row = 0; row < count; ++row) {
        const PopupMenuItem& item = PopupMenuList.Items[row];
        char key[64];
        rowKey(key, "PopupMenuName", row);
        putSettingText(Section, key, item.PopupMenuName);
        rowKey(key, "PopupMenuID", row);
        putSettingInt(Section, key, item.PopupMenuID);
        rowKey(key, "PopupMenuFilePath", row);
        putSettingText(Section, key, item.PopupMenuFilePath);
        rowKey(key, "PopupMenuRelative", row);
        putSettingText(Section, key, item.PopupMenuRelative);
        rowKey(key, "PopupMenuArg", row);
        putSettingText(Section, key, item.PopupMenuArg);
    }
}
