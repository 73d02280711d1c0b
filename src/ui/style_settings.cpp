/*
 * Moves the style list to and from the settings document, one numbered group of keys per style.
 * Both directions build their key names through styleKey, so a prefix must be spelled the same in
 * loadStyles and saveStyles. Loading appends to whatever the list already holds, so a caller that
 * wants only the stored styles has to start with an empty list.
 */
#include "ui/style_settings.h"

#include <cstdio>

#include "settings/ini.h"
#include "settings/settings_tables.h"

namespace {

// The longest prefix here has 21 characters; with up to 11 for the number and the terminator that
// makes 33 bytes.
constexpr int32_t StyleKeyCapacity = 40;

void styleKey(char* key, const char* prefix, int32_t n)
{
    std::snprintf(key, StyleKeyCapacity, "%s%d", prefix, n);
}

const CIniKey* findStyleKey(const char* prefix, int32_t n)
{
    char key[StyleKeyCapacity];
    styleKey(key, prefix, n);
    return findSettingKey(SettingsDocument, StyleSectionName, key);
}

// The low byte of a value of at most 4 bytes; a longer value leaves the field as it is.
void readByteField(const char* prefix, int32_t n, uint8_t* field)
{
    // A missing, empty or oversized value returns early, so the field keeps the zero from
    // loadStyles. A stored 300 is taken as 44, its low byte.
    const CIniKey* key = findStyleKey(prefix, n);
    if (key == nullptr || !key->hasValue() || key->size() > 4) {
        return;
    }
    int32_t value = 0;
    if (key->getInt(&value)) {
        *field = static_cast<uint8_t>(value & 0xFF);
    }
}

void readIntField(const char* prefix, int32_t n, int32_t* field)
{
    const CIniKey* key = findStyleKey(prefix, n);
    int32_t value = 0;
    if (key != nullptr && key->getInt(&value)) {
        *field = value;
    }
}

void readNameField(int32_t n, char* name)
{
    const CIniKey* key = findStyleKey("StyleName_", n);
    if (key != nullptr && key->type() == IniString) {
        key->getString(name, StyleNameCapacity);
    }
}

bool putStyleByte(const char* prefix, int32_t n, uint8_t value)
{
    char key[StyleKeyCapacity];
    styleKey(key, prefix, n);
    return putSetting(StyleSectionName, key, &value, 1, IniByte) == 1;
}

bool putStyleInt(const char* prefix, int32_t n, int32_t value)
{
    char key[StyleKeyCapacity];
    styleKey(key, prefix, n);
    return putSettingInt(StyleSectionName, key, value) == 1;
}

}  // namespace

int32_t loadStyles(StyleList& list)
{
    int32_t stored = 0;
    if (!getSettingInt(StyleSectionName, "StyleCount", &stored)) {
        return 0;
    }
    // The stored count comes from the settings, so it is forced into 0 to 5 before it drives the
    // loop.
    if (stored < 0) {
        stored = 0;
    }
    if (stored > MaximumStyleCount) {
        stored = MaximumStyleCount;
    }
    int32_t appended = 0;
    for (int32_t n = 0; n < stored && list.Count < MaximumStyleCount; ++n) {
        StyleRecord record = {};
        readNameField(n, record.StyleName);
        readByteField("StyleXCount_", n, &record.StyleXCount);
        readByteField("StyleYCount_", n, &record.StyleYCount);
        readIntField("StyleUseDesktopWidth_", n, &record.StyleUseDesktopWidth);
        readByteField("StyleDivision_", n, &record.StyleDivision);
        if (addStyle(list, record)) {
            ++appended;
        }
    }
    return appended;
}

bool saveStyles(const StyleList& list)
{
    // An empty list leaves earlier style keys, StyleCount included, as they were.
    if (list.Count <= 0) {
        return true;
    }
    const int32_t count = list.Count > MaximumStyleCount ? MaximumStyleCount : list.Count;
    bool written = putSettingInt(StyleSectionName, "StyleCount", count) == 1;
    for (int32_t n = 0; n < count; ++n) {
        const StyleRecord& record = list.Records[n];
        char key[StyleKeyCapacity];
        styleKey(key, "StyleName_", n);
        // The &= does not short-circuit, so one failed key does not stop the others from being
        // written.
        written &= putSettingText(StyleSectionName, key, record.StyleName) == 1;
        written &= putStyleByte("StyleXCount_", n, record.StyleXCount);
        written &= putStyleByte("StyleYCount_", n, record.StyleYCount);
        written &= putStyleInt("StyleUseDesktopWidth_", n, record.StyleUseDesktopWidth);
        written &= putStyleByte("StyleDivision_", n, record.StyleDivision);
    }
    return written;
}
