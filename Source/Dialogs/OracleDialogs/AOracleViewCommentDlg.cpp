// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewCommentDlg, the view comments page (see
// AOracleViewCommentDlg.h).
#include "Dialogs/OracleDialogs/AOracleViewCommentDlg.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Forms/ADialogController.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"
#include "Dialogs/OracleDialogs/AOracleViewEditCommentDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleViewCommentDlg;
using Sql = AOracleViewSql;

constexpr int kRowImage = 18;
constexpr UINT kAskAutoAddQuery =
    1577;                              // "This will clear all aliases and reload them based on the query ..."
constexpr UINT kAskAutoAddType = 1587; // "This will clear all aliases/fields and reload them based on ..."
constexpr UINT kInvalidQuery = 1582;   // "Please enter a valid SQL statement into the source tabulator."
constexpr UINT kAlterComment = 1586;   // "Alter active comment"

// clang-format off
// The comment list's columns; the last takes what the list leaves of its width.
const AControlBindingRow::Column kCommentColumns[] = {
    {.title = "", .width = 25, .cellKind = DCI_COLUMN_IMAGE, .image = kRowImage},
    {.title = "Fieldname", .width = 120, .cellKind = DCI_COLUMN_TEXT},
    {.title = "Comment", .cellKind = DCI_COLUMN_TEXT, .fitMinimum = 150},
};

// The edit takes column 1 of the form's SELECT. The list is a custom binding with no column of its
// own, so its rows come from FillCustomControl.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_EDIT, .control = Dlg::IDC_VIEW_COMMENT, .column = 1},
    {.kind = DCI_CUSTOM, .control = Dlg::IDC_COMMENTS, .columns = kCommentColumns},
};

// "View : [%s.%s] / Oracle Database %s - %s" of the Views folder (136).
const AFormView::FormRow kForm = {
    .templateId = 30025, .titleFormat = 1573, .ownerElementType = 136, .helpId = 18000, .syntax = 2,
    .select = Sql::BuildCommentSelectSQL, .bindings = kBindings};
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(AOracleViewCommentDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleViewCommentDlg, AFormView)
ON_BN_CLICKED(AOracleViewCommentDlg::IDC_EDIT, OnEditComment)
ON_COMMAND(AOracleViewDlg::kAlterItemCommand, OnEditComment)
ON_BN_CLICKED(AOracleViewCommentDlg::IDC_AUTO_ADD, OnAutoAdd)
ON_BN_CLICKED(AOracleViewCommentDlg::IDC_CLEAR, OnClear)
ON_COMMAND(AOracleViewDlg::kRefreshListCommand, OnRefreshList)
END_MESSAGE_MAP()

AOracleViewCommentDlg::AOracleViewCommentDlg() : AFormView(kForm) {}

// Null when the frame has no main page or the page is of another class, so callers test the result
// before they use it. The cast is there because GetPage is handed this page as a non-const
// pointer.
AOracleViewDlg* AOracleViewCommentDlg::mainPage() const
{
    return dynamic_cast<AOracleViewDlg*>(AOracleViewDlgFrame::GetPage(
        const_cast<AOracleViewCommentDlg*>(this), AOracleViewDlgFrame::kMainPage));
}

AControlBinding* AOracleViewCommentDlg::listBinding() const
{
    return GetDialogController()->FindBinding(IDC_COMMENTS);
}

// Reads the edit and not a stored copy, so the main page gets text the user has typed but not
// saved. Without a window for the edit the result is empty.
CString AOracleViewCommentDlg::GetViewComment()
{
    CString text;
    if (m_viewCommentEdit.GetSafeHwnd())
        m_viewCommentEdit.GetText(text);
    return text;
}

// The null past the end is what stops the main page's run of COMMENT statements. With 3 rows, its
// index 4 asks for row 2 and gets it, index 5 asks for row 3 and gets null.
const AOracleViewCommentDataClass* AOracleViewCommentDlg::GetCommentRow(int nRow) const
{
    return nRow >= 0 && nRow < GetCommentRowCount() ? m_rows[static_cast<size_t>(nRow)].get() : nullptr;
}

void AOracleViewCommentDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT, m_editButton);
    DDX_Control(pDX, IDC_CLEAR, m_clearButton);
    DDX_Control(pDX, IDC_AUTO_ADD, m_autoAddButton);
    DDX_Control(pDX, IDC_VIEW_COMMENT, m_viewCommentEdit);
    DDX_Control(pDX, IDC_COMMENTS, m_commentList);
}

