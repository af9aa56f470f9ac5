// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CFileFind over opendir/readdir, with Windows wildcard matching.
#include "core/CFileFind.h"
#include "core/WinError.h"
#include "core/WinFile.h"
#include "FileSupport_p.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Lists the entries of one folder that match a pattern, as a snapshot that is then walked one by
// one. FindFile does all the disk work: it splits the path, collects matching names with their
// status in m_entries and sorts them. FindNextFile only moves m_nIndex, which starts at -1, so it
// must be called once before the getters have an entry to describe. The getters read that entry
// through current() and return an empty value, 0 or FALSE when there is none. FindFile and Close
// discard the snapshot.
IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace
{
bool sameLetter(char a, char b)
{
    // The cast to unsigned char is required: tolower is undefined for negative values other than
    // EOF, which bytes above 127 would give where char is signed.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// '*' and '?' over the whole name; on a mismatch after a '*' the star takes one more character.
bool globMatch(const char* pattern, const char* name)
{
    const char* star = nullptr;
    const char* resume = nullptr;
    // Only the latest star is ever retried. With "*ab" and "aab", the star first takes nothing,
    // "a" matches and "b" fails against the second "a"; the star then takes one letter and "ab"
    // matches the rest.
    while (*name)
    {
        if (*pattern == '*')
        {
            star = pattern++;
            resume = name;
        }
        else if (*pattern == '?' || (*pattern && sameLetter(*pattern, *name)))
        {
            ++pattern;
            ++name;
        }
        else if (star)
        {
            pattern = star + 1;
            name = ++resume;
        }
        else
            return false;
    }
    // The name is used up, so only stars, which may stand for nothing, can remain in a matching
    // pattern.
    while (*pattern == '*')
        ++pattern;
    return *pattern == 0;
}

LONGLONG msOf(const struct statx_timestamp& t)
{
    return static_cast<LONGLONG>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

int compareNames(const CString& a, const CString& b)
{
    const std::string& x = a.str();
    const std::string& y = b.str();
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i)
    {
        const int cx = std::tolower(static_cast<unsigned char>(x[i]));
        const int cy = std::tolower(static_cast<unsigned char>(y[i]));
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    // Names equal but for case are ordered by their bytes, so "File" comes before "file".
    // Different names therefore never tie, and the sorted order does not depend on the order
    // readdir gave.
    return x.compare(y);
}
} // namespace

BOOL CFileFind::MatchWildcard(LPCTSTR lpszPattern, LPCTSTR lpszName)
{
    if (!lpszPattern || !lpszName)
        return FALSE;
    if (globMatch(lpszPattern, lpszName))
        return TRUE;
    const std::string pattern = lpszPattern;
    // These fallbacks let "*.*" match "README": the plain match fails for want of a dot, then ".*"
    // is dropped and "*" matches. "a*." matches "abc" but not "abc.d", because the second fallback
    // needs a name without a dot.
    const bool hasDot = std::strchr(lpszName, '.') != nullptr;
    // "name.*" also matches "name"; "name." matches "name" (a name without an extension).
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
        globMatch(pattern.substr(0, pattern.size() - 2).c_str(), lpszName))
        return TRUE;
    if (!hasDot && pattern.size() >= 1 && pattern.back() == '.' &&
        globMatch(pattern.substr(0, pattern.size() - 1).c_str(), lpszName))
        return TRUE;
    return FALSE;
}

BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD)
{
    Close();
    const std::string spec = pstrName && *pstrName ? pstrName : "*.*";
    const size_t slash = spec.rfind('/');
    // "/x" searches the root, "x" the current folder and "a/b/x" the folder "a/b". A path ending
    // in a slash leaves an empty pattern and fails below.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : spec.substr(0, slash);
    const std::string pattern = slash == std::string::npos ? spec : spec.substr(slash + 1);
    m_strRoot = tarvik::file::FullPath(folder);
    if (pattern.empty())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }

    const int dirFd = ::open(m_strRoot.GetString(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
    {
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : AfxErrnoToWin32(errno));
        return FALSE;
    }
    const auto addEntry = [&](const std::string& name)
    {
        struct statx sx
        {
        };
        const unsigned mask = STATX_BASIC_STATS | STATX_BTIME;
        // The target of a symbolic link is described when it can be reached; for a broken link the
        // second call describes the link itself. An entry that fails both, such as one deleted
        // during the listing, is left out.
        if (statx(dirFd, name.c_str(), 0, mask, &sx) != 0 &&
            statx(dirFd, name.c_str(), AT_SYMLINK_NOFOLLOW, mask, &sx) != 0)
            return;
        Entry e;
        e.name = name;
        e.attributes = tarvik::file::AttributesFromMode(sx.stx_mode, name);
        // Folders report size 0 instead of the size of their directory data.
        e.size = S_ISDIR(sx.stx_mode) ? 0 : sx.stx_size;
        e.writeMs = msOf(sx.stx_mtime);
        e.accessMs = msOf(sx.stx_atime);
        // Not every file system records a creation time; without one the last write time stands
        // in.
        e.creationMs = (sx.stx_mask & STATX_BTIME) ? msOf(sx.stx_btime) : e.writeMs;
        m_entries.push_back(std::move(e));
    };

    // Without wildcards the name is looked up directly and the folder is not read, so the file
    // system decides whether case matters. With wildcards the listing runs on a duplicate
    // descriptor: closedir closes that one, while addEntry still needs dirFd for its relative
    // look-ups.
    if (pattern.find_first_of("*?") == std::string::npos)
        addEntry(pattern);
    else if (DIR* dir = fdopendir(::dup(dirFd)))
    {
        while (const dirent* d = readdir(dir))
            if (MatchWildcard(pattern.c_str(), d->d_name))
                addEntry(d->d_name);
        closedir(dir);
    }
    ::close(dirFd);

    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& a, const Entry& b) { return compareNames(a.name, b.name) < 0; });
    if (m_entries.empty())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    // The result tells whether another entry follows, not whether this call moved. With three
    // entries the calls return TRUE, TRUE, FALSE, and after the FALSE the third entry is current
    // and still has to be handled. Further calls stay on it.
    if (m_nIndex + 1 >= static_cast<int>(m_entries.size()))
        return FALSE;
    ++m_nIndex;
    return m_nIndex + 1 < static_cast<int>(m_entries.size());
}

