#pragma once
// Control identifiers of the style page "OPTION_STYLE_DIALOG". The string-table texts of
// the same numbers are the controls' tooltips. Plain #defines: the resource compiler reads
// this file too.

#define IDC_STYLE_NAME 240
#define IDC_STYLE_COLUMNS 241
#define IDC_STYLE_COLUMNS_SPIN 242
#define IDC_STYLE_ROWS 243
#define IDC_STYLE_ROWS_SPIN 244
#define IDC_STYLE_USE_DESKTOP 245
#define IDC_STYLE_DIVISION_LABEL 246
#define IDC_STYLE_DIVISION 247
#define IDC_STYLE_DIVISION_SPIN 248
#define IDC_STYLE_DIVISION_RANGE 249
#define IDC_STYLE_ADD 250
#define IDC_STYLE_LIST 251
#define IDC_STYLE_REPLACE 252
#define IDC_STYLE_DELETE 253
