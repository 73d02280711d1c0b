/*
 * Decides what the sync threads do with settings and change records. A watcher's settings copy is
 * brought into range, queued records are paired into single changes, and changes are judged by
 * depth and new files by extension and filter. The path helpers build names in PathCapacity-byte
 * buffers and refuse what does not fit. Nothing is remembered between calls; the only shared
 * object touched is the queue given to takeChange.
 */
#include "sync/sync_rules.h"

#include <cstring>

#include "base/path_match.h"
#include "base/text.h"

void normaliseSyncSettings(TabSyncSettings& settings)
{
    if (settings.TabSyncDirDeep < 0) {
        settings.TabSyncDirDeep = 0;
    }
    if (settings.TabSyncFilterMode < 0 || settings.TabSyncFilterMode > 2) {
        settings.TabSyncFilterMode = 3;
    }
    if (settings.TabSyncFilterMode == 2) {
        settings.TabSyncFilterMode = 3;
    }
    settings.TabSyncDirPath[TabTextCapacity - 1] = '\0';
    settings.TabSyncExtension[TabTextCapacity - 1] = '\0';
    settings.TabSyncFilter[TabTextCapacity - 1] = '\0';
    settings.StopEventName[TabStopEventNameCapacity - 1] = '\0';
}

const char* lastNamePart(const char* name)
{
    const long separator = findLastChar(name, '\\');
    return separator < 0 ? name : name + separator + 1;
}

int32_t syncLevel(const char* name)
{
    int32_t level = 1;
    // Stepping by charLength keeps the second byte of a two-byte character from being counted as a
    // separator; "a\b\c.txt" gives 3.
    for (const char* p = name; *p != '\0'; p += charLength(p)) {
        if (*p == '\\') {
            ++level;
        }
    }
    return level;
}

bool syncBasePath(char* out, const char* folder)
{
    if (!copyText(out, PathCapacity, folder)) {
        return false;
    }
    if (out[0] != '\0' && !endsWithBackslash(out) && !appendText(out, PathCapacity, "\\")) {
        out[0] = '\0';
        return false;
    }
    return true;
}

bool joinSyncPath(char* out, const char* base, const char* name)
{
    const size_t baseLength = std::strlen(base);
    const size_t nameLength = std::strlen(name);
    // The terminator needs one more byte, hence >=. On refusal out is left untouched.
    if (baseLength + nameLength >= PathCapacity) {
        return false;
    }
    std::memcpy(out, base, baseLength);
    std::memcpy(out + baseLength, name, nameLength + 1);
    return true;
}

SyncChange takeChange(const SyncInfo& first, SyncQueue& queue)
{
    SyncChange change;
    change.Action = first.Action;
    copyText(change.OldName, SyncNameCapacity, first.FileName);
    if (first.Action != SyncRenamedOld && first.Action != SyncRemoved) {
        return change;
    }
    // With nothing queued behind it, a removal or old name is returned as it came, with NewName
    // empty.
    SyncInfo partner;
    if (!queue.popFront(partner)) {
        return change;
    }
    if (partner.Action == SyncRenamedNew) {
        change.Action = SyncRenamedNew;
        copyText(change.NewName, SyncNameCapacity, partner.FileName);
    } else if (partner.Action == SyncAdded &&
               std::strcmp(lastNamePart(first.FileName), lastNamePart(partner.FileName)) == 0) {
        // Removing "a\x.txt" and then adding "b\x.txt" ends here, since both last parts are
        // "x.txt".
        change.Action = SyncMoved;
        copyText(change.NewName, SyncNameCapacity, partner.FileName);
    } else {
        // Going back to the head keeps the order, so the next pop starts a change of its own with
        // this record.
        queue.pushFront(partner);
    }
    return change;
}

bool beyondSyncDepth(const SyncChange& change, int32_t depth)
{
    // With depth 1, "a.txt" (level 1) is within and "sub\a.txt" (level 2) is beyond.
    return depth > 0 && syncLevel(change.OldName) > depth;
}

bool newFileAccepted(const char* path, const TabSyncSettings& settings)
{
    if (matchExtension(path, settings.TabSyncExtension) != 1) {
        return false;
    }
    if (settings.TabSyncFilterMode == 3) {
        return true;
    }
    const bool matched = matchFilter(path, settings.TabSyncFilter) == 1;
    return settings.TabSyncFilterMode == 0 ? matched : !matched;
}

bool walkFileAccepted(int32_t filterMode, bool filterMatched)
{
    switch (filterMode) {
    case 3: return true;
    case 0: return filterMatched;
    default: return !filterMatched;
    }
}
