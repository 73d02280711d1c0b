// The page "システム設定": the two start-up switches of "sys.ini" (written on OK, used from
// the next start) and the registration filter and launch checks of the Info settings. The
// signature check is not on this page: its menu command alone switches it.
#include <windows.h>

#include "base/program_paths.h"
#include "dialogs/option_page_common.h"
#include "dialogs/option_pages.h"
#include "settings/settings_tables.h"
#include "settings/system_settings.h"
#include "ui/sheet_page.h"
#include "win/show_message.h"
#include "../resources/dialogs_options_ids.h"

namespace {
const SwitchBox Switches[] = {
    {IDC_SYSTEM_FILTER_FILE, &InfoRecord::FilterFile},
    {IDC_SYSTEM_FILTER_DIRECTORY, &InfoRecord::FilterDirectory},
    {IDC_SYSTEM_CHECK_EXECUTE, &InfoRecord::CheckExecuteAttributes},
    {IDC_SYSTEM_CHECK_LINK, &InfoRecord::CheckExecuteLinkAttributes},
    {IDC_SYSTEM_PRIORITY_RELATIVE, &InfoRecord::PriolityRelative},
};
const int TooltipControls[] = {IDC_SYSTEM_MUTEX,           IDC_SYSTEM_USE_CACHE,       IDC_SYSTEM_FILTER_FILE,
                               IDC_SYSTEM_FILTER_EXTENSIONS, IDC_SYSTEM_FILTER_DIRECTORY, IDC_SYSTEM_CHECK_EXECUTE,
                               IDC_SYSTEM_CHECK_LINK,      IDC_SYSTEM_PRIORITY_RELATIVE};

void refreshEnabling(HWND page)
{
    enableControls(page, IDC_SYSTEM_FILTER_GROUP, IDC_SYSTEM_FILTER_DIRECTORY, isTicked(page, IDC_SYSTEM_FILTER_FILE));
    enableControls(page, IDC_SYSTEM_CHECK_LINK, IDC_SYSTEM_CHECK_LINK, isTicked(page, IDC_SYSTEM_CHECK_EXECUTE));
}

void fillPage(HWND page)
{
    setTicked(page, IDC_SYSTEM_MUTEX, SystemSettings.mutex == 1);
    setTicked(page, IDC_SYSTEM_USE_CACHE, SystemSettings.useCache != 0);
    fillSwitches(page, Switches);
    SendDlgItemMessageA(page, IDC_SYSTEM_FILTER_EXTENSIONS, EM_LIMITTEXT, FilterExtensionsCapacity - 1, 0);
    SetDlgItemTextA(page, IDC_SYSTEM_FILTER_EXTENSIONS, InfoSettings.FilterExtensions);
    refreshEnabling(page);
}

void storePage(HWND page)
{
    storeSwitches(page, Switches);
    char extensions[FilterExtensionsCapacity] = {};
    GetDlgItemTextA(page, IDC_SYSTEM_FILTER_EXTENSIONS, extensions, sizeof extensions);
    dropTrailingLeadByte(extensions);
    setFilterExtensions(extensions);
    const bool cacheWanted = isTicked(page, IDC_SYSTEM_USE_CACHE);
    if (SystemSettings.useCache != 0 && !cacheWanted) {
        showMessage(page, optionPageInstance(), CaptionNotice, MB_OK, CacheOffNextStartMessage);
    } else if (SystemSettings.useCache == 0 && cacheWanted) {
        showMessage(page, optionPageInstance(), CaptionNotice, MB_OK, CacheOnNextStartMessage);
    }
    char path[PathCapacity] = {};
    if (systemSettingsPath(path, sizeof path)) {
        writeSystemSettings(path, tickValue(page, IDC_SYSTEM_MUTEX), cacheWanted ? 1 : 0);
    }
}

void onCommand(HWND page, int control)
{
    if (control < IDC_SYSTEM_MUTEX || control > IDC_SYSTEM_PRIORITY_RELATIVE || control == IDC_SYSTEM_FILTER_EXTENSIONS) {
        return;
    }
    toggleTick(page, control);
    refreshEnabling(page);
}
}

INT_PTR CALLBACK systemPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const PlainOptionPage Kind = {TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0], fillPage,
                                         onCommand, storePage};
    return runPlainOptionPage(Kind, page, message, wParam, lParam);
}

PROPSHEETPAGEA systemPage(HINSTANCE instance)
{
    return sheetPage(instance, "OPTION_SYSTEM_DIALOG", systemPageProc);
}
