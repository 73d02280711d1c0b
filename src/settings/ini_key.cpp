/*
 * Keeps one key: its name, a lazily computed name hash and a typed value held as raw bytes.
 * Writers go through reset, storeName and allocate, which draw storage from the arena if there is
 * one and from the heap otherwise; the getters check the type and copy out. A nameLength_ of 0
 * means name_ is the literal "", so every release of a name tests it first.
 */
#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/arena.h"
#include "settings/ini.h"
#include "settings/ini_text.h"

// h = NOT (h XOR (b << ((b + i) AND 31))) per byte, from h = 0. Since NOT (h XOR s) equals
// h XOR (NOT s), the result is the XOR of all shifted bytes, inverted once per byte; this
// form has no chain from byte to byte.
uint32_t nameHash(const char* name, int32_t length)
{
    uint32_t folded = 0;
    for (int32_t i = 0; i < length; ++i) {
        // Bytes from 0x80 up become negative, so their sign bits take part in the hash too.
        int32_t b = static_cast<signed char>(name[i]);
        folded ^= static_cast<uint32_t>(b) << ((b + i) & 31);
    }
    // An even number of inversions cancels out. "a" is 97 shifted by 1, 194, and its odd length
    // inverts that to 0xFFFFFF3D.
    return (length > 0 && (length & 1)) ? ~folded : folded;
}

CIniKey::CIniKey()
    : hash_(0), nameLength_(0), size_(0), count_(0), capacity_(0), type_(IniNone), refused_(false), hashKnown_(true),
      use_(0), name_(""), value_(nullptr), arena_(nullptr)
{
}

CIniKey::~CIniKey()
{
    release();
    if (nameLength_ > 0)
        giveBack(name_);
}

// Keys inside a section take their storage from the section's arena; a key on its own
// uses the heap.
void* CIniKey::obtain(size_t bytes) { return arena_ ? arena_->obtain(bytes) : std::malloc(bytes); }

// Only a key on its own frees: storage from an arena or the document's text goes with them.
void CIniKey::giveBack(const void* block)
{
    if (!arena_)
        std::free(const_cast<void*>(block));
}

void CIniKey::release()
{
    // inline_ is part of the key itself and must not reach free.
    if (value_ != inline_)
        giveBack(value_);
    value_ = nullptr;
    capacity_ = 0;
    type_ = IniNone;
    count_ = 0;
    size_ = 0;
}

// Small values (every integer) live inside the key; larger ones get their own buffer.
bool CIniKey::allocate(int32_t bytes)
{
    release();
    if (bytes <= 0)
        return true;
    if (bytes <= static_cast<int32_t>(sizeof inline_)) {
        value_ = inline_;
    } else {
        value_ = static_cast<unsigned char*>(obtain(static_cast<size_t>(bytes)));
        if (!value_)
            return false;
    }
    // Set only on success; after a failure release has left capacity 0 and no value.
    capacity_ = bytes;
    return true;
}

void CIniKey::reset()
{
    release();
    if (nameLength_ > 0)
        giveBack(name_);
    name_ = "";
    nameLength_ = 0;
    hash_ = 0;
    hashKnown_ = true;
    refused_ = false;
    use_ = 0;
}

bool CIniKey::storeName(const char* name, int32_t length)
{
    // The search stops short of length when the name holds a zero byte, which refuses it. All
    // checks come before the old name is given up, so a refused name leaves it in place.
    if (!name || length <= 0 || length >= IniKeyNameCapacity ||
        findEitherByte(name, static_cast<size_t>(length), 0, 0) != static_cast<size_t>(length))
        return false;
    if (nameLength_ > 0)
        giveBack(name_);
    name_ = "";
    nameLength_ = 0;
    hashKnown_ = false;
    char* copy = static_cast<char*>(obtain(static_cast<size_t>(length) + 1));
    if (!copy)
        return false;
    std::memcpy(copy, name, static_cast<size_t>(length));
    copy[length] = '\0';
    name_ = copy;
    nameLength_ = length;
    return true;
}

