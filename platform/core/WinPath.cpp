// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the shell's path helpers and _splitpath/_makepath over '/' paths.
#include "core/WinPath.h"
#include "core/WinFile.h"
#include "FileSupport_p.h"

#include <cstring>
#include <string>
#include <sys/stat.h>

namespace
{
// Copies a result into a MAX_PATH buffer; false (buffer untouched) when it does not fit.
bool store(LPTSTR buffer, const std::string& value)
{
    // `>=` because the terminating zero needs a byte too: the longest accepted path has MAX_PATH -
    // 1 characters.
    if (!buffer || value.size() >= MAX_PATH)
        return false;
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return true;
}

// Copies at most size - 1 bytes and a terminating zero.
void copyCut(LPTSTR out, size_t size, const std::string& value)
{
    if (!out || size == 0)
        return;
    const size_t n = std::min(value.size(), size - 1);
    std::memcpy(out, value.data(), n);
    out[n] = 0;
}

// Adds back one trailing slash when the input ended in one and the normalised result is neither
// "/" nor ".".
std::string canonical(const std::string& path)
{
    std::string result = tarvik::file::Normalize(path);
    if (!path.empty() && path.back() == '/' && result != "/" && result != ".")
        result += '/';
    return result;
}

const char* findFileName(const char* path)
{
    const char* result = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' && p[1] && p[1] != '/')
            result = p + 1;
    return result;
}

// Finds the last dot of the final name: "a.tar.gz" gives ".gz". A later space or slash cancels it,
// so "v1.2 notes" has no extension. With none found the result points at the terminating zero, not
// to null, so callers can write there.
const char* findExtension(const char* path)
{
    const char* ext = nullptr;
    const char* p = findFileName(path);
    for (; *p; ++p)
    {
        if (*p == '.')
            ext = p;
        else if (*p == ' ' || *p == '/')
            ext = nullptr;
    }
    return ext ? ext : p;
}
} // namespace

BOOL PathFileExists(LPCTSTR pszPath)
{
    struct stat st;
    // stat follows symbolic links, so a link whose target is gone counts as missing.
    return pszPath && *pszPath && stat(pszPath, &st) == 0;
}

BOOL PathIsDirectory(LPCTSTR pszPath)
{
    struct stat st;
    // Success is the attribute value, so callers should test for nonzero and not compare with
    // TRUE.
    return pszPath && *pszPath && stat(pszPath, &st) == 0 && S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY
                                                                                 : FALSE;
}

BOOL PathIsRelative(LPCTSTR pszPath)
{
    return !pszPath || pszPath[0] != '/';
}

BOOL PathAppend(LPTSTR pszPath, LPCTSTR pszMore)
{
    if (!pszPath || !pszMore)
        return FALSE;
    // Leading slashes are dropped, so "/a" with "/b" becomes "/a/b"; PathCombine instead lets an
    // absolute file replace the directory and gives "/b".
    while (*pszMore == '/')
        ++pszMore;
    std::string joined = pszPath;
    if (!joined.empty() && joined.back() != '/' && *pszMore)
        joined += '/';
    joined += pszMore;
    // The joined text is a separate copy, so pszPath can be overwritten, and it keeps its old
    // content if the result is too long.
    return store(pszPath, canonical(joined));
}

LPTSTR PathCombine(LPTSTR pszDest, LPCTSTR pszDir, LPCTSTR pszFile)
{
    if (!pszDest || (!pszDir && !pszFile))
        return nullptr;
    std::string joined;
    if (!pszFile || !*pszFile)
        joined = pszDir;
    else if (pszFile[0] == '/' || !pszDir || !*pszDir)
        joined = pszFile;
    else
    {
        joined = pszDir;
        if (joined.back() != '/')
            joined += '/';
        joined += pszFile;
    }
    return store(pszDest, canonical(joined)) ? pszDest : nullptr;
}

BOOL PathCanonicalize(LPTSTR pszBuf, LPCTSTR pszPath)
{
    return pszPath && store(pszBuf, canonical(pszPath));
}

// Returns the position of the terminating zero, ready for appending. An empty path stays empty, as
// adding a slash would turn it into the root.
LPTSTR PathAddBackslash(LPTSTR pszPath)
{
    if (!pszPath)
        return nullptr;
    size_t n = std::strlen(pszPath);
    if (n > 0 && pszPath[n - 1] != '/')
    {
        if (n + 1 >= MAX_PATH)
            return nullptr;
        pszPath[n++] = '/';
        pszPath[n] = 0;
    }
    return pszPath + n;
}

