// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the registry file store — parsing and writing the export-file text, the cache,
// the cross-process lock and the atomic save (layout in RegistryStore.h).
#include "core/RegistryStore.h"

#include "core/Diagnostics.h"
#include "core/FileSyncs.h"
#include "core/SettingsFolder.h"
#include "core/Utf8.h"
#include "core/WinError.h"

#include <algorithm>
#include <cctype>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wctype.h>

namespace
{
constexpr DWORD kTypeSz = 1;
constexpr DWORD kTypeBinary = 3;
constexpr DWORD kTypeDword = 4;

// ---- Writing ----------------------------------------------------------------------------------

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text)
    {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// True when a REG_SZ can be written as "text": valid UTF-8 without control characters and
// exactly one terminating zero byte.
bool isPlainString(std::string_view data)
{
    if (data.empty() || data.back() != '\0')
        return false;
    const int n = static_cast<int>(data.size() - 1);
    if (!AfxUtf8IsValid(data.data(), n))
        return false;
    for (int i = 0; i < n; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(data[static_cast<size_t>(i)]);
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

void appendHexList(std::string& out, std::string line, std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    bool lineHasByte = false;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        std::string token{digits[b >> 4], digits[b & 15]};
        if (i + 1 < bytes.size())
            token += ',';
        if (lineHasByte && line.size() + token.size() > 78)
        {
            out += line + "\\\n";
            line = "  ";
        }
        line += token;
        lineHasByte = true;
    }
    out += line + '\n';
}

void appendValue(std::string& out, const RegistryStore::Value& v)
{
    const std::string name = v.name.empty() ? std::string("@") : quoted(v.name);
    if (v.type == kTypeSz && isPlainString(v.data))
    {
        out += name + '=' + quoted(std::string_view(v.data).substr(0, v.data.size() - 1)) + '\n';
        return;
    }
    if (v.type == kTypeDword && v.data.size() == 4)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(v.data.data());
        const DWORD d = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24);
        out += name + "=dword:" + AfxFormatString("%08lx", d) + '\n';
        return;
    }
    const std::string prefix =
        v.type == kTypeBinary ? name + "=hex:" : name + "=hex(" + AfxFormatString("%lx", v.type) + "):";
    appendHexList(out, prefix, v.data);
}

void appendKey(std::string& out, const RegistryStore::Key& key, const std::string& path, bool isRoot)
{
    if (!isRoot || !key.values.empty())
    {
        out += "\n[" + path + "]\n";
        for (const RegistryStore::Value& v : key.values)
            appendValue(out, v);
    }
    for (const RegistryStore::Key& sub : key.subkeys)
        appendKey(out, sub, path + '\\' + sub.name, false);
}

// ---- Reading ----------------------------------------------------------------------------------

bool isBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string_view trimRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Parses 1 to maxDigits hex digits that make up all of s.
bool parseHexNumber(std::string_view s, size_t maxDigits, DWORD& value)
{
    if (s.empty() || s.size() > maxDigits)
        return false;
    value = 0;
    for (char c : s)
    {
        const int d = hexDigit(c);
        if (d < 0)
            return false;
        value = (value << 4) | static_cast<DWORD>(d);
    }
    return true;
}

// Reads a quoted text starting at s[pos] == '"'; pos ends after the closing quote.
bool parseQuoted(std::string_view s, size_t& pos, std::string& text)
{
    text.clear();
    for (++pos; pos < s.size(); ++pos)
    {
        if (s[pos] == '"')
        {
            ++pos;
            return true;
        }
        if (s[pos] == '\\')
        {
            if (pos + 1 >= s.size() || (s[pos + 1] != '\\' && s[pos + 1] != '"'))
                return false;
            ++pos;
        }
        text += s[pos];
    }
    return false;
}

bool parseHexList(std::string_view s, std::string& bytes)
{
    bytes.clear();
    s = trimRight(s);
    if (s.empty())
        return true;
    size_t pos = 0;
    for (;;)
    {
        const size_t comma = s.find(',', pos);
        const std::string_view item = s.substr(pos, comma == std::string_view::npos ? s.npos : comma - pos);
        DWORD b;
        if (!parseHexNumber(item, 2, b))
            return false;
        bytes += static_cast<char>(b);
        if (comma == std::string_view::npos)
            return true;
        pos = comma + 1;
    }
}

