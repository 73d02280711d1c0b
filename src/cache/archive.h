#pragma once
// In-memory cache archive: a tree of named directories holding named byte blobs.
// The top level is the sibling list that starts with the (unnamed) root; every directory's
// children form a circular doubly linked sibling list in order of creation.
// Nothing here locks: callers hold the cache lock (cache_store.h) while they use it.

#include "base/flat_index.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

constexpr uint32_t ArchiveSignature = 0xAACC18DF;
// Directory paths and entry names are shorter than this.
constexpr size_t ArchiveTextLimit = 512;
// A directory name holds 1 to 255 bytes.
constexpr size_t DirectoryNameLimit = 255;

class CFile {
public:
    CFile() = default;
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Both keep their buffer when the new content fits; false when memory runs out
    // (the entry then keeps its previous name or data). setData takes a new buffer while
    // the current data are still held through sharedData: those bytes never change.
    bool setName(const char* text, size_t length);
    bool setData(const void* bytes, uint32_t size);
    // Makes the entry show `size` bytes at `bytes` inside `owner`, a read-only buffer shared
    // with other entries (a loaded file), without copying; the entry keeps `owner` alive.
    // The next setData gives the entry a buffer of its own again.
    void shareData(const std::shared_ptr<const uint8_t[]>& owner, const uint8_t* bytes, uint32_t size);

    const char* name() const { return name_ != nullptr ? name_ : ""; }
    uint16_t nameLength() const { return nameLength_; }
    const uint8_t* data() const { return data_; }
    // The data without a copy, kept alive (and unchanged) for as long as the caller holds
    // them, also when the entry is changed or destroyed meanwhile.
    std::shared_ptr<const uint8_t[]> sharedData() const;
    uint32_t size() const { return size_; }
    // Content hash of the data, computed once per content (saves hash every entry).
    uint64_t dataHash() const;

private:
    // Name blocks come from malloc, so a failed allocation is a return value.
    struct FreeBlock {
        void operator()(void* block) const { std::free(block); }
    };
    // shortName_ or longName_: most names fit inside the entry, so loading a file does
    // not allocate a name per entry.
    char* name_ = nullptr;
    size_t nameCapacity_ = 0;
    char shortName_[40];
    std::unique_ptr<char[], FreeBlock> longName_;
    uint16_t nameLength_ = 0;
    // data_ is either the entry's own block or a slice of shared_.
    const uint8_t* data_ = nullptr;
    std::shared_ptr<uint8_t[]> ownData_;
    uint32_t dataCapacity_ = 0;
    std::shared_ptr<const uint8_t[]> shared_;
    uint32_t size_ = 0;
    mutable uint64_t hash_ = 0;
    mutable bool hashKnown_ = false;
};

class CDirectory {
public:
    CDirectory() = default;
    virtual ~CDirectory();
    CDirectory(const CDirectory&) = delete;
    CDirectory& operator=(const CDirectory&) = delete;

    // Cuts text at every single-byte '\' or '/' (double-byte pairs are stepped over) and
    // returns the number of separators that are not the last byte.
    static int splitPath(char* text);

    const char* name() const { return name_; }
    // A name of 0 or more than 255 bytes leaves the name empty and gives false.
    bool setName(const char* text);
    bool setName(const char* text, size_t length);

    int position() const { return position_; }
    CDirectory* next() const { return next_; }
    CDirectory* previous() const { return previous_; }
    CDirectory* firstChild() const { return firstChild_; }
    CDirectory* parent() const { return parent_; }

    const std::vector<std::unique_ptr<CFile>>& entries() const { return entries_; }
    // The first entry of that name. A directory of many entries (a tab's folder holds two
    // per file) keeps an index of its names, so a lookup does not compare every name.
    CFile* findEntry(const char* name) const;
    // Gives an entry of this directory a new name (false, and the old name kept, when the
    // name cannot be had).
    bool renameEntry(CFile* entry, const char* name, size_t length);
    // Makes room for `count` more entries (a hint: false only when memory runs out).
    bool reserveEntries(size_t count);
    // Appends a new entry of that name; none when memory runs out.
    CFile* appendEntry(const char* name, size_t length);
    // Destroys the first entry of that name; the others keep their order.
    bool removeEntry(const char* name);
    void clearEntries();

    // Searches this directory's children by exact name.
    CDirectory* findChild(const char* name) const;
    // Appends a child at the end of the children's circle; none when memory runs out.
    CDirectory* appendChild(const char* name);
    // Destroys a child with its subtree and closes the gap in the sibling list.
    void removeChild(CDirectory* child);
    void clearChildren();

private:
    friend class CArchive;
    // Links `newcomer` at the end of the circle whose first member is `first`.
    static void appendSibling(CDirectory* first, CDirectory* newcomer);
    // Unlinks `member` from its circle; `first` is updated when it was the first member.
    static void unlinkSibling(CDirectory*& first, CDirectory* member);

    // Built on the first lookup among enough entries, kept up by appendEntry, dropped by
    // every other change of the entries. Hits are checked against the names themselves.
    void indexNames() const;
    mutable FlatIndex<CFile*> byName_;
    mutable bool indexed_ = false;

    std::vector<std::unique_ptr<CFile>> entries_;
    char name_[256] = {};
    int position_ = 0;
    CDirectory* next_ = nullptr;
    CDirectory* previous_ = nullptr;
    CDirectory* firstChild_ = nullptr;
    CDirectory* parent_ = nullptr;
};

class CArchive {
public:
    CArchive() = default;
    virtual ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    uint32_t signature = 0;

    CDirectory& root() { return root_; }
    const CDirectory& root() const { return root_; }

    // Path lookup: the first component names a top-level directory (empty: the root), each
    // further one a child. "a\b", "a/b" and "a\b\" name the same directory.
    CDirectory* findDirectory(const char* path);
    // Creates missing components; none for a path of 512 bytes or more, a component of more
    // than 255 bytes (it could never be found again) or when memory runs out.
    CDirectory* findOrCreateDirectory(const char* path);
    // Destroys the directory with its subtree; the root cannot be removed.
    bool removeDirectory(const char* path);
    // Destroys every directory except the root, and the root's entries.
    void clear();

    // Directories in file order: the top-level list from the root, each directory after
    // all of its descendants.
    template <class Visit>
    void forEachInRecordOrder(Visit&& visit) const { walkSiblings(&root_, visit); }

private:
    CDirectory* walk(const char* path, bool create);
    CDirectory* findTopLevel(const char* name) const;

    template <class Visit>
    static void walkSiblings(const CDirectory* first, Visit& visit)
    {
        const CDirectory* d = first;
        do {
            if (d->firstChild() != nullptr) {
                walkSiblings(d->firstChild(), visit);
            }
            visit(*d);
            d = d->next();
        } while (d != nullptr && d != first);
    }

    CDirectory root_;
};

// Full path of a directory: the names of its ancestors and its own, joined by '\'.
// False when the result would not fit `cap` bytes with its terminator.
bool directoryPath(const CDirectory& directory, char* out, size_t cap);
