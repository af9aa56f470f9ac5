// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the file store behind the registry functions (Registry.h). One text file per
// root key in the settings folder, cached in memory, reloaded when it changed on disk and saved
// atomically under a lock that other processes sharing the folder respect.
//
// File layout: <settings folder>/<ROOT>.reg, e.g. HKEY_CURRENT_USER.reg. UTF-8 bytes, "\n" line
// ends (a trailing "\r" is tolerated on reading), the text format of registry export files:
//
//   REGEDIT4                              first line, exactly
//                                         blank lines and lines starting with ';' are skipped
//   [HKEY_CURRENT_USER\Software\Tarvik]   a key: the root name, then the key path with '\'
//                                         between components. Every key has its own section,
//                                         so empty keys survive; the root has one only when it
//                                         holds values. Sections come depth first, subkeys in
//                                         case-insensitive order; a key's values follow its
//                                         section line in creation order.
//   "Name"="text"                         REG_SZ, written so only when its bytes are valid UTF-8
//                                         without control characters and end in exactly one
//                                         zero byte (not written). Inside quotes, \\ stands for
//                                         a backslash and \" for a quote; no other escapes.
//   @="text"                              the key's default value (the empty name)
//   "Count"=dword:0000002a                REG_DWORD of exactly 4 bytes, 8 hex digits
//   "Blob"=hex:01,00,ff                   REG_BINARY, the bytes as two hex digits each
//   "Path"=hex(2):25,54,00                any other type, or a REG_SZ/REG_DWORD that is not in
//                                         the plain form above: hex(<type in hex>) and the exact
//                                         bytes. hex(0) REG_NONE, hex(1) REG_SZ, hex(2)
//                                         REG_EXPAND_SZ, hex(4) REG_DWORD, hex(7) REG_MULTI_SZ,
//                                         hex(b) REG_QWORD. An empty list is zero bytes.
//   "Long"=hex:00,01,02,\                 a hex list longer than a line ends in ",\" and goes on
//     03,04                               on the next line after leading spaces
//   ; end of TarvikSQL registry store     last line, exactly. A file without it is cut short.
//
// Names are case-insensitive (compared after Unicode upper-casing) and keep the case they were
// created with. Value names in quotes use the same escapes as strings.
//
// Depth: a key lies at most kMaxKeyDepth levels below its root (the Windows registry's own
// limit). A section deeper than that makes the file damaged, and creating such a key fails, so
// the key tree, which is copied, saved and freed level by level, never grows deeper.
//
// Damage: a file that does not parse, or lacks the closing line, is never used and never
// overwritten: reads and writes under that root fail with ERROR_REGISTRY_CORRUPT and GetProblem
// gives the file and line. A missing file is an empty store.
//
// Saving: the new text goes to <ROOT>.reg.tmp in the same folder, is flushed to disk and renamed
// over <ROOT>.reg (while the flushes are held, they follow when the hold ends: FileSyncs.h).
// Read-modify-write cycles of all processes are serialised by flock on <ROOT>.reg.lock, and the cache is
// reloaded whenever the file's identity (inode, size, times) differs from what was last read or written.
#pragma once

#include "core/WinTypes.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct stat;

class RegistryStore
{
public:
    struct Value
    {
        std::string name;   // as created
        std::string folded; // name upper-cased, for lookups
        DWORD type = 0;     // REG_SZ, REG_DWORD ... or any other number
        std::string data;   // the exact bytes
    };

    struct Key
    {
        std::string name;          // as created; empty for the root
        std::string folded;        // name upper-cased, for lookups and order
        uint64_t id = 0;           // identity for open handles; a recreated key gets a new one
        std::vector<Value> values; // in creation order
        std::vector<Key> subkeys;  // sorted by folded name

        Key* FindSubkey(std::string_view name);
        const Key* FindSubkey(std::string_view name) const;
        // Adds a subkey with a new id in its sorted place; the name must not exist yet.
        Key& AddSubkey(std::string_view name);
        // Removes the named subkey with everything below it; false when there is none.
        bool RemoveSubkey(std::string_view name);
        Value* FindValue(std::string_view name);
        const Value* FindValue(std::string_view name) const;
    };

    // Where a file failed to parse.
    struct ParseError
    {
        int line = 0;       // 1-based
        std::string reason; // short English text
    };

    // rootName is the file's base name and the first component of every section,
    // e.g. "HKEY_CURRENT_USER".
    explicit RegistryStore(std::string rootName);
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;
    ~RegistryStore();

    const std::string& RootName() const { return m_rootName; }
    // The store file in the current settings folder.
    std::string FilePath() const;

    // Brings the cache up to date with the file and runs reader on it under the store's mutex.
    // Returns reader's result, or ERROR_REGISTRY_CORRUPT (damaged file) or
    // ERROR_REGISTRY_IO_FAILED (unreadable file) without running it. Thread-safe.
    LONG Read(const std::function<LONG(const Key& root)>& reader);

    // Runs a read-modify-write cycle under the store's mutex and the cross-process lock: brings
    // the cache up to date, runs writer on a copy of the keys and, when writer returns
    // ERROR_SUCCESS having set changed, saves the copy and makes it current. Returns writer's
    // result; ERROR_REGISTRY_CORRUPT / ERROR_REGISTRY_IO_FAILED when the file is damaged or
    // unreadable; ERROR_CANTWRITE when the folder, lock or file cannot be written, in which case
    // the file and the cache stay as they were. Thread-safe.
    LONG Write(const std::function<LONG(Key& root, bool& changed)>& writer);

    // Brings the cache up to date; when the file is damaged or unreadable, returns true with a
    // text for the user naming the file and the line.
    bool GetProblem(std::string& message);

    // ---- The file format, without files ----
    static std::string Serialise(const Key& root, std::string_view rootName);
    // Fills root from text. Returns false with the first error; root is then incomplete.
    static bool Parse(std::string_view text, std::string_view rootName, Key& root, ParseError& error);
    // Upper-cases every character (all of Unicode where the C.UTF-8 locale is present, ASCII
    // otherwise); bytes that are not valid UTF-8 stay as they are.
    static std::string FoldName(std::string_view name);
    // A key identity never handed out before in this process.
    static uint64_t NewKeyId();

    // The line every store file ends with.
    static constexpr const char* kEndLine = "; end of TarvikSQL registry store";
    // How many levels a key may lie below its root; far deeper than any real key.
    static constexpr size_t kMaxKeyDepth = 512;

private:
    struct FileIdentity
    {
        bool exists = false;
        uint64_t dev = 0, ino = 0, size = 0;
        int64_t mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
        bool operator==(const FileIdentity&) const = default;
    };

    static FileIdentity IdentityOf(const struct stat& st);
    void Refresh();
    void ResetToEmpty();
    void Load(const std::string& path);
    bool Save(const Key& root, std::string& error);
    void SetProblem(LONG code, std::string message);
    void HoldFile(int fd, const FileIdentity& identity);

    const std::string m_rootName;
    std::mutex m_mutex;
    std::string m_folder;    // settings folder the cache belongs to
    Key m_root;              // the cached keys
    FileIdentity m_identity; // of the file the cache was read from or written to
    int m_heldFd = -1;       // keeps that file's inode alive so its number is not reused
    LONG m_problemCode = 0;  // 0, ERROR_REGISTRY_CORRUPT or ERROR_REGISTRY_IO_FAILED
    std::string m_problem;   // text for the user when m_problemCode is set
};
