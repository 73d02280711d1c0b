/*
 * Opens the gradient dialog without a modal loop, drives it with button notifications and reads
 * its preview pixel by pixel. The dialog receives the address of the fixture's choice and writes
 * to it only on OK, which the tests check by comparing that choice before and after. The colour
 * chooser is replaced by a function that records the request and returns a fixed colour. Creation
 * is followed by pumping the message queue, because the first preview is drawn by a message the
 * dialog posts to itself.
 */
#include "ui/gradient_dialog.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

#include "../../src/resources/dialogs_tabback_ids.h"
#include "support/restore_globals.h"
#include "support/test_system.h"
#include "tab_background_fixture.h"
#include "win/program_windows.h"

namespace {
constexpr COLORREF Red = RGB(200, 0, 0);
constexpr COLORREF Green = RGB(0, 180, 0);
constexpr COLORREF Blue = RGB(0, 0, 220);
// Differs from the three start colours, so a pixel or field with this value must come from the
// chooser.
constexpr COLORREF Chosen = RGB(12, 34, 56);

std::vector<CHOOSECOLORA> ColourCalls;
BOOL WINAPI chooseFixedColour(CHOOSECOLORA* choice)
{
    // The copy is taken before rgbResult is overwritten, so it holds the colour the dialog passed
    // in.
    ColourCalls.push_back(*choice);
    choice->rgbResult = Chosen;
    return TRUE;
}

void pump()
{
    MSG message;
    // Empties the queue and returns without waiting for further messages.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

class GradientDialog : public ::testing::Test {
protected:
    void open(const GradientChoice& start)
    {
        ProgramInstance = GetModuleHandleA(nullptr);
        result = start;
        // The dialog keeps working with the address of result, so that member has to live as long
        // as the dialog. CreateDialogParamA returns at once, which lets the test send the clicks
        // itself.
        dialog = CreateDialogParamA(ProgramInstance, "OPTION_GRADIENT_DIALOG", nullptr, gradientDialogProc,
                                    reinterpret_cast<LPARAM>(&result));
        ASSERT_NE(dialog, nullptr);
        pump();  // the preview the dialog posts to itself
    }
    void TearDown() override
    {
        if (dialog != nullptr) {
            DestroyWindow(dialog);
        }
    }
    // Sends the notification straight to the dialog. The button gets no mouse click, and a
    // disabled control does not hold the message back.
    void click(int control) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), 0); }
    bool enabled(int control) const { return IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE; }
    bool checked(int control) const { return IsDlgButtonChecked(dialog, control) == BST_CHECKED; }
    COLORREF preview(int x, int y) const { return GetPixel(gradientPreviewDc(dialog), x, y); }

    GradientChoice result;
    HWND dialog = nullptr;
    RestoreGlobals<TestSystem> restore{TestSystemInUse};
};

