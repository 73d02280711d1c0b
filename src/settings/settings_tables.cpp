// The Info and HotKey records, their binding tables and their defaults.
#include <cstring>

#include "settings/settings_tables.h"

InfoRecord InfoSettings;
HotKeyRecord HotKeySettings;

namespace {

constexpr const char* Info = "Info";
constexpr const char* HotKey = "HotKey";

#define INFO_ROW(field, type) {Info, #field, &InfoSettings.field, sizeof InfoSettings.field, type}
#define INFO_POSITION(style)                                                                             \
    {Info, "MainWindowPosX_" #style, &InfoSettings.MainWindowPos[style].X, 4, IniInt},                    \
    {Info, "MainWindowPosY_" #style, &InfoSettings.MainWindowPos[style].Y, 4, IniInt}
#define INFO_CELL(style)                                                                                 \
    {Info, "ButtonWidth_" #style, &InfoSettings.ButtonSize[style].Width, 4, IniInt},                      \
    {Info, "ButtonHeight_" #style, &InfoSettings.ButtonSize[style].Height, 4, IniInt}
#define HOTKEY_ROWS(n)                                                                                   \
    {HotKey, "HotKey_" #n, &HotKeySettings.Launch[n - 1].HotKey, 4, IniInt},                              \
    {HotKey, "HotKeyFilePath_" #n, HotKeySettings.Launch[n - 1].HotKeyFilePath, PathCapacity, IniString}, \
    {HotKey, "HotKeyWindows_" #n, &HotKeySettings.Launch[n - 1].HotKeyWindows, 4, IniInt}

}  // namespace

SettingBinding InfoBindings[InfoBindingCount] = {
    INFO_ROW(VersionMajor, IniByte),
    INFO_ROW(VersionMiner, IniByte),
    INFO_ROW(MoveDraw, IniInt),
    INFO_ROW(Alpha, IniByte),
    INFO_ROW(Sort, IniByte),
    INFO_ROW(DefaultTab, IniString),
    INFO_ROW(DefaultScrollPos, IniInt),
    INFO_ROW(DefaultCursorPos, IniInt),
    INFO_ROW(Style, IniInt),
    INFO_ROW(MainHotKey, IniInt),
    INFO_ROW(MainWindowAutoHide, IniInt),
    INFO_ROW(StatusBarBottom, IniInt),
    INFO_ROW(StatusBarShow, IniInt),
    INFO_ROW(LayerShow, IniInt),
    INFO_POSITION(0), INFO_POSITION(1), INFO_POSITION(2), INFO_POSITION(3), INFO_POSITION(4), INFO_POSITION(5),
    INFO_CELL(1), INFO_CELL(2), INFO_CELL(3), INFO_CELL(4), INFO_CELL(5),
    INFO_ROW(Tooltip, IniInt),
    INFO_ROW(TopMost, IniInt),
    INFO_ROW(MoveLock, IniInt),
    INFO_ROW(SizeLock, IniInt),
    INFO_ROW(AddFileLimit, IniInt),
    INFO_ROW(AddFileLimitCount, IniInt),
    INFO_ROW(AutoHide, IniInt),
    INFO_ROW(AutoHideTimer, IniInt),
    INFO_ROW(FileCheck, IniInt),
    INFO_ROW(DeadLink, IniInt),
    INFO_ROW(DeleteCheck, IniInt),
    INFO_ROW(AddMultiFile, IniInt),
    INFO_ROW(ShortcutFull, IniInt),
    INFO_ROW(NotDriveRelative, IniInt),
    INFO_ROW(FilterFile, IniInt),
    INFO_ROW(FilterDirectory, IniInt),
    INFO_ROW(FilterExtensions, IniString),
    INFO_ROW(CheckExecuteAttributes, IniInt),
    INFO_ROW(CheckExecuteLinkAttributes, IniInt),
    INFO_ROW(PriolityRelative, IniInt),
    INFO_ROW(SaveMode, IniByte),
    INFO_ROW(SaveMinute, IniInt),
    INFO_ROW(UseMouseWheelTimer, IniInt),
    INFO_ROW(UseMouseWheelDblClk, IniInt),
    INFO_ROW(PopupMenuHotKey, IniInt),
    INFO_ROW(PopupMenuExecuteInc, IniInt),
    INFO_ROW(DialogSearchHotKey, IniInt),
    INFO_ROW(SearchNotSeekCursor, IniInt),
    INFO_ROW(QuestionStartupTimer, IniInt),
    INFO_ROW(ProcessMonitoring, IniInt),
    INFO_ROW(ExecuteVerifyDegitalTrust, IniInt),
};

SettingBinding HotKeyBindings[HotKeyBindingCount] = {
    HOTKEY_ROWS(1), HOTKEY_ROWS(2), HOTKEY_ROWS(3), HOTKEY_ROWS(4), HOTKEY_ROWS(5),
    {HotKey, "HotkeyListHotKey", &HotKeySettings.HotkeyListHotKey, 4, IniInt},
    {HotKey, "HotkeyListWindowsKey", &HotKeySettings.HotkeyListWindowsKey, 4, IniInt},
};

namespace {

// Loading replaces a row's type by the type of the key it read; these are the types the
// rows start with: 1 byte IniByte, 4 bytes IniInt, buffers IniString.
void restoreRowTypes(SettingBinding* table, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        table[i].type = table[i].size == 1 ? IniByte : table[i].size == 4 ? IniInt : IniString;
}

}  // namespace

void setInfoDefaults()
{
    std::memset(&InfoSettings, 0, sizeof InfoSettings);
    InfoSettings.VersionMajor = 1;
    InfoSettings.VersionMiner = 5;
    InfoSettings.Alpha = 255;
    InfoSettings.Sort = 3;
    InfoSettings.StatusBarBottom = 1;
    InfoSettings.StatusBarShow = 1;
    InfoSettings.LayerShow = 1;
    InfoSettings.ButtonSize[0] = {60, 60};
    InfoSettings.Tooltip = 1;
    InfoSettings.AddFileLimitCount = 255;
    InfoSettings.DeleteCheck = 1;
    InfoSettings.AddMultiFile = 1;
    InfoSettings.ShortcutFull = 1;
    setFilterExtensions("exe;lnk;");
    InfoSettings.CheckExecuteAttributes = 1;
    InfoSettings.SaveMinute = 900000;
    InfoSettings.ExecuteVerifyDegitalTrust = 1;
    InfoSettings.UseCache = 1;
    restoreRowTypes(InfoBindings, InfoBindingCount);
}

void clearHotKeySettings()
{
    std::memset(&HotKeySettings, 0, sizeof HotKeySettings);
    restoreRowTypes(HotKeyBindings, HotKeyBindingCount);
}

namespace {

// The records hold their defaults from the start, before anyone loads settings.
const bool RecordsPrepared = (setInfoDefaults(), clearHotKeySettings(), true);

}  // namespace
