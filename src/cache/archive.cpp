#include "cache/archive.h"

#include "base/text.h"
#include "cache/checksum.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <string_view>

CFile::~CFile() = default;

bool CFile::setName(const char* text, size_t length)
{
    if (length > 0xFFFF) {
        return false;
    }
    if (name_ == nullptr && length + 1 <= sizeof shortName_) {
        name_ = shortName_;
        nameCapacity_ = sizeof shortName_;
    } else if (name_ == nullptr || length + 1 > nameCapacity_) {
        char* grown = static_cast<char*>(std::malloc(length + 1));
        if (grown == nullptr) {
            return false;
        }
        longName_.reset(grown);
        name_ = grown;
        nameCapacity_ = length + 1;
    }
    std::memcpy(name_, text, length);
    name_[length] = '\0';
    nameLength_ = static_cast<uint16_t>(length);
    return true;
}

namespace {
std::shared_ptr<uint8_t[]> newDataBlock(uint32_t size)
{
    // An empty blob still gets a block, so that "has data" never depends on the size.
    uint8_t* block = new (std::nothrow) uint8_t[size > 0 ? size : 1];
    if (block == nullptr) {
        return nullptr;
    }
    try {
        return std::shared_ptr<uint8_t[]>(block);
    } catch (const std::bad_alloc&) {
        // The constructor has already deleted the block.
        return nullptr;
    }
}
}

bool CFile::setData(const void* bytes, uint32_t size)
{
    // Under the cache lock nobody can take a new hold of the block, so a count of one
    // means the bytes may be overwritten in place.
    const bool inPlace = ownData_ != nullptr && size <= dataCapacity_ && ownData_.use_count() == 1;
    if (inPlace) {
        // memmove: the new content may be a part of the current one.
        if (size > 0) {
            std::memmove(ownData_.get(), bytes, size);
        }
    } else {
        std::shared_ptr<uint8_t[]> block = newDataBlock(size);
        if (block == nullptr) {
            return false;
        }
        if (size > 0) {
            std::memcpy(block.get(), bytes, size);
        }
        ownData_ = std::move(block);
        dataCapacity_ = size;
    }
    data_ = ownData_.get();
    shared_.reset();
    size_ = size;
    hashKnown_ = false;
    return true;
}

void CFile::shareData(const std::shared_ptr<const uint8_t[]>& owner, const uint8_t* bytes, uint32_t size)
{
    // The slice replaces the own buffer; holding both would keep two copies alive.
    ownData_.reset();
    dataCapacity_ = 0;
    shared_ = owner;
    data_ = bytes;
    size_ = size;
    hashKnown_ = false;
}

std::shared_ptr<const uint8_t[]> CFile::sharedData() const
{
    if (ownData_ != nullptr) {
        return std::shared_ptr<const uint8_t[]>(ownData_, ownData_.get());
    }
    if (shared_ != nullptr) {
        return std::shared_ptr<const uint8_t[]>(shared_, data_);
    }
    return nullptr;
}

uint64_t CFile::dataHash() const
{
    if (!hashKnown_) {
        hash_ = contentHash(data_, size_);
        hashKnown_ = true;
    }
    return hash_;
}

CDirectory::~CDirectory()
{
    clearChildren();
}

int CDirectory::splitPath(char* text)
{
    int count = 0;
    for (size_t i = 0; text[i] != '\0'; ++i) {
        if (isLeadByte(static_cast<unsigned char>(text[i]))) {
            if (text[i + 1] == '\0') {
                break;
            }
            ++i;
            continue;
        }
        if (text[i] == '\\' || text[i] == '/') {
            text[i] = '\0';
            if (text[i + 1] != '\0') {
                ++count;
            }
        }
    }
    return count;
}

bool CDirectory::setName(const char* text)
{
    return setName(text, std::strlen(text));
}

bool CDirectory::setName(const char* text, size_t length)
{
    if (length == 0 || length > DirectoryNameLimit) {
        name_[0] = '\0';
        return false;
    }
    std::memcpy(name_, text, length);
    name_[length] = '\0';
    return true;
}

namespace {
// Below this many entries comparing every name is as quick as the index.
constexpr size_t IndexedEntries = 16;

size_t nameHashOf(const char* name, size_t length)
{
    return std::hash<std::string_view>()(std::string_view(name, length));
}
}

