/*
 * Builds a large, repeatable settings state in the program's globals and marks it with a number
 * that can be read back from the saved text. prepareCrashPayload has to succeed first, because it
 * sets the paths, resets the settings and fills tab 0; only then can the entries be stamped and
 * saved. Reading a generation back works on the text alone and needs none of that state.
 */
#include "lifecycle_crash_payload.h"

#include <windows.h>

#include <cstdio>

#include "app/lifecycle.h"
#include "base/program_paths.h"
#include "base/run_mode.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "settings/system_settings.h"
#include "ui/style_records.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"

namespace {
constexpr char PayloadTab[] = "Payload";

// One hidden window with its tab strip for the whole process: the entries are saved
// through the tabs the strip shows.
HWND payloadStrip()
{
    // Static, so preparing again reuses the same window and strip.
    static HWND window = nullptr;
    if (window == nullptr) {
        window = CreateWindowExA(0, "STATIC", "payload", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        if (window == nullptr || createTabStrip(window, GetModuleHandleA(nullptr), nullptr) == nullptr) {
            return nullptr;
        }
    }
    return TabStrip.Window;
}

// Long texts make a large file, so that kills land while it is written.
void fillEntries()
{
    ItemFields entry{};
    for (int32_t i = 0; i < CrashPayloadEntries; ++i) {
        std::snprintf(entry.FilePath, sizeof entry.FilePath,
                      "C:\\Programs\\payload\\a folder name long enough to make the file large\\entry%d.exe", i);
        std::snprintf(entry.Name, sizeof entry.Name, "entry %d", i);
        std::snprintf(entry.Arg, sizeof entry.Arg, "--argument %d --padding-to-make-the-file-larger", i);
        std::snprintf(entry.Comment, sizeof entry.Comment, "comment of entry %d", i);
        addItem(entry, 0, 0, nullptr);
    }
}
}

bool prepareCrashPayload(const std::string& folder)
{
    if (!copyText(ExecutableFolder, sizeof ExecutableFolder, folder.c_str()) || !buildProgramPaths()) {
        return false;
    }
    HWND strip = payloadStrip();
    if (strip == nullptr) {
        return false;
    }
    LoadedSettingsPath[0] = '\0';
    RunModeFlags = 0;
    // The same process may prepare more than once, so settings, styles, items and tabs of the
    // previous round are all reset before the new tab is added.
    SystemSettings = SystemSettingsValues{};
    SystemSettings.useCache = 0;
    setInfoDefaults();
    clearHotKeySettings();
    clearStyles(Styles);
    setDefaultStyles(Styles);
    clearItemStore();
    removeAllTabs(strip);
    // The tab has to get index 0, since filling and stamping address the entries through it.
    if (addTab(strip, PayloadTab, 0) != 0) {
        return false;
    }
    fillEntries();
    return itemCount(0) == CrashPayloadEntries;
}

void setCrashPayloadGeneration(int32_t generation)
{
    for (int32_t i = 0; i < itemCount(0); ++i) {
        itemAt(0, i)->Count = static_cast<uint32_t>(generation);
    }
}

int32_t crashPayloadGeneration(const std::string& document)
{
    // The key spans a line break, so it matches only where the total directly follows the section
    // header. The count is then searched from that point on.
    const char key[] = "[Tab_Payload]\r\nPayload_Total = ";
    size_t at = document.find(key);
    if (at == std::string::npos) {
        return -1;
    }
    const char count[] = "\r\nPayload_Count_0 = ";
    size_t value = document.find(count, at);
    if (value == std::string::npos) {
        return -1;
    }
    int32_t generation = -1;
    // Skips the label without its terminator, so "Payload_Count_0 = 3005" yields 3005. Only entry
    // 0 is read: a valid number does not show that the rest of the document is there.
    return std::sscanf(document.c_str() + value + sizeof count - 1, "%d", &generation) == 1 ? generation : -1;
}
