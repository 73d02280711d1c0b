#include "popup/hotkey_list.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr int32_t ShiftFlag = 0x01;  // HOTKEYF_SHIFT
constexpr int32_t ControlFlag = 0x02;
constexpr int32_t AltFlag = 0x04;

std::string keyText(uint32_t virtualKey, KeyNameSource keyName)
{
    char name[64] = {};
    if (keyName != nullptr && keyName(virtualKey, name, sizeof name) && name[0] != '\0') {
        return name;
    }
    char code[16];
    std::snprintf(code, sizeof code, "VK %02X", static_cast<unsigned>(virtualKey));
    return code;
}

std::string block(const LaunchHotKeyRecord& record, KeyNameSource keyName)
{
    const int32_t value = record.HotKey & 0xFFFF;
    const int32_t flags = (value >> 8) & 0xFF;
    std::string text = "  HotKey: ";
    if (flags & ShiftFlag) {
        text += "Shift + ";
    }
    if (flags & ControlFlag) {
        text += "Ctrl + ";
    }
    if (flags & AltFlag) {
        text += "ALT + ";
    }
    if (record.HotKeyWindows != 0) {
        text += "WindowsKey + ";
    }
    text.pop_back();  // the key takes the place of the last blank
    text += keyText(static_cast<uint32_t>(value & 0xFF), keyName) + "\r\n";
    text += "FilePath: ";
    text.append(record.HotKeyFilePath, strnlen(record.HotKeyFilePath, sizeof record.HotKeyFilePath));
    text += "\r\n\r\n";
    return text;
}
}

void buildHotKeyListText(const HotKeyRecord& hotKeys, KeyNameSource keyName, char* out, size_t capacity)
{
    if (out == nullptr || capacity == 0) {
        return;
    }
    std::string text;
    for (const LaunchHotKeyRecord& record : hotKeys.Launch) {
        if ((record.HotKey & 0xFFFF) == 0 && record.HotKeyWindows == 0) {
            continue;
        }
        std::string next = block(record, keyName);
        if (text.size() + next.size() < capacity) {
            text += next;
        }
    }
    if (text.empty()) {
        text = "empty";
    }
    const size_t kept = text.size() < capacity ? text.size() : capacity - 1;
    std::memcpy(out, text.data(), kept);
    out[kept] = '\0';
}
