#pragma once
// "OPTION_GRADIENT_DIALOG": the start, middle and end colours and the direction of a
// gradient, with a preview. The background dialog opens it for the tab's background and
// for its selection (two colours only).

#include <windows.h>

#include <cstdint>

struct GradientChoice {
    COLORREF Start = 0;
    COLORREF Centre = 0;
    COLORREF End = 0;
    int32_t Direction = 0;        // 0 left to right, 1 top to bottom
    bool UseCentre = false;       // three colours
    bool TwoColoursOnly = false;  // the middle colour cannot be chosen
};

constexpr int GradientPreviewWidth = 130;
constexpr int GradientPreviewHeight = 180;

// Runs the dialog modal on a copy of `choice`; 1 after OK with `choice` updated, else 0
// with `choice` as it was.
INT_PTR runGradientDialog(HWND owner, GradientChoice& choice);

// The procedure; lParam of WM_INITDIALOG is the GradientChoice that OK fills.
INT_PTR CALLBACK gradientDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The dialog's preview picture (for its painting and for tests), or null.
HDC gradientPreviewDc(HWND dialog);
