// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CFile over a POSIX descriptor.
#include "core/CFile.h"
#include "core/WinError.h"
#include "core/WinFile.h"
#include "FileSupport_p.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Carries out file operations on one descriptor with POSIX calls and turns their errno values into
// exceptions. Open or the attaching constructor sets m_hFile, and m_bCloseOnDelete records whether
// this object owns it: the destructor, Close and Abort close only an owned descriptor. Open stores
// m_strFileName before it tries anything, so that its own errors and later ones can name the file.
// Open and GetStatus report failure by their return value instead of throwing.
IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile(int hFile) : m_hFile(hFile) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    // The local object only collects the failure. What is thrown is a new heap object with the
    // same fields, because catchers call Delete on it.
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        ::close(m_hFile);
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_hFile != hFileNull)
        Abort();
    const std::string name = lpszFileName ? lpszFileName : "";
    m_strFileName = name.empty() ? name : tarvik::file::FullPath(name);
    // With err 0 the cause is derived from the Win32 code; a non-zero errno picks it directly. The
    // lambda returns FALSE so that each failing path can return its result.
    const auto failed = [&](int err, DWORD osError)
    {
        SetLastError(osError);
        if (pError)
            pError->Set(err ? CFileException::ErrnoToException(err)
                            : CFileException::OsErrorToException(osError),
                        static_cast<LONG>(osError), m_strFileName);
        return FALSE;
    };
    int flags = O_CLOEXEC;
    switch (nOpenFlags & 3)
    {
    case modeRead:
        flags |= O_RDONLY;
        break;
    case modeWrite:
        flags |= O_WRONLY;
        break;
    case modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        return failed(0, ERROR_INVALID_PARAMETER);
    }
    if (nOpenFlags & modeCreate)
        flags |= O_CREAT | ((nOpenFlags & modeNoTruncate) ? 0 : O_TRUNC);
    if (nOpenFlags & osWriteThrough)
        flags |= O_DSYNC;
    if (name.empty())
        return failed(ENOENT, ERROR_FILE_NOT_FOUND);

    int fd;
    do
        fd = ::open(name.c_str(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
    {
        const int err = errno;
        if (err == EISDIR)
            return failed(0, ERROR_ACCESS_DENIED);
        // A missing folder and a missing file both arrive as ENOENT. When the Win32 code is
        // ERROR_PATH_NOT_FOUND the cause is taken from that code, giving badPath where errno would
        // give fileNotFound.
        const DWORD osError = tarvik::file::Win32ErrorForPath(err, name);
        return osError == ERROR_PATH_NOT_FOUND ? failed(0, osError) : failed(err, osError);
    }
    // Opening a directory for writing already fails with EISDIR, but a read-only open succeeds, so
    // the descriptor itself has to be checked.
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
    {
        ::close(fd);
        return failed(0, ERROR_ACCESS_DENIED);
    }
    m_hFile = fd;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

void CFile::throwErrno(int err) const
{
    CFileException::ThrowErrno(err, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    char* out = static_cast<char*>(lpBuf);
    UINT done = 0;
    // One read may deliver less than asked, for example from a pipe. With nCount 100, results of
    // 60 and 40 fill the buffer and return 100, while 60 followed by 0 means the end of the file
    // and returns 60.
    while (done < nCount)
    {
        const ssize_t n = ::read(m_hFile, out + done, nCount - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throwErrno(errno);
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    const char* in = static_cast<const char*>(lpBuf);
    while (nCount > 0)
    {
        const ssize_t n = ::write(m_hFile, in, nCount);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throwErrno(errno);
        // No progress on a non-empty request would repeat this loop forever, so it is reported as
        // a full disk.
        if (n == 0)
            throwErrno(ENOSPC);
        in += n;
        nCount -= static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    const int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    const off_t pos = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
    if (pos < 0)
    {
        const int err = errno;
        // A position before the start gives EINVAL and becomes badSeek here; ESPIPE, from a pipe,
        // reaches the same cause through ErrnoToException.
        if (err == EINVAL)
            throw new CFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER, m_strFileName);
        throwErrno(err);
    }
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const
{
    struct stat st;
    if (fstat(m_hFile, &st) != 0)
        throwErrno(errno);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    if (::ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0)
        throwErrno(errno);
}

ULONGLONG CFile::GetPosition() const
{
    const off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
    if (pos < 0)
        throwErrno(errno);
    return static_cast<ULONGLONG>(pos);
}

void CFile::Flush()
{
    if (m_hFile == hFileNull)
        return;
    // Pipes and terminals cannot be synced; that is no failure of the data.
    if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS)
        throwErrno(errno);
}

void CFile::Close()
{
    if (m_hFile == hFileNull)
        return;
    // The members are cleared before the close, so the object is closed even when this throws, and
    // the destructor cannot close the same number again after the system has reused it. EINTR is
    // not retried because Linux has already released the descriptor by then.
    const int fd = m_hFile;
    const bool owned = m_bCloseOnDelete;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (owned && ::close(fd) != 0 && errno != EINTR)
        throwErrno(errno);
}

void CFile::Abort()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        ::close(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

CString CFile::GetFileName() const
{
    return CString(tarvik::file::LastComponent(m_strFileName.str()));
}

CString CFile::GetFileTitle() const
{
    std::string name = tarvik::file::LastComponent(m_strFileName.str());
    // Only the last extension goes, and a leading dot is not one: "a.tar.gz" gives "a.tar",
    // ".profile" stays whole.
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return CString(std::move(name));
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    if (m_hFile == hFileNull || !tarvik::file::StatusOf(m_hFile, m_strFileName.str(), rStatus))
        return FALSE;
    return TRUE;
}

BOOL PASCAL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    if (!lpszFileName || !*lpszFileName)
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    if (!tarvik::file::StatusOf(-1, tarvik::file::FullPath(lpszFileName), rStatus))
    {
        AfxSetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName)
{
    if (!::DeleteFile(lpszFileName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), lpszFileName);
}

void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    // The exception names the old path, even when the new one caused the failure.
    if (!::MoveFile(lpszOldName, lpszNewName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), lpszOldName);
}
