#include "win/show_message.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/message_lines.h"
#include "base/text.h"
#include "win/scoped_win.h"
#include "win/system_calls.h"

namespace {
constexpr int CaptionCapacity = 256;
constexpr int FormatCapacity = 384;
constexpr int TextCapacity = 1024;
// The formatted text with the line breaks that keep its box on the screen.
constexpr int BrokenTextCapacity = 2 * TextCapacity;

int widthInFont(const char* text, size_t length, void* context)
{
    SIZE size = {};
    GetTextExtentPoint32A(static_cast<HDC>(context), text, static_cast<int>(length), &size);
    return size.cx;
}

// The box puts its icon, margins and frame around the text: lines of up to five eighths of
// the work area keep it inside the screen.
int widestLine(HWND owner)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    HMONITOR screen = MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY);
    if (screen == nullptr || !GetMonitorInfoA(screen, &monitor)) {
        return GetSystemMetrics(SM_CXSCREEN) * 5 / 8;
    }
    return (monitor.rcWork.right - monitor.rcWork.left) * 5 / 8;
}

// Measures with the font message boxes use; without it the text stays as it is.
void breakForScreen(HWND owner, const char* text, char* broken)
{
    std::strcpy(broken, text);
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return;
    }
    ScopedMemoryDc dc(CreateCompatibleDC(nullptr));
    ScopedFont font(CreateFontIndirectA(&metrics.lfMessageFont));
    if (dc && font) {
        ScopedSelection selected(dc.get(), font.get());
        breakLongLines(text, broken, BrokenTextCapacity, widestLine(owner), widthInFont, dc.get());
    }
}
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
    char broken[BrokenTextCapacity];
    breakForScreen(owner, text, broken);
    return systemMessageBox(owner, broken, caption, style);
}
