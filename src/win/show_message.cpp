#include "win/show_message.h"

#include <cstdarg>
#include <cstdio>

#include "base/text.h"
#include "win/system_calls.h"

namespace {
constexpr int CaptionCapacity = 256;
constexpr int FormatCapacity = 384;
constexpr int TextCapacity = 1024;
}

bool formatMessageText(HINSTANCE instance, UINT captionId, UINT textId, char* caption,
                       char* text, va_list args)
{
    if (LoadStringA(instance, captionId, caption, CaptionCapacity) <= 0) {
        return false;
    }
    char format[FormatCapacity];
    if (LoadStringA(instance, textId, format, FormatCapacity) <= 0) {
        return false;
    }
    // vsnprintf cuts at the buffer and always terminates: at most 1,023 bytes of text.
    if (std::vsnprintf(text, TextCapacity, format, args) < 0) {
        text[0] = '\0';
    }
    dropTrailingLeadByte(text);
    return true;
}

int showMessage(HWND owner, HINSTANCE instance, UINT captionId, UINT style, UINT textId, ...)
{
    char caption[CaptionCapacity];
    char text[TextCapacity];
    va_list args;
    va_start(args, textId);
    bool ok = formatMessageText(instance, captionId, textId, caption, text, args);
    va_end(args);
    if (!ok) {
        return -1;
    }
    return systemMessageBox(owner, text, caption, style);
}
