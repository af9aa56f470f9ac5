// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: ADescribeListDlg, the column chooser's popup and what its kinds share (see
// ADescribeListDlg.h).
#include "Forms/ADescribeListDlg.h"

#include "Services/AMainFrameServices.h"
#include "Tree/ATreeElement.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Editor/CCrystalTextView.h"

#include "ui/DialogDataExchange.h"
#include "core/CStringArray.h"
#include "ui/UiThreadCalls.h"

// Finds the columns of a typed table name or alias and lets the user pick one from a popup list.
// Prepare does the server work first and keeps the outcome in members; DoModal then shows the
// popup, and OnInitDialog fills the list from those members without another query. A derived class
// supplies the name lookup and the column statement, and can use the helpers here to read the
// editor and to match aliases. The choice stays in a member, so it can be read after the window
// has closed.
BEGIN_MESSAGE_MAP(ADescribeListDlg, ADialog)
ON_LBN_SELCHANGE(ADescribeListDlg::IDC_LIST, OnSelChange)
ON_LBN_DBLCLK(ADescribeListDlg::IDC_LIST, OnDblClk)
END_MESSAGE_MAP()

ADescribeListDlg::ADescribeListDlg(AConnection* pConnection, const CString& schema, const CString& object,
                                   int x, int y, CWnd* pEditor, int nColumnImage)
    : ADialog(IDD, pEditor), m_pConnection(pConnection), m_strSchema(schema), m_strTable(object), m_x(x),
      m_y(y), m_pEditor(pEditor), m_nColumnImage(nColumnImage)
{
}

ADescribeListDlg::~ADescribeListDlg() = default;

// TRUE means the name was found, even if reading its columns then failed; m_bColumnsRead keeps
// that second result for fillColumns. Resolve has to run first because it sets the schema and
// table that ColumnsStatement uses.
BOOL ADescribeListDlg::Prepare(const CString& schema, const CString& object)
{
    m_nFoundKind = Resolve(schema, object);
    if (m_nFoundKind == 0)
        return FALSE;
    m_bColumnsRead = readColumns();
    return TRUE;
}

INT_PTR ADescribeListDlg::DoModal()
{
    return ADialog::DoModal();
}

// A statement that ends well but gives no row also counts as FALSE. The caller's row is written
// only on success.
BOOL ADescribeListDlg::ReadFirstRow(const CString& statement, int nColumns, std::vector<CString>& row) const
{
    if (m_pConnection == nullptr)
        return FALSE;
    AStatementRunner runner(m_pConnection, statement, nColumns);
    AStatementRunner::Row first;
    if (runner.ReadFirstRow(first) != AStatementRunner::kDone || first.empty())
        return FALSE;
    row = first;
    return TRUE;
}

BOOL ADescribeListDlg::readColumns()
{
    m_columns.clear();
    if (m_pConnection == nullptr)
        return FALSE;
    AStatementRunner runner(m_pConnection, ColumnsStatement(), ColumnsStatementColumns());
    const AStatementRunner::End end = runner.Run(
        [this](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                // A row without cells still adds an empty name, so the list keeps one entry per
                // row.
                CString name = row.empty() ? CString() : row[0];
                name.TrimRight();
                m_columns.push_back(name);
            }
            return true;
        });
    if (end == AStatementRunner::kDone)
        return TRUE;
    // Rows may have arrived before the failure; a partial list is dropped so that it cannot pass
    // for the whole table.
    m_columns.clear();
    return FALSE;
}

// Both texts stay as the caller set them when the editor is not a CSampleView or its window has
// gone.
void ADescribeListDlg::ReadEditorNames(CString& database, CString& schema) const
{
    auto* pView = dynamic_cast<CSampleView*>(m_pEditor);
    if (pView == nullptr)
        return;
    // The handle is taken before the switch of thread, so the check inside can tell that the
    // window was destroyed in the meantime.
    const HWND hEditor = pView->GetSafeHwnd();
    AfxRunOnUiThread(
        [&]
        {
            if (hEditor && !::IsWindow(hEditor))
                return;
            database = pView->GetDatabase();
            schema = pView->GetSchema();
        });
}

