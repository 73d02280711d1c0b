#include "lifecycle_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/lifecycle.h"
#include "app/lifecycle_window.h"
#include "app/settings_guard.h"
#include "app/startup.h"
#include "base/program_paths.h"
#include "base/run_mode.h"
#include "cache/cache_store.h"
#include "model/item_store.h"
#include "model/tab_record.h"
#include "popup/hook_loader.h"
#include "popup/hotkeys.h"
#include "popup/popup_menu_list.h"
#include "schedule/startup_timer_list.h"
#include "schedule/timer_waiter.h"
#include "schedule/with_run_lists.h"
#include "settings/ini.h"
#include "settings/settings_tables.h"
#include "settings/system_settings.h"
#include "support/restore_globals.h"
#include "support/test_files.h"
#include "sync/tab_sync.h"
#include "support/test_system.h"
#include "ui/grid_layout.h"
#include "ui/main_window.h"
#include "ui/render_buffers.h"
#include "ui/style_records.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"
#include "win/save_report.h"
#include "win/show_message.h"

std::vector<std::string> LifecycleBoxes;
std::vector<int> LifecycleBoxAnswers;
std::function<void()> LifecycleBoxMoment;
std::vector<NotifyIconCall> LifecycleNotifyCalls;

namespace {
constexpr char WindowClass[] = "ZELK_LIFECYCLE_TEST";

int WINAPI recordBox(HWND, LPCSTR text, LPCSTR, UINT)
{
    LifecycleBoxes.push_back(text);
    if (LifecycleBoxMoment) {
        LifecycleBoxMoment();
    }
    if (LifecycleBoxAnswers.empty()) {
        return IDCANCEL;
    }
    int answer = LifecycleBoxAnswers.front();
    LifecycleBoxAnswers.erase(LifecycleBoxAnswers.begin());
    return answer;
}

BOOL WINAPI recordNotifyIcon(DWORD message, NOTIFYICONDATAA* data)
{
    const bool children = MainChildren.StatusBar != nullptr || MainChildren.ScrollBar != nullptr ||
                          MainChildren.Tooltip != nullptr;
    LifecycleNotifyCalls.push_back({message, data->hWnd, IsWindow(data->hWnd) != FALSE, children});
    return TRUE;
}

// Every owner back to an empty state, so no test sees what another left.
void resetOwners()
{
    stopAllTabSync();
    freeDirectoryChangeFunctions();
    stopTimerWaiter();
    unloadHookLibrary();
    releaseDrawing();
    clearItemStore();
    clearCacheArchives();
    clearPopupMenuList();
    StartupTimerSettings = StartupTimerList{};
    StartupTimerRun = StartupTimerList{};
    setWithRunDefaults();
    for (int32_t slot = 0; slot < TabSlotCount; ++slot) {
        clearTabSlot(slot);
    }
}
}

void clearCacheArchives()
{
    for (int archive = 0; archive < CacheArchiveCount; ++archive) {
        clearArchive(archive);
        CacheDirty[archive] = 0;
    }
}

bool hotkeyHeld(int32_t value)
{
    HWND probe = CreateWindowExA(0, "STATIC", "probe", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    if (probe == nullptr) {
        return false;
    }
    const bool free = RegisterHotKey(probe, 1, launchHotKeyModifiers(value, 0), static_cast<UINT>(value) & 0xFF) != FALSE;
    if (free) {
        UnregisterHotKey(probe, 1);
    }
    DestroyWindow(probe);
    return !free;
}

void LifecycleTest::SetUp()
{
    restore_ = std::make_shared<RestoreGlobals<TestSystem, SystemSettingsValues, MenuCaptionSource, uint32_t>>(
        TestSystemInUse, SystemSettings, PopupMenuCaptions, RunModeFlags);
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
    // The caches are on: their files go to the test's own folder.
    SystemSettings.useCache = 1;
    LifecycleBoxes.clear();
    LifecycleBoxAnswers.clear();
    LifecycleBoxMoment = nullptr;
    LifecycleNotifyCalls.clear();
    TestSystemInUse.messageBox = recordBox;
    TestSystemInUse.notifyIcon = recordNotifyIcon;
    PopupMenuCaptions = nullptr;
    startSettingsRun();
    resetSaveReports();
    resetOwners();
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
    ProgramInstance = GetModuleHandleA(nullptr);
    ASSERT_NE(createTabStrip(window, GetModuleHandleA(nullptr), nullptr), nullptr);
    prepareEarly(GetModuleHandleA(nullptr));
    setDefaultSettings();
    setDefaultStyles();
}

void LifecycleTest::TearDown()
{
    LifecycleBoxMoment = nullptr;
    if (IsWindow(window)) {
        releaseHotkeysAndHook(window);
    }
    resetOwners();
    if (IsWindow(window)) {
        removeAllTabs(TabStrip.Window);
        DestroyWindow(window);
    }
    destroyMainChildWindows();
    releaseTabCaptionBitmap();
    TabStrip = TabStripState{};
    MainWindow = nullptr;
    clearSettingsDocument();
    restore_.reset();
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

std::string infoSection(const std::string& keys)
{
    return "[Info]\r\nVersionMajor = 1\r\nVersionMiner = 5\r\n" + keys + "\r\n";
}

std::string fileHotkey()
{
    return "[HotKey]\r\nHotKey_1 = " + std::to_string(LaunchHotKey) +
           "\r\nHotKeyFilePath_1 = \"C:\\\\windows\\\\notepad.exe\"\r\n\r\n";
}

const char OwnedLists[] =
    "[TimerInfo]\r\nStartupTimerCount = 1\r\nStartupTimerSec_0 = 5000\r\n"
    "StartupTimerPath_0 = \"C:\\\\timer.exe\"\r\n\r\n"
    "[ZelkWithRun]\r\nWithRunStartCount = 1\r\nWithRunStartSec_0 = 2000\r\n"
    "WithRunStartPath_0 = \"C:\\\\start.exe\"\r\nWithRunStartRelative_0 = \"\"\r\n\r\n";

std::string LifecycleTest::savedValue(const char* section, const char* key) const
{
    return iniValue(readFolderFile("default.ini"), section, key);
}
