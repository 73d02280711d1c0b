#include "sync/explored_rules.h"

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
