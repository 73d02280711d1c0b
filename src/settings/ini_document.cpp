// The document: an ordered list of owned sections.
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

CIni::CIni() : lastFound_(-1), unreadLines_(0) {}

CIni::~CIni()
{
    clear();
}

bool CIni::appendSection(std::unique_ptr<CIniSection> section)
{
    // Running out of memory refuses the section instead of throwing through the caller.
    try {
        sections_.push_back(std::move(section));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

CIniSection* CIni::createSection(const char* name, int32_t length)
{
    if (!name || length < 0 || length >= IniSectionNameCapacity)
        return nullptr;
    std::unique_ptr<CIniSection> section(new (std::nothrow) CIniSection);
    if (!section)
        return nullptr;
    section->setName(name, length);
    CIniSection* added = section.get();
    return appendSection(std::move(section)) ? added : nullptr;
}

CIniSection* CIni::addSection(const char* name, int32_t length)
{
    if (!name || length < 0 || length >= IniSectionNameCapacity)
        return nullptr;
    for (const auto& section : sections_) {
        const char* stored = section->name();
        size_t storedLength = std::strlen(stored);
        if (storedLength < UnreachableNameLength && storedLength == static_cast<size_t>(length) &&
            std::memcmp(stored, name, storedLength) == 0)
            return nullptr;  // that name exists already
    }
    return createSection(name, length);
}

CIniSection* CIni::sectionAt(int32_t index)
{
    return index >= 0 && index < sectionCount() ? sections_[static_cast<size_t>(index)].get() : nullptr;
}

// Loaders ask for the same section many times in a row; the last answer is tried first.
// It stays the first section of its name, since sections are only appended after it.
CIniSection* CIni::findSection(const char* name)
{
    if (!name)
        return nullptr;
    if (lastFound_ >= 0 && lastFound_ < sectionCount() && reachableNamed(sectionAt(lastFound_), name))
        return sectionAt(lastFound_);
    for (int32_t i = 0; i < sectionCount(); ++i) {
        if (reachableNamed(sectionAt(i), name)) {
            lastFound_ = i;
            return sectionAt(i);
        }
    }
    return nullptr;
}

bool CIni::removeSection(const char* name)
{
    if (!name)
        return false;
    for (auto at = sections_.begin(); at != sections_.end(); ++at) {
        if (reachableNamed(at->get(), name)) {
            sections_.erase(at);
            lastFound_ = -1;
            return true;
        }
    }
    return false;
}

int32_t CIni::sectionCount() const { return static_cast<int32_t>(sections_.size()); }

bool CIni::hasSection(const char* name) { return findSection(name) != nullptr; }

void CIni::clear()
{
    sections_.clear();
    texts_.release();  // no key points into it any more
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
    for (const auto& section : other.sections_) {
        std::unique_ptr<CIniSection> copy(new (std::nothrow) CIniSection);
        if (!copy || !copy->copyFrom(*section) || !appendSection(std::move(copy)))
            return false;
    }
    return true;
}
