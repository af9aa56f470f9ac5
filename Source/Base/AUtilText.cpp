// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilText, the helper object's line ends, path splitting and name patterns (see
// AUtilText.h).
#include "Base/AUtilText.h"

#include "core/FileNames.h"

#include <string>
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

void AUtilText::NormalizeLineEnds(CString& text)
{
    text.Replace("\r\n", "\n");
    text.Replace('\r', '\n');
}

void AUtilText::ReplaceLineEnds(CString& text, const char* pszTarget)
{
    CString result;
    result.Preallocate(text.GetLength() + text.GetLength() / 8);
    const int nLength = text.GetLength();
    for (int i = 0; i < nLength; ++i)
    {
        const TCHAR ch = text.GetAt(i);
        if (ch == '\r' || ch == '\n')
        {
            result += pszTarget;
            if (ch == '\r' && i + 1 < nLength && text.GetAt(i + 1) == '\n')
                ++i;
        }
        else
            result.AppendChar(ch);
    }
    text = result;
}

void AUtilText::ConvertLineEnds(int nStyle, CString& text)
{
    const char* pszTarget = nullptr;
    switch (nStyle)
    {
    case 1:
        pszTarget = "\r\n";
        break;
    case 2:
        pszTarget = "\n";
        break;
    case 3:
        pszTarget = "\r";
        break;
    default:
        return;
    }
    ReplaceLineEnds(text, pszTarget);
}

int AUtilText::DetectLineEndStyle(const CString& text)
{
    if (text.Find("\r\n") >= 0)
        return 1;
    if (text.Find('\r') >= 0)
        return 3;
    if (text.Find('\n') >= 0)
        return 2;
    return -1;
}

void AUtilText::RemoveLineBreaks(CString& text)
{
    text.Remove('\n');
    text.Remove('\r');
}

CString AUtilText::NoneText()
{
    CString text;
    text.LoadString(309);
    return text;
}

void AUtilText::NormalizeStatement(CString& out, const CString& text)
{
    // Only control bytes count as blanks: the bytes of a UTF-8 character (0x80 and above) stay.
    std::string squeezed;
    squeezed.reserve(static_cast<size_t>(text.GetLength()));
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const auto ch = static_cast<unsigned char>(text[i]);
        const char c = ch < 21 ? ' ' : static_cast<char>(ch);
        if (c == ' ' && (squeezed.empty() || squeezed.back() == ' '))
            continue;
        squeezed += c;
    }
    while (!squeezed.empty() && squeezed.back() == ' ')
        squeezed.pop_back();
    out = squeezed.c_str();
    out.MakeUpper();
}

void AUtilText::SplitPath(const CString& path, CString* pFolder, CString* pName, CString* pExtension)
{
    // Only "/" and "\\" separate (AfxFileNameStart); the folder is the text before the separator.
    const int nStart = AfxFileNameStart(path);
    const int nDot = path.ReverseFind('.');
    const bool bExtension = nDot >= nStart && nDot > 0;
    if (bExtension && pExtension)
        *pExtension = path.Mid(nDot + 1);
    if (nStart > 0 && pFolder)
        *pFolder = path.Left(nStart - 1);
    if (pName)
        *pName = (pExtension && bExtension) ? path.Mid(nStart, nDot - nStart) : path.Mid(nStart);
}

int AUtilText::MatchPattern(const CString& text, const CString& pattern, TCHAR chMany, TCHAR chOne)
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
