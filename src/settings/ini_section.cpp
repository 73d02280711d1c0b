// A section: a named ring of keys with a cursor that makes reading in file order O(1).
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/arena.h"
#include "settings/ini.h"

// Nodes after the head are handed out from blocks of growing size, newest block first;
// each node is constructed when it is handed out.
struct NodeBlock {
    NodeBlock* older;
    int32_t capacity;
    IniKeyNode* nodes() { return reinterpret_cast<IniKeyNode*>(reinterpret_cast<char*>(this) + NodesOffset); }

    static constexpr size_t NodesOffset = (sizeof(NodeBlock*) + sizeof(int32_t) + alignof(IniKeyNode) - 1) /
                                          alignof(IniKeyNode) * alignof(IniKeyNode);
};

namespace {

constexpr int32_t FirstBlockNodes = 8;
constexpr int32_t LargestBlockNodes = 512;  // blocks stay below the size the heap maps apart
constexpr int32_t NeighbourRounds = 7;

// Byte-wise order of a stored name against (name, length), like strcmp on unsigned bytes.
int compareNames(const CIniKey& key, const char* name, int32_t length)
{
    int32_t common = key.nameLength() < length ? key.nameLength() : length;
    int c = std::memcmp(key.name(), name, static_cast<size_t>(common));
    if (c != 0)
        return c;
    return key.nameLength() == length ? 0 : (key.nameLength() < length ? -1 : 1);
}

}  // namespace

CIniSection::CIniSection()
    : keyCount_(0), headUsed_(false), cursor_(nullptr), middle_(nullptr), blocks_(nullptr), blockUsed_(0),
      arena_(new (std::nothrow) Arena)
{
    name_[0] = '\0';
    head_.next = head_.previous = &head_;
    head_.key.arena_ = arena_;  // without an arena the keys use the heap
}

CIniSection::~CIniSection()
{
    clear();
    delete arena_;
}

void CIniSection::setName(const char* name, int32_t length)
{
    if (!name || length < 0 || length >= IniSectionNameCapacity)
        length = 0;
    if (length > 0)
        std::memcpy(name_, name, static_cast<size_t>(length));
    name_[length] = '\0';
}

void CIniSection::clear()
{
    // With the arena, keys own nothing themselves and their destructors have nothing to do.
    for (int32_t used = blockUsed_; blocks_; ) {
        NodeBlock* older = blocks_->older;
        if (!arena_) {
            for (int32_t i = 0; i < used; ++i)
                blocks_->nodes()[i].~IniKeyNode();
        }
        std::free(blocks_);
        blocks_ = older;
        used = older ? older->capacity : 0;
    }
    blockUsed_ = 0;
    head_.key.reset();
    if (arena_)
        arena_->release();
    head_.next = head_.previous = &head_;
    headUsed_ = false;
    cursor_ = middle_ = nullptr;
    keyCount_ = 0;
    name_[0] = '\0';
}

IniKeyNode* CIniSection::newNode()
{
    if (!blocks_ || blockUsed_ == blocks_->capacity) {
        int32_t capacity = blocks_ ? blocks_->capacity * 2 : FirstBlockNodes;
        if (capacity > LargestBlockNodes)
            capacity = LargestBlockNodes;
        void* memory = std::malloc(NodeBlock::NodesOffset + sizeof(IniKeyNode) * static_cast<size_t>(capacity));
        if (!memory)
            return nullptr;
        NodeBlock* block = static_cast<NodeBlock*>(memory);
        block->older = blocks_;
        block->capacity = capacity;
        blocks_ = block;
        blockUsed_ = 0;
    }
    IniKeyNode* node = new (&blocks_->nodes()[blockUsed_++]) IniKeyNode;
    node->key.arena_ = arena_;
    return node;
}

CIniKey* CIniSection::addKey()
{
    if (headUsed_) {
        IniKeyNode* last = head_.previous;
        if (last->number >= keyCount_ && last->key.refused_) {
            last->key.reset();
            return &last->key;
        }
    }
    if (!headUsed_) {
        headUsed_ = true;
        head_.key.reset();
        head_.number = 0;
        return &head_.key;
    }
    IniKeyNode* node = newNode();
    if (!node)
        return nullptr;
    IniKeyNode* last = head_.previous;
    node->number = last->number + 1;
    node->previous = last;
    node->next = &head_;
    last->next = node;
    head_.previous = node;
    if (!middle_)
        middle_ = node;
    else if (node->number % 2 == 1)
        middle_ = middle_->next;
    return &node->key;
}

