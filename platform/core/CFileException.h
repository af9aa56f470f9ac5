// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CFileException, thrown (by pointer) by CFile and its relatives when a file
// operation fails, and filled in by CFile::Open when the caller passes one.
#pragma once

#include "core/CException.h"
#include "core/CString.h"

class CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum
    {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    // lOsError is a Win32 error code (see core/WinError.h), -1 when there is none.
    CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr)
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName)
    {
    }

    // Sets every field again, for a CFileException that a caller passed to be filled in.
    void Set(int cause, LONG lOsError, LPCTSTR lpszFileName)
    {
        m_cause = cause;
        m_lOsError = lOsError;
        m_strFileName = lpszFileName;
    }

    // A sentence naming the file ("Access to /x/y.txt was denied."); "an unnamed file" when the
    // name is empty. Returns FALSE only when the buffer is missing.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
    // The same sentence as a CString.
    CString GetErrorText() const;

    // The cause for a Win32 error code / an errno value.
    static int PASCAL OsErrorToException(LONG lOsError);
    static int PASCAL ErrnoToException(int nErrno);
    // Throw a new CFileException for the error, with the file name.
    [[noreturn]] static void PASCAL ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);
    [[noreturn]] static void PASCAL ThrowErrno(int nErrno, LPCTSTR lpszFileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

// Throws a new CFileException.
[[noreturn]] void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);
