#pragma once
// The shortcut "zelk.lnk" in the user's Startup folder, which starts the launcher with
// "/startup" when Windows starts.

#include <cstddef>

constexpr char StartupShortcutName[] = "zelk.lnk";

// Startup folder + "\zelk.lnk", environment references expanded. False when the folder
// is unknown or the path does not fit.
bool startupShortcutPath(char* out, size_t capacity);
bool fileExists(const char* path);

// Writes the shortcut through the shell's link object: the executable with "/startup",
// its folder as working folder, its own icon, description as the comment. False when the
// shell refuses.
bool createStartupShortcut(const char* linkPath, const char* executable, const char* description);

// Makes the shortcut exist exactly when wanted is true (an existing one is left as it is).
// False when it could not be made or removed.
bool keepStartupShortcut(bool wanted, const char* description);