void CDirectory::indexNames() const
{
    byName_.reset(entries_.size());
    for (const auto& entry : entries_) {
        const char* name = entry->name();
        const size_t hash = nameHashOf(name, entry->nameLength());
        if (byName_.find(hash, [name](CFile* e) { return std::strcmp(e->name(), name) == 0; }) == nullptr) {
            byName_.add(hash, entry.get());
        }
    }
    indexed_ = true;
}

CFile* CDirectory::findEntry(const char* name) const
{
    if (entries_.size() >= IndexedEntries && !indexed_) {
        try {
            indexNames();
        } catch (const std::bad_alloc&) {
            indexed_ = false;  // compared one by one below
        }
    }
    if (entries_.size() >= IndexedEntries && indexed_) {
        CFile** hit = byName_.find(nameHashOf(name, std::strlen(name)),
                                   [name](CFile* e) { return std::strcmp(e->name(), name) == 0; });
        if (hit != nullptr) {
            return *hit;
        }
        // A miss is looked for once more by comparing, should a name have changed unseen.
    }
    for (const auto& entry : entries_) {
        if (std::strcmp(entry->name(), name) == 0) {
            return entry.get();
        }
    }
    return nullptr;
}

bool CDirectory::reserveEntries(size_t count)
{
    try {
        entries_.reserve(entries_.size() + count);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

CFile* CDirectory::appendEntry(const char* name, size_t length)
{
    auto entry = std::unique_ptr<CFile>(new (std::nothrow) CFile);
    if (!entry || !entry->setName(name, length)) {
        return nullptr;
    }
    try {
        entries_.push_back(std::move(entry));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    CFile* added = entries_.back().get();
    if (indexed_) {
        const char* text = added->name();
        const size_t hash = nameHashOf(text, added->nameLength());
        try {
            if (byName_.find(hash, [text](CFile* e) { return std::strcmp(e->name(), text) == 0; }) == nullptr) {
                byName_.add(hash, added);
            }
        } catch (const std::bad_alloc&) {
            indexed_ = false;  // built again at the next lookup
        }
    }
    return added;
}

bool CDirectory::renameEntry(CFile* entry, const char* name, size_t length)
{
    indexed_ = false;
    return entry != nullptr && entry->setName(name, length);
}

bool CDirectory::removeEntry(const char* name)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (std::strcmp((*it)->name(), name) == 0) {
            entries_.erase(it);
            indexed_ = false;
            return true;
        }
    }
    return false;
}

void CDirectory::clearEntries()
{
    indexed_ = false;
    entries_.clear();
}

CDirectory* CDirectory::findChild(const char* name) const
{
    CDirectory* d = firstChild_;
    while (d != nullptr) {
        if (std::strcmp(d->name_, name) == 0) {
            return d;
        }
        d = d->next_;
        if (d == firstChild_) {
            break;
        }
    }
    return nullptr;
}

void CDirectory::appendSibling(CDirectory* first, CDirectory* newcomer)
{
    if (first->next_ == nullptr) {
        first->next_ = first->previous_ = newcomer;
        newcomer->next_ = newcomer->previous_ = first;
        newcomer->position_ = first->position_ + 1;
        return;
    }
    CDirectory* last = first->previous_;
    newcomer->previous_ = last;
    newcomer->next_ = first;
    last->next_ = newcomer;
    first->previous_ = newcomer;
    newcomer->position_ = last->position_ + 1;
}

void CDirectory::unlinkSibling(CDirectory*& first, CDirectory* member)
{
    if (member->next_ == nullptr) {
        if (first == member) {
            first = nullptr;
        }
        return;
    }
    for (CDirectory* d = member->next_; d != first; d = d->next_) {
        --d->position_;
    }
    CDirectory* before = member->previous_;
    CDirectory* after = member->next_;
    if (first == member) {
        first = after;
    }
    if (before == after) {
        before->next_ = before->previous_ = nullptr;
    } else {
        before->next_ = after;
        after->previous_ = before;
    }
    member->next_ = member->previous_ = nullptr;
}

CDirectory* CDirectory::appendChild(const char* name)
{
    auto* child = new (std::nothrow) CDirectory;
    if (child == nullptr) {
        return nullptr;
    }
    child->setName(name);
    child->parent_ = this;
    if (firstChild_ == nullptr) {
        firstChild_ = child;
    } else {
        appendSibling(firstChild_, child);
    }
    return child;
}

void CDirectory::removeChild(CDirectory* child)
{
    unlinkSibling(firstChild_, child);
    delete child;
}

void CDirectory::clearChildren()
{
    while (firstChild_ != nullptr) {
        removeChild(firstChild_->previous_ != nullptr ? firstChild_->previous_ : firstChild_);
    }
}

CArchive::~CArchive()
{
    clear();
}

CDirectory* CArchive::findTopLevel(const char* name) const
{
    const CDirectory* d = &root_;
    do {
        if (std::strcmp(d->name(), name) == 0) {
            return const_cast<CDirectory*>(d);
        }
        d = d->next();
    } while (d != nullptr && d != &root_);
    return nullptr;
}

CDirectory* CArchive::walk(const char* path, bool create)
{
    size_t length = std::strlen(path);
    if (length > ArchiveTextLimit || (create && length == ArchiveTextLimit)) {
        return nullptr;
    }
    char parts[ArchiveTextLimit + 1];
    std::memcpy(parts, path, length + 1);
    const int further = CDirectory::splitPath(parts);

    const char* components[ArchiveTextLimit + 1];
    int count = 0;
    for (const char* c = parts; count <= further; c += std::strlen(c) + 1) {
        components[count++] = c;
    }
    // Trailing separators name the directory before them ("a\\\\" is "a"): an empty name at
    // the end could never be written back as a path that finds it again.
    while (count > 1 && components[count - 1][0] == '\0') {
        --count;
    }

    // A refused path leaves nothing behind: a half-made chain could end in an empty name,
    // which no written path finds again.
    for (int i = 0; create && i < count; ++i) {
        if (std::strlen(components[i]) > DirectoryNameLimit) {
            return nullptr;
        }
    }
    CDirectory* current = nullptr;
    for (int i = 0; i < count; ++i) {
        const char* component = components[i];
        CDirectory* found = i == 0 ? findTopLevel(component) : current->findChild(component);
        if (found == nullptr) {
            if (!create) {
                return nullptr;
            }
            if (i == 0) {
                found = new (std::nothrow) CDirectory;
                if (found != nullptr) {
                    found->setName(component);
                    CDirectory::appendSibling(&root_, found);
                }
            } else {
                found = current->appendChild(component);
            }
            if (found == nullptr) {
                return nullptr;
            }
        }
        current = found;
    }
    return current;
}

CDirectory* CArchive::findDirectory(const char* path)
{
    return walk(path, false);
}

CDirectory* CArchive::findOrCreateDirectory(const char* path)
{
    return walk(path, true);
}

bool CArchive::removeDirectory(const char* path)
{
    CDirectory* directory = findDirectory(path);
    if (directory == nullptr || directory == &root_) {
        return false;
    }
    if (directory->parent() != nullptr) {
        directory->parent()->removeChild(directory);
        return true;
    }
    CDirectory* first = &root_;
    CDirectory::unlinkSibling(first, directory);
    delete directory;
    return true;
}

void CArchive::clear()
{
    while (root_.next() != nullptr) {
        CDirectory* last = root_.previous();
        CDirectory* first = &root_;
        CDirectory::unlinkSibling(first, last);
        delete last;
    }
    root_.clearChildren();
    root_.clearEntries();
}

bool directoryPath(const CDirectory& directory, char* out, size_t cap)
{
    // Collect the chain upwards, then write it from the top down.
    const CDirectory* chain[ArchiveTextLimit];
    size_t depth = 0;
    for (const CDirectory* d = &directory; d != nullptr; d = d->parent()) {
        if (depth == ArchiveTextLimit) {
            return false;
        }
        chain[depth++] = d;
    }
    size_t at = 0;
    for (size_t i = depth; i-- > 0;) {
        const char* name = chain[i]->name();
        size_t n = std::strlen(name);
        size_t separator = (i + 1 < depth) ? 1 : 0;
        if (at + separator + n + 1 > cap) {
            return false;
        }
        if (separator != 0) {
            out[at++] = '\\';
        }
        std::memcpy(out + at, name, n);
        at += n;
    }
    out[at] = '\0';
    return true;
}
