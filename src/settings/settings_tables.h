#pragma once
// Plain settings bound to keys of "default.ini". Two tables tie each field of the Info
// record (section "Info", 67 rows) and of the HotKey record (section "HotKey", 17 rows) to
// its key; loadBindings copies every bound key from SettingsDocument into its field,
// saveBindings writes every field back as a key, in table order.
//
// Text fields are fixed, zero-filled buffers: the saver writes the whole buffer, so code
// that changes one clears it completely before copying text in (see setFilterExtensions).

#include <cstdint>

#include "base/text.h"
#include "settings/ini.h"

struct SettingBinding {
    const char* section;
    const char* key;
    void* target;  // the bound field
    int32_t size;  // bytes of the field: 1 byte, 4 integer, buffer length for text
    int32_t type;  // IniValueType; loading replaces it by the type of the key it read
};

constexpr int32_t DefaultTabCapacity = 31;
constexpr int32_t FilterExtensionsCapacity = 129;
constexpr int32_t StyleCount = 6;  // style 0 and the user styles 1 to 5

struct WindowPosition {
    int32_t X;  // "MainWindowPosX_n"
    int32_t Y;  // "MainWindowPosY_n"
};

struct CellSize {
    int32_t Width;   // "ButtonWidth_n"
    int32_t Height;  // "ButtonHeight_n"
};

// Field names are the key names; the comments give what is not obvious from them.
struct InfoRecord {
    uint8_t VersionMajor;
    uint8_t VersionMiner;
    int32_t MoveDraw;
    uint8_t Alpha;  // opacity 20 to 255
    uint8_t Sort;   // 0 none, 1 name, 2 count, 3 count then name
    char DefaultTab[DefaultTabCapacity];
    int32_t DefaultScrollPos;
    int32_t DefaultCursorPos;
    int32_t Style;  // 0 standard, 1 to 5 user styles
    int32_t MainHotKey;
    int32_t MainWindowAutoHide;
    int32_t StatusBarBottom;
    int32_t StatusBarShow;
    int32_t LayerShow;
    WindowPosition MainWindowPos[StyleCount];  // by style 0 to 5
    // By style; [1] to [5] are "ButtonWidth_n"/"ButtonHeight_n". [0] is the cell size of
    // style 0, which has no key and is never saved.
    CellSize ButtonSize[StyleCount];
    int32_t Tooltip;
    int32_t TopMost;
    int32_t MoveLock;
    int32_t SizeLock;
    int32_t AddFileLimit;
    int32_t AddFileLimitCount;
    int32_t AutoHide;
    int32_t AutoHideTimer;
    int32_t FileCheck;
    int32_t DeadLink;
    int32_t DeleteCheck;
    int32_t AddMultiFile;
    int32_t ShortcutFull;
    int32_t NotDriveRelative;
    int32_t FilterFile;
    int32_t FilterDirectory;
    char FilterExtensions[FilterExtensionsCapacity];  // "exe;lnk;"
    int32_t CheckExecuteAttributes;
    int32_t CheckExecuteLinkAttributes;
    int32_t PriolityRelative;
    uint8_t SaveMode;
    int32_t SaveMinute;  // milliseconds
    int32_t UseMouseWheelTimer;
    int32_t UseMouseWheelDblClk;
    int32_t PopupMenuHotKey;
    int32_t PopupMenuExecuteInc;
    int32_t DialogSearchHotKey;
    int32_t SearchNotSeekCursor;
    int32_t QuestionStartupTimer;
    int32_t ProcessMonitoring;
    int32_t ExecuteVerifyDegitalTrust;
    // Not bound to any key:
    uint8_t OldWindows;  // Windows version code below 8
    int32_t UseCache;    // "UseCache" of "sys.ini"
};

// One of the five file hotkeys ("HotKey_n", "HotKeyWindows_n", "HotKeyFilePath_n").
struct LaunchHotKeyRecord {
    int32_t HotKey;         // hotkey control word: low byte virtual key, high byte HOTKEYF_ flags
    int32_t HotKeyWindows;  // non-zero: the Windows key belongs to the hotkey
    char HotKeyFilePath[PathCapacity];
};

constexpr int32_t LaunchHotKeyCount = 5;

struct HotKeyRecord {
    LaunchHotKeyRecord Launch[LaunchHotKeyCount];  // [0] is hotkey 1
    int32_t HotkeyListHotKey;
    int32_t HotkeyListWindowsKey;
};

extern InfoRecord InfoSettings;
extern HotKeyRecord HotKeySettings;

constexpr int32_t InfoBindingCount = 67;
constexpr int32_t HotKeyBindingCount = 17;
extern SettingBinding InfoBindings[InfoBindingCount];      // section "Info"
extern SettingBinding HotKeyBindings[HotKeyBindingCount];  // section "HotKey"

// Sets every Info field to its default (also the unbound fields: OldWindows 0, UseCache 1,
// style 0 cell 60 x 60) and restores the row types of the Info table.
void setInfoDefaults();
// Empties the five hotkey records and the list hotkey; restores the HotKey row types.
void clearHotKeySettings();

// Copies every row's key from SettingsDocument into its field; returns the rows loaded.
// A missing section or key, a text too long for its buffer (terminator included) and a
// byte row whose key holds more than 4 bytes leave the field unchanged.
int32_t loadBindings(SettingBinding* table, int32_t count);
// Appends one key per row to SettingsDocument (section added when missing); returns the
// rows written.
int32_t saveBindings(SettingBinding* table, int32_t count);
// Appends one key to a section of SettingsDocument (added when missing): 1 when the key
// was added, 0 otherwise. A size of 0 or IniNone gives a key without value.
int32_t putSetting(const char* section, const char* key, const void* bytes, int32_t size, int32_t type);

// Shorthands of putSetting: a 32-bit IniInt; a text stored without its terminator
// (value size = length; an empty text becomes a key without value).
int32_t putSettingInt(const char* section, const char* key, int32_t value);
int32_t putSettingText(const char* section, const char* key, const char* text);

// Readers of SettingsDocument; false (output unchanged, or "" for text) when the key is
// missing or does not fit.
bool getSettingInt(const char* section, const char* key, int32_t* out);
bool getSettingText(const char* section, const char* key, char* buffer, size_t capacity);

// Clears the 129-byte "FilterExtensions" field and copies at most 128 bytes of text into
// it; absent text changes nothing.
void setFilterExtensions(const char* text);