void AOracleViewCommentDlg::OnInitialUpdate()
{
    // Attaches the controls before the base class sets up the form, since the comment list's last
    // column is sized from the list's own width.
    UpdateData(FALSE);
    // The page loads the main page's view (nothing without one).
    if (AOracleViewDlg* pMain = mainPage())
        FollowForm(*pMain);
    else
    {
        SetSchemaName(nullptr);
        SetObjectName(nullptr);
    }
    AFormView::OnInitialUpdate();
}

// A null pointer counts as an empty name. The names are stored before the base runs because
// fillFromColumns reads them back through GetSchemaName and GetObjectName, and a fill during the
// base's load must find the new view, not the previous one.
void AOracleViewCommentDlg::InitializeController(CString* pSchema, CString* pName)
{
    // The page loads the main page's view: its own names follow.
    CString schema = pSchema ? *pSchema : CString(), name = pName ? *pName : CString();
    schema.MakeUpper();
    name.MakeUpper();
    SetSchemaName(&schema);
    SetObjectName(&name);
    AFormView::InitializeController(&schema, &name);
}

// The arguments are ignored: the names come from the main page's controls, so this page cannot
// drift to another view. If either name is still empty the page keeps what it shows.
void AOracleViewCommentDlg::ReloadObject(CString*, CString*)
{
    AOracleViewDlg* pMain = mainPage();
    if (!pMain)
        return;
    CString schema = pMain->GetSchemaText(), name = pMain->GetViewText();
    if (!schema.IsEmpty() && !name.IsEmpty())
        AFormView::ReloadObject(&schema, &name);
}

void AOracleViewCommentDlg::SaveObject()
{
    if (AOracleViewDlg* pMain = mainPage())
        pMain->SaveObject();
}

// ---- The comment list ---------------------------------------------------------------------------

void AOracleViewCommentDlg::addRow(const CString& fieldName, const CString& comment)
{
    // Rows beyond the limit are dropped without a message, so the 1025th column gets no row and
    // the main page makes no COMMENT statement for it.
    if (GetCommentRowCount() < kMaxRows)
        m_rows.push_back(std::make_unique<AOracleViewCommentDataClass>(fieldName, comment));
}

// Attributes bring no comments, so each row starts with an empty one. The names are collected
// first, and a failed read adds no row.
BOOL AOracleViewCommentDlg::fillFromTypeAttributes(AOracleViewDlg* pMain)
{
    std::vector<CString> names;
    if (!AOracleViewDlg::ReadTypeAttributes(GetConnection(), pMain->GetTypeOwnerText(),
                                            pMain->GetTypeNameText(), names))
        return FALSE;
    for (const CString& name : names)
        addRow(name, CString());
    return TRUE;
}

// The stored comments are read first, even for Auto add, and a failure there ends the fill before
// the query is described. The pairs go into a local list, so no row is added from a read that
// broke off halfway.
BOOL AOracleViewCommentDlg::fillFromColumns(AOracleViewDlg* pMain)
{
    AStatementRunner stored(
        GetConnection(),
        AOracleUtil::FormatNameSelect(Sql::kColumnCommentsSelect, *GetSchemaName(), *GetObjectName()), 2);
    std::vector<std::pair<CString, CString>> comments;
    const AStatementRunner::End end = stored.Run(
        [&comments](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
                if (row.size() >= 2)
                    comments.emplace_back(row[0], row[1]);
            return true;
        });
    if (end != AStatementRunner::kDone)
        return FALSE;
    // Auto add takes this branch although comments are stored: a view with 3 commented columns
    // then gets the columns of the main page's query, each with an empty comment. Without a main
    // page the query text is empty, DescribeQuery refuses it and the fill fails.
    if (comments.empty() || m_bAutoAdd)
    {
        std::vector<CString> names;
        if (!AOracleViewDlg::DescribeQuery(GetConnection(), pMain ? pMain->GetQueryText() : CString(), names))
            return FALSE;
        for (const CString& name : names)
            addRow(name, CString());
        return TRUE;
    }
    for (const auto& comment : comments)
        addRow(comment.first, comment.second);
    return TRUE;
}

