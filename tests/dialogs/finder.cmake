# Search, rebuild, entry editor, process monitor, about box.
