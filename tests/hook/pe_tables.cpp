#include "pe_tables.h"

#include <cstdint>

namespace {
class Image {
public:
    explicit Image(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}

    bool read16(size_t at, uint32_t& value) const { return read(at, 2, value); }
    bool read32(size_t at, uint32_t& value) const { return read(at, 4, value); }
    bool read64(size_t at, uint64_t& value) const
    {
        uint32_t low = 0, high = 0;
        if (!read32(at, low) || !read32(at + 4, high)) {
            return false;
        }
        value = (static_cast<uint64_t>(high) << 32) | low;
        return true;
    }
    bool text(size_t at, std::string& out) const
    {
        out.clear();
        for (size_t i = at; i < bytes_.size(); ++i) {
            if (bytes_[i] == 0) {
                return true;
            }
            out += static_cast<char>(bytes_[i]);
        }
        return false;
    }

    struct Section {
        uint32_t virtualAddress, virtualSize, rawOffset, rawSize;
    };
    std::vector<Section> sections;

    // File offset of a relative virtual address; false when no section holds it.
    bool offsetOf(uint32_t rva, size_t& offset) const
    {
        for (const Section& s : sections) {
            uint32_t span = s.virtualSize > s.rawSize ? s.virtualSize : s.rawSize;
            if (rva >= s.virtualAddress && rva - s.virtualAddress < span && rva - s.virtualAddress < s.rawSize) {
                offset = static_cast<size_t>(s.rawOffset) + (rva - s.virtualAddress);
                return offset < bytes_.size();
            }
        }
        return false;
    }

private:
    bool read(size_t at, size_t size, uint32_t& value) const
    {
        if (at > bytes_.size() || bytes_.size() - at < size) {
            return false;
        }
        value = 0;
        for (size_t i = 0; i < size; ++i) {
            value |= static_cast<uint32_t>(bytes_[at + i]) << (8 * i);
        }
        return true;
    }
    const std::vector<unsigned char>& bytes_;
};

bool readExports(const Image& image, uint32_t directory, PeTables& tables)
{
    if (directory == 0) {
        return true;
    }
    size_t at = 0;
    uint32_t count = 0, names = 0;
    if (!image.offsetOf(directory, at) || !image.read32(at + 24, count) || !image.read32(at + 32, names)) {
        return false;
    }
    size_t list = 0;
    if (count > 0 && !image.offsetOf(names, list)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameRva = 0;
        size_t nameAt = 0;
        std::string name;
        if (!image.read32(list + 4 * static_cast<size_t>(i), nameRva) || !image.offsetOf(nameRva, nameAt) ||
            !image.text(nameAt, name)) {
            return false;
        }
        tables.exports.push_back(name);
    }
    return true;
}

bool readImports(const Image& image, uint32_t directory, PeTables& tables)
{
    if (directory == 0) {
        return true;
    }
    size_t at = 0;
    if (!image.offsetOf(directory, at)) {
        return false;
    }
    for (size_t entry = at;; entry += 20) {
        uint32_t lookup = 0, nameRva = 0, thunks = 0;
        if (!image.read32(entry, lookup) || !image.read32(entry + 12, nameRva) || !image.read32(entry + 16, thunks)) {
            return false;
        }
        if (nameRva == 0) {
            return true;
        }
        size_t nameAt = 0, list = 0;
        std::string library;
        if (!image.offsetOf(nameRva, nameAt) || !image.text(nameAt, library) ||
            !image.offsetOf(lookup != 0 ? lookup : thunks, list)) {
            return false;
        }
        std::vector<std::string>& functions = tables.imports[library];
        for (size_t thunk = list;; thunk += 8) {
            uint64_t value = 0;
            if (!image.read64(thunk, value)) {
                return false;
            }
            if (value == 0) {
                break;
            }
            if (value >> 63) {
                functions.push_back("#" + std::to_string(value & 0xFFFF));
                continue;
            }
            size_t hintAt = 0;
            std::string name;
            if (!image.offsetOf(static_cast<uint32_t>(value), hintAt) || !image.text(hintAt + 2, name)) {
                return false;
            }
            functions.push_back(name);
        }
    }
}
}

PeTables readPeTables(const std::vector<unsigned char>& bytes)
{
    PeTables tables;
    Image image(bytes);
    uint32_t peAt = 0, signature = 0, machine = 0, sectionCount = 0, optionalSize = 0, magic = 0;
    if (!image.read32(0x3C, peAt) || !image.read32(peAt, signature) || signature != 0x4550 ||
        !image.read16(peAt + 4, machine) || machine != 0x8664 || !image.read16(peAt + 6, sectionCount) ||
        !image.read16(peAt + 20, optionalSize)) {
        return tables;
    }
    const size_t optional = static_cast<size_t>(peAt) + 24;
    uint32_t exportRva = 0, importRva = 0, directoryCount = 0;
    if (!image.read16(optional, magic) || magic != 0x20B || optionalSize < 112 + 16 ||
        !image.read32(optional + 108, directoryCount) || directoryCount < 2 ||
        !image.read32(optional + 112, exportRva) || !image.read32(optional + 120, importRva)) {
        return tables;
    }
    const size_t sectionTable = optional + optionalSize;
    for (uint32_t i = 0; i < sectionCount; ++i) {
        size_t at = sectionTable + 40 * static_cast<size_t>(i);
        Image::Section s{};
        if (!image.read32(at + 8, s.virtualSize) || !image.read32(at + 12, s.virtualAddress) ||
            !image.read32(at + 16, s.rawSize) || !image.read32(at + 20, s.rawOffset)) {
            return tables;
        }
        image.sections.push_back(s);
    }
    tables.valid = readExports(image, exportRva, tables) && readImports(image, importRva, tables);
    return tables;
}
