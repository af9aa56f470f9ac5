// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AConnectionSwitcher (see AConnectionSwitcher.h), with
// AUtil::FillConnectionSwitcher, which fills it with the open connections.
#include "Frames/AConnectionSwitcher.h"

#include "Windows/AViewTag.h"
#include "Services/AMainFrameServices.h"
#include "Services/AResultViewServices.h"
#include "Services/ASqlEditorServices.h"
#include "Services/ATarvikAppServices.h"
#include "Services/ATreeHost.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "Kernel/APostgreSQLConnection.h"
#include "Windows/ViewContainer.h"

#include "ui/CFrameWnd.h"
#include "ui/WinUser.h"

// Lists the open connections in a combo and rebinds a window's editor and result view when another
// entry is chosen. FillConnectionSwitcher empties and refills the list through AddEntry, which
// keeps combo items, entry texts and connection pointers at the same indexes. OnSelChange uses
// that index to find the connection, closes the result cursor, settles an open transaction,
// rebinds the editor and then moves the result view's session. m_nChosen remembers the bound
// entry, so that a cancelled choice can be put back.
BEGIN_MESSAGE_MAP(AConnectionSwitcher, OracleIconListBox)
ON_CONTROL_REFLECT(CBN_DROPDOWN, OnDropDown)
ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

namespace
{
// The view's entry in the list of open windows; null when it has none.
ViewContainer* containerOf(CWnd* pView)
{
    return pView ? ViewContainer::Find(pView) : nullptr;
}
} // namespace

void AConnectionSwitcher::AddEntry(int nImage, const CString& text, AConnection* pConnection)
{
    // Text and pointer are appended together, so index i means the same entry in both arrays and
    // in the combo; an item added past this method would break that.
    m_entryTexts.Add(text);
    m_connections.push_back(pConnection);
    AddItem(nImage, text);
    // The connection is also the item's data, as in the other connection combos.
    if (GetCount() > 0)
        SetItemDataPtr(GetCount() - 1, pConnection);
}

void AConnectionSwitcher::ResetContent()
{
    // The qualified name matters: unqualified, the call would recurse into this method. m_nChosen
    // is left alone here and set by the filler after the refill.
    CComboBoxEx::ResetContent();
    m_entryTexts.RemoveAll();
    m_connections.clear();
    m_toolTipTexts.RemoveAll();
}

AConnection* AConnectionSwitcher::GetEntryConnection(int nIndex) const
{
    // The -1 that GetCurSel returns without a selection gives null here, which OnSelChange relies
    // on.
    return nIndex >= 0 && size_t(nIndex) < m_connections.size() ? m_connections[size_t(nIndex)] : nullptr;
}

void AConnectionSwitcher::OnDropDown()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    const int nSelected = GetCurSel();
    // The text is kept rather than the index, because the refill may change the order of the
    // entries. An empty text makes the filler look for the current connection instead.
    const CString current =
        nSelected >= 0 && nSelected < m_entryTexts.GetSize() ? m_entryTexts[nSelected] : CString();
    util.FillConnectionSwitcher(this, current);
    util.SetCursor(IDC_ARROW);
}

BOOL AConnectionSwitcher::HasOpenTransaction(AConnection* pConnection)
{
    if (auto* pPostgreSQL = dynamic_cast<APostgreSQLConnection*>(pConnection))
    {
        // A transaction a result cursor opened for itself holds none of the user's work.
        return pPostgreSQL->IsInTransaction() && pPostgreSQL->GetTransactionOwner() == nullptr;
    }
    if (dynamic_cast<AMySqlConnection*>(pConnection))
    {
        CString statement = "SELECT @@in_transaction";
        // The value starts as 32 blanks and is trimmed after the fetch, so that padding cannot
        // spoil the comparison with "1".
        CString value(' ', 32);
        AMySqlCursor cursor(pConnection, &statement, FALSE);
        cursor.describeSelect(pConnection, &value);
        BOOL bOpen = FALSE;
        if (cursor.execute(0) == 0 && cursor.fetch() == 0)
        {
            value.Trim();
            bOpen = value == "1";
        }
        cursor.close();
        return bOpen;
    }
    return FALSE;
}

