#pragma once
// The settings document engine: a document (CIni) is an ordered list of named sections
// (CIniSection), each an ordered ring of typed keys (CIniKey). The text form is read in
// one pass from one buffer and written back in one pass.
//
// File syntax, one item per line (CR LF as written):
//   [SectionName]
//   KeyName = 12              IniInt (an IniByte is written the same way)
//   KeyName = 1, -2, 0, 4     IniIntArray
//   KeyName = "text"          IniString; escapes \" \\ \n \r \t
//   KeyName =                 IniNone (no value)
// followed by one empty line after every section.
//
// Reading a setting:
//   const CIniKey* key = findSettingKey(SettingsDocument, "Info", "Alpha");
//   int32_t alpha;  if (key && key->getInt(&alpha)) ...
// Writing (the document is empty when saving starts; savers always add keys):
//   putSetting("Info", "Alpha", &alpha, 4, IniInt);          (settings/settings_tables.h)
// or by hand: key = section->addKey(); then key->set(...) ? section->countKey()
//                                                     : section->discardLastKey();
// Iterating over the keys of a section in file order:
//   for (int32_t i = 0; i < section->keyCount(); ++i) { const CIniKey* k = section->keyAt(i); ... }

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/arena.h"

struct IniTextBuffer;
struct NodeBlock;

// What CIni::loadReporting saw in the file.
struct IniReadReport {
    bool read = false;        // opened and read whole
    bool zeroByte = false;    // a zero byte in the text (not text of the ANSI code page)
    bool utf16Mark = false;   // starts with a UTF-16 byte-order mark
    bool onlyCarriageReturns = false;  // line ends without any line feed
    int32_t unreadLines = 0;  // lines inside a section that are no key line
};

enum IniValueType : int32_t {
    IniInt = 0,       // one 32-bit signed integer, 4 bytes
    IniIntArray = 1,  // 32-bit signed integers, 4 bytes each
    IniString = 2,    // text bytes in the ANSI code page; read from a file it ends with a zero byte
    IniByte = 3,      // one unsigned byte
    IniNone = 4,      // no value
};

// Key names hold at most 127 bytes; section names at most 29 (only up to 28 are found and saved).
constexpr int32_t IniKeyNameCapacity = 128;
constexpr int32_t IniSectionNameCapacity = 30;
constexpr int32_t IniShortNameCapacity = 31;

// 32-bit fold of a name, used as a quick filter before comparing name bytes.
uint32_t nameHash(const char* name, int32_t length);

// What parseValueShape found in the value text of a key line.
struct ValueShape {
    IniValueType type;
    int32_t length;  // bytes of value text
    int32_t count;   // element count
};

class CIniKey {
public:
    CIniKey();
    virtual ~CIniKey();
    CIniKey(const CIniKey&) = delete;
    CIniKey& operator=(const CIniKey&) = delete;

    // Steps of parseLine. parseName finds the name within text[0, length): its start and length.
    virtual bool parseName(const char* text, int32_t length, int32_t* nameStart, int32_t* nameLength);
    // Finds the value after the first '=' of text[0, length): its start offset and its shape.
    virtual bool parseValueShape(const char* text, int32_t length, int32_t* valueStart, ValueShape* shape);
    // Conversions of the value text [value, value + length) into the prepared buffer.
    virtual void parseInt(const char* value, int32_t length);
    virtual void parseIntArray(const char* value, int32_t length);
    virtual void parseString(const char* value, const char* valueEnd);

    // Names the key and gives it a value (size 0 or IniNone: no value). Names of 1 to 127 bytes.
    bool set(const char* name, int32_t nameLength, const void* bytes, int32_t size, IniValueType type);
    bool setValue(const void* bytes, int32_t size, IniValueType type);
    // Reads one key line (without its line feed); false when it is not a key line.
    bool parseLine(const char* text, int32_t length);
    bool nameEquals(const char* name, int32_t length) const;
    // Writes "name = value" and CR LF.
    void write(FILE* file) const;
    // Appends the same line to a growing buffer (used by CIni::save to write in one go).
    bool appendLine(IniTextBuffer& out) const;
    size_t lineRoom() const;  // the most bytes appendLine writes
    void copyFrom(const CIniKey& other);

