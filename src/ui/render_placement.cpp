#include "ui/render_placement.h"

namespace {

int32_t clampTo(int32_t value, int32_t low, int32_t high)
{
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

struct AxisPlacement {
    int32_t destination;
    int32_t source;
    int32_t length;
};

AxisPlacement placeAxis(int32_t gridSpan, int32_t pictureSpan, int32_t offset)
{
    AxisPlacement axis = {};
    const bool wider = gridSpan < pictureSpan;
    if (wider) {
        axis.destination = 0;
        axis.source = clampTo(pictureSpan / 2 - gridSpan / 2 - offset, 0, pictureSpan - gridSpan);
    } else {
        axis.destination = clampTo(gridSpan / 2 - pictureSpan / 2 + offset, 0, gridSpan - pictureSpan);
        axis.source = 0;
    }
    const int32_t fromSource = pictureSpan - axis.source;
    const int32_t toEdge = gridSpan - axis.destination;
    axis.length = fromSource < toEdge ? fromSource : toEdge;
    return axis;
}

}  // namespace

BitmapPlacement placeBackgroundBitmap(int32_t gridWidth, int32_t gridHeight, int32_t bitmapWidth,
                                      int32_t bitmapHeight, int32_t offsetX, int32_t offsetY)
{
    const AxisPlacement x = placeAxis(gridWidth, bitmapWidth, offsetX);
    const AxisPlacement y = placeAxis(gridHeight, bitmapHeight, offsetY);
    return BitmapPlacement{x.destination, y.destination, x.source, y.source, x.length, y.length};
}