CString ADescribeListDlg::Statement() const
{
    // The flag decides, not the text: an empty statement that was handed over is still used, and
    // the editor is not read.
    if (m_bHasStatement)
        return m_strStatement;
    auto* pView = dynamic_cast<CCrystalTextView*>(m_pEditor);
    if (pView == nullptr)
        return CString();
    const HWND hView = pView->GetSafeHwnd();
    CString text;
    AfxRunOnUiThread(
        [&]
        {
            if (!hView || ::IsWindow(hView))
                text = CUIThreadShowHelper::ReadStatement(pView);
        });
    return text;
}

// Takes off one matching pair only: "[my table]" gives "my table", while a single "[" or a name
// with unlike ends stays as it is, apart from the outer blanks.
CString ADescribeListDlg::Unquoted(const CString& name)
{
    CString text = name;
    text.Trim();
    if (text.GetLength() >= 2)
    {
        const char first = text[0], last = text[text.GetLength() - 1];
        if ((first == '`' && last == '`') || (first == '[' && last == ']') || (first == '"' && last == '"'))
            text = text.Mid(1, text.GetLength() - 2);
    }
    return text;
}

BOOL ADescribeListDlg::FindAliasedTable(const CString& text, const CString& alias, CString& qualifier,
                                        CString& table)
{
    CStringArray tables, aliases;
    if (alias.IsEmpty() || !AUtil().GetTablesFromSelect(tables, aliases, text))
        return FALSE;
    CString wanted, normal;
    AUtil::NormalizeStatement(wanted, alias);
    // tables and aliases run in parallel, so index i names the same entry in both. The first
    // matching alias decides the result.
    for (int i = 0; i < aliases.GetSize(); ++i)
    {
        if (aliases[i].IsEmpty())
            continue;
        AUtil::NormalizeStatement(normal, aliases[i]);
        if (normal != wanted)
            continue;
        // The name as written: a case-sensitive server knows it only so.
        CString name = tables[i];
        name.Trim();
        // For "srv.dbo.orders" the last dot is at 7, which leaves "srv.dbo" before it; the dot at
        // 3 then gives the qualifier "dbo" and the table "orders". A name without a dot gives an
        // empty qualifier.
        const int nDot = name.ReverseFind('.');
        // Of a three-part name the part before the table (its owner) is the qualifier.
        CString before = nDot >= 0 ? name.Left(nDot) : CString();
        const int nOwnerDot = before.ReverseFind('.');
        qualifier = Unquoted(nOwnerDot >= 0 ? before.Mid(nOwnerDot + 1) : before);
        table = Unquoted(nDot >= 0 ? name.Mid(nDot + 1) : name);
        return !table.IsEmpty();
    }
    return FALSE;
}

void ADescribeListDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
}

BOOL ADescribeListDlg::OnInitDialog()
{
    // The base call comes first because it runs the data exchange that attaches m_list to its
    // control.
    ADialog::OnInitDialog();
    AMainFrameServices* pFrame = TarvikMainFrame();
    m_list.SetImageList(pFrame ? pFrame->GetNodeImages(TRUE) : nullptr);
    if (m_nFoundKind != 0)
        fillColumns();
    return TRUE;
}

void ADescribeListDlg::fillColumns()
{
    if (!m_bColumnsRead)
        return; // a failed list: empty, where the template puts the popup
    for (const CString& column : m_columns)
        m_list.AddString(column, m_nColumnImage);
    // SWP_NOSIZE makes the two zeros count for nothing, so the popup keeps the template's size and
    // only moves.
    SetWindowPos(nullptr, m_x, m_y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Without a selection the index is negative and the earlier choice stays.
void ADescribeListDlg::OnSelChange()
{
    const int nSelected = m_list.GetCurSel();
    if (nSelected >= 0)
        m_list.GetText(nSelected, m_strChosen);
}

// Reads the line once more so that the choice is current before the dialog closes. A single click
// already sets m_strChosen, so only the IDOK result tells a confirmed choice from a cancelled one.
void ADescribeListDlg::OnDblClk()
{
    OnSelChange();
    EndDialog(IDOK);
}
