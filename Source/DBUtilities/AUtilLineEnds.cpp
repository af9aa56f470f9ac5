// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil line-end helpers — detecting, normalising and converting CR LF, LF and CR,
// and the line end of the user's EndOfLine preference. Used by the editors and the generators.
#include "DBUtilities/AUtil.h"
#include "Registry/APreferenceSettings.h"

void AUtil::NormalizeLineEnds(CString& text)
{
    text.Replace("\r\n", "\n");
    text.Replace('\r', '\n');
}

void AUtil::ConvertLineEnds(int nStyle, CString& text)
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
    // One pass, so that each line end is replaced once and no marker byte of the text is taken
    // for a line end.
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

int AUtil::DetectLineEndStyle(const CString& text)
{
    if (text.Find("\r\n") >= 0)
        return 1;
    if (text.Find('\r') >= 0)
        return 3;
    if (text.Find('\n') >= 0)
        return 2;
    return -1;
}

CString AUtil::GetLineEnd(const APreferenceSettings& settings)
{
    if (settings.m_sEndOfLineAuto == "1" || settings.m_sEndOfLineDOS == "1")
        return CString("\r\n");
    if (settings.m_sEndOfLineUNIX == "1")
        return CString("\n");
    if (settings.m_sEndOfLineMAC == "1")
        return CString("\r");
    return CString();
}

void AUtil::RemoveLineBreaks(CString& text)
{
    text.Remove('\n');
    text.Remove('\r');
}
