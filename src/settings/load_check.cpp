#include "settings/load_check.h"

#include <cstring>
#include <set>

namespace {

const char* const KnownSections[] = {"Info",      "HotKey",    "TabInfo",    "StyleInfo",
                                     "PopupMenuList", "TimerInfo", "ZelkWithRun"};

bool startsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

bool holdsEntries(const char* section) { return startsWith(section, "Tab_") || startsWith(section, "TabItems_"); }

bool notTakenIn(const CIniKey& key) { return !key.taken() || key.refusedByLoader() || key.heldTextWithoutValue(); }

// The entry number at the end of a key name ("Tools_Arg_3" gives 3), or -1.
long entryNumber(const char* name)
{
    const char* underscore = std::strrchr(name, '_');
    if (underscore == nullptr || underscore[1] == '\0') {
        return -1;
    }
    long n = 0;
    for (const char* p = underscore + 1; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9' || n > 100000000) {
            return -1;
        }
        n = n * 10 + (*p - '0');
    }
    return n;
}

bool isPathKey(const char* name) { return std::strstr(name, "_FilePath_") != nullptr; }

void countEntrySection(CIniSection& section, UnloadedCounts& counts)
{
    std::set<long> dropped;
    for (int32_t i = 0; i < section.keyCount(); ++i) {
        const CIniKey* key = section.keyAt(i);
        if (key != nullptr && isPathKey(key->name()) && notTakenIn(*key)) {
            ++counts.entries;
            dropped.insert(entryNumber(key->name()));
        }
    }
    for (int32_t i = 0; i < section.keyCount(); ++i) {
        const CIniKey* key = section.keyAt(i);
        if (key == nullptr || isPathKey(key->name()) || !notTakenIn(*key)) {
            continue;
        }
        const char* underscore = std::strrchr(key->name(), '_');
        bool total = underscore != nullptr && std::strcmp(underscore, "_Total") == 0;
        // The count of a section whose entries are all counted says nothing more.
        if ((total && !dropped.empty()) || dropped.count(entryNumber(key->name())) > 0) {
            continue;
        }
        ++counts.values;
    }
}

}  // namespace

bool hasKnownSection(CIni& document)
{
    for (int32_t s = 0; s < document.sectionCount(); ++s) {
        const char* name = document.sectionAt(s)->name();
        if (holdsEntries(name)) {
            return true;
        }
        for (const char* known : KnownSections) {
            if (std::strcmp(name, known) == 0) {
                return true;
            }
        }
    }
    return false;
}

UnloadedCounts countUnloaded(CIni& document, int32_t unreadLines)
{
    UnloadedCounts counts;
    counts.values = unreadLines > 0 ? unreadLines : 0;
    for (int32_t s = 0; s < document.sectionCount(); ++s) {
        CIniSection* section = document.sectionAt(s);
        if (holdsEntries(section->name())) {
            countEntrySection(*section, counts);
            continue;
        }
        for (int32_t i = 0; i < section->keyCount(); ++i) {
            const CIniKey* key = section->keyAt(i);
            if (key != nullptr && notTakenIn(*key)) {
                ++counts.values;
            }
        }
    }
    return counts;
}