// Parses the part after '=' of a value line into type and bytes.
bool parseData(std::string_view s, DWORD& type, std::string& data)
{
    if (!s.empty() && s[0] == '"')
    {
        size_t pos = 0;
        if (!parseQuoted(s, pos, data) || !trimRight(s.substr(pos)).empty())
            return false;
        data += '\0';
        type = kTypeSz;
        return true;
    }
    if (s.substr(0, 6) == "dword:")
    {
        DWORD d;
        if (!parseHexNumber(trimRight(s.substr(6)), 8, d))
            return false;
        type = kTypeDword;
        data = {static_cast<char>(d & 0xFF), static_cast<char>((d >> 8) & 0xFF),
                static_cast<char>((d >> 16) & 0xFF), static_cast<char>(d >> 24)};
        return true;
    }
    if (s.substr(0, 4) == "hex:")
    {
        type = kTypeBinary;
        return parseHexList(s.substr(4), data);
    }
    if (s.substr(0, 4) == "hex(")
    {
        const size_t close = s.find("):");
        return close != std::string_view::npos && parseHexNumber(s.substr(4, close - 4), 8, type) &&
               parseHexList(s.substr(close + 2), data);
    }
    return false;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  return std::toupper(static_cast<unsigned char>(x)) ==
                                                         std::toupper(static_cast<unsigned char>(y));
                                              });
}

