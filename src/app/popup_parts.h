#pragma once
// Connects the popup launcher's menu list to the program's string table.

void installPopupParts();
