// The document: an ordered list of owned sections.
#include <cstdlib>
#include <cstring>
#include <new>

#include "settings/ini.h"

namespace {

// Sections whose name is this long or longer are kept but never found or saved.
constexpr size_t UnreachableNameLength = IniSectionNameCapacity - 1;

bool reachableNamed(const CIniSection* section, const char* name)
{
    size_t length = std::strlen(section->name());
    return length < UnreachableNameLength && std::strcmp(section->name(), name) == 0;
}

}  // namespace

CIni::CIni() : sections_(nullptr), texts_(), count_(0), capacity_(0), lastFound_(-1), unreadLines_(0) {}

CIni::~CIni()
{
    clear();
    std::free(sections_);
}

bool CIni::appendSection(CIniSection* section)
{
    if (count_ == capacity_) {
        int32_t wanted = capacity_ < 8 ? 8 : capacity_ * 2;
        void* grown = std::realloc(sections_, sizeof(CIniSection*) * static_cast<size_t>(wanted));
        if (!grown)
            return false;
        sections_ = static_cast<CIniSection**>(grown);
        capacity_ = wanted;
    }
    sections_[count_++] = section;
    return true;
}

CIniSection* CIni::createSection(const char* name, int32_t length)
{
    if (!name || length < 0 || length >= IniSectionNameCapacity)
        return nullptr;
    CIniSection* section = new (std::nothrow) CIniSection;
    if (!section)
        return nullptr;
    section->setName(name, length);
    if (!appendSection(section)) {
        delete section;
        return nullptr;
    }
    return section;
}

CIniSection* CIni::addSection(const char* name, int32_t length)
{
    if (!name || length < 0 || length >= IniSectionNameCapacity)
        return nullptr;
    for (int32_t i = 0; i < count_; ++i) {
        const char* stored = sections_[i]->name();
        size_t storedLength = std::strlen(stored);
        if (storedLength < UnreachableNameLength && storedLength == static_cast<size_t>(length) &&
            std::memcmp(stored, name, storedLength) == 0)
            return nullptr;  // that name exists already
    }
    return createSection(name, length);
}

CIniSection* CIni::sectionAt(int32_t index)
{
    return index >= 0 && index < count_ ? sections_[index] : nullptr;
}

// Loaders ask for the same section many times in a row; the last answer is tried first.
// It stays the first section of its name, since sections are only appended after it.
CIniSection* CIni::findSection(const char* name)
{
    if (!name)
        return nullptr;
    if (lastFound_ >= 0 && lastFound_ < count_ && reachableNamed(sections_[lastFound_], name))
        return sections_[lastFound_];
    for (int32_t i = 0; i < count_; ++i) {
        if (reachableNamed(sections_[i], name)) {
            lastFound_ = i;
            return sections_[i];
        }
    }
    return nullptr;
}

bool CIni::removeSection(const char* name)
{
    if (!name)
        return false;
    for (int32_t i = 0; i < count_; ++i) {
        if (reachableNamed(sections_[i], name)) {
            delete sections_[i];
            lastFound_ = -1;
            std::memmove(sections_ + i, sections_ + i + 1, sizeof(CIniSection*) * static_cast<size_t>(count_ - i - 1));
            --count_;
            return true;
        }
    }
    return false;
}

int32_t CIni::sectionCount() const { return count_; }

bool CIni::hasSection(const char* name) { return findSection(name) != nullptr; }

void CIni::clear()
{
    for (int32_t i = 0; i < count_; ++i)
        delete sections_[i];
    texts_.release();  // no key points into it any more
    count_ = 0;
    lastFound_ = -1;
}

CIni& CIni::assign(const CIni& other)
{
    if (&other != this)
        copyFrom(other);
    return *this;
}

bool CIni::isBlank(char c) const { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

bool CIni::copyFrom(const CIni& other)
{
    if (&other == this)
        return true;
    clear();
    for (int32_t i = 0; i < other.count_; ++i) {
        CIniSection* copy = new (std::nothrow) CIniSection;
        if (!copy)
            return false;
        if (!copy->copyFrom(*other.sections_[i]) || !appendSection(copy)) {
            delete copy;
            return false;
        }
    }
    return true;
}
