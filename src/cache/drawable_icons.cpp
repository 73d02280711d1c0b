#include "cache/drawable_icons.h"

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>

namespace {
struct PairKey {
    const uint8_t* colour;
    const uint8_t* mask;
    int size;
    bool operator==(const PairKey&) const = default;
};

struct PairKeyHash {
    size_t operator()(const PairKey& key) const
    {
        const size_t a = std::hash<const void*>{}(key.colour);
        const size_t b = std::hash<const void*>{}(key.mask);
        return a ^ (b * 31) ^ static_cast<size_t>(key.size);
    }
};

struct Kept {
    PairKey key;
    IconPicture colour;
    IconPicture mask;
    IconObjects objects;
};

// Most recently drawn first.
std::list<Kept>& keptIcons()
{
    static std::list<Kept> kept;
    return kept;
}

std::unordered_map<PairKey, std::list<Kept>::iterator, PairKeyHash>& keptIndex()
{
    static std::unordered_map<PairKey, std::list<Kept>::iterator, PairKeyHash> index;
    return index;
}
}

const IconObjects* drawableIconOf(const IconPicture& colour, const IconPicture& mask, int size)
{
    if (colour == nullptr || mask == nullptr) {
        return nullptr;
    }
    std::list<Kept>& kept = keptIcons();
    auto& index = keptIndex();
    const PairKey key{colour.get(), mask.get(), size};
    auto found = index.find(key);
    if (found != index.end()) {
        kept.splice(kept.begin(), kept, found->second);
        return &found->second->objects;
    }
    IconObjects objects = iconObjectsOf(colour.get(), mask.get(), size);
    if (!objects.icon) {
        return nullptr;
    }
    try {
        kept.push_front(Kept{key, colour, mask, std::move(objects)});
        index.emplace(key, kept.begin());
    } catch (const std::bad_alloc&) {
        if (!kept.empty() && kept.front().key == key) {
            kept.pop_front();
        }
        return nullptr;
    }
    while (kept.size() > DrawableIconLimit) {
        index.erase(kept.back().key);
        kept.pop_back();
    }
    return &kept.front().objects;
}

void releaseDrawableIcons()
{
    keptIndex().clear();
    keptIcons().clear();
}

size_t drawableIconCount()
{
    return keptIcons().size();
}
