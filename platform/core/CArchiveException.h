// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CArchiveException, thrown (by pointer) by CArchive when archive data is short,
// corrupt or of the wrong class, or when an archive is used the wrong way round.
#pragma once

#include "core/CException.h"
#include "core/CString.h"

class CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum
    {
        none = 0,
        genericException = 1,
        readOnly = 2,  // a store operation on an archive that loads
        endOfFile = 3, // the data ended inside a value
        writeOnly = 4, // a load operation on an archive that stores
        badIndex = 5,  // an object or class reference, or a length, that cannot be right
        badClass = 6,  // an unknown class, or one of the wrong kind
        badSchema = 7, // a class stored with another schema number than the program's
    };

    CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_strFileName(lpszArchiveName)
    {
    }

    // A sentence naming the archive's file; "an unnamed file" when there is no name.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
    CString GetErrorText() const;

    int m_cause;
    CString m_strFileName;
};

// Throws a new CArchiveException.
[[noreturn]] void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);
