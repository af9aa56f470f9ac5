// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CMainFrame's "Open SQL editor" command (32900, Ctrl+M) and the eleven
// openers of one server kind each: a browse window on the connection of the work bar's active
// node, or of the first connection root (of the kind). Also the drop-down menus of the main
// toolbar's buttons 32899 (connect) and 32900 (open SQL editor).
#include "CMainFrame.h"

#include "AMenu/AMenu.h"
#include "Tree/ATreeElement.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "ui/CToolBarCtrl.h"

#include <iterator>

namespace
{
constexpr UINT kNoConnectionNode = 566;
constexpr UINT kNotConnected = 5184;

// The editor language of each server kind 1 to 11.
constexpr int kLanguageOfKind[12] = {0, 2, 4, 6, 5, 7, 8, 27, 28, 29, 30, 31};

// The items of the two drop-downs, 0 for the separator.
constexpr UINT kConnectItems[] = {32787, 32826, 32898, 32892, 32983, 33007, 33008, 33009, 0, 33015, 33016};
constexpr UINT kOpenerItems[] = {32913, 32914, 32916, 32915, 32984, 32951, 33012, 33011, 0, 33013, 33014};

void showMessage(UINT nId)
{
    if (CTarvikApp* pApp = TarvikGetApp())
        pApp->ShowMessage(AfxLoadText(nId));
}

// One opener: the active node, or the first root of the kind, must be connected and of that kind.
void openEditorOfKind(int nKind)
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = pApp ? pApp->GetWorkBarDlg() : nullptr;
    if (!pWorkBar)
        return;
    ATreeElement* pActive = pWorkBar->GetActiveElement();
    AUtil util;
    const int nResolved = util.SelectConnectionOfKind(pActive ? pActive->GetElementType() : 0, nKind);
    if (!util.IsConnected())
    {
        showMessage(kNotConnected);
        return;
    }
    if (nResolved != nKind)
    {
        showMessage(kNoConnectionNode);
        return;
    }
    pApp->SetNewViewServerKind(nKind);
    pApp->SetNewViewSyntax(kLanguageOfKind[nKind]);
    pApp->SetPendingSql(pApp->GetPendingSql(FALSE));
    pApp->SetAlterMode(TRUE);
    pApp->OpenBrowseTemplate();
}
} // namespace

void CMainFrame::OnOpenSqlEditor()
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = pApp ? pApp->GetWorkBarDlg() : nullptr;
    if (!pWorkBar)
        return;
    ATreeElement* pActive = pWorkBar->GetActiveElement();
    pApp->SetFormElement(nullptr, FALSE);
    const int nKind = AUtil().SelectConnectionOfKind(pActive ? pActive->GetElementType() : 0, -1);
    if (nKind < 1 || nKind > 11)
    {
        showMessage(kNoConnectionNode);
        return;
    }
    pApp->SetNewViewServerKind(nKind);
    pApp->SetNewViewSyntax(kLanguageOfKind[nKind]);
    switch (nKind)
    {
    case 1:
        OnOpenOracleEditor();
        break;
    case 2:
        OnOpenMySqlEditor();
        break;
    case 3:
        OnOpenVelocisEditor();
        break;
    case 4:
        OnOpenInterbaseEditor();
        break;
    case 5:
        OnOpenPostgreSQLEditor();
        break;
    case 6:
        OnOpenMSSQLEditor();
        break;
    case 7:
        OnOpenDB2Editor();
        break;
    case 8:
        OnOpenIngresEditor();
        break;
    case 9:
        OnOpenAnalyticEditor();
        break;
    case 10:
        OnOpenArchiverEditor();
        break;
    default:
        OnOpenNORQEditor();
        break;
    }
}

void CMainFrame::OnOpenOracleEditor()
{
    openEditorOfKind(1);
}

void CMainFrame::OnOpenMySqlEditor()
{
    openEditorOfKind(2);
}

void CMainFrame::OnOpenVelocisEditor()
{
    openEditorOfKind(3);
}

void CMainFrame::OnOpenInterbaseEditor()
{
    openEditorOfKind(4);
}

void CMainFrame::OnOpenPostgreSQLEditor()
{
    openEditorOfKind(5);
}

void CMainFrame::OnOpenMSSQLEditor()
{
    openEditorOfKind(6);
}

void CMainFrame::OnOpenDB2Editor()
{
    openEditorOfKind(7);
}

void CMainFrame::OnOpenIngresEditor()
{
    openEditorOfKind(8);
}

void CMainFrame::OnOpenAnalyticEditor()
{
    openEditorOfKind(9);
}

void CMainFrame::OnOpenArchiverEditor()
{
    openEditorOfKind(10);
}

void CMainFrame::OnOpenNORQEditor()
{
    openEditorOfKind(11);
}

// ---- Toolbar drop-downs -------------------------------------------------------------------------

BOOL CMainFrame::BuildDropDownMenu(UINT nButton, AMenu& menu)
{
    const UINT* pFirst = nullptr;
    size_t nCount = 0;
    if (nButton == kIdConnectRdbms)
        pFirst = kConnectItems, nCount = std::size(kConnectItems);
    else if (nButton == kIdOpenSqlEditor)
        pFirst = kOpenerItems, nCount = std::size(kOpenerItems);
    else
        return FALSE;
    menu.CreatePopupMenu();
    for (size_t i = 0; i < nCount; ++i)
    {
        if (pFirst[i] == 0)
            menu.AppendMenu(MF_SEPARATOR);
        else
            menu.AppendCommand(pFirst[i]);
    }
    return TRUE;
}

void CMainFrame::OnToolbarDropDown(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    if (pResult)
        *pResult = TBDDRET_DEFAULT;
    const auto* pToolBar = reinterpret_cast<const NMTOOLBAR*>(pNotifyStruct);
    if (!pToolBar)
        return;
    AMenu menu;
    if (!BuildDropDownMenu(UINT(pToolBar->iItem), menu))
        return;
    CWnd* pBar = CWnd::FromHandle(pToolBar->hdr.hwndFrom);
    if (!pBar)
        pBar = &m_wndToolBar;
    CRect rect;
    pBar->SendMessage(TB_GETRECT, WPARAM(pToolBar->iItem), reinterpret_cast<LPARAM>(&rect));
    pBar->ClientToScreen(&rect);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, rect.left, rect.bottom, this);
    menu.DestroyMenu();
}
