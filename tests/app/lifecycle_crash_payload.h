#pragma once
// The state that the crash test and its save probe both save: every owner at its
// defaults and one large section whose values depend on a generation number, so a
// complete document of any generation can be told from a fragment.

#include <cstdint>
#include <string>

constexpr int32_t CrashPayloadKeys = 20000;

// Defaults everywhere, no window, no caches, and the large section written by the
// startup-timer saver. Settings go to folder + "\default.ini".
bool prepareCrashPayload(const std::string& folder);
void setCrashPayloadGeneration(int32_t generation);
// The generation a document says it has, or -1.
int32_t crashPayloadGeneration(const std::string& document);
