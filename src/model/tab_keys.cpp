#include "model/tab_keys.h"

#include <cstdio>
#include <cstring>

namespace {

// "Tab_" + name must stay within the 28 bytes of a section name that is found and saved.
constexpr size_t PlainNameLimit = 24;

bool breaksKeySyntax(char c)
{
    return c == ' ' || c == '\t' || c == '=' || c == '\r' || c == '\n';
}

}  // namespace

bool tabNameFormsKeys(const char* name)
{
    size_t length = std::strlen(name);
    if (length > PlainNameLimit || name[0] == '[') {
        return false;
    }
    // Second bytes of two-byte characters are 0x40 or above, so a byte scan is exact here.
    for (size_t i = 0; i < length; ++i) {
        if (breaksKeySyntax(name[i])) {
            return false;
        }
    }
    return true;
}

bool tabItemKeys(const TabList& tabs, int32_t position, TabItemKeys& keys)
{
    char name[TabNameCapacity];
    if (!tabs.tabName(position, name)) {
        return false;
    }
    bool plain = tabNameFormsKeys(name);
    char earlier[TabNameCapacity];
    for (int32_t k = 0; plain && k < position; ++k) {
        if (tabs.tabName(k, earlier) && std::strcmp(earlier, name) == 0) {
            plain = false;  // the earlier tab owns "Tab_" + name
        }
    }
    if (plain) {
        std::snprintf(keys.Section, sizeof keys.Section, "Tab_%s", name);
        std::snprintf(keys.Prefix, sizeof keys.Prefix, "%s", name);
    } else {
        std::snprintf(keys.Section, sizeof keys.Section, "TabItems_%d", static_cast<int>(position));
        std::snprintf(keys.Prefix, sizeof keys.Prefix, "Item");
    }
    return true;
}

void formatItemKey(char (&out)[128], const char* prefix, const char* field, int32_t n)
{
    if (n < 0) {
        std::snprintf(out, sizeof out, "%s_%s", prefix, field);
    } else {
        std::snprintf(out, sizeof out, "%s_%s_%d", prefix, field, static_cast<int>(n));
    }
}
