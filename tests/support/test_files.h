#pragma once
// Real files for the Wine tests: fresh folders, small files, whole trees removed, and .lnk
// shortcuts written through the shell's link object.

#include <cstdint>
#include <string>
#include <vector>

struct ShortcutSpec {
    std::string target;
    std::string arguments;
    std::string workingDirectory;
    std::string description;
};

// Writes a shortcut file; false when the shell refuses.
bool writeShortcut(const std::string& linkPath, const ShortcutSpec& shortcut);

// An empty folder `name` under `parent` (removed with its contents first when it exists).
// Returns its path, or "" on failure.
std::string freshFolder(const std::string& parent, const std::string& name);
// The current directory (the test's own folder, on the drive of the test program).
std::string currentFolder();
// The folder of the test program itself.
std::string programFolder();
// Writes bytes into a file (created or truncated).
bool writeFileBytes(const std::string& path, const std::string& bytes);
bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Removes a folder with everything in it (read-only files included); a missing one is fine.
void removeTree(const std::string& path);
// Reads a whole file; "" when it cannot be read.
std::string readFileBytes(const std::string& path);
// A Unix path (from the environment) in the form Wine shows it: "Z:\..." .
std::string windowsPathOfUnix(const std::string& unixPath);
