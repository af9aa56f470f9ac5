// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CFileException.
#include "core/CFileException.h"
#include "core/WinError.h"

#include <cerrno>
#include <cstring>
#include <iterator>

// Translates Win32 codes and errno values into the small set of causes that callers test, and
// turns a cause into a sentence. The Throw functions choose the cause, keep the system code beside
// it and throw a heap object that the catcher must delete. GetErrorText builds the sentence from
// the cause and the file name alone; GetErrorMessage copies it into the caller's buffer.
IMPLEMENT_DYNAMIC(CFileException, CException)

namespace
{
// One sentence per cause; %s is the file name.
const char* const kCauseTexts[] = {
    "No error occurred while accessing %s.",
    "An unexpected error occurred while accessing %s.",
    "%s was not found.",
    "%s contains an invalid path.",
    "%s could not be opened because there are too many open files.",
    "Access to %s was denied.",
    "An invalid file handle was associated with %s.",
    "%s could not be removed because it is the current directory.",
    "%s could not be created because the directory is full.",
    "Seek failed on %s.",
    "A hardware I/O error was reported while accessing %s.",
    "A sharing violation occurred while accessing %s.",
    "A locking violation occurred while accessing %s.",
    "Disk full while accessing %s.",
    "An attempt was made to access %s past its end.",
};
} // namespace

CString CFileException::GetErrorText() const
{
    // The cause is the index into kCauseTexts, so the table must keep the order of the enum:
    // diskFull is 13 and picks "Disk full while accessing %s." A cause outside the table, such as
    // 99 or -1, falls back to genericException.
    const int cause =
        m_cause >= 0 && m_cause < static_cast<int>(std::size(kCauseTexts)) ? m_cause : genericException;
    const std::string name = m_strFileName.IsEmpty() ? std::string("an unnamed file") : m_strFileName.str();
    std::string text = kCauseTexts[cause];
    // Each text must contain one %s, since the result of find is used unchecked. Position 0 means
    // the name opens the sentence, where the substitute for an empty name needs a capital; a real
    // file name keeps its spelling.
    const size_t at = text.find("%s");
    text.replace(at, 2, name);
    if (at == 0 && m_strFileName.IsEmpty())
        text[0] = 'A'; // "An unnamed file was not found."
    return CString(std::move(text));
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    // The temporary CString lives until the call has returned, long enough for its text to be
    // copied.
    return CopyErrorText(GetErrorText(), lpszError, nMaxError, pnHelpContext);
}

int PASCAL CFileException::OsErrorToException(LONG lOsError)
{
    // Several codes share one cause, so the original code can only be told from m_lOsError. Codes
    // not listed become genericException.
    switch (lOsError)
    {
    case ERROR_SUCCESS:
        return none;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_MOD_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_DIR_NOT_EMPTY:
    case ERROR_NOT_OWNER:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
        return hardIO;
    default:
        return genericException;
    }
}

int PASCAL CFileException::ErrnoToException(int nErrno)
{
    // The errno values listed here get their cause directly; others go by way of their Win32 code.
    // EISDIR gives accessDenied, the same cause CFile::Open reports for a directory.
    switch (nErrno)
    {
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EISDIR:
        return accessDenied;
    case EIO:
        return hardIO;
    case ESPIPE:
        return badSeek;
    case EFBIG:
        return diskFull;
    default:
        return OsErrorToException(static_cast<LONG>(AfxErrnoToWin32(nErrno)));
    }
}

void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void PASCAL CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName)
{
    // Cause and Win32 code are derived from errno separately, so EFBIG has the cause diskFull
    // whatever code AfxErrnoToWin32 gives it.
    throw new CFileException(ErrnoToException(nErrno), static_cast<LONG>(AfxErrnoToWin32(nErrno)),
                             lpszFileName);
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}
