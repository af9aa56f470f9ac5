// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the hand-over fields of CTarvikApp that one window leaves for the next, and
// the cancel poll of long-running loops. UI thread.
#include "CTarvikApp.h"

#include "DBUtilities/AUtil.h"
#include "ViewContainer.h"

#include "ui/WindowFunctions.h"

BOOL CTarvikApp::IsCancelRequested()
{
    AUtil().PumpMessages();
    return TakeCancelRequest();
}

BOOL CTarvikApp::TakeCancelRequest()
{
    // An Escape waiting for the main window is taken; any other message stays for its owner. The
    // cancel flag counts whether or not a message was waiting.
    BOOL bEscape = FALSE;
    MSG msg{};
    CWnd* pMainWnd = m_pMainWnd;
    if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr &&
        ::PeekMessage(&msg, pMainWnd->GetSafeHwnd(), WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) &&
        msg.wParam == VK_ESCAPE)
    {
        ::PeekMessage(&msg, pMainWnd->GetSafeHwnd(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
        bEscape = TRUE;
    }
    if (m_bCancel)
    {
        m_bCancel = FALSE;
        return TRUE;
    }
    return bEscape;
}

CString CTarvikApp::GetSaveAnswer()
{
    CString strAnswer = m_strSaveAnswer;
    m_strSaveAnswer.Empty();
    return strAnswer;
}

CString CTarvikApp::GetPendingSql(BOOL bClear)
{
    CString strSql = m_strPendingSql;
    if (bClear)
        m_strPendingSql.Empty();
    return strSql;
}

CString CTarvikApp::TakeFormText()
{
    CString strText = m_strFormText;
    m_strFormText.Empty();
    return strText;
}

void CTarvikApp::SetDebugUnit(AConnection* pConnection, const CString& strOwner, const CString& strName,
                              const CString& strType, const CString& strLine, const CString& strColumn,
                              int nValue)
{
    m_debugUnit.pConnection = pConnection;
    m_debugUnit.strOwner = strOwner;
    m_debugUnit.strName = strName;
    m_debugUnit.strType = strType;
    m_debugUnit.strLine = strLine;
    m_debugUnit.strColumn = strColumn;
    m_debugUnit.nValue = nValue;
}

void CTarvikApp::SetDebugUnit(AConnection* pConnection, const CString* pOwner, const CString* pName,
                              const CString* pNamespace, const CString* pLine, const CString* pFifth,
                              int nFlag)
{
    m_debugUnit.pConnection = pConnection;
    if (pOwner)
        m_debugUnit.strOwner = *pOwner;
    if (pName)
        m_debugUnit.strName = *pName;
    if (pNamespace)
        m_debugUnit.strType = *pNamespace;
    if (pLine)
        m_debugUnit.strLine = *pLine;
    if (pFifth)
        m_debugUnit.strColumn = *pFifth;
    m_debugUnit.nValue = nFlag;
}

AConnection* CTarvikApp::GetDebugUnit(CString* pOwner, CString* pName, CString* pNamespace, CString* pLine,
                                      CString* pFifth, int* pFlag, BOOL bClear)
{
    if (pOwner)
        *pOwner = m_debugUnit.strOwner;
    if (pName)
        *pName = m_debugUnit.strName;
    if (pNamespace)
        *pNamespace = m_debugUnit.strType;
    if (pLine)
        *pLine = m_debugUnit.strLine;
    if (pFifth)
        *pFifth = m_debugUnit.strColumn;
    if (pFlag)
        *pFlag = m_debugUnit.nValue;
    AConnection* pConnection = m_debugUnit.pConnection;
    if (bClear)
    {
        m_debugUnit.strOwner.Empty();
        m_debugUnit.strName.Empty();
        m_debugUnit.strType.Empty();
        m_debugUnit.strLine.Empty();
        m_debugUnit.strColumn.Empty();
        m_debugUnit.nValue = 0;
    }
    return pConnection;
}

const CString* CTarvikApp::GetDocumentNameOfWindow(CCmdTarget* pWindow) const
{
    CWnd* pWnd = dynamic_cast<CWnd*>(pWindow);
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return nullptr;
    CWnd* pFirstSibling = pWnd->GetWindow(GW_HWNDFIRST);
    CWnd* pParent = pWnd->GetParent();
    const HWND hFirstSibling = pFirstSibling != nullptr ? pFirstSibling->GetSafeHwnd() : nullptr;
    const HWND hParent = pParent != nullptr ? pParent->GetSafeHwnd() : nullptr;
    for (POSITION pos = m_viewContainerList.GetHeadPosition(); pos != nullptr;)
    {
        auto* pContainer = static_cast<ViewContainer*>(m_viewContainerList.GetNext(pos));
        const HWND hFrame =
            pContainer->GetFrame() != nullptr ? pContainer->GetFrame()->GetSafeHwnd() : nullptr;
        if (hFrame != nullptr && (hFrame == hFirstSibling || hFrame == hParent))
            return &pContainer->GetDisplayName();
    }
    return nullptr;
}
