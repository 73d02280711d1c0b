/*
 * Gives each test a real main window and a known set of globals to run it against. SetUp fills the
 * settings, the item store and the grid state before createMainWindow runs, then takes the strip's
 * handle from TabStrip. From there a test can reach the queue in two ways: pump dispatches what is
 * waiting, while takePosted removes one message undispatched, so that its posting can be checked
 * without its effect. TearDown destroys the window first and then empties the queue, the store and
 * the tab slots.
 */
#include "window_fixture.h"

#include <commctrl.h>

#include "app/grid_parts.h"
#include "app/main_messages.h"
#include "base/run_mode.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "support/test_system.h"
#include "ui/command.h"
#include "ui/grid_layout.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"
#include "ui/tab_sync_control.h"
#include "win/program_windows.h"
#include "win/show_message.h"

std::vector<RecordedBox> WindowTest::boxes;
int WindowTest::boxAnswer = IDOK;

namespace {
int WINAPI recordBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    WindowTest::boxes.push_back({owner, text, caption, style});
    return WindowTest::boxAnswer;
}
}

std::string stringText(UINT id)
{
    char text[1024];
    // The count returned leaves out the terminator and is 0 for a missing id; a text longer than
    // 1023 bytes is cut.
    int n = LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text);
    return n > 0 ? std::string(text, n) : std::string();
}

void WindowTest::SetUp()
{
    RunModeFlags = 0;
    ProgramInstance = GetModuleHandleA(nullptr);
    TestSystemInUse.messageBox = recordBox;
    boxes.clear();
    boxAnswer = IDOK;
    // The window alone: a test that needs the program's commands or the synchronisation
    // wires them itself.
    ProgramCommandsInUse = ProgramCommands{};
    TabSync = TabSyncControl{};
    installGridParts();
    setInfoDefaults();
    clearItemStore();
    Grid = standardGridState();
    window = createMainWindow(ProgramInstance, mainWindowProc);
    ASSERT_NE(window, nullptr);
    MainWindow = window;
    strip = TabStrip.Window;
    ASSERT_NE(strip, nullptr);
    pump();
}

void WindowTest::TearDown()
{
    // TearDown also runs after a failed assertion in SetUp, when there may be no window, and after
    // a test that has destroyed it.
    if (window != nullptr && IsWindow(window)) {
        DestroyWindow(window);
    }
    MainWindow = nullptr;
    MainChildren = MainWindowChildren{};
    // WM_DESTROY posts WM_QUIT: take it out so that later dialogs' loops keep running.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    clearItemStore();
    for (int32_t slot = 0; slot < TabSlotCount; ++slot) {
        clearTabSlot(slot);
    }
    ProgramCommandsInUse = ProgramCommands{};
    TabSync = TabSyncControl{};
}

void WindowTest::addTabs(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        ASSERT_GE(addTab(strip, name, 0), 0) << name;
    }
}

int WindowTest::current() const
{
    return currentTab(strip);
}

void WindowTest::pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Dropped and not obeyed, so the messages behind it still run.
        if (message.message == WM_QUIT) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool WindowTest::takePosted(HWND target, UINT message, MSG* found)
{
    MSG local;
    MSG* out = found != nullptr ? found : &local;
    // The same value at both ends of the filter leaves other messages in the queue.
    return PeekMessageA(out, target, message, message, PM_REMOVE) != FALSE;
}
