#pragma once
// The export names and the imported functions of a PE32+ image, read from its bytes
// with every offset checked against the file.

#include <map>
#include <string>
#include <vector>

struct PeTables {
    bool valid = false;
    std::vector<std::string> exports;                              // in the table's order
    std::map<std::string, std::vector<std::string>> imports;       // library -> functions ("#n": by ordinal)
};

PeTables readPeTables(const std::vector<unsigned char>& image);
