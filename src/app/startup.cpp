#include "app/startup.h"

#include "base/program_paths.h"
#include "base/run_mode.h"
#include "base/version_code.h"
#include "settings/ini.h"
#include "settings/system_settings.h"
#include "win/scoped_win.h"
#include "win/show_message.h"
#include "win/system_calls.h"
#include "win/system_library.h"

namespace {
constexpr char InstanceMutexName[] = "_ZELK_PLUS_MUTEX_";
constexpr UINT AdministratorRefusedMessage = 898;

// The close box only hides the window, and a hidden window stays hidden when it is merely
// activated: it is shown first, restored when minimised, then brought to the front.
void bringToFront(HWND running)
{
    if (running == nullptr) {
        return;
    }
    ShowWindow(running, SW_SHOW);
    if (IsIconic(running)) {
        ShowWindow(running, SW_RESTORE);
    }
    SetActiveWindow(running);
    SetForegroundWindow(running);
}

// Returns the mutex (or nullptr when none is wanted); sets anotherRunning when an
// instance already holds it, after bringing that instance to the front.
HANDLE takeSingleInstance(bool& anotherRunning)
{
    anotherRunning = false;
    if (hasRunMode(ViewMode) || SystemSettings.mutex != 1) {
        return nullptr;
    }
    ScopedKernelHandle mutex(CreateMutexA(nullptr, FALSE, InstanceMutexName));
    if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        bringToFront(FindWindowA("ZELK_WINC", "Zelk"));
        anotherRunning = true;
        return nullptr;
    }
    return mutex.release();
}

// Wine gives every process the administrator token, so the refusal would stop the
// program on every Wine system; on Windows it applies from Vista on.
bool administratorRefused()
{
    if (systemVersionCode() < FirstVistaVersionCode || systemRunsUnderWine() || !systemUserIsAdministrator()) {
        return false;
    }
    showMessage(GetDesktopWindow(), ProgramInstance, CaptionConfirm, MB_ICONHAND, AdministratorRefusedMessage);
    return true;
}
}

bool getExecutableFolder(char* folder)
{
    char module[PathCapacity - 1];
    DWORD n = GetModuleFileNameA(nullptr, module, sizeof module);
    if (n == 0 || n >= sizeof module) {
        return false;
    }
    module[n] = '\0';
    return folderOfModulePath(module, folder, PathCapacity);
}

void decideRunModes(const StartSwitches& switches)
{
    if (switches.mobile) {
        setRunMode(MobileMode);
    }
    if (switches.view) {
        setRunMode(ViewMode);
    }
    if (systemKeyState(VK_SHIFT) < 0) {
        setRunMode(MobileMode);
    }
    char root[PathCapacity];
    if (!driveRootOf(ExecutableFolder, root, sizeof root)) {
        return;
    }
    switch (GetDriveTypeA(root)) {
    case DRIVE_REMOVABLE:
        setRunMode(OnRemovableDrive);
        break;
    case DRIVE_CDROM:
        setRunMode(ViewMode | OnCdRomDrive);
        break;
    default:
        break;
    }
}

StartupResult runStartup(HINSTANCE instance, int argc, const char* const* argv, const StartupStages& stages)
{
    StartupResult result;
    ProgramInstance = instance;
    SystemSettings = SystemSettingsValues{};

    if (getExecutableFolder(ExecutableFolder)) {
        SetCurrentDirectoryA(ExecutableFolder);
    }
    char sysIni[PathCapacity];
    if (systemSettingsPath(sysIni, sizeof sysIni)) {
        SystemSettings = readSystemSettings(sysIni);
    }
    buildProgramPaths();

    StartSwitches switches = parseStartSwitches(argc, argv);
    decideRunModes(switches);

    bool anotherRunning = false;
    ScopedKernelHandle mutex(takeSingleInstance(anotherRunning));
    if (anotherRunning) {
        result.outcome = StartupOutcome::AnotherInstance;
        return result;
    }

    clearSettingsDocument();

    if (administratorRefused()) {
        result.outcome = StartupOutcome::RefusedAdministrator;
    } else if (stages.runWindows != nullptr) {
        result.exitCode = stages.runWindows(instance, switches);
    }

    // Given back before the launches at exit, so a new start is not refused meanwhile.
    if (mutex) {
        ReleaseMutex(mutex.get());
        mutex.reset();
    }
    if (result.outcome == StartupOutcome::Ran && stages.afterWindows != nullptr) {
        stages.afterWindows();
    }
    return result;
}