    const char* name() const { return name_; }  // always terminated
    int32_t nameLength() const { return nameLength_; }
    // Worked out on first use: reading a file in order never needs it.
    uint32_t hash() const
    {
        if (!hashKnown_) {
            hash_ = nameHash(name_, nameLength_);
            hashKnown_ = true;
        }
        return hash_;
    }
    IniValueType type() const { return static_cast<IniValueType>(type_); }
    int32_t count() const { return count_; }
    int32_t size() const { return size_; }                        // meaningful value bytes
    const unsigned char* value() const { return value_; }         // null when there is no value
    bool hasValue() const { return type_ != IniNone && value_ != nullptr && size_ > 0; }

    // Convenience readers. getInt: the value's first up to 4 bytes as a little-endian integer
    // (IniInt, IniByte, first element of an IniIntArray); false without value or for a string.
    bool getInt(int32_t* out) const;
    // Copies a string value into buffer (capacity bytes, terminator included); false (buffer
    // left as "") when the key is not a string or the text does not fit.
    bool getString(char* buffer, size_t capacity) const;
    // Copies at most capacity value bytes; returns the number copied.
    size_t getBytes(void* buffer, size_t capacity) const;
    // Element i of an IniIntArray (or 0 of an IniInt); false outside the count.
    bool getElement(int32_t index, int32_t* out) const;

    // Back to a key without name or value.
    void reset();

    // What loading made of the key: looked up by a loader (findKey), and whether the loader
    // refused its value. The check after loading counts the keys that were not taken in.
    bool taken() const { return (use_ & 1) != 0; }
    bool refusedByLoader() const { return (use_ & 2) != 0; }
    bool heldTextWithoutValue() const { return (use_ & 4) != 0; }  // "Key = abc"
    void markTaken() const { use_ |= 1; }
    void markRefusedByLoader() const { use_ |= 2; }

private:
    friend class CIniSection;
    friend class CIni;
    void release();
    bool allocate(int32_t bytes);
    bool storeName(const char* name, int32_t length);
    bool parseKeyLine(const char* text, int32_t length, char* borrowable);
    // parseLine on the document's own text: the name and a string value stay in that text.
    bool parseOwnedLine(char* text, int32_t length);
    void* obtain(size_t bytes);
    void giveBack(const void* block);

    // The fields a look-up compares come first, so a miss touches one cache line.
    // The small fields share one 8-byte word, so a key takes 64 bytes.
    mutable uint32_t hash_;
    int32_t nameLength_;
    int32_t size_;
    int32_t count_;
    int32_t capacity_;
    uint8_t type_;  // an IniValueType
    bool refused_;  // the last set or parseLine failed: the section may hand the key out again
    mutable bool hashKnown_;  // hash_ belongs to the current name
    mutable uint8_t use_;     // 1 taken by a loader, 2 its value refused, 4 text without value
    // Names and string values read by the document stay in the document's copy of the file
    // text, so loading copies nothing per key and the nodes stay small.
    const char* name_;       // "" when nameLength_ is 0; else a buffer or the document's text
    unsigned char* value_;   // inline_, a buffer, the document's text, or null
    Arena* arena_;        // storage of the section that holds the key; null for a key on its own
    unsigned char inline_[8];                     // values of up to 8 bytes (every integer)
};

// One position of a section's ring of keys.
struct IniKeyNode {
    CIniKey key;
    int32_t number = 0;
    IniKeyNode* next = nullptr;
    IniKeyNode* previous = nullptr;
};

class CIniSection {
public:
    CIniSection();
    virtual ~CIniSection();
    CIniSection(const CIniSection&) = delete;
    CIniSection& operator=(const CIniSection&) = delete;

