#include "schedule/startup_timer_list.h"

#include <cstdio>

#include "settings/ini.h"
#include "settings/settings_tables.h"

StartupTimerList StartupTimerSettings = {};
StartupTimerList StartupTimerRun = {};

namespace {
constexpr const char* Section = "TimerInfo";

void entryKey(char (&key)[64], const char* prefix, int32_t index)
{
    std::snprintf(key, sizeof key, "%s%d", prefix, static_cast<int>(index));
}

// The path is written without a value when it is empty; that loads as an empty path.
bool readPath(const char* key, char* buffer, size_t capacity)
{
    const CIniKey* found = findSettingKey(SettingsDocument, Section, key);
    if (found == nullptr) {
        return false;
    }
    if (found->type() == IniNone) {
        buffer[0] = '\0';
        return true;
    }
    return found->getString(buffer, capacity);
}

bool readInt(const char* key, int32_t* out)
{
    const CIniKey* found = findSettingKey(SettingsDocument, Section, key);
    return found != nullptr && found->type() == IniInt && found->getInt(out);
}

void refuse(const char* key)
{
    const CIniKey* found = findSettingKey(SettingsDocument, Section, key);
    if (found != nullptr) {
        found->markRefusedByLoader();
    }
}

int32_t delayFromSeconds(uint32_t seconds)
{
    return static_cast<int32_t>((seconds > 999999 ? 999999 : seconds) * 1000);
}
}  // namespace

void loadStartupTimer()
{
    StartupTimerSettings = StartupTimerList{};
    int32_t count = 0;
    if (!readInt("StartupTimerCount", &count)) {
        StartupTimerRun = StartupTimerSettings;
        return;
    }
    count = count < 0 ? 0 : (count > StartupTimerCapacity ? StartupTimerCapacity : count);
    StartupTimerSettings.Count = count;
    for (int32_t i = 0; i < count; ++i) {
        StartupTimerEntry entry = {};
        char key[64];
        entryKey(key, "StartupTimerSec_", i);
        if (!readInt(key, &entry.StartupTimerSec)) {
            refuse(key);
            break;
        }
        entry.StartupTimerSec = entry.StartupTimerSec < 0 ? 0 : entry.StartupTimerSec;
        entryKey(key, "StartupTimerPath_", i);
        if (!readPath(key, entry.StartupTimerPath, sizeof entry.StartupTimerPath)) {
            refuse(key);
            break;
        }
        StartupTimerSettings.Entries[i] = entry;
    }
    StartupTimerRun = StartupTimerSettings;
}

void saveStartupTimer()
{
    const StartupTimerList& list = StartupTimerSettings;
    int32_t count = list.Count > StartupTimerCapacity ? StartupTimerCapacity : list.Count;
    if (count <= 0) {
        return;
    }
    putSettingInt(Section, "StartupTimerCount", count);
    for (int32_t i = 0; i < count; ++i) {
        char key[64];
        entryKey(key, "StartupTimerSec_", i);
        putSettingInt(Section, key, list.Entries[i].StartupTimerSec);
        entryKey(key, "StartupTimerPath_", i);
        putSettingText(Section, key, list.Entries[i].StartupTimerPath);
    }
}

bool addStartupTimerEntry(StartupTimerList& list, uint32_t seconds, const char* path)
{
    if (list.Count < 0 || list.Count >= StartupTimerCapacity) {
        return false;
    }
    StartupTimerEntry entry = {};
    entry.StartupTimerSec = delayFromSeconds(seconds);
    if (!copyText(entry.StartupTimerPath, sizeof entry.StartupTimerPath, path)) {
        return false;
    }
    list.Entries[list.Count++] = entry;
    return true;
}

bool replaceStartupTimerEntry(StartupTimerList& list, int32_t index, uint32_t seconds, const char* path)
{
    if (index < 0 || index >= list.Count) {
        return false;
    }
    StartupTimerEntry entry = {};
    entry.StartupTimerSec = delayFromSeconds(seconds);
    if (!copyText(entry.StartupTimerPath, sizeof entry.StartupTimerPath, path)) {
        return false;
    }
    list.Entries[index] = entry;
    return true;
}

bool removeStartupTimerEntry(StartupTimerList& list, int32_t index)
{
    if (index < 0 || index >= list.Count) {
        return false;
    }
    for (int32_t i = index; i + 1 < list.Count; ++i) {
        list.Entries[i] = list.Entries[i + 1];
    }
    list.Entries[list.Count - 1] = StartupTimerEntry{};
    --list.Count;
    return true;
}

StartupTickResult startupTimerTick(StartupTimerState& state, const StartupTimerList& run, uint32_t now,
                                   bool askFirst)
{
    if (state.Stopped) {
        return {StartupTick::Stop, -1};
    }
    if (state.Asking) {
        return {StartupTick::Wait, -1};
    }
    if (!state.Confirmed) {
        if (askFirst) {
            state.Asking = true;
            return {StartupTick::Ask, -1};
        }
        state.Confirmed = true;
    }
    if (state.ReferenceTime == 0) {
        // 0 marks "not set"; a clock reading of exactly 0 counts from 1 ms later.
        state.ReferenceTime = now == 0 ? 1 : now;
        return {StartupTick::Wait, -1};
    }
    if (state.NextIndex < 0 || state.NextIndex >= run.Count || state.NextIndex >= StartupTimerCapacity ||
        run.Entries[state.NextIndex].StartupTimerPath[0] == '\0') {
        state.Stopped = true;
        return {StartupTick::Stop, -1};
    }
    const StartupTimerEntry& entry = run.Entries[state.NextIndex];
    uint32_t delay = entry.StartupTimerSec > 0 ? static_cast<uint32_t>(entry.StartupTimerSec) : 0;
    if (now - state.ReferenceTime <= delay) {
        return {StartupTick::Wait, -1};
    }
    int32_t index = state.NextIndex;
    if (index + 1 < run.Count) {
        ++state.NextIndex;
        state.ReferenceTime = now == 0 ? 1 : now;
        return {StartupTick::Launch, index};
    }
    state.Stopped = true;
    return {StartupTick::LaunchLast, index};
}

void answerStartupQuestion(StartupTimerState& state, bool yes)
{
    state.Asking = false;
    state.Confirmed = yes;
    state.Stopped = !yes;
}
