#include "hook_test_support.h"

#include "support/test_files.h"

#include <cstdio>

std::string builtHookLibraryPath()
{
    // The tests live below the build folder, whose bin folder holds the program's files.
    std::string folder = programFolder();
    for (size_t cut; (cut = folder.rfind('\\')) != std::string::npos;) {
        folder.resize(cut);
        std::string candidate = folder + "\\bin\\zelk_hook_x64.dll";
        if (GetFileAttributesA(candidate.c_str()) != INVALID_FILE_ATTRIBUTES) {
            return candidate;
        }
    }
    return "zelk_hook_x64.dll not found below the build folder";
}

std::vector<unsigned char> readWholeFile(const std::string& path)
{
    std::vector<unsigned char> bytes;
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return bytes;
    }
    unsigned char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    fclose(file);
    return bytes;
}

SharedBlock::SharedBlock()
{
    mapping_ = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, ZELK_HOOK_SHARED_NAME);
    if (mapping_ != nullptr) {
        view_ = static_cast<ZelkHookShared*>(MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, ZELK_HOOK_SHARED_SIZE));
    }
}

SharedBlock::~SharedBlock()
{
    if (view_ != nullptr) {
        UnmapViewOfFile(view_);
    }
    if (mapping_ != nullptr) {
        CloseHandle(mapping_);
    }
}
