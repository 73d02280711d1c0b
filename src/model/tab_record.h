#pragma once
// Per-slot records of the tabs: directory synchronisation settings, drawing settings and
// the background image holder. Slot i belongs to the tab at position i of the tab strip;
// a slot without a tab holds zeros. The two blocks are always copied and moved whole.

#include <cstdint>

#include "model/tab_slots.h"

class CBitmapRgnDC;  // background holder, brought by the bitmap caches

constexpr int32_t TabTextCapacity = 513;
constexpr int32_t TabStopEventNameCapacity = 32;

struct TabSyncSettings {
    char TabSyncDirPath[TabTextCapacity];
    int32_t TabSyncDirDeep;
    char TabSyncExtension[TabTextCapacity];
    char TabSyncFilter[TabTextCapacity];
    int32_t TabSyncFilterMode;
    char StopEventName[TabStopEventNameCapacity];  // "TabSync_" + slot while syncing
    int32_t TabIndex;
};

struct TabDrawSettings {
    uint8_t TabDrawUseColor;  // 1 plain, 2 two-colour, 3 three-colour gradient, 4 desktop
    uint32_t TabColorNormal;  // colours are 0x00BBGGRR
    uint32_t TabColorGradientStart;
    uint32_t TabColorGradientCenter;
    uint32_t TabColorGradientEnd;
    int32_t TabGradDrawHeight;
    uint32_t TabSelectColorNormal;
    uint32_t TabSelectColorGradientStart;
    uint32_t TabSelectColorGradientCenter;
    uint32_t TabSelectColorGradientEnd;
    int32_t TabSelectGradDrawHeight;  // never saved: 1 for every tab
    uint8_t TabSelectUseColor;
    int32_t TabSelectUseAlpha;        // saved as a byte
    int32_t TabSelectDrawColor;       // saved as a byte
    uint32_t TabGridColor;
    uint8_t TabGridType;
    int32_t TabDrawGridLine;
    int32_t TabUseBitmap;
    int32_t TabUseBitmapAlpha;
    int32_t TabUseBitmapRgn;
    int32_t TabBitmapOffsetX;
    int32_t TabBitmapOffsetY;
    char TabBitmapPath[TabTextCapacity];
    char TabBitmapRelative[TabTextCapacity];
};

struct TabRecord {
    int32_t TabAttribute;       // 0 or 1; stored and moved with the tab
    int32_t TabSyncUseDefault;  // synchronise at start
    TabSyncSettings Sync;
    TabDrawSettings Draw;
    CBitmapRgnDC* Background;   // owned holder, or null
};

// The process-wide slot table (starts zeroed).
extern TabRecord TabRecords[TabSlotCount];

// How background holders are made, emptied and freed; the bitmap caches fill these in.
// With no create hook the slots stay without holders.
struct TabBackgroundHooks {
    CBitmapRgnDC* (*create)();                  // a new, empty holder or null
    void (*destroy)(CBitmapRgnDC* holder);
    void (*release)(CBitmapRgnDC* holder);      // empties the holder, keeps it usable
    // Loads the bitmap of a slot into its holder (path, relative path, region flag).
    void (*load)(CBitmapRgnDC* holder, int32_t slot, const char* path, const char* relative,
                 int32_t useRegion);
};
extern TabBackgroundHooks TabBackgrounds;

// Default values of a new tab's drawing settings; the bitmap fields stay as they are.
void setTabDrawDefaults(TabDrawSettings& draw);
// Record side of adding a tab at a slot: attribute 0/1, zeroed synchronisation block with
// filter mode 3 and extensions "exe;lnk;", drawing defaults. TabSyncUseDefault and the
// bitmap fields keep what the slot holds. Slots outside 0..29 are ignored.
void initTabSlot(int32_t slot, int32_t attribute);
// Record side of deleting the tab at a slot: its holder is emptied, slots behind it move
// one forward, slot 29 is zeroed and gets the emptied holder.
void shiftTabSlotsDown(int32_t slot);
// Zeroes a slot's records and empties its holder (the holder stays in the slot).
void clearTabSlot(int32_t slot);
// Exchanges attribute, both blocks, TabSyncUseDefault and holder of two slots.
void swapTabSlots(int32_t a, int32_t b);
// 30 new holders in slot order; 0 when one could not be made (the rest stay empty).
int32_t createTabBackgrounds();
// Deletes every slot's holder.
void deleteTabBackgrounds();
