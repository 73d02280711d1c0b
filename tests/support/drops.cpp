/*
 * Builds the memory block of a file drop in one template for both character widths; the two public
 * functions only choose the width and the drop point.
 */
#include "support/drops.h"

#include <shlobj.h>

#include <cstring>

namespace {
template <class Char>
HDROP dropOf(const std::vector<std::basic_string<Char>>& names, POINT point, BOOL wide)
{
    // Starts at 1 for the terminator that closes the list: "a" and "bc" need 1 + 2 + 3 = 6
    // characters.
    size_t chars = 1;
    for (const auto& name : names) {
        chars += name.size() + 1;
    }
    // GHND zeroes the block, which supplies that closing terminator; the loop below never writes
    // it.
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(Char));
    if (memory == nullptr) {
        return nullptr;
    }
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->pt = point;
    header->fNC = FALSE;
    header->fWide = wide;
    auto* at = reinterpret_cast<Char*>(header + 1);
    for (const auto& name : names) {
        std::memcpy(at, name.c_str(), (name.size() + 1) * sizeof(Char));
        at += name.size() + 1;
    }
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}
}

HDROP makeDrop(const std::vector<std::string>& names, POINT point)
{
    return dropOf(names, point, FALSE);
}

HDROP makeWideDrop(const std::vector<std::wstring>& names)
{
    return dropOf(names, POINT{0, 0}, TRUE);
}
