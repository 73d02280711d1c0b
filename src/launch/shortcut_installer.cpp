#include "launch/shortcut_installer.h"

#include "win/system_library.h"

InstallerFunctions Installer;

void freeInstallerFunctions()
{
    if (Installer.Library != nullptr) {
        FreeLibrary(Installer.Library);
    }
    Installer = InstallerFunctions{};
}

int loadInstallerFunctions()
{
    freeInstallerFunctions();
    HMODULE library = loadSystemLibrary("msi.dll");
    if (library == nullptr) {
        return 0;
    }
    Installer.Library = library;
    Installer.GetShortcutTargetA = libraryFunction<MsiGetShortcutTargetAFunction>(library, "MsiGetShortcutTargetA");
    Installer.GetComponentPathA = libraryFunction<MsiGetComponentPathAFunction>(library, "MsiGetComponentPathA");
    Installer.GetShortcutTargetW = libraryFunction<MsiGetShortcutTargetWFunction>(library, "MsiGetShortcutTargetW");
    Installer.GetComponentPathW = libraryFunction<MsiGetComponentPathWFunction>(library, "MsiGetComponentPathW");
    if (Installer.GetShortcutTargetA == nullptr || Installer.GetComponentPathA == nullptr ||
        Installer.GetShortcutTargetW == nullptr || Installer.GetComponentPathW == nullptr) {
        freeInstallerFunctions();
        return 0;
    }
    return 1;
}
