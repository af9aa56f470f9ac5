// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CArchiveException.
#include "core/CArchiveException.h"

#include <cstring>
#include <iterator>

// Builds the message text for archive failures and throws them. GetErrorMessage hands the caller a
// copy of the sentence GetErrorText makes from the cause and the file name.
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace
{
// One sentence per cause; %s is the file name.
const char* const kCauseTexts[] = {
    "No error occurred while reading or writing %s.",
    "An unexpected error occurred while reading or writing %s.",
    "An attempt was made to write to %s while it was being read.",
    "An attempt was made to read %s past its end.",
    "An attempt was made to read from %s while it was being written.",
    "%s has an invalid format.",
    "%s contains an unexpected object.",
    "%s contains an object of an incorrect version.",
};
} // namespace

CString CArchiveException::GetErrorText() const
{
    // The cause is the index into kCauseTexts, so the table must keep the order of the enum. A
    // cause outside it, such as -1 or 8, reads as genericException.
    const int cause =
        m_cause >= 0 && m_cause < static_cast<int>(std::size(kCauseTexts)) ? m_cause : genericException;
    std::string text = kCauseTexts[cause];
    const size_t at = text.find("%s");
    text.replace(at, 2, m_strFileName.IsEmpty() ? std::string("an unnamed file") : m_strFileName.str());
    // Only a sentence that starts with the name needs the capital: cause 5 gives "An unnamed file
    // has an invalid format."
    if (at == 0 && m_strFileName.IsEmpty())
        text[0] = 'A';
    return CString(std::move(text));
}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyErrorText(GetErrorText(), lpszError, nMaxError, pnHelpContext);
}

void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}