TEST_F(GradientDialog, OpensWithItsPreviewDrawnInTheChosenDirection)
{
    struct Case {
        GradientChoice choice;
        int checkedDirection;
        POINT first, middle, last;
        // 0xFFFFFFFF means that no exact middle colour is expected, only that it is not the centre
        // colour.
        COLORREF middleColour;
    };
    // The last pixel lies at width - 1 or height - 1. The other coordinate stays fixed, 90 for the
    // across case and 65 for the down cases, so only the chosen direction matters.
    const int w = GradientPreviewWidth;
    const int h = GradientPreviewHeight;
    const Case cases[] = {
        {{Red, Green, Blue, 0, true, false}, IDC_GRADIENT_ACROSS, {0, 90}, {w / 2, 90}, {w - 1, 90}, Green},
        {{Red, Green, Blue, 1, true, false}, IDC_GRADIENT_DOWN, {65, 0}, {65, h / 2}, {65, h - 1}, Green},
        {{Red, Green, Blue, 1, false, false}, IDC_GRADIENT_DOWN, {65, 0}, {65, h / 2}, {65, h - 1}, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        open(c.choice);
        ASSERT_NE(gradientPreviewDc(dialog), nullptr);
        EXPECT_TRUE(checked(c.checkedDirection));
        EXPECT_EQ(checked(IDC_GRADIENT_USE_CENTRE), c.choice.UseCentre);
        EXPECT_EQ(enabled(IDC_GRADIENT_CENTRE), c.choice.UseCentre);
        EXPECT_EQ(preview(c.first.x, c.first.y), Red);
        EXPECT_EQ(preview(c.last.x, c.last.y), Blue);
        if (c.middleColour != 0xFFFFFFFF) {
            EXPECT_EQ(preview(c.middle.x, c.middle.y), c.middleColour);
        } else {
            EXPECT_NE(preview(c.middle.x, c.middle.y), Green) << "two colours: no middle one";
        }
        DestroyWindow(dialog);
        // Cleared so that TearDown does not destroy the same window again.
        dialog = nullptr;
    }
}

TEST_F(GradientDialog, OkHandsBackTheChoiceAndClosingOtherwiseChangesNothing)
{
    ColourCalls.clear();
    TestSystemInUse.chooseColour = chooseFixedColour;
    const GradientChoice start = {Red, Green, Blue, 0, false, false};
    open(start);
    click(IDC_GRADIENT_USE_CENTRE);
    EXPECT_TRUE(enabled(IDC_GRADIENT_CENTRE));
    click(IDC_GRADIENT_CENTRE);
    click(IDC_GRADIENT_DOWN);
    ASSERT_EQ(ColourCalls.size(), 1u);
    // CC_RGBINIT makes the chooser start from rgbResult, so the present centre colour has to be
    // passed in there.
    EXPECT_EQ(ColourCalls[0].rgbResult, Green);
    EXPECT_EQ(ColourCalls[0].Flags, static_cast<DWORD>(CC_RGBINIT | CC_FULLOPEN));
    click(IDC_GRADIENT_PREVIEW);
    // With the direction set to down, the middle row shows the centre colour just chosen, though
    // result still holds the old one.
    EXPECT_EQ(preview(65, GradientPreviewHeight / 2), Chosen);
    EXPECT_EQ(result.Centre, Green) << "nothing handed back before OK";
    click(IDCANCEL);
    EXPECT_EQ(result.Centre, Green);
    EXPECT_FALSE(result.UseCentre);
    DestroyWindow(dialog);

    // The same clicks once more from the same start, now ended with OK. Centre, UseCentre and
    // Direction change, while the two end colours come back as they went in.
    open(start);
    click(IDC_GRADIENT_USE_CENTRE);
    click(IDC_GRADIENT_CENTRE);
    click(IDC_GRADIENT_DOWN);
    click(IDC_GRADIENT_OK);
    EXPECT_EQ(result.Centre, Chosen);
    EXPECT_TRUE(result.UseCentre);
    EXPECT_EQ(result.Direction, 1);
    EXPECT_EQ(result.Start, Red);
    EXPECT_EQ(result.End, Blue);
}

TEST_F(GradientDialog, SelectionGradientOffersTwoColoursOnly)
{
    // The last field marks the gradient of a selection, which has no centre colour: both centre
    // controls are disabled and the end colours stay available.
    open({Red, Green, Blue, 0, false, true});
    HWND tooltip = dialogTooltip(dialog);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 7);
    EXPECT_FALSE(enabled(IDC_GRADIENT_CENTRE));
    EXPECT_FALSE(enabled(IDC_GRADIENT_USE_CENTRE));
    EXPECT_TRUE(enabled(IDC_GRADIENT_START));
    EXPECT_TRUE(enabled(IDC_GRADIENT_END));
    // The notification arrives although the box is disabled, so the dialog itself must keep
    // UseCentre false when OK hands the choice back.
    click(IDC_GRADIENT_USE_CENTRE);
    click(IDC_GRADIENT_OK);
    EXPECT_FALSE(result.UseCentre);
}
}  // namespace
