// Any bytes as a settings file: parsing never reads outside the text, and the document
// that comes out is stable, so saving it, reading that back and saving again gives the
// same text. The bound settings load from it and save again without harm.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "settings/ini.h"
#include "settings/settings_tables.h"

namespace {

std::string rendered(CIni& document)
{
    IniTextBuffer out;
    if (!document.render(out))
        std::abort();
    return std::string(out.data ? out.data : "", out.length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > INT32_MAX)
        return 0;
    // Copied so that the sanitizer sees every byte read past the end.
    char* text = static_cast<char*>(std::malloc(size ? size : 1));
    if (size)
        std::memcpy(text, data, size);
    CIni document;
    document.parse(text, static_cast<int32_t>(size));
    std::free(text);

    const std::string first = rendered(document);
    CIni again;
    again.parse(first.c_str(), static_cast<int32_t>(first.size()) + 1);
    if (rendered(again) != first)
        std::abort();

    SettingsDocument.assign(document);
    loadBindings(InfoBindings, InfoBindingCount);
    loadBindings(HotKeyBindings, HotKeyBindingCount);
    clearSettingsDocument();
    saveBindings(InfoBindings, InfoBindingCount);
    saveBindings(HotKeyBindings, HotKeyBindingCount);
    rendered(SettingsDocument);
    clearSettingsDocument();
    setInfoDefaults();
    clearHotKeySettings();
    return 0;
}
