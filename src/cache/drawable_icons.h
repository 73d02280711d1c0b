#pragma once
// The drawing objects of icon pictures, made once per picture pair and kept, so that a
// redraw only draws. Pictures never change (a change comes as new pictures), so objects
// found by the pictures' addresses always show them; the kept entry holds the pictures,
// which keeps their addresses from being reused. The least recently used objects go
// when more than DrawableIconLimit pairs have been drawn, which keeps the process far from
// the system's handle quotas. Main thread only (drawing).

#include "cache/icon_pictures.h"
#include "model/item_record.h"

constexpr size_t DrawableIconLimit = 1024;

// The kept objects of a pair, made now when they are not kept yet; null when they cannot
// be made. Valid until the next call or releaseDrawableIcons: draw with them, do not keep
// them.
const IconObjects* drawableIconOf(const IconPicture& colour, const IconPicture& mask, int size);

// Deletes every kept object (when all entries are freed).
void releaseDrawableIcons();

// Number of pairs whose objects are kept; for tests and benchmarks.
size_t drawableIconCount();