void CFileFind::Close()
{
    m_entries.clear();
    m_nIndex = -1;
    m_strRoot.Empty();
}

const CFileFind::Entry* CFileFind::current() const
{
    // The pointer leads into m_entries, so it holds only until the next FindFile or Close.
    return m_nIndex >= 0 && m_nIndex < static_cast<int>(m_entries.size()) ? &m_entries[m_nIndex] : nullptr;
}

CString CFileFind::GetFileName() const
{
    const Entry* e = current();
    return e ? e->name : CString();
}

CString CFileFind::GetFilePath() const
{
    const Entry* e = current();
    if (!e)
        return CString();
    // The root folder already ends in a slash; joining it like other folders would give "//name".
    return m_strRoot == "/" ? CString("/") + e->name : m_strRoot + "/" + e->name;
}

CString CFileFind::GetFileTitle() const
{
    std::string name = GetFileName().str();
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return CString(std::move(name));
}

CString CFileFind::GetFileURL() const
{
    return current() ? CString("file://") + GetFilePath() : CString();
}

ULONGLONG CFileFind::GetLength() const
{
    const Entry* e = current();
    return e ? e->size : 0;
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const
{
    const Entry* e = current();
    // CTime is given whole seconds, so 1999 ms becomes 1 s; the FILETIME overload passes the
    // milliseconds on. Without a current entry refTime keeps its value.
    if (e)
        refTime = CTime(static_cast<time_t>(e->writeMs / 1000));
    return e != nullptr;
}

BOOL CFileFind::GetLastWriteTime(FILETIME* pTimeStamp) const
{
    const Entry* e = current();
    if (e && pTimeStamp)
        *pTimeStamp = AfxFileTimeFromUnixMs(e->writeMs);
    return e && pTimeStamp;
}

BOOL CFileFind::GetLastAccessTime(CTime& refTime) const
{
    const Entry* e = current();
    if (e)
        refTime = CTime(static_cast<time_t>(e->accessMs / 1000));
    return e != nullptr;
}

BOOL CFileFind::GetCreationTime(CTime& refTime) const
{
    const Entry* e = current();
    if (e)
        refTime = CTime(static_cast<time_t>(e->creationMs / 1000));
    return e != nullptr;
}

BOOL CFileFind::IsDots() const
{
    const Entry* e = current();
    return e && (e->name == "." || e->name == "..");
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const
{
    const Entry* e = current();
    // One shared bit is enough, so a mask of several attributes matches an entry that has any of
    // them, and a mask of 0 matches nothing.
    return e && (e->attributes & dwMask) != 0;
}
