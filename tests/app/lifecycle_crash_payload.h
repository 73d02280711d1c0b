#pragma once
// The state that the crash test and its save probe both save: every owner at its
// defaults and one tab of many entries whose launch counts are a generation number, so a
// complete document of any generation can be told from a fragment.

#include <cstdint>
#include <string>

constexpr int32_t CrashPayloadEntries = 3000;

// Defaults everywhere, no caches, and a hidden window whose tab strip holds the tab
// "Payload" with its entries. Settings go to folder + "\default.ini".
bool prepareCrashPayload(const std::string& folder);
// Every entry's launch count becomes the generation.
void setCrashPayloadGeneration(int32_t generation);
// The generation a document says it has, or -1.
int32_t crashPayloadGeneration(const std::string& document);
