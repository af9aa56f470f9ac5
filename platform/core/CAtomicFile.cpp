// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CAtomicFile — write beside, sync, rename over.
#include "core/CAtomicFile.h"
#include "core/FileSyncs.h"
#include "core/WinError.h"
#include "FileSupport_p.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

// Replaces a file by writing a temporary one in the same folder and renaming it over the target.
// Open creates the temporary file and Close syncs and renames it; discard, which Open, Abort, the
// destructor and a failed Close share, closes and unlinks whatever is left. A non-empty
// m_strTempName means there is still a file to remove.
IMPLEMENT_DYNAMIC(CAtomicFile, CFile)

namespace
{
// The file a write to path really replaces: the end of a symbolic link chain, else the path.
std::string resolveTarget(const std::string& path)
{
    struct stat st;
    // lstat looks at the link itself, where stat would follow it. If realpath fails, the path is
    // used as given.
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
    {
        char* real = realpath(path.c_str(), nullptr);
        if (real)
        {
            std::string result(real);
            std::free(real);
            return result;
        }
    }
    return path;
}

std::string folderOf(const std::string& path)
{
    // "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}
} // namespace

CAtomicFile::~CAtomicFile()
{
    discard();
}

BOOL CAtomicFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    discard();
    const std::string given = lpszFileName ? lpszFileName : "";
    m_strFileName = given.empty() ? given : tarvik::file::FullPath(given);
    const auto failed = [&](int err)
    {
        const DWORD osError = err == EISDIR ? ERROR_ACCESS_DENIED : AfxErrnoToWin32(err);
        SetLastError(osError);
        if (pError)
            pError->Set(err == EISDIR ? CFileException::accessDenied : CFileException::ErrnoToException(err),
                        static_cast<LONG>(osError), m_strFileName);
        return FALSE;
    };
    if (given.empty())
        return failed(ENOENT);
    if ((nOpenFlags & 3) == modeRead)
        return failed(EINVAL);

    const std::string target = resolveTarget(m_strFileName.str());
    struct stat st;
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return failed(EISDIR);
    // Rename needs write permission on the folder only, so without this check a read-only file
    // would be replaced.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return failed(errno);

    // open with O_EXCL rather than mkstemp, so that a new file gets 0666 less the umask.
    const std::string stem = folderOf(target) + "/." + tarvik::file::LastComponent(target) + ".tmp-";
    std::random_device random;
    int fd = -1;
    std::string temp;
    // A name already taken (EEXIST) leads to another random suffix, up to 100 tries; any other
    // error ends the search.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt)
    {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        temp = stem + suffix;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return failed(errno);
    }
    if (fd < 0)
        return failed(EEXIST);
    // The mask drops the file type bits: 0100640 becomes 0640. fchmod ignores the umask, so the
    // old mode is carried over exactly.
    if (exists && ::fchmod(fd, st.st_mode & 07777) != 0)
    {
        // Saved first, since close and unlink may change errno.
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return failed(err);
    }
    // Members change only once nothing can fail any more. From here m_strFileName is the resolved
    // target, which Close renames over.
    m_hFile = fd;
    m_bCloseOnDelete = TRUE;
    m_strTempName = temp;
    m_strFileName = target;
    return TRUE;
}

void CAtomicFile::Close()
{
    if (m_hFile == hFileNull)
        return;
    int err = 0;
    // The sync must come before the rename, or a crash could leave the target's name on incomplete
    // data.
    if (!AfxSyncRewrittenFile(m_hFile, m_strFileName.GetString()))
        err = errno;
    if (::close(m_hFile) != 0 && !err && errno != EINTR)
        err = errno;
    // Cleared even when close failed, so that discard cannot close a descriptor number that has
    // since been reused.
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (!err && ::rename(m_strTempName.GetString(), m_strFileName.GetString()) != 0)
        err = errno;
    if (err)
    {
        // m_strTempName is still set here, so this unlinks the temporary file.
        discard();
        if (err == EISDIR)
            throw new CFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, m_strFileName);
        throwErrno(err);
    }
    // With the name emptied, a later discard has nothing to unlink.
    m_strTempName.Empty();
    AfxSyncFolder(folderOf(m_strFileName.str()).c_str());
}

void CAtomicFile::Abort()
{
    discard();
}

void CAtomicFile::discard()
{
    if (m_hFile != hFileNull)
        ::close(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (!m_strTempName.IsEmpty())
        ::unlink(m_strTempName.GetString());
    m_strTempName.Empty();
}

BOOL AFXAPI AfxWriteFileAtomically(LPCTSTR lpszPath, const void* pData, size_t nSize, CFileException* pError)
{
    CAtomicFile file;
    if (!file.Open(lpszPath, CFile::modeCreate | CFile::modeWrite, pError))
        return FALSE;
    try
    {
        const char* data = static_cast<const char*>(pData);
        while (nSize > 0)
        {
            // Write takes a UINT count, so large data goes in pieces: 2.5 GiB as 1, 1 and 0.5 GiB.
            // Zero bytes skip the loop and leave an empty file.
            const UINT chunk = static_cast<UINT>(nSize < (1u << 30) ? nSize : (1u << 30));
            file.Write(data, chunk);
            data += chunk;
            nSize -= chunk;
        }
        file.Close();
    }
    catch (CFileException* e)
    {
        // Needed when Write threw; after a failed Close there is nothing left to drop.
        file.Abort();
        SetLastError(e->m_lOsError >= 0 ? static_cast<DWORD>(e->m_lOsError) : ERROR_GEN_FAILURE);
        if (pError)
            pError->Set(e->m_cause, e->m_lOsError, e->m_strFileName);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}
