#pragma once
// What a one-off walk does with each file it finds, and how the dialogs read a stored
// filter mode. Platform-free.

#include <cstdint>
#include <string>

// Filter modes of a tab's sync settings.
constexpr int32_t FilterAddOnlyMatching = 0;
constexpr int32_t FilterRefuseMatching = 1;
constexpr int32_t FilterAskMatching = 2;  // only a one-off walk asks; the watcher takes it as 3
constexpr int32_t FilterUnused = 3;

// A stored mode outside 0..3 (a hand-edited file) acts as "filter not used".
int32_t effectiveFilterMode(int32_t stored);
// The mode the settings dialog shows and saves: it offers no asking, so 2 becomes 3 too.
int32_t watcherFilterMode(int32_t stored);

// Ask state of one run: ask about each matching file, or add them without asking once the
// user has said so.
constexpr int32_t AskEachMatch = 0;
constexpr int32_t AddMatchesWithoutAsking = 1;

enum class ExploredChoice { Add, Skip, Ask };

// The rule for one found file under the mode (taken through effectiveFilterMode).
ExploredChoice exploredFileChoice(int32_t mode, bool filterMatched, int32_t askState);

// The key under which a run remembers the paths a tab holds: equal for two paths exactly when
// the entry lookup by path takes them as one (single-byte letters without case, two-byte
// characters as they are, at most the first 512 bytes).
std::string pathLookupKey(const char* path);
