#include "ui/tab_strip.h"

#include <commctrl.h>

#include <cstring>

#include "model/strip_tabs.h"
#include "model/tab_info.h"
#include "win/scoped_win.h"

TabStripState TabStrip;

namespace {
// The strip that exists now, for the layers below the window (see model/strip_tabs.h).
class LiveStripTabs : public TabList {
public:
    int32_t tabCount() const override { return TabStrip.Window != nullptr ? ::tabCount(TabStrip.Window) : 0; }
    bool tabName(int32_t position, char (&name)[TabNameCapacity]) const override
    {
        return TabStrip.Window != nullptr && readTabName(TabStrip.Window, position, name);
    }
    int32_t appendTab(const char* name, int32_t attribute) override { return addTab(TabStrip.Window, name, attribute); }
};

LiveStripTabs LiveStrip;
}

HWND createTabStrip(HWND mainWindow, HINSTANCE instance, WNDPROC procedure)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    HWND strip = CreateWindowExA(0, "SysTabControl32", "",
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_OWNERDRAWFIXED |
                                     TCS_FORCEICONLEFT,
                                 0, 0, 10, 30, mainWindow,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(TabStripControlId)),
                                 instance, nullptr);
    if (strip == nullptr) {
        return nullptr;
    }
    TabStrip.Window = strip;
    setStripTabs(&LiveStrip);
    if (procedure != nullptr) {
        TabStrip.ControlProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(strip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    }
    releaseTabCaptionBitmap();
    ScopedWindowDc screen(strip);
    TabStrip.CaptionDC = CreateCompatibleDC(screen.get());
    TabStrip.CaptionBitmap = CreateCompatibleBitmap(screen.get(), TabCaptionBitmapWidth, TabCaptionBitmapHeight);
    if (TabStrip.CaptionDC != nullptr && TabStrip.CaptionBitmap != nullptr) {
        TabStrip.CaptionOldBitmap = SelectObject(TabStrip.CaptionDC, TabStrip.CaptionBitmap);
    }
    TabStrip.EraseNext = true;
    return strip;
}

void releaseTabCaptionBitmap()
{
    if (TabStrip.CaptionDC != nullptr && TabStrip.CaptionOldBitmap != nullptr) {
        SelectObject(TabStrip.CaptionDC, TabStrip.CaptionOldBitmap);
    }
    if (TabStrip.CaptionBitmap != nullptr) {
        DeleteObject(TabStrip.CaptionBitmap);
    }
    if (TabStrip.CaptionDC != nullptr) {
        DeleteDC(TabStrip.CaptionDC);
    }
    TabStrip.CaptionDC = nullptr;
    TabStrip.CaptionBitmap = nullptr;
    TabStrip.CaptionOldBitmap = nullptr;
}

int32_t tabCount(HWND strip)
{
    return static_cast<int32_t>(SendMessageA(strip, TCM_GETITEMCOUNT, 0, 0));
}

int32_t currentTab(HWND strip)
{
    return static_cast<int32_t>(SendMessageA(strip, TCM_GETCURSEL, 0, 0));
}

bool readTabName(HWND strip, int32_t position, char (&name)[TabNameCapacity])
{
    std::memset(name, 0, sizeof name);
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = name;
    item.cchTextMax = static_cast<int>(sizeof name);
    if (SendMessageA(strip, TCM_GETITEMA, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&item)) == 0) {
        name[0] = '\0';
        return false;
    }
    // The control may hand back its own buffer instead of filling ours.
    if (item.pszText != name && item.pszText != nullptr) {
        std::strncpy(name, item.pszText, sizeof name - 1);
    }
    name[sizeof name - 1] = '\0';
    return true;
}

namespace {

bool setTabName(HWND strip, int32_t position, char* name)
{
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = name;
    return SendMessageA(strip, TCM_SETITEMA, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&item)) != 0;
}

bool isTabPosition(HWND strip, int32_t position)
{
    return position >= 0 && position < tabCount(strip);
}

}  // namespace

int32_t addTab(HWND strip, const char* name, int32_t attribute)
{
    int32_t count = tabCount(strip);
    if (count >= TabSlotCount) {
        return -1;  // every per-tab table has 30 slots
    }
    char text[TabNameCapacity] = {};
    std::strncpy(text, name != nullptr ? name : "", sizeof text - 1);
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    int32_t position = static_cast<int32_t>(
        SendMessageA(strip, TCM_INSERTITEMA, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&item)));
    if (position < 0) {
        return position;
    }
    initTabSlot(position, attribute);
    return position;
}

int32_t findTab(HWND strip, const char* name)
{
    int32_t count = tabCount(strip);
    for (int32_t position = 0; position < count; ++position) {
        char text[TabNameCapacity];
        if (readTabName(strip, position, text) && lstrcmpA(text, name) == 0) {
            return position;
        }
    }
    return -1;
}

int32_t tabExists(HWND strip, const char* name)
{
    return findTab(strip, name) >= 0 ? 1 : 0;
}

int32_t selectTab(HWND strip, int32_t position)
{
    if (!isTabPosition(strip, position)) {
        return 0;
    }
    SendMessageA(strip, TCM_SETCURSEL, static_cast<WPARAM>(position), 0);
    NMHDR notice = {};
    notice.hwndFrom = strip;
    notice.idFrom = TabStripControlId;
    notice.code = TCN_SELCHANGE;
    SendMessageA(strip, WM_NOTIFY, TabStripControlId, reinterpret_cast<LPARAM>(&notice));
    return 1;
}

void removeTab(HWND strip, int32_t position)
{
    if (!isTabPosition(strip, position)) {
        return;
    }
    shiftTabSlotsDown(position);
    SendMessageA(strip, TCM_DELETEITEM, static_cast<WPARAM>(position), 0);
}

void removeAllTabs(HWND strip)
{
    int32_t count = tabCount(strip);
    SendMessageA(strip, TCM_DELETEALLITEMS, 0, 0);
    for (int32_t slot = 0; slot < count && slot < TabSlotCount; ++slot) {
        clearTabSlot(slot);
    }
}

void swapTabs(HWND strip, int32_t a, int32_t b)
{
    if (!isTabPosition(strip, a) || !isTabPosition(strip, b) || a == b) {
        return;
    }
    swapTabSlots(a, b);
    char nameA[TabNameCapacity];
    char nameB[TabNameCapacity];
    readTabName(strip, a, nameA);
    readTabName(strip, b, nameB);
    setTabName(strip, a, nameB);
    setTabName(strip, b, nameA);
}

void saveTabInfo()
{
    saveTabInfoTo(StripTabList(TabStrip.Window));
}

void loadTabInfo()
{
    StripTabList tabs(TabStrip.Window);
    loadTabInfoFrom(tabs);
}

int32_t StripTabList::tabCount() const
{
    return ::tabCount(strip_);
}

bool StripTabList::tabName(int32_t position, char (&name)[TabNameCapacity]) const
{
    return readTabName(strip_, position, name);
}

int32_t StripTabList::appendTab(const char* name, int32_t attribute)
{
    return addTab(strip_, name, attribute);
}
