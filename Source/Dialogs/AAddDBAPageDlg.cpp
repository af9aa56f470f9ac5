// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: a tab page of the DBA statistic dialog (see AAddDBAPageDlg.h).
#include "Dialogs/AAddDBAPageDlg.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Dialogs/ADBAManageSQL.h"
#include "Dialogs/Controls/CTabCtrlSSL.h"

#include "ui/DialogDataExchange.h"

// Keeps an ordered list of SQL statements on one tab page and lets the user add, change, delete
// and reorder them. The list control is the only store: a statement is the text in column 0 of its
// row, and its place is the row number. The context menu sends commands back through the message
// map, and the handlers read the selection again before they act. New and modified texts pass
// through editStatement, moves through swapRows. Edits of the title go to the tab control once one
// has been set.
IMPLEMENT_DYNAMIC(AAddDBAPageDlg, CTabPageSSL)

BEGIN_MESSAGE_MAP(AAddDBAPageDlg, CTabPageSSL)
ON_EN_CHANGE(AAddDBAPageDlg::kTitleId, OnTitleChange)
ON_COMMAND(AAddDBAPageDlg::kRefreshCommand, OnRefreshList)
ON_COMMAND(AAddDBAPageDlg::kNewCommand, OnNewStatement)
ON_COMMAND(AAddDBAPageDlg::kModifyCommand, OnModifyStatement)
ON_COMMAND(AAddDBAPageDlg::kDeleteCommand, OnDeleteStatement)
ON_BN_CLICKED(AAddDBAPageDlg::kUpId, OnMoveUp)
ON_BN_CLICKED(AAddDBAPageDlg::kDownId, OnMoveDown)
END_MESSAGE_MAP()

namespace
{
// Empty by default, and editStatement then opens the editor modally. One runner serves every page.
AAddDBAPageDlg::EditorRunner g_editorRunner;
} // namespace

AAddDBAPageDlg::AAddDBAPageDlg() : CTabPageSSL(IDD) {}

AAddDBAPageDlg::EditorRunner AAddDBAPageDlg::SetEditorRunnerForTest(EditorRunner runner)
{
    // The old runner is handed back so that the caller can restore it afterwards.
    EditorRunner previous = std::move(g_editorRunner);
    g_editorRunner = std::move(runner);
    return previous;
}

BOOL AAddDBAPageDlg::Create(CWnd* pParent)
{
    return CTabPageSSL::Create(IDD, pParent);
}

void AAddDBAPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CTabPageSSL::DoDataExchange(pDX);
    DDX_Control(pDX, kListId, m_list);
    DDX_Control(pDX, kUpId, m_btnUp);
    DDX_Control(pDX, kDownId, m_btnDown);
}

BOOL AAddDBAPageDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_list and the two buttons; they cannot be
    // used before it.
    CTabPageSSL::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_TRACKSELECT);
    m_list.EnableToolTips(TRUE);
    m_list.SetContextTarget(this, kListId);
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, "SQL statements", LVCFMT_LEFT, client.Width());
    m_btnUp.LoadStateBitmap(kUpBitmap);
    m_btnDown.LoadStateBitmap(kDownBitmap);
    return TRUE;
}

int AAddDBAPageDlg::GetStatementCount() const
{
    return m_list.GetItemCount();
}

CString AAddDBAPageDlg::GetStatement(int nRow) const
{
    return m_list.GetItemText(nRow, 0);
}

void AAddDBAPageDlg::SelectStatement(int nRow)
{
    // Each row is written, not just nRow, so an earlier selection is cleared. With -1 no index
    // matches and all rows lose the selection.
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        m_list.SetItemState(i, i == nRow ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
}

int AAddDBAPageDlg::GetSelectedStatement() const
{
    return m_list.GetSelectedItem();
}

void AAddDBAPageDlg::OnTitleChange()
{
    if (m_pTabCtrl == nullptr)
        return;
    CString title;
    GetDlgItemText(kTitleId, title);
    // The title goes to whichever tab is current; the page does not look up its own index, so it
    // relies on being the page in front while its title is edited.
    m_pTabCtrl->SetPageTitle(m_pTabCtrl->GetCurSel(), title);
}

void AAddDBAPageDlg::OnControlContextMenu(int nControlId, int x, int y)
{
    if (nControlId != static_cast<int>(kListId))
        return;
    // Passed on for the two commands that need a row. Their handlers test the selection again
    // themselves.
    const BOOL bNoSelection = m_list.GetSelectedItem() < 0;
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(kRefreshCommand, kRefreshCaption);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(kNewCommand, kNewCaption);
    menu.AppendCommand(kModifyCommand, kModifyCaption, FALSE, FALSE, bNoSelection);
    menu.AppendCommand(kDeleteCommand, kDeleteCaption, FALSE, FALSE, bNoSelection);
    // x and y are screen coordinates. The choice arrives as a command message to this window, not
    // as a return value.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, this);
    menu.DestroyMenu();
}

BOOL AAddDBAPageDlg::editStatement(CString& text)
{
    ADBAManageSQL editor(this);
    editor.SetStatement(text);
    const INT_PTR nResult = g_editorRunner ? g_editorRunner(editor) : editor.DoModal();
    // Cancel and an emptied text count alike: text stays untouched, so the callers leave the list
    // as it was.
    if (nResult != IDOK || editor.GetStatement().IsEmpty())
        return FALSE;
    text = editor.GetStatement();
    return TRUE;
}

void AAddDBAPageDlg::OnNewStatement()
{
    CString text;
    if (editStatement(text))
        m_list.InsertItem(m_list.GetItemCount(), text);
}

void AAddDBAPageDlg::OnModifyStatement()
{
    const int nRow = m_list.GetSelectedItem();
    if (nRow < 0)
        return;
    CString text = m_list.GetItemText(nRow, 0);
    if (editStatement(text))
        m_list.SetItemText(nRow, 0, text);
}

void AAddDBAPageDlg::OnDeleteStatement()
{
    const int nRow = m_list.GetSelectedItem();
    // The selection is tested first, so no question appears when there is nothing to delete.
    if (nRow < 0 || AUtilBase().AskQuestionById(kDeleteQuestion) != IDYES)
        return;
    m_list.DeleteItem(nRow);
}

void AAddDBAPageDlg::swapRows(int nRow, int nOther)
{
    // The first text is saved before its row is overwritten. With rows A, B, C, swapRows(2, 1)
    // gives A, C, B and selects row 1.
    const CString text = m_list.GetItemText(nRow, 0);
    m_list.SetItemText(nRow, 0, m_list.GetItemText(nOther, 0));
    m_list.SetItemText(nOther, 0, text);
    // The selection follows the moved text, so repeated clicks keep moving the same statement.
    SelectStatement(nOther);
    m_list.EnsureVisible(nOther, FALSE);
}

void AAddDBAPageDlg::OnMoveUp()
{
    const int nRow = m_list.GetSelectedItem();
    // Rules out both the first row (0) and no selection (-1).
    if (nRow > 0)
        swapRows(nRow, nRow - 1);
}

void AAddDBAPageDlg::OnMoveDown()
{
    const int nRow = m_list.GetSelectedItem();
    // The test for nRow >= 0 is needed because -1 + 1 = 0 would pass the second test in a filled
    // list. With three rows, row 2 stops here since 3 is not below 3.
    if (nRow >= 0 && nRow + 1 < m_list.GetItemCount())
        swapRows(nRow, nRow + 1);
}