LPTSTR PathRemoveBackslash(LPTSTR pszPath)
{
    if (!pszPath)
        return nullptr;
    const size_t n = std::strlen(pszPath);
    // `n > 1` keeps the root "/" intact. After a removal the result points at the new terminator;
    // otherwise it points at the last character, as at "p" in "/tmp".
    if (n > 1 && pszPath[n - 1] == '/')
    {
        pszPath[n - 1] = 0;
        return pszPath + n - 1;
    }
    return n ? pszPath + n - 1 : pszPath;
}

// Cuts at the last slash: "/a/b" becomes "/a", and a bare name becomes empty and still counts as
// success.
BOOL PathRemoveFileSpec(LPTSTR pszPath)
{
    if (!pszPath || !*pszPath)
        return FALSE;
    char* slash = std::strrchr(pszPath, '/');
    if (!slash)
    {
        pszPath[0] = 0;
        return TRUE;
    }
    // The root slash itself is kept, so "/a" becomes "/" and a path that is just "/" returns
    // FALSE.
    if (slash == pszPath)
    {
        const bool removed = pszPath[1] != 0;
        pszPath[1] = 0;
        return removed;
    }
    *slash = 0;
    return TRUE;
}

void PathStripPath(LPTSTR pszPath)
{
    if (!pszPath)
        return;
    const char* name = findFileName(pszPath);
    // memmove because source and target overlap in the same buffer; the extra byte carries the
    // terminator.
    if (name != pszPath)
        std::memmove(pszPath, name, std::strlen(name) + 1);
}

LPTSTR PathFindFileName(LPTSTR pszPath)
{
    return pszPath ? const_cast<LPTSTR>(findFileName(pszPath)) : nullptr;
}

LPCTSTR PathFindFileName(LPCTSTR pszPath)
{
    return pszPath ? findFileName(pszPath) : nullptr;
}

LPTSTR PathFindExtension(LPTSTR pszPath)
{
    return pszPath ? const_cast<LPTSTR>(findExtension(pszPath)) : nullptr;
}

LPCTSTR PathFindExtension(LPCTSTR pszPath)
{
    return pszPath ? findExtension(pszPath) : nullptr;
}

void PathRemoveExtension(LPTSTR pszPath)
{
    if (pszPath)
        *PathFindExtension(pszPath) = 0;
}

BOOL PathRenameExtension(LPTSTR pszPath, LPCTSTR pszExt)
{
    if (!pszPath || !pszExt)
        return FALSE;
    // Without an extension this is the end of the string, so the new one is appended. pszExt is
    // copied as given and needs its own dot.
    char* ext = PathFindExtension(pszPath);
    if (static_cast<size_t>(ext - pszPath) + std::strlen(pszExt) >= MAX_PATH)
        return FALSE;
    std::memmove(ext, pszExt, std::strlen(pszExt) + 1);
    return TRUE;
}

// Splits at the last slash and then at the last dot: "/tmp/a.tar.gz" gives "/tmp/", "a.tar" and
// ".gz". Unlike findExtension a space does not matter, and a trailing slash leaves name and
// extension empty. Parts that are too long are cut, and null outputs are skipped.
void _splitpath(LPCTSTR path, LPTSTR drive, LPTSTR dir, LPTSTR fname, LPTSTR ext)
{
    const std::string p = path ? path : "";
    const size_t slash = p.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = p.substr(nameStart);
    const size_t dot = name.rfind('.');
    if (drive)
        drive[0] = 0;
    copyCut(dir, _MAX_DIR, p.substr(0, nameStart));
    copyCut(fname, _MAX_FNAME, dot == std::string::npos ? name : name.substr(0, dot));
    copyCut(ext, _MAX_EXT, dot == std::string::npos ? std::string() : name.substr(dot));
}

// Joins the parts again, adding the slash and the dot where they are missing; the drive argument
// is ignored. A result that is too long is cut rather than refused.
void _makepath(LPTSTR path, LPCTSTR, LPCTSTR dir, LPCTSTR fname, LPCTSTR ext)
{
    std::string result = dir ? dir : "";
    if (!result.empty() && result.back() != '/')
        result += '/';
    if (fname)
        result += fname;
    if (ext && *ext)
    {
        if (*ext != '.')
            result += '.';
        result += ext;
    }
    copyCut(path, _MAX_PATH, result);
}
