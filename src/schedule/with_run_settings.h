#pragma once
// The section "ZelkWithRun" of the settings document: both lists and their flags.

// Reads the section from SettingsDocument into the lists (the start entries into both of
// its copies) and the flags. Counts are clamped to 0..10; reading a list stops at its
// first entry whose delay is no integer or that has neither a path nor a relative path
// of at most 512 bytes. Negative delays are taken as 0.
void loadWithRun();
// Appends the section to SettingsDocument in the order the file keeps; the end list only
// while WithRunEndSave is set.
void saveWithRun();
