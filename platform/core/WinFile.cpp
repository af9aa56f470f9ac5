// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the Win32 file-system calls over POSIX, and the private file helpers.
#include "core/WinFile.h"
#include "core/WinError.h"
#include "core/WinTime.h"
#include "FileSupport_p.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarvik::file
{
// Expects a bare name, not a path, since only a leading '.' marks a file hidden. A regular file
// ".profile" with mode 0444 gives ARCHIVE | READONLY | HIDDEN, 0x23.
DWORD AttributesFromMode(mode_t mode, const std::string& name)
{
    DWORD attributes = S_ISDIR(mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (!(mode & S_IWUSR))
        attributes |= FILE_ATTRIBUTE_READONLY;
    // The names "." and ".." are folder references rather than dot files, so neither counts as
    // hidden.
    if (name.size() > 1 && name[0] == '.' && name != "..")
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes;
}

// Ignores one trailing '/': for "a/b/" end becomes 3, the search back from index 2 finds the slash
// at 1, and the result is "b". "/" and an empty path give an empty string.
std::string LastComponent(const std::string& path)
{
    size_t end = path.size();
    if (end > 1 && path[end - 1] == '/')
        --end;
    const size_t slash = path.rfind('/', end ? end - 1 : 0);
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    return start <= end ? path.substr(start, end - start) : std::string();
}

// Works on the text alone, so symbolic links are not consulted. "/a/./b/../c" becomes "/a/c" and
// "a/.." becomes ".".
std::string Normalize(const std::string& path)
{
    if (path.empty())
        return path;
    const bool absolute = path[0] == '/';
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= path.size())
    {
        size_t next = path.find('/', pos);
        if (next == std::string::npos)
            next = path.size();
        const std::string part = path.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..")
        {
            // ".." removes the name before it. With nothing left to remove it is dropped at the
            // root of an absolute path but kept in a relative one, so "a/../../b" becomes "../b".
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
            continue;
        }
        parts.push_back(part);
    }
    std::string result = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i)
    {
        if (i)
            result += '/';
        result += parts[i];
    }
    return result.empty() ? std::string(".") : result;
}

std::string FullPath(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return Normalize(path);
    std::vector<char> cwd(4096);
    // getcwd reports ERANGE while the buffer is too small, so it doubles until the folder fits. On
    // any other failure the path is only normalized and stays relative.
    while (!getcwd(cwd.data(), cwd.size()))
    {
        if (errno != ERANGE)
            return Normalize(path);
        cwd.resize(cwd.size() * 2);
    }
    return Normalize(std::string(cwd.data()) + "/" + path);
}

// A non-negative fd selects the open file, otherwise fullPath is looked up. fullPath is needed in
// both cases, for the stored name and the hidden attribute. On failure status is untouched and
// errno is that of statx.
bool StatusOf(int fd, const std::string& fullPath, CFileStatus& status)
{
    struct statx sx
    {
    };
    // With AT_EMPTY_PATH and an empty name, statx describes the descriptor itself. The path form
    // passes no flags and so follows symbolic links.
    const int rc = fd >= 0 ? statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx)
                           : statx(AT_FDCWD, fullPath.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx);
    if (rc != 0)
        return false;
    status.m_mtime = CTime(static_cast<time_t>(sx.stx_mtime.tv_sec));
    status.m_atime = CTime(static_cast<time_t>(sx.stx_atime.tv_sec));
    // Not every file system records a creation time. stx_mask tells whether this one did; if not,
    // the modification time stands in.
    status.m_ctime =
        (sx.stx_mask & STATX_BTIME) ? CTime(static_cast<time_t>(sx.stx_btime.tv_sec)) : status.m_mtime;
    status.m_size = S_ISDIR(sx.stx_mode) ? 0 : sx.stx_size;
    // The narrowing loses nothing: the highest bit AttributesFromMode sets is ARCHIVE, 0x20.
    status.m_attribute = static_cast<BYTE>(AttributesFromMode(sx.stx_mode, LastComponent(fullPath)));
    const size_t n = std::min(fullPath.size(), sizeof status.m_szFullName - 1);
    std::memcpy(status.m_szFullName, fullPath.data(), n);
    status.m_szFullName[n] = 0;
    return true;
}

