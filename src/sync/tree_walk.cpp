/*
 * Walks a folder tree depth first through a caller-supplied lister and hands matching files to a
 * callback. Each level builds its own listing pattern, goes through the entries and calls itself
 * for subfolders, adding their counts to its own. The depth limit, the path length limit and the
 * lister's stop request bound the recursion.
 */
#include "sync/tree_walk.h"

#include <cstring>

#include "base/path_match.h"
#include "base/text.h"

bool walkPattern(char* pattern, const char* dir)
{
    const size_t length = std::strlen(dir);
    if (length > PathCapacity - 1) {
        return false;
    }
    std::memcpy(pattern, dir, length);
    const char* tail = endsWithBackslash(dir) ? "*.*" : "\\*.*";
    std::memcpy(pattern + length, tail, std::strlen(tail) + 1);
    return true;
}

namespace {

bool isDotEntry(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

bool joinSubfolder(char* out, const char* dir, const char* name)
{
    const size_t dirLength = std::strlen(dir);
    const size_t nameLength = std::strlen(name);
    // The 1 stands for the separator and is counted even when dir already ends with one, so such a
    // join is refused one byte early.
    if (dirLength + nameLength + 1 >= PathCapacity) {
        return false;
    }
    std::memcpy(out, dir, dirLength);
    size_t at = dirLength;
    if (!endsWithBackslash(dir)) {
        out[at++] = '\\';
    }
    std::memcpy(out + at, name, nameLength + 1);
    return true;
}

}

int walkTree(const DirectoryLister& lister, const char* dir, const char* extensions, const char* filter,
             int32_t depth, WalkCallback callback, void* context)
{
    if (callback == nullptr || dir == nullptr || lister.open == nullptr || lister.next == nullptr ||
        lister.close == nullptr) {
        return 0;
    }
    char pattern[WalkPatternCapacity];
    if (!walkPattern(pattern, dir)) {
        return 0;
    }
    WalkEntry entry;
    void* listing = lister.open(pattern, &entry, lister.context);
    if (listing == nullptr) {
        return 0;
    }
    // Depth 3 passes on 2, then 1, where no folder is entered. The 0 computed from depth 1 is
    // therefore never passed on, where it would mean no limit; 0 itself stays 0.
    const int32_t deeper = depth <= 0 ? 0 : depth - 1;
    // Without an extension list folders are still entered, but no file is handed on.
    const bool withFiles = extensions != nullptr && extensions[0] != '\0';
    int count = 0;
    do {
        // Each level asks again after an inner walk returns, so a lasting stop request unwinds the
        // whole recursion, and every level still closes its listing.
        if (lister.stopRequested != nullptr && lister.stopRequested(lister.context)) {
            break;
        }
        entry.name[WalkNameCapacity - 1] = '\0';
        if (isDotEntry(entry.name)) {
            // In a do-while loop this jumps to the condition, so the next entry is still fetched.
            continue;
        }
        if (entry.directory) {
            char sub[PathCapacity];
            if (depth != 1 && joinSubfolder(sub, dir, entry.name)) {
                count += walkTree(lister, sub, extensions, filter, deeper, callback, context);
            }
        } else if (withFiles && matchExtension(entry.name, extensions) == 1) {
            // The filter result is only passed along; a file that does not match still reaches the
            // callback and is counted.
            const bool matched = filter != nullptr && matchFilter(entry.name, filter) == 1;
            callback(dir, entry.name, matched, context);
            ++count;
        }
    } while (lister.next(listing, &entry));
    lister.close(listing);
    return count;
}