// Splits the file into lines, dropping the "\r" of "\r\n".
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (pos < text.size())
    {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

// The line parser: one section or value per call, with a hex list's continuation lines.
class StoreParser
{
public:
    StoreParser(std::string_view rootName, RegistryStore::Key& root, RegistryStore::ParseError& error)
        : m_rootName(rootName), m_root(root), m_error(error)
    {
    }

    bool Run(std::string_view text)
    {
        const std::vector<std::string_view> lines = splitLines(text);
        if (lines.empty() || lines[0] != "REGEDIT4")
            return Fail(1, "the file does not begin with the line REGEDIT4");
        bool ended = false;
        for (size_t i = 1; i < lines.size(); ++i)
        {
            const std::string_view line = lines[i];
            const int lineNo = static_cast<int>(i) + 1;
            if (ended && !isBlank(line))
                return Fail(lineNo, "text follows the closing line");
            if (line == RegistryStore::kEndLine)
                ended = true;
            else if (isBlank(line) || line[0] == ';')
                continue;
            else if (line[0] == '[')
            {
                if (!Section(line))
                    return Fail(lineNo,
                                m_tooDeep ? "the key lies more than " +
                                                std::to_string(RegistryStore::kMaxKeyDepth) + " levels deep"
                                          : "the key line does not name a key of " + std::string(m_rootName));
            }
            else if (line[0] == '"' || line[0] == '@')
            {
                if (!m_current)
                    return Fail(lineNo, "a value comes before the first key");
                std::string joined(line);
                while (!joined.empty() && joined.back() == '\\' && i + 1 < lines.size())
                {
                    joined.pop_back();
                    const std::string_view next = lines[++i];
                    joined.append(next.substr(std::min(next.find_first_not_of(" \t"), next.size())));
                }
                if (!ValueLine(joined))
                    return Fail(lineNo, "the value line does not parse");
            }
            else
                return Fail(lineNo, "the line is neither a key, a value nor a comment");
        }
        if (!ended)
            return Fail(static_cast<int>(lines.size()) + 1,
                        "the file ends early: its closing line is missing");
        return true;
    }

private:
    bool Fail(int line, std::string reason)
    {
        m_error.line = line;
        m_error.reason = std::move(reason);
        return false;
    }

    bool Section(std::string_view line)
    {
        line = trimRight(line);
        if (line.size() < 2 || line.back() != ']')
            return false;
        std::string_view path = line.substr(1, line.size() - 2);
        const size_t slash = path.find('\\');
        if (!equalsNoCase(path.substr(0, slash), m_rootName))
            return false;
        m_current = &m_root;
        if (slash == std::string_view::npos)
            return true;
        path.remove_prefix(slash + 1);
        for (size_t depth = 1;; ++depth)
        {
            const size_t next = path.find('\\');
            const std::string_view name = path.substr(0, next);
            if (name.empty())
                return false;
            if (depth > RegistryStore::kMaxKeyDepth)
            {
                m_tooDeep = true;
                return false;
            }
            RegistryStore::Key* sub = m_current->FindSubkey(name);
            m_current = sub ? sub : &m_current->AddSubkey(name);
            if (next == std::string_view::npos)
                return true;
            path.remove_prefix(next + 1);
        }
    }

    bool ValueLine(std::string_view line)
    {
        std::string name;
        size_t pos = 0;
        if (line[0] == '@')
            pos = 1;
        else if (!parseQuoted(line, pos, name))
            return false;
        if (pos >= line.size() || line[pos] != '=')
            return false;
        DWORD type = 0;
        std::string data;
        if (!parseData(line.substr(pos + 1), type, data))
            return false;
        // A name given twice keeps its first place and its last data, as importing would.
        if (RegistryStore::Value* v = m_current->FindValue(name))
        {
            v->type = type;
            v->data = std::move(data);
            return true;
        }
        std::string folded = RegistryStore::FoldName(name);
        m_current->values.push_back({std::move(name), std::move(folded), type, std::move(data)});
        return true;
    }

    std::string_view m_rootName;
    RegistryStore::Key& m_root;
    RegistryStore::ParseError& m_error;
    RegistryStore::Key* m_current = nullptr;
    bool m_tooDeep = false; // the last section failed for its depth
};

// Gives the keys of fresh that also exist in old the identity they had, so that handles opened
// before a reload stay valid.
void carryIds(const RegistryStore::Key& old, RegistryStore::Key& fresh)
{
    fresh.id = old.id;
    for (RegistryStore::Key& sub : fresh.subkeys)
        if (const RegistryStore::Key* before = old.FindSubkey(sub.name))
            carryIds(*before, sub);
}

bool writeAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string errnoText(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

// Holds an exclusive flock on a file for its lifetime.
class FileLock
{
public:
    explicit FileLock(const std::string& path)
    {
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        int rc;
        while ((rc = ::flock(m_fd, LOCK_EX)) != 0 && errno == EINTR)
        {
        }
        if (rc != 0)
        {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool Locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
} // namespace

// ---- Keys -------------------------------------------------------------------------------------

RegistryStore::Key* RegistryStore::Key::FindSubkey(std::string_view name)
{
    return const_cast<Key*>(static_cast<const Key*>(this)->FindSubkey(name));
}

const RegistryStore::Key* RegistryStore::Key::FindSubkey(std::string_view name) const
{
    const std::string folded = FoldName(name);
    const auto it = std::lower_bound(subkeys.begin(), subkeys.end(), folded,
                                     [](const Key& k, const std::string& f) { return k.folded < f; });
    return it != subkeys.end() && it->folded == folded ? &*it : nullptr;
}

RegistryStore::Key& RegistryStore::Key::AddSubkey(std::string_view name)
{
    Key key;
    key.name = std::string(name);
    key.folded = FoldName(name);
    key.id = NewKeyId();
    const auto it = std::lower_bound(subkeys.begin(), subkeys.end(), key.folded,
                                     [](const Key& k, const std::string& f) { return k.folded < f; });
    ASSERT(it == subkeys.end() || it->folded != key.folded);
    return *subkeys.insert(it, std::move(key));
}

bool RegistryStore::Key::RemoveSubkey(std::string_view name)
{
    const std::string folded = FoldName(name);
    const auto it =
        std::find_if(subkeys.begin(), subkeys.end(), [&](const Key& k) { return k.folded == folded; });
    if (it == subkeys.end())
        return false;
    subkeys.erase(it);
    return true;
}

RegistryStore::Value* RegistryStore::Key::FindValue(std::string_view name)
{
    return const_cast<Value*>(static_cast<const Key*>(this)->FindValue(name));
}

const RegistryStore::Value* RegistryStore::Key::FindValue(std::string_view name) const
{
    const std::string folded = FoldName(name);
    for (const Value& v : values)
        if (v.folded == folded)
            return &v;
    return nullptr;
}

// ---- Format -----------------------------------------------------------------------------------

std::string RegistryStore::FoldName(std::string_view name)
{
    // Whole characters, independent of the process locale (CString's case mapping).
    CString folded{std::string(name)};
    folded.MakeUpper();
    return std::move(folded.str());
}

uint64_t RegistryStore::NewKeyId()
{
    static std::atomic<uint64_t> next{1};
    return next++;
}

std::string RegistryStore::Serialise(const Key& root, std::string_view rootName)
{
    std::string out = "REGEDIT4\n";
    appendKey(out, root, std::string(rootName), true);
    out += '\n';
    out += kEndLine;
    out += '\n';
    return out;
}

bool RegistryStore::Parse(std::string_view text, std::string_view rootName, Key& root, ParseError& error)
{
    root = Key();
    root.id = NewKeyId();
    return StoreParser(rootName, root, error).Run(text);
}

// ---- The store --------------------------------------------------------------------------------

RegistryStore::RegistryStore(std::string rootName) : m_rootName(std::move(rootName))
{
    m_root.id = NewKeyId();
}

RegistryStore::~RegistryStore()
{
    if (m_heldFd >= 0)
        ::close(m_heldFd);
}

std::string RegistryStore::FilePath() const
{
    return AfxGetSettingsFolder().str() + "/" + m_rootName + ".reg";
}

LONG RegistryStore::Read(const std::function<LONG(const Key& root)>& reader)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Refresh();
    if (m_problemCode != 0)
        return m_problemCode;
    return reader(m_root);
}

LONG RegistryStore::Write(const std::function<LONG(Key& root, bool& changed)>& writer)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    CString folder;
    if (!AfxEnsureSettingsFolder(folder))
    {
        TRACE("Registry store: cannot create the settings folder %s\n", folder);
        return ERROR_CANTWRITE;
    }
    const std::string path = folder.str() + "/" + m_rootName + ".reg";
    FileLock lock(path + ".lock");
    if (!lock.Locked())
    {
        TRACE("Registry store: %s\n", errnoText("cannot lock", path + ".lock"));
        return ERROR_CANTWRITE;
    }
    Refresh();
    if (m_problemCode != 0)
        return m_problemCode;
    Key copy = m_root;
    bool changed = false;
    const LONG rc = writer(copy, changed);
    if (rc != ERROR_SUCCESS || !changed)
        return rc;
    std::string error;
    if (!Save(copy, error))
    {
        TRACE("Registry store: %s\n", error);
        return ERROR_CANTWRITE;
    }
    m_root = std::move(copy);
    return ERROR_SUCCESS;
}

bool RegistryStore::GetProblem(std::string& message)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Refresh();
    message = m_problem;
    return m_problemCode != 0;
}

void RegistryStore::ResetToEmpty()
{
    const uint64_t rootId = m_root.id;
    m_root = Key();
    m_root.id = rootId;
    m_identity = FileIdentity();
    m_problemCode = 0;
    m_problem.clear();
    if (m_heldFd >= 0)
        ::close(m_heldFd);
    m_heldFd = -1;
}

void RegistryStore::SetProblem(LONG code, std::string message)
{
    if (m_problemCode != code || m_problem != message)
        TRACE("Registry store: %s\n", message);
    m_problemCode = code;
    m_problem = std::move(message);
}

void RegistryStore::HoldFile(int fd, const FileIdentity& identity)
{
    if (m_heldFd >= 0)
        ::close(m_heldFd);
    m_heldFd = fd;
    m_identity = identity;
}

RegistryStore::FileIdentity RegistryStore::IdentityOf(const struct stat& st)
{
    FileIdentity id;
    id.exists = true;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.size = static_cast<uint64_t>(st.st_size);
    id.mtimeSec = st.st_mtim.tv_sec;
    id.mtimeNsec = st.st_mtim.tv_nsec;
    id.ctimeSec = st.st_ctim.tv_sec;
    id.ctimeNsec = st.st_ctim.tv_nsec;
    return id;
}

void RegistryStore::Refresh()
{
    const std::string folder = AfxGetSettingsFolder().str();
    if (folder != m_folder)
    {
        // Another settings folder is another store: handles into the old one see deleted keys.
        ResetToEmpty();
        m_root.id = NewKeyId();
        m_folder = folder;
    }
    const std::string path = folder + "/" + m_rootName + ".reg";
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
    {
        if (errno == ENOENT || errno == ENOTDIR)
        {
            if (m_identity.exists || m_problemCode != 0)
                ResetToEmpty();
            return;
        }
        SetProblem(ERROR_REGISTRY_IO_FAILED,
                   "The settings file " + path + " cannot be read (" + std::strerror(errno) + ").");
        return;
    }
    if (IdentityOf(st) != m_identity)
        Load(path);
}

void RegistryStore::Load(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
    {
        SetProblem(ERROR_REGISTRY_IO_FAILED,
                   "The settings file " + path + " cannot be read (" + std::strerror(errno) + ").");
        if (fd >= 0)
            ::close(fd);
        return;
    }
    std::string text;
    text.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t n = ::pread(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    text.resize(done);
    HoldFile(fd, IdentityOf(st));
    Key fresh;
    ParseError error;
    if (!Parse(text, m_rootName, fresh, error))
    {
        SetProblem(ERROR_REGISTRY_CORRUPT, "The settings file " + path + " is damaged at line " +
                                               std::to_string(error.line) + ": " + error.reason +
                                               ". Its settings are not used, and changes are not saved "
                                               "to it until it is repaired or removed.");
        return;
    }
    carryIds(m_root, fresh);
    m_root = std::move(fresh);
    m_problemCode = 0;
    m_problem.clear();
}

bool RegistryStore::Save(const Key& root, std::string& error)
{
    const std::string path = m_folder + "/" + m_rootName + ".reg";
    const std::string temp = path + ".tmp";
    const std::string text = Serialise(root, m_rootName);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        error = errnoText("cannot create", temp);
        return false;
    }
    if (!writeAll(fd, text) || !AfxSyncRewrittenFile(fd, path.c_str()) ||
        ::rename(temp.c_str(), path.c_str()) != 0)
    {
        error = errnoText("cannot write", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename changes the file's ctime, so its identity is taken after it. The flock keeps
    // other writers out meanwhile.
    struct stat st;
    if (::fstat(fd, &st) == 0)
        HoldFile(fd, IdentityOf(st));
    else
    {
        ::close(fd);
        HoldFile(-1, FileIdentity());
    }
    // Make the rename itself durable; the new file is in place either way.
    AfxSyncFolder(m_folder.c_str());
    return true;
}
