/*
 * Opens the about box as a real dialog on the fixture's window and checks its texts, its position
 * and its icon. The icon is compared by pixels: the test draws the same icon off screen on the
 * dialog's own background brush, then reads both squares in the same order through block.
 */
#include <windows.h>

#include <string>
#include <vector>

#include "../../src/resources/dialogs_finder_ids.h"
#include "dialogs/about_box.h"
#include "finder_fixture.h"
#include "win/program_windows.h"

namespace {
using AboutBoxTest = FinderTest;

// The 32 x 32 pixels of a device context from (left, top).
std::vector<COLORREF> block(HDC dc, int left, int top)
{
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            pixels.push_back(GetPixel(dc, left + x, top + y));
        }
    }
    return pixels;
}

TEST_F(AboutBoxTest, ThreeLinesNameTheProductWithPlatformAndVersion)
{
    OpenDialog about("VERSION_INFO_DIALOG", window, aboutBoxProc);
    ASSERT_NE(about.get(), nullptr);
    const std::string product = about.text(IDC_ABOUT_NAME);
    EXPECT_NE(product.find("Zelk"), std::string::npos);
    EXPECT_NE(product.find("x64"), std::string::npos);
    EXPECT_NE(product.find("Ver1.54"), std::string::npos);
    EXPECT_FALSE(about.text(IDC_ABOUT_RIGHTS).empty());
    EXPECT_FALSE(about.text(IDC_ABOUT_CONTACT).empty());
}

// The frame's corner is worked out from the client size, so borders and caption are not counted.
// With a 1920 x 1080 desktop and a 300 x 200 client area the corner is at 960 - 150 = 810 and 540
// - 100 = 440.
TEST_F(AboutBoxTest, TheBoxIsCentredOnTheDesktopByItsClientArea)
{
    OpenDialog about("VERSION_INFO_DIALOG", window, aboutBoxProc);
    RECT desktop;
    RECT client;
    RECT frame;
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetClientRect(about.get(), &client);
    GetWindowRect(about.get(), &frame);
    EXPECT_EQ(frame.left, desktop.right / 2 - client.right / 2);
    EXPECT_EQ(frame.top, desktop.bottom / 2 - client.bottom / 2);
}

TEST_F(AboutBoxTest, TheProgramIconIsDrawnAtNineNine)
{
    OpenDialog about("VERSION_INFO_DIALOG", window, aboutBoxProc);
    ShowWindow(about.get(), SW_SHOW);
    // The pixels are read from the window on screen, so the box is raised above other windows and
    // painted at once beforehand.
    SetWindowPos(about.get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RedrawWindow(about.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    pump();

    // What the icon looks like on the dialog's own background.
    HDC screen = GetDC(about.get());
    HDC expected = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
    HGDIOBJ old = SelectObject(expected, bitmap);
    RECT square = {0, 0, 32, 32};
    FillRect(expected, &square, reinterpret_cast<HBRUSH>(SendMessageA(about.get(), WM_CTLCOLORDLG,
                                                                      reinterpret_cast<WPARAM>(expected),
                                                                      reinterpret_cast<LPARAM>(about.get()))));
    HICON icon = LoadIconA(ProgramInstance, MAKEINTRESOURCEA(1));
    ASSERT_NE(icon, nullptr);
    DrawIcon(expected, 0, 0, icon);
    const std::vector<COLORREF> drawn = block(screen, AboutIconLeft, AboutIconTop);
    const std::vector<COLORREF> wanted = block(expected, 0, 0);
    // A square 4 pixels off must differ, which shows that the match is not just two plain areas.
    const std::vector<COLORREF> shifted = block(screen, AboutIconLeft + 4, AboutIconTop + 4);
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back
    // first.
    SelectObject(expected, old);
    DeleteObject(bitmap);
    DeleteDC(expected);
    ReleaseDC(about.get(), screen);
    EXPECT_EQ(drawn, wanted);
    EXPECT_NE(shifted, wanted);
}
}