// ENOENT covers both a missing file and a missing folder, which Win32 tells apart, so the parent
// is looked up. For "/data/x/f.sql" without a folder "/data/x" the result is ERROR_PATH_NOT_FOUND.
// The lookup may change errno, so the caller passes the value in.
DWORD Win32ErrorForPath(int err, const std::string& path)
{
    if (err != ENOENT)
        return AfxErrnoToWin32(err);
    std::string p = path;
    // Without this the parent of "a/b/" would come out as "a/b" itself instead of "a".
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const size_t slash = p.rfind('/');
    if (slash == std::string::npos)
        return ERROR_FILE_NOT_FOUND; // in the current folder, which exists
    struct stat st;
    const std::string parent = slash == 0 ? "/" : p.substr(0, slash);
    return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? ERROR_FILE_NOT_FOUND
                                                                 : ERROR_PATH_NOT_FOUND;
}

// Keeps the convention of rename: 0, or -1 with errno set, which is EEXIST when the new name is
// taken.
int RenameNoReplace(const char* from, const char* to)
{
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    // ENOSYS means the kernel lacks the call, EINVAL that the file system lacks the flag. EINVAL
    // also stands for moving a folder into itself; the plain rename below then reports it again.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // The file system cannot rename without replacing: check first (a small race is accepted).
    struct stat st;
    // lstat also finds a symbolic link whose target is gone, which stat would report as missing
    // and rename would then replace.
    if (lstat(to, &st) == 0)
    {
        errno = EEXIST;
        return -1;
    }
    return rename(from, to);
}
} // namespace tarvik::file

using namespace tarvik::file;

namespace
{
// Call it directly after the failing call, before anything else can change errno. The FALSE result
// lets callers fail in one return expression.
BOOL failFromErrno()
{
    AfxSetLastErrorFromErrno();
    return FALSE;
}

// As failFromErrno, telling a missing folder from a missing file.
BOOL failForPath(const char* path)
{
    SetLastError(Win32ErrorForPath(errno, path));
    return FALSE;
}

BOOL fail(DWORD code)
{
    SetLastError(code);
    return FALSE;
}

// Copies a string into a caller's buffer the Win32 way: the length when it fits, else the size
// needed with the terminating zero.
DWORD copyOut(const std::string& s, DWORD nBufferLength, LPTSTR lpBuffer)
{
    // "/tmp/" needs 6 bytes: a buffer of 6 returns 5, a buffer of 5 returns 6 and stays untouched.
    // A result below nBufferLength therefore means the text was copied.
    if (!lpBuffer || s.size() + 1 > nBufferLength)
        return static_cast<DWORD>(s.size() + 1);
    std::memcpy(lpBuffer, s.c_str(), s.size() + 1);
    return static_cast<DWORD>(s.size());
}

// write may take fewer bytes than asked, so the loop moves on by what was accepted and repeats a
// call that a signal interrupted.
bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            // A write of zero bytes sets no errno, so one is supplied for the caller to report.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Copies the bytes of an open file into a new temporary file beside the target, gives it the
// source's permissions and times and renames it into place, so a failure leaves any old target.
bool copyInto(int in, const struct stat& source, const std::string& target, bool mayReplace)
{
    // The temporary file must share the target's folder because rename cannot cross file systems.
    // "a/b.txt" gives "a/", a bare name gives ".".
    const std::string folder =
        target.find('/') == std::string::npos ? "." : target.substr(0, target.rfind('/') + 1);
    std::string temp = (folder == "." ? std::string("./") : folder) + ".copy-XXXXXX";
    // mkostemp writes the chosen name back into temp, which the rename and unlink below rely on.
    // The file starts with mode 0600, so other users cannot read it while it fills.
    const int out = mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0)
        return false;
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    for (;;)
    {
        const ssize_t n = read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || (n > 0 && !writeAll(out, buffer.data(), static_cast<size_t>(n))))
            ok = false;
        if (n <= 0 || !ok)
            break;
    }
    // The times are set after the last write, since writing would change the modification time
    // again.
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    ok = ok && fchmod(out, source.st_mode & 07777) == 0 && futimens(out, times) == 0;
    // A failing close can be the first sign of lost data, so it fails the copy and its errno is
    // kept. In the other cases the earlier errno is restored.
    const int saved = errno;
    if (close(out) != 0 && ok)
        ok = false;
    else
        errno = saved;
    if (ok)
        ok = (mayReplace ? rename(temp.c_str(), target.c_str())
                         : RenameNoReplace(temp.c_str(), target.c_str())) == 0;
    if (!ok)
    {
        const int err = errno;
        unlink(temp.c_str());
        errno = err;
    }
    return ok;
}
} // namespace

