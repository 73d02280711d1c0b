#include "schedule/with_run_settings.h"

#include <cstdio>
#include <cstring>

#include "schedule/with_run_lists.h"
#include "settings/ini.h"
#include "settings/settings_tables.h"

namespace {
constexpr char Section[] = "ZelkWithRun";

struct ListKeys {
    const char* count;
    const char* seconds;
    const char* path;
    const char* relative;
};
constexpr ListKeys StartKeys{"WithRunStartCount", "WithRunStartSec_", "WithRunStartPath_", "WithRunStartRelative_"};
constexpr ListKeys EndKeys{"WithRunEndCount", "WithRunEndSec_", "WithRunEndPath_", "WithRunEndRelative_"};

void indexedName(char* name, size_t capacity, const char* prefix, int32_t index)
{
    std::snprintf(name, capacity, "%s%d", prefix, static_cast<int>(index));
}

const CIniKey* findKey(const char* name)
{
    return findSettingKey(SettingsDocument, Section, name);
}

void readFlag(const char* name, int32_t* flag)
{
    const CIniKey* key = findKey(name);
    int32_t value = 0;
    if (key != nullptr && key->type() == IniInt && key->getInt(&value)) {
        *flag = value;
    }
}

int32_t readCount(const char* name)
{
    const CIniKey* key = findKey(name);
    int32_t count = 0;
    if (key == nullptr || key->type() != IniInt || !key->getInt(&count) || count < 0) {
        return 0;
    }
    return count > WithRunCapacity ? WithRunCapacity : count;
}

// Text of at most 512 bytes; false for a missing key, another type or a longer text, so a
// cut path never names another file.
bool readText(const char* prefix, int32_t index, char* out)
{
    char name[IniKeyNameCapacity];
    indexedName(name, sizeof name, prefix, index);
    const CIniKey* key = findKey(name);
    out[0] = '\0';
    return key != nullptr && key->type() == IniString && key->getString(out, PathCapacity) && out[0] != '\0';
}

bool readEntry(const ListKeys& keys, int32_t index, WithRunEntry& entry)
{
    char name[IniKeyNameCapacity];
    indexedName(name, sizeof name, keys.seconds, index);
    const CIniKey* seconds = findKey(name);
    int32_t delay = 0;
    if (seconds == nullptr || seconds->type() != IniInt || !seconds->getInt(&delay)) {
        return false;
    }
    entry = WithRunEntry{};
    entry.WithRunSec = delay < 0 ? 0 : delay;
    const bool path = readText(keys.path, index, entry.WithRunPath);
    const bool relative = readText(keys.relative, index, entry.WithRunRelative);
    return path || relative;
}

// The count stays as read: the slots after a refused entry stay empty.
void readList(const ListKeys& keys, WithRunList& list, WithRunList* copy)
{
    list = WithRunList{};
    list.Count = readCount(keys.count);
    for (int32_t i = 0; i < list.Count; ++i) {
        if (!readEntry(keys, i, list.Entries[i])) {
            list.Entries[i] = WithRunEntry{};
            break;
        }
    }
    if (copy != nullptr) {
        *copy = list;
    }
}

void writeList(const ListKeys& keys, const WithRunList& list)
{
    putSettingInt(Section, keys.count, list.Count);
    char name[IniKeyNameCapacity];
    for (int32_t i = 0; i < list.Count && i < WithRunCapacity; ++i) {
        const WithRunEntry& entry = list.Entries[i];
        indexedName(name, sizeof name, keys.seconds, i);
        putSettingInt(Section, name, entry.WithRunSec);
        indexedName(name, sizeof name, keys.path, i);
        putSettingText(Section, name, entry.WithRunPath);
        indexedName(name, sizeof name, keys.relative, i);
        putSettingText(Section, name, entry.WithRunRelative);
    }
}
}

void loadWithRun()
{
    readList(StartKeys, WithRunStartList, &WithRunStartRunList);
    readFlag("WithRunStartQuestion", &WithRunSettings.WithRunStartQuestion);
    readFlag("WithRunStartRemovable", &WithRunSettings.WithRunStartRemovable);
    readList(EndKeys, WithRunEndList, nullptr);
    readFlag("WithRunEndQuestion", &WithRunSettings.WithRunEndQuestion);
    readFlag("WithRunEndRemovable", &WithRunSettings.WithRunEndRemovable);
    readFlag("WithRunEndSave", &WithRunSettings.WithRunEndSave);
    readFlag("WithRunEndCloseDialog", &WithRunSettings.WithRunEndCloseDialog);
}

void saveWithRun()
{
    putSettingInt(Section, "WithRunStartQuestion", WithRunSettings.WithRunStartQuestion);
    putSettingInt(Section, "WithRunStartRemovable", WithRunSettings.WithRunStartRemovable);
    if (WithRunStartList.Count > 0) {
        writeList(StartKeys, WithRunStartList);
    }
    putSettingInt(Section, "WithRunEndQuestion", WithRunSettings.WithRunEndQuestion);
    putSettingInt(Section, "WithRunEndRemovable", WithRunSettings.WithRunEndRemovable);
    putSettingInt(Section, "WithRunEndSave", WithRunSettings.WithRunEndSave);
    putSettingInt(Section, "WithRunEndCloseDialog", WithRunSettings.WithRunEndCloseDialog);
    if (WithRunSettings.WithRunEndSave != 0 && WithRunEndList.Count > 0) {
        writeList(EndKeys, WithRunEndList);
    }
}