    // Key at a position 0 .. keyCount() - 1 (file order), or null.
    CIniKey* keyAt(int32_t position);
    // First key found by that name (searching out from the last lookup), or null.
    CIniKey* findKey(const char* name, int32_t length);
    CIniKey* findKey(const char* name);  // terminated name
    // Appends an empty key; the caller sets it and then calls countKey() on success. A key
    // at the end whose set failed is handed out again, so no uncounted key stays between
    // the counted ones.
    CIniKey* addKey();
    void countKey() { ++keyCount_; }
    // Takes the newest key out again (after its set or parseLine failed), so that no
    // uncounted key is left between the counted ones.
    bool discardLastKey();
    void clear();
    bool copyFrom(const CIniSection& other);

    const char* name() const { return name_; }
    void setName(const char* name, int32_t length);  // length < IniSectionNameCapacity
    int32_t keyCount() const { return keyCount_; }
    void setKeyCount(int32_t count) { keyCount_ = count; }

private:
    IniKeyNode* newNode();

    char name_[IniSectionNameCapacity];
    int32_t keyCount_;
    IniKeyNode head_;           // position 0
    bool headUsed_;
    IniKeyNode* cursor_;        // node of the last key returned by keyAt or findKey
    IniKeyNode* middle_;        // kept near the middle of the ring while keys are added
    NodeBlock* blocks_;           // storage of the nodes after the head
    int32_t blockUsed_;
    Arena* arena_;             // names and values of the keys, released with the section
};

class CIni {
public:
    CIni();
    virtual ~CIni();
    CIni(const CIni&) = delete;
    CIni& operator=(const CIni&) = delete;

    virtual CIniSection* addSection(const char* name, int32_t length);  // null when refused
    virtual CIniSection* sectionAt(int32_t index);
    virtual CIniSection* findSection(const char* name);
    virtual bool removeSection(const char* name);
    virtual int32_t sectionCount() const;
    virtual bool hasSection(const char* name);
    virtual bool save(const char* path);                      // false when it cannot be opened
    virtual bool load(const char* path);                      // false when it cannot be opened
    virtual bool loadSection(const char* path, const char* name);
    virtual bool parse(const char* text, int32_t length);     // false only for absent text
    virtual bool parseSection(const char* text, int32_t length, const char* name);
    virtual void clear();
    virtual CIni& assign(const CIni& other);
    virtual bool isBlank(char c) const;
    virtual bool copyFrom(const CIni& other);

    // The whole document in file form (what save writes), for tests and benchmarks.
    bool render(IniTextBuffer& out);

    // load, telling besides what the text held that the keys cannot: whether the file could
    // be read whole, zero bytes, a UTF-16 byte-order mark, and lines that are no key line.
    bool loadReporting(const char* path, IniReadReport& report);

private:
    CIniSection* createSection(const char* name, int32_t length);
    bool appendSection(std::unique_ptr<CIniSection> section);
    bool parseText(char* text, int32_t length, const char* onlySection);
    bool parseCopy(const char* text, int32_t length, const char* onlySection);
    bool loadText(const char* path, const char* onlySection);

    std::vector<std::unique_ptr<CIniSection>> sections_;  // in file order, owned
    Arena texts_;     // the texts the keys read so far point into; released by clear()
    int32_t lastFound_;  // index of the section findSection found last, or -1
    int32_t unreadLines_;  // lines of the last parse inside a section that gave no key
};

// Growing byte buffer for the file text.
struct IniTextBuffer {
    char* data = nullptr;
    size_t length = 0;
    size_t capacity = 0;
    bool failed = false;  // set when memory ran out; the text is then incomplete
    ~IniTextBuffer();
    bool reserve(size_t extra);
    void append(const char* bytes, size_t count);
};

// The process-wide document: loaded at start-up and filled at save time, empty otherwise.
extern CIni SettingsDocument;

// Empties the process-wide document.
void clearSettingsDocument();

// Key of that name in that section of a document (terminated names), or null.
const CIniKey* findSettingKey(CIni& document, const char* section, const char* key);
