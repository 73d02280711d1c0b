#include "lifecycle_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/lifecycle.h"
#include "app/settings_guard.h"
#include "app/startup.h"
#include "base/program_paths.h"
#include "base/run_mode.h"
#include "model/item_store.h"
#include "settings/ini.h"
#include "settings/settings_tables.h"
#include "settings/system_settings.h"
#include "support/test_files.h"
#include "support/test_system.h"
#include "ui/grid_layout.h"
#include "ui/style_records.h"
#include "ui/tab_strip.h"
#include "win/save_report.h"
#include "win/show_message.h"

std::vector<std::string> LifecycleCalls;
std::vector<int32_t> FakePopupMenuIds;
std::vector<std::string> LifecycleBoxes;
std::vector<int> LifecycleBoxAnswers;

namespace {
constexpr char WindowClass[] = "ZELK_LIFECYCLE_TEST";

void record(const char* what) { LifecycleCalls.push_back(what); }

int WINAPI recordBox(HWND, LPCSTR text, LPCSTR, UINT)
{
    LifecycleBoxes.push_back(text);
    if (LifecycleBoxAnswers.empty()) {
        return IDCANCEL;
    }
    int answer = LifecycleBoxAnswers.front();
    LifecycleBoxAnswers.erase(LifecycleBoxAnswers.begin());
    return answer;
}

void savePopupList()
{
    record("save-popup");
    for (size_t i = 0; i < FakePopupMenuIds.size(); ++i) {
        std::string key = "Id_" + std::to_string(i);
        putSettingInt("PopupMenuList", key.c_str(), FakePopupMenuIds[i]);
    }
}

bool loadPopupList()
{
    record("load-popup");
    FakePopupMenuIds.clear();
    for (int i = 0;; ++i) {
        int32_t id = 0;
        std::string key = "Id_" + std::to_string(i);
        if (!getSettingInt("PopupMenuList", key.c_str(), &id)) {
            break;
        }
        FakePopupMenuIds.push_back(id);
    }
    return !FakePopupMenuIds.empty();
}

size_t popupCount() { return FakePopupMenuIds.size(); }
int32_t* popupId(size_t i) { return &FakePopupMenuIds[i]; }

void installRecordingHooks()
{
    LifecycleHooks& h = LifecycleHooksInUse;
    h = LifecycleHooks{};
    h.loadDirectoryChangeFunctions = [] { record("load-dirchange"); };
    h.freeDirectoryChangeFunctions = [] { record("free-dirchange"); };
    h.startSyncAtStartup = [] { record("start-sync"); };
    h.stopAllTabSync = [] { record("stop-sync"); };
    h.stopExitWaiter = [] { record("stop-waiter"); };
    h.loadStartupTimer = [] { record("load-timer"); };
    h.saveStartupTimer = [] { record("save-timer"); };
    h.loadLinkedLaunches = [] { record("load-linked"); };
    h.saveLinkedLaunches = [] { record("save-linked"); };
    h.clearPopupMenuList = [] { record("clear-popup"); };
    h.loadPopupMenuList = loadPopupList;
    h.installDefaultPopupMenu = [] { record("default-popup"); };
    h.savePopupMenuList = savePopupList;
    h.popupMenuEntryCount = popupCount;
    h.popupMenuCommandId = popupId;
    h.registerFileHotkeys = [] { record("register-file-hotkeys"); };
    h.unregisterFileHotkeys = [] { record("unregister-file-hotkeys"); };
    h.loadMouseHook = [] { record("load-hook"); };
    h.unloadMouseHook = [] { record("unload-hook"); };
    h.loadCacheArchives = [] { record("load-caches"); };
    h.saveCacheArchives = [] { record("save-caches"); };
    h.applyStyle = [](int, int) { record("apply-style"); };
    h.updateScrollBar = [] { record("scroll-bar"); };
    h.restoreGridPosition = [](int, int) { record("restore-grid"); };
    h.releaseGridResources = [] { record("release-grid"); };
    h.destroyChildWindows = [] { record("destroy-children"); };
    h.removeNotifyIcon = [] { record("remove-notify-icon"); };
}
}

void LifecycleTest::SetUp()
{
    char here[MAX_PATH];
    GetCurrentDirectoryA(sizeof here, here);
    std::string name = std::string("life_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder = std::string(here) + "\\" + name;
    removeTree(folder);
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    copyText(ExecutableFolder, sizeof ExecutableFolder, folder.c_str());
    ASSERT_TRUE(buildProgramPaths());
    LoadedSettingsPath[0] = '\0';
    SettingsLoaded = 0;
    SavedStyle = 0;
    RunModeFlags = 0;
    SystemSettings = SystemSettingsValues{};
    // The cache hooks are recorders here, so the caches may be on.
    SystemSettings.useCache = 1;
    LifecycleCalls.clear();
    FakePopupMenuIds = {};
    LifecycleBoxes.clear();
    LifecycleBoxAnswers.clear();
    TestSystemInUse.messageBox = recordBox;
    startSettingsRun();
    resetSaveReports();
    installRecordingHooks();
    Grid = standardGridState();

    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = WindowClass;
    RegisterClassA(&wc);
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), "ZELK_MAIN_MENU");
    window = CreateWindowExA(WS_EX_LAYERED, WindowClass, "Zelk", WS_OVERLAPPEDWINDOW, 30, 30, 390, 370, nullptr,
                             menu, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    MainWindow = window;
    ASSERT_NE(createTabStrip(window, GetModuleHandleA(nullptr), nullptr), nullptr);
    prepareEarly(GetModuleHandleA(nullptr));
    setDefaultSettings();
    setDefaultStyles();
}

void LifecycleTest::TearDown()
{
    clearItemStore();
    if (IsWindow(window)) {
        removeAllTabs(TabStrip.Window);
        DestroyWindow(window);
    }
    releaseTabCaptionBitmap();
    TabStrip = TabStripState{};
    MainWindow = nullptr;
    RunModeFlags = 0;
    LifecycleHooksInUse = LifecycleHooks{};
    clearSettingsDocument();
    TestSystemInUse.messageBox = nullptr;
}

void LifecycleTest::writeSettings(const std::string& text, const char* name)
{
    std::string path = folder + "\\" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

std::string LifecycleTest::readFolderFile(const char* name) const
{
    std::string path = folder + "\\" + name;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return "";
    }
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, n);
    }
    std::fclose(file);
    return text;
}

bool LifecycleTest::folderHas(const char* name) const
{
    return GetFileAttributesA((folder + "\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> LifecycleTest::folderNames() const
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        if (std::strcmp(data.cFileName, ".") != 0 && std::strcmp(data.cFileName, "..") != 0) {
            names.push_back(data.cFileName);
        }
    } while (FindNextFileA(find, &data));
    FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

std::string iniValue(const std::string& text, const char* section, const char* key)
{
    std::string header = std::string("[") + section + "]\r\n";
    size_t at = text.find(header);
    if (at == std::string::npos) {
        return "<missing>";
    }
    size_t end = text.find("\r\n\r\n", at);
    std::string body = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    std::string prefix = std::string("\r\n") + key + " = ";
    size_t k = body.find(prefix);
    if (k == std::string::npos) {
        return "<missing>";
    }
    size_t valueStart = k + prefix.size();
    size_t valueEnd = body.find("\r\n", valueStart);
    return body.substr(valueStart, valueEnd == std::string::npos ? std::string::npos : valueEnd - valueStart);
}

std::string LifecycleTest::savedValue(const char* section, const char* key) const
{
    return iniValue(readFolderFile("default.ini"), section, key);
}
