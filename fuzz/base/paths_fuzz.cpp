// Feeds arbitrary bytes to the path helpers: the input is split at the first zero byte
// into a text and a list (or a second path), and every helper must stay inside its buffers
// and agree with a few invariants.
#include "base/shortcut_path.h"
#include "base/path_expand.h"
#include "base/path_match.h"
#include "base/relative_path.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* fuzzEnvironment(const char* name)
{
    if (name[0] == '\0') {
        return nullptr;
    }
    // Short names expand to long values, so results cross the buffer limit.
    return (std::strlen(name) & 1) != 0 ? "C:\\windows" : "D:\\a\\much\\longer\\value\\than\\its\\name";
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t zero = input.find('\0');
    std::string first = input.substr(0, zero);
    std::string second = zero == std::string::npos ? std::string() : input.substr(zero + 1);
    second = second.substr(0, second.find('\0'));

    // Expansion into exact-size heap buffers, so ASan sees any write past them.
    size_t sizes[] = {1, 16, 513};
    for (size_t cap : sizes) {
        char* out = static_cast<char*>(std::malloc(cap));
        int r = expandEnvironmentPathWith(fuzzEnvironment, out, cap, input.data(), input.size());
        if ((r != 0 && r != -1) || std::strlen(out) >= cap) {
            std::abort();
        }
        std::free(out);
    }

    int same = comparePathNoCase(first.c_str(), first.c_str());
    int ab = comparePathNoCase(first.c_str(), second.c_str());
    int ba = comparePathNoCase(second.c_str(), first.c_str());
    if (same != 0 || ab != -ba) {
        std::abort();
    }
    matchExtension(first.c_str(), second.c_str());
    matchFilter(first.c_str(), second.c_str());
    ListToken token;
    for (const char* cursor = second.c_str(); nextListToken(&cursor, &token);) {
        if (token.length == 0) {
            std::abort();
        }
    }

    // Stored paths joined onto a folder (the second text) into exact-size heap buffers.
    for (size_t cap : sizes) {
        char* out = static_cast<char*>(std::malloc(cap));
        out[0] = '\0';
        if (joinStoredPath(second.c_str(), first.c_str(), out, cap)) {
            size_t n = std::strlen(out);
            if (n >= cap || (storedPathIsAbsolute(first.c_str()) && std::strncmp(out, first.c_str(), n) != 0)) {
                std::abort();
            }
        }
        if (relativePathTarget(first.c_str(), second.c_str(), true, 260, out, cap) &&
            (std::strlen(out) != first.size() || std::strlen(out) >= 260)) {
            std::abort();
        }
        std::free(out);
    }
    const char* last = lastPathComponent(first.c_str());
    if (last < first.c_str() || last > first.c_str() + first.size()) {
        std::abort();
    }

    isShortcutPath(first.c_str());
    char folder[513];
    if (folderOfPath(folder, sizeof folder, first.c_str()) && std::strlen(folder) > first.size()) {
        std::abort();
    }
    return 0;
}
