#pragma once
// Which of an entry's two paths a start uses, by the settings "CheckExecuteAttributes",
// "CheckExecuteLinkAttributes" and "PriolityRelative". A relative path is looked up from
// the current directory, which is the program folder.

// Returns absolutePath or relativePath (the pointer passed), or nullptr when nothing can
// be started: a missing file under the existence check, or a shortcut whose target is
// missing or unreadable under the link check.
const char* choosePathToStart(const char* absolutePath, const char* relativePath);

// A path exists when GetFileAttributesA does not fail on it; empty and absent paths do not.
bool launchPathExists(const char* path);