void AConnectionSwitcher::OnSelChange()
{
    // Without a selection the first entry is taken. In an empty list the index stays -1, the
    // lookup gives null and nothing is rebound.
    if (GetCurSel() < 0)
        SetCurSel(0);
    AConnection* pChosen = GetEntryConnection(GetCurSel());
    if (!pChosen)
        return;
    // A null session means there is nothing to move: only the editor is rebound, and the method
    // ends before OpenOwnConnection.
    AConnection* pSession = m_pResultView ? m_pResultView->GetOwnConnection() : nullptr;
    // The result cursor lives on the session: it is closed first (the rows stay shown), so that
    // the session answers the transaction question and can go.
    if (pSession)
        m_pResultView->ReleaseCursors(TRUE);
    // The session's work is not dropped unasked: commit, roll back, or keep the connection.
    if (pSession && HasOpenTransaction(pSession))
    {
        switch (AUtil().AskQuestionById(kAskOpenTransaction, TRUE))
        {
        case IDYES:
            pSession->Commit();
            break;
        case IDNO:
            pSession->Rollback();
            break;
        default:
            // CB_SETCURSEL sends no CBN_SELCHANGE, so putting the former entry back does not start
            // this handler again.
            if (m_nChosen >= 0 && m_nChosen < GetCount())
                SetCurSel(m_nChosen);
            return;
        }
    }
    // Recorded only after the question, since the cancel branch needs the former index.
    m_nChosen = GetCurSel();
    if (m_pEditorView)
    {
        m_pEditorView->SetSourceType(pChosen->GetSyntaxType());
        m_pEditorView->SetConnection(pChosen);
        m_pEditorView->Invalidate();
    }
    if (!pSession)
        return;
    m_pResultView->OpenOwnConnection(pChosen, pChosen->GetKind());
    m_pResultView->SetServerKind(pChosen->GetKind());
    if (m_pEditorView)
        m_pEditorView->SetServerKind(pChosen->GetKind());
    HICON hIcon = pChosen->GetIconId() ? AfxLoadIcon(UINT(pChosen->GetIconId())) : nullptr;
    // Either view may be null here; containerOf passes null through, and such a view is skipped.
    for (CWnd* pView : {static_cast<CWnd*>(m_pEditorView), static_cast<CWnd*>(m_pResultView)})
        if (ViewContainer* pContainer = containerOf(pView))
        {
            pContainer->SetConnection(pChosen);
            pContainer->SetIcon(hIcon);
        }
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    if (pMain)
        pMain->RefreshWindowTabs();
    // Reads the server kind that was set on the editor above, so it has to stay after that call.
    if (ATreeHost* pHost = pMain ? pMain->GetTreeHost() : nullptr; pHost && m_pEditorView)
        pHost->SwitchTemplates(m_pEditorView->GetServerKind());
}

void AUtil::FillConnectionSwitcher(AConnectionSwitcher* pSwitcher, LPCTSTR lpszCurrent)
{
    if (pSwitcher == nullptr)
        return;
    pSwitcher->ResetContent();
    for (const ATreeNodeValues& root : GetOpenRoots())
    {
        CString text;
        text.Format("%s@%s", static_cast<LPCTSTR>(*root.pConnection->GetUserText()),
                    static_cast<LPCTSTR>(*root.pConnection->GetServerText()));
        text.Trim();
        pSwitcher->AddEntry(root.nImage, text, root.pConnection);
    }
    int nSelect = -1;
    const CString current(lpszCurrent ? lpszCurrent : "");
    if (!current.IsEmpty())
    {
        // The first match wins: two connections with the same user and server give equal texts,
        // and the earlier one is selected. A text that is no longer listed leaves -1, without
        // falling back to the current connection.
        for (int i = 0; i < pSwitcher->GetEntryTexts().GetSize() && nSelect < 0; ++i)
            if (pSwitcher->GetEntryTexts()[i] == current)
                nSelect = i;
    }
    else
    {
        AConnection* pConnection = GetCurrentConnection();
        for (int i = 0; pConnection && i < pSwitcher->GetEntryTexts().GetSize() && nSelect < 0; ++i)
            if (pSwitcher->GetEntryConnection(i) == pConnection)
                nSelect = i;
    }
    if (nSelect >= 0)
        pSwitcher->SetCurSel(nSelect);
    // Also set when nothing matched: -1 then tells OnSelChange that there is no former entry to
    // restore.
    pSwitcher->SetChosenEntry(nSelect);
}
