#include "schedule/with_run_lists.h"

#include <cstring>

WithRunList WithRunStartList;
WithRunList WithRunStartRunList;
WithRunList WithRunEndList;
WithRunFlags WithRunSettings;

namespace {
constexpr size_t SecondsFieldCharacters = 31;
}

void setWithRunDefaults()
{
    std::memset(&WithRunStartList, 0, sizeof WithRunStartList);
    std::memset(&WithRunStartRunList, 0, sizeof WithRunStartRunList);
    std::memset(&WithRunEndList, 0, sizeof WithRunEndList);
    WithRunSettings = WithRunFlags{1, 1, 1, 1, 0, 0};
}

WithRunList* editedWithRunList(WithRunListKind kind)
{
    switch (kind) {
    case WithRunListKind::Start: return &WithRunStartList;
    case WithRunListKind::End: return &WithRunEndList;
    default: return nullptr;
    }
}

bool appendWithRunEntry(WithRunList& list, int32_t milliseconds, const char* path, const char* relative)
{
    if (list.Count < 0 || list.Count >= WithRunCapacity) {
        return false;
    }
    WithRunEntry entry{};
    entry.WithRunSec = milliseconds < 0 ? 0 : milliseconds;
    if (!copyText(entry.WithRunPath, sizeof entry.WithRunPath, path != nullptr ? path : "") ||
        !copyText(entry.WithRunRelative, sizeof entry.WithRunRelative, relative != nullptr ? relative : "")) {
        return false;
    }
    list.Entries[list.Count++] = entry;
    return true;
}

bool removeWithRunEntry(WithRunList& list, int32_t index)
{
    if (index < 0 || index >= list.Count || list.Count > WithRunCapacity) {
        return false;
    }
    for (int32_t i = index; i + 1 < list.Count; ++i) {
        list.Entries[i] = list.Entries[i + 1];
    }
    std::memset(&list.Entries[list.Count - 1], 0, sizeof list.Entries[0]);
    --list.Count;
    return true;
}

bool removeWithRunStartEntry(int32_t index)
{
    return removeWithRunEntry(WithRunStartList, index);
}

bool removeWithRunEndEntry(int32_t index)
{
    if (!removeWithRunEntry(WithRunEndList, index)) {
        return false;
    }
    WithRunEndList.Entries[0].WithRunSec = 0;
    return true;
}

const char* withRunShownPath(const WithRunEntry& entry)
{
    return entry.WithRunPath[0] != '\0' ? entry.WithRunPath : entry.WithRunRelative;
}

bool withRunEntryHasTarget(const WithRunEntry& entry)
{
    return entry.WithRunPath[0] != '\0' || entry.WithRunRelative[0] != '\0';
}

int32_t withRunSecondsFromText(const char* text)
{
    if (text == nullptr) {
        return 0;
    }
    int32_t seconds = 0;
    for (size_t i = 0; i < SecondsFieldCharacters && text[i] >= '0' && text[i] <= '9'; ++i) {
        seconds = seconds * 10 + (text[i] - '0');
        if (seconds > WithRunSecondsLimit) {
            return WithRunSecondsLimit;
        }
    }
    return seconds;
}