// ---- Attributes ---------------------------------------------------------------------------------
DWORD GetFileAttributes(LPCTSTR lpFileName)
{
    struct stat st;
    if (!lpFileName || stat(lpFileName, &st) != 0)
    {
        SetLastError(lpFileName ? Win32ErrorForPath(errno, lpFileName) : ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    // The mode is that of a link's target, but the name is the one passed in, so a link is judged
    // hidden by its own name.
    return AttributesFromMode(st.st_mode, LastComponent(lpFileName));
}

BOOL SetFileAttributes(LPCTSTR lpFileName, DWORD dwFileAttributes)
{
    struct stat st;
    if (!lpFileName || stat(lpFileName, &st) != 0)
        return lpFileName ? failFromErrno() : fail(ERROR_INVALID_PARAMETER);
    mode_t mode = st.st_mode & 07777;
    // Setting and then clearing read-only does not restore the old mode: 0664 becomes 0444, then
    // 0644.
    mode = (dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~0222) : (mode | S_IWUSR);
    return chmod(lpFileName, mode) == 0 ? TRUE : failFromErrno();
}

// ---- Folders and files --------------------------------------------------------------------------
BOOL CreateDirectory(LPCTSTR lpPathName, LPSECURITY_ATTRIBUTES)
{
    if (!lpPathName || !*lpPathName)
        return fail(ERROR_PATH_NOT_FOUND);
    return mkdir(lpPathName, 0777) == 0 ? TRUE : failForPath(lpPathName);
}

BOOL RemoveDirectory(LPCTSTR lpPathName)
{
    if (!lpPathName || !*lpPathName)
        return fail(ERROR_PATH_NOT_FOUND);
    return rmdir(lpPathName) == 0 ? TRUE : failFromErrno();
}

BOOL DeleteFile(LPCTSTR lpFileName)
{
    if (!lpFileName || !*lpFileName)
        return fail(ERROR_FILE_NOT_FOUND);
    if (unlink(lpFileName) == 0)
        return TRUE;
    // On Linux unlink reports EISDIR for a folder.
    return errno == EISDIR ? fail(ERROR_ACCESS_DENIED) : failForPath(lpFileName);
}

BOOL CopyFile(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName, BOOL bFailIfExists)
{
    if (!lpExistingFileName || !lpNewFileName || !*lpNewFileName)
        return fail(ERROR_INVALID_PARAMETER);
    const int in = open(lpExistingFileName, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return failForPath(lpExistingFileName);
    struct stat source, target;
    const bool exists = stat(lpNewFileName, &target) == 0;
    BOOL ok = FALSE;
    // The order decides which error wins: copying a file onto itself gives ERROR_SHARING_VIOLATION
    // even with bFailIfExists. Device and inode are compared, so a hard or symbolic link to the
    // source is recognized too.
    if (fstat(in, &source) != 0)
        AfxSetLastErrorFromErrno();
    else if (S_ISDIR(source.st_mode))
        SetLastError(ERROR_ACCESS_DENIED);
    else if (exists && target.st_dev == source.st_dev && target.st_ino == source.st_ino)
        SetLastError(ERROR_SHARING_VIOLATION);
    else if (exists && bFailIfExists)
        SetLastError(ERROR_FILE_EXISTS);
    else if (exists && S_ISDIR(target.st_mode))
        SetLastError(ERROR_ACCESS_DENIED);
    else if (!copyInto(in, source, lpNewFileName, !bFailIfExists))
        AfxSetLastErrorFromErrno();
    else
        ok = TRUE;
    // A target created after the check above is caught by RenameNoReplace, and its error is turned
    // into the code the early check gives.
    if (!ok && bFailIfExists && GetLastError() == ERROR_ALREADY_EXISTS)
        SetLastError(ERROR_FILE_EXISTS);
    close(in);
    return ok;
}

BOOL MoveFileEx(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName, DWORD dwFlags)
{
    if (!lpExistingFileName || !lpNewFileName || !*lpNewFileName)
        return fail(ERROR_INVALID_PARAMETER);
    const bool replace = dwFlags & MOVEFILE_REPLACE_EXISTING;
    if ((replace ? rename(lpExistingFileName, lpNewFileName)
                 : RenameNoReplace(lpExistingFileName, lpNewFileName)) == 0)
        return TRUE;
    // EXDEV means the two names lie on different file systems, the one failure that copying can
    // get round.
    if (errno != EXDEV || !(dwFlags & MOVEFILE_COPY_ALLOWED))
        return failFromErrno();
    struct stat st;
    if (stat(lpExistingFileName, &st) != 0)
        return failFromErrno();
    // CopyFile handles single files only, so a folder fails with the original EXDEV, set again
    // because errno may have changed.
    if (S_ISDIR(st.st_mode))
    {
        errno = EXDEV;
        return failFromErrno();
    }
    if (!CopyFile(lpExistingFileName, lpNewFileName, !replace))
        return FALSE;
    // The source goes only after the copy is in place. If this unlink fails, both files remain.
    return unlink(lpExistingFileName) == 0 ? TRUE : failFromErrno();
}

BOOL MoveFile(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName)
{
    return MoveFileEx(lpExistingFileName, lpNewFileName, MOVEFILE_COPY_ALLOWED);
}

// ---- Temporary files ----------------------------------------------------------------------------
DWORD GetTempPath(DWORD nBufferLength, LPTSTR lpBuffer)
{
    const char* env = std::getenv("TMPDIR");
    std::string path = env && *env ? env : "/tmp";
    if (path.back() != '/')
        path += '/';
    return copyOut(path, nBufferLength, lpBuffer);
}

UINT GetTempFileName(LPCTSTR lpPathName, LPCTSTR lpPrefixString, UINT uUnique, LPTSTR lpTempFileName)
{
    if (!lpPathName || !lpTempFileName)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string folder = lpPathName;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string prefix = std::string(lpPrefixString ? lpPrefixString : "").substr(0, 3);
    // Number 0x1A2F with prefix "sql" in "/tmp/" gives "/tmp/sql1A2F.tmp"; the hex is not padded.
    const auto nameFor = [&](UINT number)
    {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", number);
        return folder + prefix + hex + ".tmp";
    };
    if (uUnique != 0)
    {
        const std::string name = nameFor(uUnique & 0xFFFF);
        if (name.size() >= MAX_PATH)
            return SetLastError(ERROR_FILENAME_EXCED_RANGE), 0;
        std::memcpy(lpTempFileName, name.c_str(), name.size() + 1);
        return uUnique & 0xFFFF;
    }
    // Mixing the tick count with the process id makes it likely that processes start at different
    // numbers. The loop then visits each 16-bit value once, wrapping from 0xFFFF to 0 and skipping
    // 0, which is the failure result.
    UINT number = (GetTickCount() ^ static_cast<UINT>(getpid())) & 0xFFFF;
    for (int attempt = 0; attempt < 0x10000; ++attempt, number = (number + 1) & 0xFFFF)
    {
        if (number == 0)
            continue;
        const std::string name = nameFor(number);
        if (name.size() >= MAX_PATH)
            return SetLastError(ERROR_FILENAME_EXCED_RANGE), 0;
        // O_EXCL checks and creates in one step, so two callers cannot get the same name. The
        // empty file left behind keeps it taken.
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
        {
            close(fd);
            std::memcpy(lpTempFileName, name.c_str(), name.size() + 1);
            return number;
        }
        if (errno != EEXIST)
            return AfxSetLastErrorFromErrno(), 0;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

// ---- Current folder and full paths --------------------------------------------------------------
DWORD GetCurrentDirectory(DWORD nBufferLength, LPTSTR lpBuffer)
{
    std::vector<char> cwd(4096);
    while (!getcwd(cwd.data(), cwd.size()))
    {
        if (errno != ERANGE)
            return AfxSetLastErrorFromErrno(), 0;
        cwd.resize(cwd.size() * 2);
    }
    return copyOut(cwd.data(), nBufferLength, lpBuffer);
}

BOOL SetCurrentDirectory(LPCTSTR lpPathName)
{
    if (!lpPathName || !*lpPathName)
        return fail(ERROR_PATH_NOT_FOUND);
    // The current folder belongs to the whole process, so this changes how every thread's relative
    // paths resolve, FullPath included.
    return chdir(lpPathName) == 0 ? TRUE : failFromErrno();
}

DWORD GetFullPathName(LPCTSTR lpFileName, DWORD nBufferLength, LPTSTR lpBuffer, LPTSTR* lpFilePart)
{
    if (!lpFileName || !*lpFileName)
        return SetLastError(ERROR_INVALID_NAME), 0;
    const std::string input = lpFileName;
    std::string full = FullPath(input);
    // Normalize drops a trailing '/', so it is put back: in "/home", "sub/" gives "/home/sub/" and
    // a null file part.
    const bool folderForm = input.back() == '/' && full != "/";
    if (folderForm)
        full += '/';
    const DWORD n = copyOut(full, nBufferLength, lpBuffer);
    // copyOut returns exactly the length only when it copied. When the buffer is too small,
    // *lpFilePart is left as it was.
    if (n == full.size() && lpFilePart)
        *lpFilePart = folderForm ? nullptr : lpBuffer + full.rfind('/') + 1;
    return n;
}