int AOracleViewCommentDlg::FillCustomControl(BOOL, AControlBinding* pBinding)
{
    if (!pBinding || !GetSafeHwnd())
        return 0;
    // List and rows are emptied together before anything is read, so a failed fill leaves an empty
    // page and not the rows of the former view.
    m_commentList.DeleteAllItems();
    m_rows.clear();
    AOracleViewDlg* pMain = mainPage();
    const BOOL bFilled =
        pMain && pMain->IsObjectView() ? fillFromTypeAttributes(pMain) : fillFromColumns(pMain);
    if (!bFilled)
        return 0;
    FillCommentList();
    return 1;
}

void AOracleViewCommentDlg::FillCommentList()
{
    AControlBinding* pBinding = listBinding();
    // The loop below writes to columns 0 to 2, so a binding with fewer than three columns is left
    // alone.
    if (!pBinding || pBinding->columnCount <= kCommentColumn)
        return;
    // Restarts the binding's row counter along with the emptied list. Rows go in by the order of
    // m_rows, and OnEditComment relies on that when it uses the selected list index as an index
    // into m_rows.
    pBinding->nextRow = 0;
    m_commentList.DeleteAllItems();
    for (const auto& pRow : m_rows)
    {
        // The binding's columns carry the values of one row at a time: all three are set, then
        // AddListRow appends the row, and the next pass overwrites them.
        pBinding->columns[kIconColumn]->SetImage(kRowImage);
        pBinding->columns[kFieldColumn]->SetDefaultText(&pRow->fieldName);
        pBinding->columns[kCommentColumn]->SetDefaultText(&pRow->comment);
        GetDialogController()->AddListRow(0, pBinding);
    }
}

// ---- Commands ----------------------------------------------------------------------------------

void AOracleViewCommentDlg::OnAutoAdd()
{
    AOracleViewDlg* pMain = mainPage();
    AUtil util;
    if (util.AskQuestionById(pMain && pMain->IsObjectView() ? kAskAutoAddType : kAskAutoAddQuery) == IDNO)
        return;
    // Set only around this fill, to make fillFromColumns pass over the stored comments. Left on, a
    // later "Refresh list" would lose them as well.
    m_bAutoAdd = TRUE;
    // A 0 stands for any failed fill, so this message also appears when a catalogue read fails.
    if (FillCustomControl(IsExistingObject(), listBinding()) == 0)
        util.ShowInformationById(kInvalidQuery, FALSE);
    m_bAutoAdd = FALSE;
}

void AOracleViewCommentDlg::OnEditComment()
{
    // Without a selection the index is negative and the command does nothing. The button and the
    // context menu command both arrive here.
    const int nSelected = m_commentList.GetSelectedItem();
    if (nSelected < 0 || nSelected >= GetCommentRowCount())
        return;
    AOracleViewCommentDataClass* pRow = m_rows[static_cast<size_t>(nSelected)].get();
    AOracleViewEditCommentDlg dialog(this);
    dialog.m_strFieldName = pRow->fieldName;
    dialog.m_strComment = pRow->comment;
    if (dialog.DoModal() != IDOK)
        return;
    // The list cell and the row are both changed: the list is what the user sees, the row is what
    // the main page reads for its statements. Nothing is sent to the server here.
    m_commentList.SetItemText(nSelected, kFieldColumn, dialog.m_strFieldName);
    m_commentList.SetItemText(nSelected, kCommentColumn, dialog.m_strComment);
    pRow->fieldName = dialog.m_strFieldName;
    pRow->comment = dialog.m_strComment;
}

void AOracleViewCommentDlg::OnClear()
{
    // Only the comments go; the rows and their field names stay, so the main page still finds one
    // row per column. The view's own comment in the edit is not touched.
    for (const auto& pRow : m_rows)
        pRow->comment.Empty();
    FillCommentList();
}

void AOracleViewCommentDlg::OnRefreshList()
{
    // Unsaved comment edits are replaced without a question. With m_bAutoAdd off, stored comments
    // are shown again if there are any.
    FillCustomControl(IsExistingObject(), listBinding());
}

void AOracleViewCommentDlg::OnControlContextMenu(int nControlId, int x, int y)
{
    if (nControlId != IDC_COMMENTS)
        return;
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(AOracleViewDlg::kRefreshListCommand);
    menu.AppendODMenu(nullptr, MF_SEPARATOR);
    // The last argument grays the command while no row is selected, the same case in which
    // OnEditComment returns at once.
    menu.AppendCommand(AOracleViewDlg::kAlterItemCommand, kAlterComment, FALSE, FALSE,
                       m_commentList.GetSelectedItem() == -1);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, x, y, this);
    menu.DestroyMenu();
}
