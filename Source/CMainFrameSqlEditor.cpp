// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CMainFrame's "Open SQL editor" command (32900, Ctrl+M): a browse window on
// the connection of the work bar's active node, or of the first connection root when the active
// node belongs to no server.
#include "CMainFrame.h"

#include "ATreeElement.h"
#include "AWorkTree.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AElementEntry.h"
#include "DockableWindow/AWorkBarDlg.h"

namespace
{
constexpr UINT kNoConnectionNode = 566;
constexpr UINT kNotConnected = 5184;

// The editor language of each server kind 1 to 11.
constexpr int kLanguageOfKind[12] = {0, 2, 4, 6, 5, 7, 8, 27, 28, 29, 30, 31};

CString loadString(UINT nId)
{
    CString text;
    text.LoadString(nId);
    return text;
}

// The server kind of the active node; when it belongs to no server, the first connection root
// becomes the selected and active node and gives its kind. -1 without any.
int resolveConnectionKind(AWorkBarDlg* pWorkBar)
{
    ATreeElement* pActive = pWorkBar->GetActiveElement();
    const int nKind = pActive ? CTarvikApp::GetDatabaseTypeOfElement(pActive->GetElementType()) : -1;
    if (nKind >= 1 && nKind <= 11)
        return nKind;
    for (AElementEntry* pEntry = pWorkBar->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
    {
        ATreeElement* pElement = pEntry->m_pElement;
        if (!pElement || !AUtil::IsRootNodeType(pElement->GetElementType()))
            continue;
        const int nRootKind = CTarvikApp::GetDatabaseTypeOfElement(pElement->GetElementType());
        if (nRootKind < 1 || nRootKind > 11)
            continue;
        if (pElement->GetTreeItem())
            pWorkBar->GetWorkTree()->SelectItem(pElement->GetTreeItem());
        pWorkBar->SetActiveElement(pElement->GetTreeItem());
        return nRootKind;
    }
    return -1;
}
} // namespace

void CMainFrame::OnOpenSqlEditor()
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = pApp ? pApp->GetWorkBarDlg() : nullptr;
    if (!pWorkBar)
        return;
    pApp->SetFormElement(nullptr, FALSE);
    const int nKind = resolveConnectionKind(pWorkBar);
    if (nKind < 1 || nKind > 11)
    {
        pApp->ShowMessage(loadString(kNoConnectionNode));
        return;
    }
    ATreeElement* pActive = pWorkBar->GetActiveElement();
    if (!pActive || !pActive->GetConnection())
    {
        pApp->ShowMessage(loadString(kNotConnected));
        return;
    }
    pApp->SetNewViewServerKind(nKind);
    pApp->SetNewViewSyntax(kLanguageOfKind[nKind]);
    pApp->SetPendingSql(pApp->GetPendingSql(FALSE));
    pApp->SetAlterMode(TRUE);
    pApp->OpenBrowseTemplate();
}
