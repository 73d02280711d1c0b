#pragma once
// The colour dialog of the appearance dialogs, with one table of custom colours that stays
// for the whole run (what the user mixed once is offered again next time).

#include <windows.h>

// Opens ChooseColorA fully expanded on `colour`; true with the chosen colour in `colour`,
// false (colour unchanged) when the user cancelled.
bool chooseColour(HWND owner, COLORREF& colour);