bool CIniSection::discardLastKey()
{
    if (!headUsed_)
        return false;
    IniKeyNode* last = head_.previous;
    if (last->number < keyCount_)
        return false;  // counted keys stay
    if (cursor_ == last)
        cursor_ = nullptr;
    if (last == &head_) {
        headUsed_ = false;
        head_.key.reset();
        return true;
    }
    // Undo what addKey did to the middle node.
    if (middle_ == last)
        middle_ = last->previous == &head_ ? nullptr : last->previous;
    else if (last->number % 2 == 1)
        middle_ = middle_->previous;
    last->previous->next = &head_;
    head_.previous = last->previous;
    // The last node is always the newest slot of the newest block.
    if (blockUsed_ == 0) {
        NodeBlock* emptied = blocks_;
        blocks_ = emptied->older;
        std::free(emptied);
        blockUsed_ = blocks_ ? blocks_->capacity : 0;
    }
    last->~IniKeyNode();
    --blockUsed_;
    return true;
}

CIniKey* CIniSection::keyAt(int32_t position)
{
    if (position < 0 || position >= keyCount_ || !headUsed_)
        return nullptr;
    // Reading in file order asks for the key after the last one: one step.
    if (cursor_ && cursor_->number + 1 == position && cursor_->next != &head_) {
        cursor_ = cursor_->next;
        return &cursor_->key;
    }
    IniKeyNode* last = head_.previous;
    if (position > last->number)
        return nullptr;
    const int64_t far = INT64_MAX;
    int64_t fromHead = position;
    int64_t fromLast = last->number - position;
    int64_t fromMiddle = middle_ ? std::llabs(int64_t(middle_->number) - position) : far;
    int64_t fromCursor = cursor_ ? std::llabs(int64_t(cursor_->number) - position) : far;
    IniKeyNode* node = &head_;
    bool forward = true;
    int64_t best = fromHead;
    if (fromMiddle < best) {
        best = fromMiddle;
        node = middle_;
        forward = middle_->number < position;
    }
    if (fromCursor < best) {
        best = fromCursor;
        node = cursor_;
        forward = cursor_->number < position;
    }
    if (fromLast < best) {
        node = last;
        forward = false;
    }
    while (node->number != position)
        node = forward ? node->next : node->previous;
    cursor_ = node;
    return &node->key;
}

CIniKey* CIniSection::findKey(const char* name)
{
    return name ? findKey(name, static_cast<int32_t>(std::strlen(name))) : nullptr;
}

CIniKey* CIniSection::findKey(const char* name, int32_t length)
{
    if (!name || length <= 0 || !headUsed_)
        return nullptr;
    auto found = [&](IniKeyNode* node) {
        cursor_ = node;
        node->key.markTaken();
        return &node->key;
    };
    // Near the cursor a few direct comparisons (most stop at the length) cost less than
    // hashing the name; the hash only pays off on the longer walks below.
    if (cursor_) {
        if (cursor_->key.nameEquals(name, length))
            return found(cursor_);
        IniKeyNode* after = cursor_;
        IniKeyNode* before = cursor_;
        for (int round = 0; round < NeighbourRounds; ++round) {
            after = after->next;
            if (after->key.nameEquals(name, length))
                return found(after);
            before = before->previous;
            if (before->key.nameEquals(name, length))
                return found(before);
        }
    }
    const uint32_t hash = nameHash(name, length);
    auto matches = [&](IniKeyNode* node) { return node->key.hash() == hash && node->key.nameEquals(name, length); };
    if (!middle_) {
        IniKeyNode* node = &head_;
        do {
            if (matches(node))
                return found(node);
            node = node->next;
        } while (node != &head_);
        return nullptr;
    }
    int order = compareNames(middle_->key, name, length);
    if (order == 0)
        return found(middle_);
    // Names are often written in sorted order: walk first towards where the name would be.
    const bool backward = order > 0;
    for (IniKeyNode* node = backward ? middle_->previous : middle_->next; node != middle_;
         node = backward ? node->previous : node->next) {
        if (matches(node))
            return found(node);
    }
    return nullptr;
}

bool CIniSection::copyFrom(const CIniSection& other)
{
    if (&other == this)
        return true;
    clear();
    std::memcpy(name_, other.name_, sizeof name_);
    if (!other.headUsed_)
        return true;
    const IniKeyNode* source = &other.head_;
    for (int32_t position = 0; position < other.keyCount_; ++position, source = source->next) {
        CIniKey* key = addKey();
        if (!key)
            return false;
        key->copyFrom(source->key);
        ++keyCount_;
        IniKeyNode* copy = head_.previous;
        if (source == other.cursor_)
            cursor_ = copy;
        if (source == other.middle_)
            middle_ = copy;
        if (source->next == &other.head_)
            break;
    }
    return true;
}
