#include "lifecycle_crash_payload.h"

#include <cstdio>

#include "app/lifecycle.h"
#include "base/program_paths.h"
#include "base/run_mode.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "settings/system_settings.h"
#include "ui/style_records.h"

namespace {
int32_t Generation = 0;

void putPayload()
{
    putSettingInt("Payload", "Generation", Generation);
    char key[32];
    char value[96];
    for (int32_t i = 0; i < CrashPayloadKeys; ++i) {
        std::snprintf(key, sizeof key, "Key_%d", i);
        std::snprintf(value, sizeof value, "generation %d, value %d, padding to make the file large", Generation, i);
        putSettingText("Payload", key, value);
    }
}
}

bool prepareCrashPayload(const std::string& folder)
{
    if (!copyText(ExecutableFolder, sizeof ExecutableFolder, folder.c_str()) || !buildProgramPaths()) {
        return false;
    }
    LoadedSettingsPath[0] = '\0';
    RunModeFlags = 0;
    SystemSettings = SystemSettingsValues{};
    SystemSettings.useCache = 0;
    setInfoDefaults();
    clearHotKeySettings();
    clearStyles(Styles);
    setDefaultStyles(Styles);
    clearItemStore();
    LifecycleHooksInUse = LifecycleHooks{};
    LifecycleHooksInUse.saveStartupTimer = putPayload;
    return true;
}

void setCrashPayloadGeneration(int32_t generation)
{
    Generation = generation;
}

int32_t crashPayloadGeneration(const std::string& document)
{
    const char key[] = "[Payload]\r\nGeneration = ";
    size_t at = document.find(key);
    if (at == std::string::npos) {
        return -1;
    }
    int32_t generation = -1;
    return std::sscanf(document.c_str() + at + sizeof key - 1, "%d", &generation) == 1 ? generation : -1;
}
