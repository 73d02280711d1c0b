#pragma once
// The tab strip: the owner-drawn tab control whose items are the tabs. An item's position
// is its slot in every per-tab table (TabRecords, the item store).

#include <windows.h>

#include <cstdint>

#include "model/tab_list.h"
#include "model/tab_record.h"

constexpr int TabStripControlId = 3;
constexpr int TabCaptionBitmapWidth = 378;
constexpr int TabCaptionBitmapHeight = 100;

struct TabStripState {
    HWND Window = nullptr;
    WNDPROC ControlProcedure = nullptr;  // the control's own procedure, kept when subclassed
    bool EraseNext = false;              // let the next WM_ERASEBKGND through
    HDC CaptionDC = nullptr;             // off-screen 378 x 100 bitmap for tab captions
    HBITMAP CaptionBitmap = nullptr;
    HGDIOBJ CaptionOldBitmap = nullptr;
};
extern TabStripState TabStrip;

// Creates the tab control (id 3, 10 x 30 at 0,0), subclasses it with procedure (when
// given), makes the caption bitmap and sets the erase flag. Returns the control.
HWND createTabStrip(HWND mainWindow, HINSTANCE instance, WNDPROC procedure);
// Frees the caption bitmap and its device context.
void releaseTabCaptionBitmap();

int32_t tabCount(HWND strip);
int32_t currentTab(HWND strip);  // -1: no tab
// Name of the tab at a position (31-byte buffer); false when there is none.
bool readTabName(HWND strip, int32_t position, char (&name)[TabNameCapacity]);

// Appends a tab and fills its slot records; new position or negative when refused (also
// when all 30 slots are taken).
int32_t addTab(HWND strip, const char* name, int32_t attribute);
int32_t findTab(HWND strip, const char* name);   // lstrcmpA equality, -1 when none
int32_t tabExists(HWND strip, const char* name); // 1 or 0
// Selects a tab and sends the strip TCN_SELCHANGE; 0 for a position outside the tabs.
int32_t selectTab(HWND strip, int32_t position);
// Deletes a tab; slots behind it move one forward (entry lists: removeTabItems).
void removeTab(HWND strip, int32_t position);
void removeAllTabs(HWND strip);
// Exchanges two tabs' records and names (entry lists: swapTabItems).
void swapTabs(HWND strip, int32_t a, int32_t b);

// "TabInfo" against the strip and SettingsDocument.
void saveTabInfo();
void loadTabInfo();

// The strip as a TabList (for the persistence code).
class StripTabList : public TabList {
public:
    explicit StripTabList(HWND strip) : strip_(strip) {}
    int32_t tabCount() const override;
    bool tabName(int32_t position, char (&name)[TabNameCapacity]) const override;
    int32_t appendTab(const char* name, int32_t attribute) override;

private:
    HWND strip_;
};
