// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CStdioFile over a C stream.
#include "core/CStdioFile.h"
#include "core/WinError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Puts a C stream on the descriptor that CFile opens, so reads, writes and seeks go through the
// stream's buffer while m_hFile names the same descriptor. GetLength and SetLength work on the
// descriptor through CFile, so they flush the stream first. m_bCloseOnDelete decides whether the
// stream is closed here or left to its opener. Stream errors are thrown as CFileException, built
// from errno.
IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(FILE* pOpenStream) : m_pStream(pOpenStream)
{
    m_hFile = pOpenStream ? fileno(pOpenStream) : hFileNull;
}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    if (m_pStream && m_bCloseOnDelete)
        std::fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = hFileNull;
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_pStream)
        Abort();
    if (!CFile::Open(lpszFileName, nOpenFlags, pError))
        return FALSE;
    // The low two flag bits hold the access mode. With fdopen, "w" does not truncate, so emptying
    // a file is not decided here.
    const char* mode = (nOpenFlags & 3) == modeRead ? "r" : (nOpenFlags & 3) == modeWrite ? "w" : "r+";
    m_pStream = fdopen(m_hFile, mode);
    if (!m_pStream)
    {
        // Saved because Abort may change errno, which is restored below for
        // AfxSetLastErrorFromErrno.
        const int err = errno;
        CFile::Abort();
        if (pError)
            pError->Set(CFileException::ErrnoToException(err), static_cast<LONG>(AfxErrnoToWin32(err)),
                        m_strFileName);
        errno = err;
        AfxSetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

void CStdioFile::throwStreamError() const
{
    // EIO stands in when errno holds no cause.
    CFileException::ThrowErrno(errno ? errno : EIO, m_strFileName);
}

BOOL CStdioFile::ReadString(CString& rString)
{
    rString.Empty();
    char* line = nullptr;
    size_t capacity = 0;
    errno = 0;
    // getline returns -1 both at the end of the file and on an error; ferror tells them apart. Its
    // buffer must be freed in either case, so that happens before the throw.
    const ssize_t n = getline(&line, &capacity, m_pStream);
    if (n < 0)
    {
        std::free(line);
        if (std::ferror(m_pStream))
            throwStreamError();
        return FALSE;
    }
    size_t length = static_cast<size_t>(n);
    // "ab\r\n" has n = 4 and yields length 2; a "\r" with no "\n" after it is kept.
    if (length > 0 && line[length - 1] == '\n')
    {
        --length;
        if (length > 0 && line[length - 1] == '\r')
            --length;
    }
    rString = CString(std::string(line, length));
    std::free(line);
    return TRUE;
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (!lpsz || nMax == 0)
        return nullptr;
    errno = 0;
    if (!std::fgets(lpsz, static_cast<int>(nMax > 0x7FFFFFFF ? 0x7FFFFFFF : nMax), m_pStream))
    {
        if (std::ferror(m_pStream))
            throwStreamError();
        *lpsz = 0;
        return nullptr;
    }
    return lpsz;
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    if (lpsz && *lpsz)
        Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    errno = 0;
    const size_t n = std::fread(lpBuf, 1, nCount, m_pStream);
    // A short count without a stream error is the end of the file and is returned as it is.
    if (n < nCount && std::ferror(m_pStream))
        throwStreamError();
    return static_cast<UINT>(n);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    errno = 0;
    if (std::fwrite(lpBuf, 1, nCount, m_pStream) != nCount)
        throwStreamError();
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    const int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    if (fseeko(m_pStream, static_cast<off_t>(lOff), whence) != 0)
    {
        if (errno == EINVAL)
            throw new CFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER, m_strFileName);
        throwStreamError();
    }
    return GetPosition();
}

ULONGLONG CStdioFile::GetLength() const
{
    if (std::fflush(m_pStream) != 0)
        throwStreamError();
    return CFile::GetLength();
}

void CStdioFile::SetLength(ULONGLONG dwNewLen)
{
    // Bytes still buffered would otherwise reach the file after the cut and could lengthen it
    // again.
    Flush();
    CFile::SetLength(dwNewLen);
}

ULONGLONG CStdioFile::GetPosition() const
{
    const off_t pos = ftello(m_pStream);
    if (pos < 0)
        throwStreamError();
    return static_cast<ULONGLONG>(pos);
}

void CStdioFile::Flush()
{
    errno = 0;
    if (m_pStream && std::fflush(m_pStream) != 0)
        throwStreamError();
}

void CStdioFile::Close()
{
    if (!m_pStream)
    {
        CFile::Close();
        return;
    }
    FILE* stream = m_pStream;
    const bool owned = m_bCloseOnDelete;
    // The members are cleared before the stream is closed, so if the error below is thrown, the
    // destructor does not close the stream twice.
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    errno = 0;
    // An attached stream is only flushed and stays open for its owner.
    const int rc = owned ? std::fclose(stream) : std::fflush(stream);
    if (rc != 0)
        throwStreamError();
}

void CStdioFile::Abort()
{
    if (m_pStream && m_bCloseOnDelete)
        std::fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}
