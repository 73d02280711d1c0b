#include "option_pages_fixture.h"

#include "base/program_paths.h"
#include "win/program_windows.h"

std::vector<std::pair<WPARAM, LPARAM>> OptionPagesTest::hotkeys;

namespace {
constexpr char StandInClass[] = "ZelkOptionsStandIn";

LRESULT CALLBACK standInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HOTKEY) {
        OptionPagesTest::hotkeys.emplace_back(wParam, lParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
}

void OptionPagesTest::SetUp()
{
    savedInfo_ = InfoSettings;
    savedSystem_ = SystemSettings;
    copyText(savedFolder_, sizeof savedFolder_, ExecutableFolder);
    savedSystemCalls_ = TestSystemInUse;
    ProgramInstance = GetModuleHandleA(nullptr);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_HOTKEY_CLASS | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = standInProc;
    windowClass.hInstance = ProgramInstance;
    windowClass.lpszClassName = StandInClass;
    RegisterClassA(&windowClass);
    main = CreateWindowExA(WS_EX_LAYERED, StandInClass, "stand-in", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                           ProgramInstance, nullptr);
    ASSERT_NE(main, nullptr);
    MainWindow = main;
    hotkeys.clear();
    setInfoDefaults();
}

void OptionPagesTest::TearDown()
{
    if (page != nullptr && IsWindow(page)) {
        DestroyWindow(page);
    }
    if (main != nullptr) {
        DestroyWindow(main);
    }
    MainWindow = nullptr;
    InfoSettings = savedInfo_;
    SystemSettings = savedSystem_;
    copyText(ExecutableFolder, sizeof ExecutableFolder, savedFolder_);
    TestSystemInUse = savedSystemCalls_;
}

HWND OptionPagesTest::open(const char* templateName, DLGPROC procedure)
{
    if (page != nullptr && IsWindow(page)) {
        DestroyWindow(page);
    }
    page = CreateDialogParamA(ProgramInstance, templateName, main, procedure, 0);
    EXPECT_NE(page, nullptr) << templateName;
    return page;
}

void OptionPagesTest::click(int control)
{
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, control)));
}

void OptionPagesTest::apply()
{
    NMHDR header = {page, 0, static_cast<UINT>(PSN_APPLY)};
    SendMessageA(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

void OptionPagesTest::reset()
{
    NMHDR header = {page, 0, static_cast<UINT>(PSN_RESET)};
    SendMessageA(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

bool OptionPagesTest::enabled(int control) const { return IsWindowEnabled(GetDlgItem(page, control)) != FALSE; }

bool OptionPagesTest::ticked(int control) const { return IsDlgButtonChecked(page, control) == BST_CHECKED; }

void OptionPagesTest::setText(int control, const char* text) { SetDlgItemTextA(page, control, text); }
