// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilBase's line-end helpers — detecting, normalising and converting CR LF, LF and CR,
// and the line end of the user's EndOfLine preference. Used by the editors and the generators.
#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "Services/ATarvikAppServices.h"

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
