// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the application object's save-all check before the program closes (with the
// kinds of its windows that check reads, and the editor of a file), its help (the "HelpID" box, HTML help or
// WinHelp), the null-name guard of opening a document, the merge colours and the editor-from-output
// hand-over.
#include "CTarvikApp.h"

#include "Frames/AListView.h"
#include "SqlEditor/AOracleStoredUnitView.h"
#include "Frames/AScrollView.h"
#include "Windows/AView.h"
#include "Windows/AWnd.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceStore.h"
#include "Windows/ViewContainer.h"

#include "ui/CDocManager.h"
#include "ui/CDocument.h"
#include "ui/CView.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
constexpr UINT kShowHelpIdString = 1368; // "HelpID : %i"
constexpr COLORREF kDefaultMergeDifference = 0x503C14;
constexpr COLORREF kDefaultMergeDifferenceSelected = 0x28C864;
} // namespace

BOOL CTarvikApp::CheckWindowsClosable()
{
    return AUtil().CheckWindowsClosable();
}

int CTarvikApp::GetWindowKind(CWnd* pWindow) const
{
    if (auto* pView = dynamic_cast<AView*>(pWindow))
        return pView->GetViewTag().GetKind();
    if (auto* pView = dynamic_cast<AScrollView*>(pWindow))
        return pView->GetViewTag().GetKind();
    if (auto* pView = dynamic_cast<AListView*>(pWindow))
        return pView->GetViewTag().GetKind();
    if (auto* pWnd = dynamic_cast<AWnd*>(pWindow))
        return pWnd->GetViewTag().GetKind();
    if (auto* pView = dynamic_cast<AOracleStoredUnitView*>(pWindow))
        return pView->GetViewTag().GetKind();
    if (dynamic_cast<CSampleView*>(pWindow))
        return 2;
    return -1;
}

CView* CTarvikApp::FindEditorByPath(const CString& path)
{
    CString wanted = path;
    wanted.MakeUpper();
    for (POSITION pos = m_viewContainerList.GetHeadPosition(); pos;)
    {
        auto* pContainer = static_cast<ViewContainer*>(m_viewContainerList.GetNext(pos));
        auto* pView = pContainer ? dynamic_cast<CSampleView*>(pContainer->GetWindow()) : nullptr;
        CDocument* pDoc = pView ? pView->CView::GetDocument() : nullptr;
        if (pDoc == nullptr)
            continue;
        CString name = pDoc->GetPathName();
        name.MakeUpper();
        if (name == wanted)
            return pView;
    }
    return nullptr;
}

BOOL CTarvikApp::SaveAllModified()
{
    if (!CheckWindowsClosable())
        return FALSE;
    BOOL bResult = CWinApp::SaveAllModified();
    if (GetSaveAnswer() == "NOTOALL")
        return TRUE;
    if (!bResult)
        return bResult;
    // The documents of the program's views are asked as part of the same walk: their prompts
    // offer "No to all" as well.
    struct SavingAll
    {
        CDocManager* pManager;
        explicit SavingAll(CDocManager* p) : pManager(p)
        {
            if (pManager)
                pManager->SetSavingAll(TRUE);
        }
        ~SavingAll()
        {
            if (pManager)
                pManager->SetSavingAll(FALSE);
        }
    } savingAll(m_pDocManager);
    AUtil util;
    std::vector<CDocument*> asked;
    for (POSITION pos = m_viewContainerList.GetHeadPosition(); pos;)
    {
        auto* pContainer = static_cast<ViewContainer*>(m_viewContainerList.GetNext(pos));
        CWnd* pWindow = pContainer ? pContainer->GetWindow() : nullptr;
        const int nKind = util.GetWindowKind(pWindow);
        if (nKind < 1 || nKind > 5)
            continue;
        auto* pView = dynamic_cast<CView*>(pWindow);
        CDocument* pDocument = pView ? pView->GetDocument() : nullptr;
        if (pDocument == nullptr)
            return bResult;
        // The editor and the result grid of a browse window share their document: asked once.
        if (std::find(asked.begin(), asked.end(), pDocument) != asked.end())
            continue;
        asked.push_back(pDocument);
        bResult = pDocument->SaveModified();
        if (!bResult)
            return FALSE;
        if (GetSaveAnswer() == "NOTOALL")
            return TRUE;
    }
    return bResult;
}

void CTarvikApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (m_bShowHelp)
    {
        CString format;
        format.LoadString(kShowHelpIdString);
        CString text;
        text.Format(format, int(dwData));
        AUtil().ShowInformation(text);
    }
    if (!m_bHtmlHelp)
    {
        CWinApp::WinHelp(dwData, nCmd);
        return;
    }
    // The topic of a context request is that context's page; other requests show the contents.
    const LPCTSTR lpszHelp = m_pszHelpFilePath ? m_pszHelpFilePath : "";
    if (nCmd == HELP_CONTEXT || nCmd == HELP_CONTEXTPOPUP)
        ::HtmlHelp(::GetDesktopWindow(), lpszHelp, HH_HELP_CONTEXT, dwData);
    else
        ::HtmlHelp(::GetDesktopWindow(), lpszHelp, HH_DISPLAY_TOPIC, 0);
}

CDocument* CTarvikApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (lpszFileName == nullptr)
        return nullptr;
    // A project file is loaded into the work bar (merged while the main frame merges), not
    // shown as text.
    CString strEnd = CString(lpszFileName).Right(4);
    strEnd.MakeUpper();
    if (strEnd == ".ALL" && GetWorkBarDlg())
    {
        GetWorkBarDlg()->OpenProject(lpszFileName);
        return nullptr;
    }
    return CWinApp::OpenDocumentFile(lpszFileName);
}

COLORREF CTarvikApp::GetMergeDifferenceColor() const
{
    if (m_pPreferenceStore == nullptr)
        return kDefaultMergeDifference;
    return COLORREF(std::atol(m_pPreferenceStore->GetSettings().m_sMergeDifferenceColor));
}

COLORREF CTarvikApp::GetMergeDifferenceSelectedColor() const
{
    if (m_pPreferenceStore == nullptr)
        return kDefaultMergeDifferenceSelected;
    return COLORREF(std::atol(m_pPreferenceStore->GetSettings().m_sMergeDifferenceSelectedColor));
}
