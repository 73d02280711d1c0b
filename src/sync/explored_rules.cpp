#include "sync/explored_rules.h"

#include "base/text.h"

int32_t effectiveFilterMode(int32_t stored)
{
    return stored >= FilterAddOnlyMatching && stored <= FilterUnused ? stored : FilterUnused;
}

int32_t watcherFilterMode(int32_t stored)
{
    int32_t mode = effectiveFilterMode(stored);
    return mode == FilterAskMatching ? FilterUnused : mode;
}

ExploredChoice exploredFileChoice(int32_t mode, bool filterMatched, int32_t askState)
{
    switch (effectiveFilterMode(mode)) {
    case FilterAddOnlyMatching:
        return filterMatched ? ExploredChoice::Add : ExploredChoice::Skip;
    case FilterRefuseMatching:
        return filterMatched ? ExploredChoice::Skip : ExploredChoice::Add;
    case FilterAskMatching:
        return filterMatched && askState == AskEachMatch ? ExploredChoice::Ask : ExploredChoice::Add;
    default:
        return ExploredChoice::Add;
    }
}

std::string pathLookupKey(const char* path)
{
    constexpr size_t Limit = 512;
    std::string key;
    size_t i = 0;
    while (i < Limit && path[i] != '\0') {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        if (isLeadByte(c) && path[i + 1] != '\0') {
            key += path[i];
            if (i + 1 < Limit) {
                key += path[i + 1];
            }
            i += 2;
            continue;
        }
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
        ++i;
    }
    return key;
}
