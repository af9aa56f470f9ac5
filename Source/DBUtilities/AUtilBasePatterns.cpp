// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilBase's name patterns for the tree filters and the syntax file filters, and the
// thousands-separated number texts of the FTP pane.
#include "DBUtilities/AUtilBase.h"

#include <vector>

namespace
{
// The prefix before the first chMany may hold chOne; the suffix after the last chMany must end the
// text exactly; the middle between them, when there is one, must occur somewhere in the text.
bool MatchesAlternative(const CString& text, const CString& alternative, TCHAR chMany, TCHAR chOne)
{
    const int nFirst = alternative.Find(chMany);
    const int nLast = alternative.ReverseFind(chMany);
    const CString prefix = nFirst < 0 ? alternative : alternative.Left(nFirst);
    const CString suffix = nLast < 0 ? alternative : alternative.Mid(nLast + 1);

    // A text shorter than the prefix is not failed here: the test stops at the text's end.
    for (int i = 0; i < prefix.GetLength() && i < text.GetLength(); ++i)
    {
        if (prefix.GetAt(i) != chOne && prefix.GetAt(i) != text.GetAt(i))
            return false;
    }
    if (suffix.GetLength() > text.GetLength() || text.Right(suffix.GetLength()) != suffix)
        return false;
    if (nFirst >= 0 && nLast > nFirst + 1)
    {
        const CString middle = alternative.Mid(nFirst + 1, nLast - nFirst - 1);
        if (text.Find(middle.GetString()) < 0)
            return false;
    }
    return true;
}
} // namespace

int AUtilBase::MatchPattern(const CString& text, const CString& pattern, TCHAR chMany, TCHAR chOne)
{
    CString upper(pattern);
    upper.MakeUpper();

    std::vector<CString> parts;
    int nStart = 0;
    for (;;)
    {
        const int nBar = upper.Find("||", nStart);
        CString part = nBar < 0 ? upper.Mid(nStart) : upper.Mid(nStart, nBar - nStart);
        part.Trim(' ');
        parts.push_back(part);
        if (nBar < 0)
            break;
        nStart = nBar + 2;
    }
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
    {
        if (MatchesAlternative(text, *it, chMany, chOne))
            return 0;
    }
    return 1;
}

LPCTSTR AUtilBase::FormatThousands(DWORD dwNumber)
{
    // "4,294,967,295" and its terminating zero.
    static char buffer[16];
    char* p = buffer + sizeof(buffer) - 1;
    *p = '\0';
    int nDigits = 0;
    do
    {
        if (nDigits > 0 && nDigits % 3 == 0)
            *--p = ',';
        *--p = static_cast<char>('0' + dwNumber % 10);
        dwNumber /= 10;
        ++nDigits;
    } while (dwNumber != 0);
    return p;
}