// A size of 0 or type IniNone makes a key with a name but no value, and that counts as success.
bool CIniKey::set(const char* name, int32_t nameLength, const void* bytes, int32_t size, IniValueType type)
{
    reset();
    bool ok = storeName(name, nameLength);
    if (ok && size != 0 && type != IniNone)
        ok = setValue(bytes, size, type);
    if (!ok) {
        reset();
        // Must follow reset, which clears the mark.
        refused_ = true;
    }
    return ok;
}

bool CIniKey::setValue(const void* bytes, int32_t size, IniValueType type)
{
    if (!bytes || size <= 0 || type < IniInt || type > IniByte)
        return false;
    // A buffer that is large enough is reused. A new one gets a spare byte, so a value of 20 bytes
    // can later be replaced by one of 21 in place.
    if (!value_ || capacity_ < size) {
        if (!allocate(size + 1))
            return false;  // the key is left without value
    }
    std::memcpy(value_, bytes, static_cast<size_t>(size));
    type_ = static_cast<uint8_t>(type);
    count_ = type == IniIntArray ? size / 4 : 1;
    size_ = size;
    return true;
}

bool CIniKey::nameEquals(const char* name, int32_t length) const
{
    return name && length > 0 && length == nameLength_ && sameBytes(name_, name, static_cast<size_t>(length));
}

// Copies the bytes into this key's own storage, so nothing is shared with the other key. Failure
// is not reported: without memory for the name the key stays empty, without memory for the value
// it keeps only the name.
void CIniKey::copyFrom(const CIniKey& other)
{
    if (&other == this)
        return;
    reset();
    if (other.nameLength_ > 0 && !storeName(other.name_, other.nameLength_))
        return;
    if (other.hasValue() && allocate(other.size_)) {
        std::memcpy(value_, other.value_, static_cast<size_t>(other.size_));
        type_ = other.type_;
        count_ = other.count_;
        size_ = other.size_;
    }
}

bool CIniKey::getInt(int32_t* out) const
{
    if (!out || !hasValue() || type_ == IniString)
        return false;
    *out = readLittleEndian32(value_, size_);
    return true;
}

bool CIniKey::getElement(int32_t index, int32_t* out) const
{
    if (!out || !hasValue() || type_ == IniString || index < 0 || index >= count_)
        return false;
    // Other types have a count of 1, so only index 0 gets here.
    if (type_ != IniIntArray)
        return getInt(out);
    int64_t offset = static_cast<int64_t>(index) * 4;
    if (offset >= size_)
        return false;
    *out = readLittleEndian32(value_ + offset, size_ - static_cast<int32_t>(offset));
    return true;
}

bool CIniKey::getString(char* buffer, size_t capacity) const
{
    if (!buffer || capacity == 0)
        return false;
    // From here on a refusal leaves an empty string in the buffer.
    buffer[0] = '\0';
    if (type_ != IniString && type_ != IniNone)
        return false;
    size_t length = 0;
    if (hasValue()) {
        const void* zero = std::memchr(value_, 0, static_cast<size_t>(size_));
        length = zero ? static_cast<size_t>(static_cast<const unsigned char*>(zero) - value_)
                      : static_cast<size_t>(size_);
    }
    // Text is never cut: 5 characters need a capacity of 6 for the zero. A key without value gives
    // "" and true.
    if (length >= capacity)
        return false;
    if (length > 0)
        std::memcpy(buffer, value_, length);
    buffer[length] = '\0';
    return true;
}

size_t CIniKey::getBytes(void* buffer, size_t capacity) const
{
    if (!buffer || !hasValue())
        return 0;
    // Unlike getString, this cuts to the capacity and returns the number of bytes copied.
    size_t n = static_cast<size_t>(size_) < capacity ? static_cast<size_t>(size_) : capacity;
    std::memcpy(buffer, value_, n);
    return n;
}
