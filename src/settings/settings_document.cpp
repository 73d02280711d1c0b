// The process-wide settings document and lookups in it.
#include <cstring>

#include "settings/ini.h"

CIni SettingsDocument;

void clearSettingsDocument() { SettingsDocument.clear(); }

const CIniKey* findSettingKey(CIni& document, const char* section, const char* key)
{
    if (!section || !key)
        return nullptr;
    CIniSection* found = document.findSection(section);
    return found ? found->findKey(key, static_cast<int32_t>(std::strlen(key))) : nullptr;
}
