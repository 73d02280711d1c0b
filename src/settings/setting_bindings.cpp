// Copying bound settings between their fields and SettingsDocument.
#include <cstring>

#include "settings/settings_tables.h"

namespace {

int32_t textLength(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

CIniSection* findOrAddSection(const char* name)
{
    CIniSection* section = SettingsDocument.findSection(name);
    return section ? section : SettingsDocument.addSection(name, textLength(name));
}

bool isNumberType(int32_t type) { return type == IniInt || type == IniByte; }

// A key of the row's kind: numbers for number rows (a byte row reads a decimal back as an
// integer), the same type otherwise.
bool sameKind(const SettingBinding& row, const CIniKey& key)
{
    return isNumberType(row.type) ? isNumberType(key.type()) : key.type() == row.type;
}

// Byte settings go through a zeroed 4-byte temporary, so a stored integer gives its low
// byte (the value is little-endian) and a short value never leaves stale bytes.
bool loadSmallRow(SettingBinding& row, const CIniKey& key)
{
    if (key.size() > 4)
        return false;
    unsigned char temporary[4] = {0, 0, 0, 0};
    key.getBytes(temporary, sizeof temporary);
    std::memcpy(row.target, temporary, static_cast<size_t>(row.size));
    return true;
}

bool loadRow(SettingBinding& row, const CIniKey& key)
{
    if (key.size() > row.size)
        return false;  // a text that does not fit with its terminator keeps the old one
    unsigned char* target = static_cast<unsigned char*>(row.target);
    size_t copied = key.getBytes(target, static_cast<size_t>(row.size));
    std::memset(target + copied, 0, static_cast<size_t>(row.size) - copied);
    return true;
}

// A key without value keeps the field's default and counts as loaded: nothing was in it.
// A value of another kind, or one too large for the field, keeps the default too, and the
// key is marked refused for the check after loading. The row keeps its table type, so the
// next save writes the field as what it is.
bool loadOneRow(SettingBinding& row, const CIniKey& key)
{
    if (!key.hasValue())
        return true;
    bool loaded = sameKind(row, key) && (row.size < 4 ? loadSmallRow(row, key) : loadRow(row, key));
    if (!loaded)
        key.markRefusedByLoader();
    return loaded;
}

}  // namespace

int32_t loadBindings(SettingBinding* table, int32_t count)
{
    int32_t loaded = 0;
    for (int32_t i = 0; table && i < count; ++i) {
        SettingBinding& row = table[i];
        CIniSection* section = SettingsDocument.findSection(row.section);
        CIniKey* key = section ? section->findKey(row.key, textLength(row.key)) : nullptr;
        if (!key || row.size <= 0)
            continue;
        if (loadOneRow(row, *key))
            ++loaded;
    }
    return loaded;
}

int32_t saveBindings(SettingBinding* table, int32_t count)
{
    int32_t saved = 0;
    for (int32_t i = 0; table && i < count; ++i)
        saved += putSetting(table[i].section, table[i].key, table[i].target, table[i].size, table[i].type);
    return saved;
}

int32_t putSetting(const char* section, const char* key, const void* bytes, int32_t size, int32_t type)
{
    if (!section || !key)
        return 0;
    CIniSection* target = findOrAddSection(section);
    CIniKey* added = target ? target->addKey() : nullptr;
    if (!added)
        return 0;
    if (!added->set(key, textLength(key), bytes, size, static_cast<IniValueType>(type))) {
        target->discardLastKey();
        return 0;
    }
    target->countKey();
    return 1;
}

int32_t putSettingInt(const char* section, const char* key, int32_t value)
{
    return putSetting(section, key, &value, sizeof value, IniInt);
}

int32_t putSettingText(const char* section, const char* key, const char* text)
{
    if (!text)
        return 0;
    return putSetting(section, key, text, textLength(text), IniString);
}

bool getSettingInt(const char* section, const char* key, int32_t* out)
{
    const CIniKey* found = findSettingKey(SettingsDocument, section, key);
    return found && found->getInt(out);
}

bool getSettingText(const char* section, const char* key, char* buffer, size_t capacity)
{
    if (buffer && capacity > 0)
        buffer[0] = '\0';
    const CIniKey* found = findSettingKey(SettingsDocument, section, key);
    return found && found->getString(buffer, capacity);
}

void setFilterExtensions(const char* text)
{
    if (!text)
        return;
    std::memset(InfoSettings.FilterExtensions, 0, sizeof InfoSettings.FilterExtensions);
    const size_t most = sizeof InfoSettings.FilterExtensions - 1;
    const void* end = std::memchr(text, '\0', most);
    size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - text) : most;
    std::memcpy(InfoSettings.FilterExtensions, text, length);
}
