#include "ui/style_records.h"

#include <cstring>

#include "base/text.h"

StyleList Styles = {};

namespace {

// Shift-JIS bytes, so that both builds carry the same captions.
constexpr const char WideBarName[] = "\x89\xa1\x92\xb7";                      // 横長
constexpr const char HalfWideBarName[] = "\x83\x6e\x81\x5b\x83\x74\x89\xa1\x92\xb7";  // ハーフ横長

StyleRecord builtInStyle(const char* name, uint8_t division)
{
    StyleRecord record = {};
    copyText(record.StyleName, sizeof record.StyleName, name);
    record.StyleXCount = 0;
    record.StyleYCount = 1;
    record.StyleUseDesktopWidth = 1;
    record.StyleDivision = division;
    return record;
}

}  // namespace

void clearStyles(StyleList& list)
{
    list = StyleList{};
}

void setDefaultStyles(StyleList& list)
{
    clearStyles(list);
    list.Records[0] = builtInStyle(WideBarName, 1);
    list.Records[1] = builtInStyle(HalfWideBarName, 2);
    list.Count = 2;
}

bool addStyle(StyleList& list, const StyleRecord& record)
{
    if (list.Count < 0 || list.Count >= MaximumStyleCount) {
        return false;
    }
    list.Records[list.Count++] = record;
    return true;
}

bool replaceStyle(StyleList& list, int32_t position, const StyleRecord& record)
{
    if (position < 0 || position >= list.Count) {
        return false;
    }
    list.Records[position] = record;
    return true;
}

bool deleteStyle(StyleList& list, int32_t position)
{
    if (position < 0 || position >= list.Count || list.Count > MaximumStyleCount) {
        return false;
    }
    // Closes the gap so that style numbers stay consecutive: deleting position 1 of 4 moves
    // records 2 and 3 to 1 and 2, and the vacated last slot is then zeroed.
    for (int32_t k = position; k + 1 < list.Count; ++k) {
        list.Records[k] = list.Records[k + 1];
    }
    --list.Count;
    list.Records[list.Count] = StyleRecord{};
    return true;
}

const StyleRecord* styleByNumber(const StyleList& list, int32_t number)
{
    if (number < 1 || number > list.Count || number > MaximumStyleCount) {
        return nullptr;
    }
    return &list.Records[number - 1];
}

StyleRecord makeStyleRecord(const char* name, int32_t columns, int32_t rows, bool useDesktop,
                            int32_t division)
{
    StyleRecord record = {};
    size_t used = 0;
    while (name != nullptr && name[used] != '\0') {
        const size_t step = charLength(name + used);
        // Whole characters are counted, never half of one: after 29 bytes a two-byte character
        // would make 31, so the name ends at 29. The zeroed record supplies the terminator.
        if (used + step > StyleNameCapacity - 1) {
            break;
        }
        used += step;
    }
    if (used > 0) {
        std::memcpy(record.StyleName, name, used);
    }
    record.StyleXCount = static_cast<uint8_t>(columns);
    record.StyleYCount = static_cast<uint8_t>(rows);
    record.StyleUseDesktopWidth = useDesktop ? 1 : 0;
    record.StyleDivision = static_cast<uint8_t>(division);
    return record;
}

int32_t checkStyleFields(const char* name, int32_t columns, int32_t rows, bool useDesktop)
{
    if (name == nullptr || name[0] == '\0') {
        return StyleNameMissingMessage;
    }
    // Zero columns are acceptable with the desktop flag, because styleColumns then ignores the
    // stored count.
    if (rows == 0 || (columns == 0 && !useDesktop)) {
        return StyleCountMissingMessage;
    }
    return 0;
}

int32_t styleColumns(const StyleRecord& style, int32_t workAreaRight, int32_t cellWidth)
{
    int32_t columns = style.StyleXCount;
    if (style.StyleUseDesktopWidth != 0) {
        // With a right edge of 1920 and 60-pixel cells this gives 32 columns, and a division of 2
        // makes 16. Divisions 0 and 1 change nothing.
        columns = cellWidth > 0 ? workAreaRight / cellWidth : 0;
        if (style.StyleDivision > 1) {
            columns /= style.StyleDivision;
        }
    }
    return columns > 0 ? columns : 1;
}

int32_t styleRows(const StyleRecord& style)
{
    return style.StyleYCount > 0 ? style.StyleYCount : 1;
}
