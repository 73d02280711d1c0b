#pragma once
// The text of the hotkey list: one block per file hotkey that is set.

#include <cstddef>
#include <cstdint>

#include "settings/settings_tables.h"

constexpr size_t HotKeyListCapacity = 2048;

// The name of a virtual key as the list shows it ("K", "F5"); false when it has none.
using KeyNameSource = bool (*)(uint32_t virtualKey, char* name, size_t capacity);

// Fills out (capacity bytes) with the blocks "  HotKey: Shift + Ctrl +K\r\nFilePath: ...\r\n\r\n"
// of the hotkeys whose value or Windows-key flag is set; a block that would not fit is left
// out, and a key without a name is shown as "VK" and its code in hexadecimal. An empty
// list reads "empty". Only the low 16 bits of a value count.
void buildHotKeyListText(const HotKeyRecord& hotKeys, KeyNameSource keyName, char* out, size_t capacity);
