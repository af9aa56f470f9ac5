// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilBase's line-end helpers — detecting, normalising and converting CR LF, LF and CR,
// and the line end of the user's EndOfLine preference. Used by the editors and the generators.
#include "DBUtilities/AUtilBase.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "ATarvikAppServices.h"

void AUtilBase::NormalizeLineEnds(CString& text)
{
    text.Replace("\r\n", "\n");
    text.Replace('\r', '\n');
}

namespace
{
// Every CR LF, lone CR and lone LF of the text becomes the target, each once, in one pass, so no
// byte of the text is taken for a line end.
void ReplaceLineEnds(CString& text, const char* pszTarget)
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
} // namespace

void AUtilBase::ConvertLineEnds(int nStyle, CString& text)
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

int AUtilBase::DetectLineEndStyle(const CString& text)
{
    if (text.Find("\r\n") >= 0)
        return 1;
    if (text.Find('\r') >= 0)
        return 3;
    if (text.Find('\n') >= 0)
        return 2;
    return -1;
}

CString AUtilBase::GetLineEnd(const APreferenceSettings& settings)
{
    if (settings.m_sEndOfLineAuto == "1" || settings.m_sEndOfLineDOS == "1")
        return CString("\r\n");
    if (settings.m_sEndOfLineUNIX == "1")
        return CString("\n");
    if (settings.m_sEndOfLineMAC == "1")
        return CString("\r");
    return CString();
}

void AUtilBase::RemoveLineBreaks(CString& text)
{
    text.Remove('\n');
    text.Remove('\r');
}

int AUtilBase::GetViewLineEndStyle(CCrystalTextView* pView)
{
    const CString lineEnd = GetViewLineEnding(pView);
    if (lineEnd == "\r\n")
        return 1;
    if (lineEnd == "\n")
        return 2;
    if (lineEnd == "\r")
        return 3;
    return -1;
}

void AUtilBase::AdaptLineEnds(CCrystalTextView* pView, CString& text)
{
    if (pView == nullptr || pView->LocateTextBuffer() == nullptr)
        return;
    const int nViewStyle = GetViewLineEndStyle(pView);
    if (nViewStyle == -1 || DetectLineEndStyle(text) == nViewStyle)
        return;
    ReplaceLineEnds(text, GetViewLineEnding(pView));
}

CString AUtilBase::GetBufferLineEnding(CCrystalTextBuffer* pBuffer)
{
    return pBuffer != nullptr ? CString(pBuffer->GetLineEnding()) : CString();
}

CString AUtilBase::GetViewLineEnding(CCrystalTextView* pView)
{
    return pView != nullptr ? GetBufferLineEnding(pView->LocateTextBuffer()) : CString();
}

CString AUtilBase::GetLineEnd()
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp != nullptr ? pApp->GetPreferenceStore() : nullptr;
    return pStore != nullptr ? GetLineEnd(pStore->GetSettings()) : CString();
}
