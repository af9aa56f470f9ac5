// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewDlg, the view form's main page (see AOracleViewDlg.h).
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"

#include "AMenu/AMenu.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Forms/ADialogController.h"
#include "Dialogs/OracleDialogs/AOracleViewCommentDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"
#include "Dialogs/OracleDialogs/AOracleViewEditAliasDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleViewDlg;
using Sql = AOracleViewSql;

constexpr UINT kSaved = 1588; // "saved"
constexpr UINT kAskAutoAddQuery =
    1577;                              // "This will clear all aliases and reload them based on the query ..."
constexpr UINT kAskAutoAddType = 1587; // "This will clear all aliases/fields and reload them based on ..."
constexpr UINT kInvalidQuery = 1582;   // "Please enter a valid SQL statement into the source tabulator."
constexpr UINT kAskClear = 1583;       // "This will clear all aliases.\nAre you sure, you want to do this ?"
constexpr UINT kAlterAlias = 1584;     // "Alter active alias"

// The ':1' sits inside quotes, so it is a placeholder for text and not a bind variable. The
// binding names the schema combo as the control this lookup depends on.
constexpr const char* kViewLookup = "SELECT view_name FROM sys.all_views WHERE owner = ':1'";
// The NOT EXISTS part leaves out collection types (varrays and nested tables), which have no
// attributes to build an object view from.
constexpr const char* kTypeLookup =
    "SELECT object_name FROM   sys.all_objects o WHERE  owner = ':1' AND    object_type = 'TYPE' AND    NOT "
    "EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_name ) ORDER "
    "BY "
    "object_name";

// Pairs of a control id and its help topic, closed by a pair of zeros. New pairs go before that
// end mark.
const DWORD kHelpIds[] = {1276, 18001, 1277, 18002, 1394, 18003, 1143, 18004, 1144, 18005,
                          1669, 18007, 1631, 18008, 1426, 18011, 1427, 18012, 279,  18013,
                          281,  18014, 1090, 18015, 1091, 18016, 1671, 18017, 0,    0};

// clang-format off
// The alias list's columns; the last takes what the list leaves of its width.
const AControlBindingRow::Column kAliasColumns[] = {
    {.title = "", .width = 25, .cellKind = DCI_COLUMN_IMAGE, .image = Dlg::kRowImage},
    {.title = "Fieldname", .width = 120, .cellKind = DCI_COLUMN_TEXT},
    {.title = "Alias", .width = 120, .cellKind = DCI_COLUMN_TEXT},
    {.title = "Status", .width = 50, .cellKind = DCI_COLUMN_TEXT},
    {.title = "Updatable", .width = 70, .cellKind = DCI_COLUMN_IMAGE},
    {.title = "Insertable", .width = 70, .cellKind = DCI_COLUMN_IMAGE},
    {.title = "Deletable", .cellKind = DCI_COLUMN_IMAGE, .fitMinimum = 150},
};

// The upper-casing icon combos are fixed in alter mode; column 3 (the view's text) is read after
// the load.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_VIEW, .column = 2, .picture = 13, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kViewLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_VALUE, .column = Sql::kTextColumn},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TYPE_OWNER, .column = 4, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TYPE_NAME, .column = 5, .picture = 34, .upperCase = TRUE,
     .lookup = kTypeLookup, .dependents = {Dlg::IDC_TYPE_OWNER}, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_CUSTOM, .control = Dlg::IDC_ALIASES, .columns = kAliasColumns},
};

// "View : [%s.%s] / Oracle Database %s - %s" of the Views folder (136); "View".
const AFormView::FormRow kForm = {
    .templateId = 8612, .titleFormat = 1573, .ownerElementType = 136, .typeText = 903, .helpId = 18000,
    .helpIds = kHelpIds, .syntax = 2, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_VIEW, .refillOnSchema = Dlg::IDC_VIEW,
    .reloadOnName = TRUE, .alterByCreate = TRUE};
// clang-format on

} // namespace

IMPLEMENT_DYNCREATE(AOracleViewDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleViewDlg, AFormView)
ON_CBN_SELCHANGE(AOracleViewDlg::IDC_TYPE_OWNER, OnTypeOwnerChanged)
ON_BN_CLICKED(AOracleViewDlg::IDC_OBJECT_VIEW, UpdateControlStates)
ON_BN_CLICKED(AOracleViewDlg::IDC_WITH, UpdateControlStates)
ON_BN_CLICKED(AOracleViewDlg::IDC_CHECK_OPTION, UpdateConstraintNameEdit)
ON_BN_CLICKED(AOracleViewDlg::IDC_READ_ONLY, OnReadOnly)
ON_BN_CLICKED(AOracleViewDlg::IDC_AUTO_ADD, OnAutoAdd)
ON_BN_CLICKED(AOracleViewDlg::IDC_CLEAR, OnClearAliases)
ON_BN_CLICKED(AOracleViewDlg::IDC_EDIT, OnEditAlias)
ON_COMMAND(AOracleViewDlg::kAlterItemCommand, OnEditAlias)
ON_COMMAND(AOracleViewDlg::kRefreshListCommand, OnRefreshList)
END_MESSAGE_MAP()

AOracleViewDlg::AOracleViewDlg() : AFormView(kForm) {}

// Static, so that the comments page can use it with its own connection. A row without cells still
// adds an empty name, which keeps the positions. A type for which no rows are found is no failure:
// the result is TRUE with an empty list, and callers then show no rows.
BOOL AOracleViewDlg::ReadTypeAttributes(AConnection* pConnection, const CString& owner, const CString& type,
                                        std::vector<CString>& names)
{
    names.clear();
    AStatementRunner runner(pConnection,
                            AOracleUtil::FormatNameSelect(Sql::kTypeAttributesSelect, owner, type), 1);
    return runner.Run(
               [&names](const AStatementRunner::Block& rows)
               {
                   for (const AStatementRunner::Row& row : rows)
                       names.push_back(row.empty() ? CString() : row[0]);
                   return true;
               }) == AStatementRunner::kDone;
}

// The text is taken by value because it is trimmed here. Blank text returns FALSE without a round
// trip to the server, and so does a statement that describes to no columns, so TRUE means there is
// at least one name.
BOOL AOracleViewDlg::DescribeQuery(AConnection* pConnection, CString text, std::vector<CString>& names)
{
    names.clear();
    text.Trim();
    if (text.IsEmpty())
        return FALSE;
    AStatementRunner runner(pConnection, text, 0);
    return runner.Describe(names) == AStatementRunner::kDone && !names.empty();
}

BOOL AOracleViewDlg::IsObjectView() const
{
    return IsChecked(m_objectViewCheck);
}

// Collects the form's state for the CREATE statement. When ReadNamed refuses the names, the rest
// of the values keep their defaults.
AOracleViewSql::Values AOracleViewDlg::ReadValues()
{
    Sql::Values values;
    if (!ReadNamed(&values.schema, &values.name))
        return values;
    values.force = IsChecked(m_forceCheck);
    // Names go in by list order, the alias where there is one. Rows EMPNO with alias ID and ENAME
    // without alias give ID, ENAME.
    for (const auto& pRow : m_rows)
        values.columns.push_back(pRow->GetColumnName());
    auto* pSource =
        dynamic_cast<CSampleView*>(AOracleViewDlgFrame::GetPage(this, AOracleViewDlgFrame::kSourcePage));
    // The source page's editor wins, since it holds what the user is typing; m_strQuery serves
    // only when the frame has no such page.
    values.query = pSource ? pSource->GetSourceText() : m_strQuery;
    values.with = IsChecked(m_withCheck);
    // Has meaning only together with the WITH flag: EnableControls checks the read-only radio by
    // default, so this can be TRUE while no WITH option is wanted.
    values.readOnly = IsChecked(m_readOnlyRadio);
    m_constraintNameEdit.GetText(values.constraintName);
    return values;
}

CString AOracleViewDlg::GetCreateSQL(BOOL bFormatted)
{
    return Sql::BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                               GetLineSeparator(bFormatted));
}

// Serves the statements that follow CREATE VIEW, counted from 1: first the view's comment, then
// one per row of the comments page. With 2 columns, index 1 is the view's comment, 2 and 3 are
// rows 0 and 1, and 4 finds no row and returns NOMORESTATEMENTS.
CString AOracleViewDlg::GetNextCreateSQL(int nIndex, BOOL bFormatted)
{
    auto* pComments = dynamic_cast<AOracleViewCommentDlg*>(
        AOracleViewDlgFrame::GetPage(this, AOracleViewDlgFrame::kCommentsPage));
    // Without a comments page, or for an index below 1, there is nothing to follow the CREATE
    // statement.
    if (!pComments || nIndex < 1 || !GetSafeHwnd())
        return NOMORESTATEMENTS;
    const CString schema = m_schemaCombo.GetSelectedText(FALSE);
    const CString name = m_viewCombo.GetSelectedText(FALSE);
    const CString separator = GetClauseSeparator(bFormatted);
    if (nIndex == 1)
        return Sql::BuildTableCommentSQL(GetConnection(), schema, name, pComments->GetViewComment(),
                                         separator);
    const AOracleViewCommentDataClass* pRow = pComments->GetCommentRow(nIndex - 2);
    if (!pRow)
        return NOMORESTATEMENTS;
    return Sql::BuildColumnCommentSQL(GetConnection(), schema, name, pRow->fieldName, pRow->comment,
                                      separator);
}

// ---- Controller and load -----------------------------------------------------------------------

void AOracleViewDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_VIEW, m_viewCombo);
    DDX_Control(pDX, IDC_OBJECT_VIEW, m_objectViewCheck);
    DDX_Control(pDX, IDC_TYPE_OWNER, m_typeOwnerCombo);
    DDX_Control(pDX, IDC_TYPE_NAME, m_typeNameCombo);
    DDX_Control(pDX, IDC_ALIASES, m_aliasList);
    DDX_Control(pDX, IDC_AUTO_ADD, m_autoAddButton);
    DDX_Control(pDX, IDC_CLEAR, m_clearButton);
    DDX_Control(pDX, IDC_EDIT, m_editButton);
    DDX_Control(pDX, IDC_FORCE, m_forceCheck);
    DDX_Control(pDX, IDC_WITH, m_withCheck);
    DDX_Control(pDX, IDC_READ_ONLY, m_readOnlyRadio);
    DDX_Control(pDX, IDC_CHECK_OPTION, m_checkOptionRadio);
    DDX_Control(pDX, IDC_CONSTRAINT_NAME, m_constraintNameEdit);
}

void AOracleViewDlg::OnInitialUpdate()
{
    // The controls are attached first: the alias list's last column fits the list's width.
    UpdateData(FALSE);
    AFormView::OnInitialUpdate();
}

BOOL AOracleViewDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    // The view's text is bound as a plain value with no control, so it has to be fetched from its
    // binding here. The WITH clause is taken off because the check box and the radios hold that
    // option, and the text would otherwise carry it a second time.
    if (AControlBinding* pText = GetDialogController()->FindColumnBinding(Sql::kTextColumn))
        SetQueryText(Sql::StripWithClause(pText->value));
    // Gives the radio pair a definite choice, so ticking WITH in a new view starts from read only.
    m_readOnlyRadio.SetCheck(BST_CHECKED);
    UpdateControlStates();
    return bResult;
}

// The order matters: the base load first, then the query text, the WITH controls, and the alias
// list last, since fillFromQuery describes m_strQuery and must find the text of the view just
// loaded.
BOOL AOracleViewDlg::LoadData(CString* pSchema, CString* pName)
{
    // The base's fill of the alias list would describe the last query; the list is filled once,
    // below, from the view's own.
    m_bLoading = TRUE;
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    m_bLoading = FALSE;
    if (AControlBinding* pText = GetDialogController()->FindColumnBinding(Sql::kTextColumn))
        SetQueryText(Sql::StripWithClause(pText->value));
    UpdateControlStates();
    // The WITH option is the loaded view's: one without a constraint clears what an earlier load
    // (or the user) set, so saving it adds no WITH clause it never had.
    CString type, name;
    // A failed read and a view without a constraint give the same result: WITH is unticked and the
    // name edit is emptied.
    const BOOL bConstraint = ReadViewConstraint(type, name);
    m_withCheck.SetCheck(bConstraint ? BST_CHECKED : BST_UNCHECKED);
    m_constraintNameEdit.SetWindowText(name);
    if (bConstraint)
    {
        // Oracle's catalogue marks a view made WITH READ ONLY by constraint type "O" and one made
        // WITH CHECK OPTION by "V".
        const BOOL bReadOnly = type == "O";
        m_readOnlyRadio.SetCheck(bReadOnly ? BST_CHECKED : BST_UNCHECKED);
        m_checkOptionRadio.SetCheck(bReadOnly ? BST_UNCHECKED : BST_CHECKED);
    }
    UpdateControlStates();
    if (bConstraint)
    {
        m_constraintNameEdit.EnableWindow(FALSE);
        UpdateConstraintNameEdit();
    }
    // Runs after m_bLoading is off again; FillCustomControl returns 0 at once while it is set.
    FillCustomControl(IsExistingObject(), aliasBinding());
    return bResult;
}

// On FALSE neither output is touched, so the caller should pass in empty strings. The page's
// schema and object names must be set before the call, as both are dereferenced.
BOOL AOracleViewDlg::ReadViewConstraint(CString& type, CString& name)
{
    AStatementRunner runner(
        GetConnection(),
        AOracleUtil::FormatNameSelect(Sql::kConstraintSelect, *GetSchemaName(), *GetObjectName()), 2);
    AStatementRunner::Row row;
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone || row.size() < 2)
        return FALSE;
    type = row[0];
    // The name is kept for a check option only. A read-only constraint returns an empty name,
    // which also clears the edit in LoadData.
    name = type == "V" ? row[1] : CString();
    return TRUE;
}

// Packs three YES/NO answers into bits: YES, NO, YES gives kUpdatable | kDeletable. A failed
// select or a column that is not found gives 0, which the list shows as three unchecked images.
int AOracleViewDlg::GetUpdatableFlags(const CString& column)
{
    AStatementRunner runner(GetConnection(),
                            Sql::BuildUpdatableSelect(*GetSchemaName(), *GetObjectName(), column), 3);
    AStatementRunner::Row row;
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone || row.size() < 3)
        return 0;
    return (row[0] == "YES" ? kUpdatable : 0) | (row[1] == "YES" ? kInsertable : 0) |
           (row[2] == "YES" ? kDeletable : 0);
}

// ---- The alias list ----------------------------------------------------------------------------

AControlBinding* AOracleViewDlg::aliasBinding() const
{
    return GetDialogController()->FindBinding(IDC_ALIASES);
}

// Takes any index, including the -1 of a list without a selection, and returns null for it. The
// row still belongs to m_rows, and the pointer dies with the next fill.
AOracleViewDataClass* AOracleViewDlg::GetAliasRow(int nRow) const
{
    return nRow >= 0 && nRow < GetAliasRowCount() ? m_rows[static_cast<size_t>(nRow)].get() : nullptr;
}

void AOracleViewDlg::addRow(const CString& fieldName)
{
    // Rows past the limit are dropped silently. A new row starts as "saved" with no alias, so its
    // column name is the field name until an alias is set.
    if (GetAliasRowCount() < kMaxRows)
        m_rows.push_back(std::make_unique<AOracleViewDataClass>(fieldName, CString(), LoadText(kSaved)));
}

// No aliases are read for an object view: they stay empty, and GetColumnName then yields the
// attribute names.
BOOL AOracleViewDlg::fillFromTypeAttributes()
{
    std::vector<CString> names;
    if (!ReadTypeAttributes(GetConnection(), GetTypeOwnerText(), GetTypeNameText(), names))
        return FALSE;
    for (const CString& name : names)
        addRow(name);
    return TRUE;
}

// Works in two passes joined by position: describing the query gives the field names, then the
// stored view's columns give the aliases. For a query of EMPNO and ENAME in a view with columns ID
// and NAME, the rows become EMPNO/ID and ENAME/NAME.
BOOL AOracleViewDlg::fillFromQuery()
{
    CString text = m_strQuery;
    // Only an empty query text sends the code to the catalogue for the stored one.
    if (text.IsEmpty())
    {
        AStatementRunner stored(
            GetConnection(),
            AOracleUtil::FormatNameSelect(Sql::kViewTextSelect, *GetSchemaName(), *GetObjectName()), 1);
        // The catalogue keeps a view's text in a LONG column, which can be far longer than an
        // ordinary cell, so piecewise reading is switched on before the fetch.
        stored.SetPiecewiseLong(TRUE);
        AStatementRunner::Row row;
        if (stored.ReadFirstRow(row) != AStatementRunner::kDone)
            return FALSE;
        text = row.empty() ? CString() : row[0];
    }
    // The query is only described: a slow query or one with side effects never runs here.
    std::vector<CString> names;
    if (!DescribeQuery(GetConnection(), text, names))
        return FALSE;
    for (const CString& name : names)
        addRow(name);
    // For a view that does not exist yet this finds no columns, and the aliases stay empty.
    AStatementRunner columns(
        GetConnection(),
        AOracleUtil::FormatNameSelect(Sql::kViewColumnsSelect, *GetSchemaName(), *GetObjectName()), 1);
    // Lives outside the callback because rows may arrive in several blocks and the position must
    // carry on from one to the next.
    size_t nRow = 0;
    return columns.Run(
               [&](const AStatementRunner::Block& rows)
               {
                   // The size test matters when the stored view has more columns than the query
                   // now describes, or when addRow reached its limit: the surplus names are
                   // ignored.
                   for (const AStatementRunner::Row& row : rows)
                       if (nRow < m_rows.size() && !row.empty())
                           m_rows[nRow++]->alias = row[0];
                   return true;
               }) == AStatementRunner::kDone;
}

int AOracleViewDlg::FillCustomControl(BOOL, AControlBinding* pBinding)
{
    // Returns 0 during LoadData, before the rows are touched; LoadData calls again when the query
    // text is in place.
    if (m_bLoading || !pBinding || !GetSafeHwnd())
        return 0;
    // The list and m_rows are emptied together, because a list index is used directly as an index
    // into m_rows.
    m_aliasList.DeleteAllItems();
    m_rows.clear();
    const BOOL bFilled = IsChecked(m_objectViewCheck) ? fillFromTypeAttributes() : fillFromQuery();
    if (!bFilled)
        return 0;
    FillAliasList();
    return 1;
}

void AOracleViewDlg::FillAliasList()
{
    AControlBinding* pBinding = aliasBinding();
    // The loop writes to every column up to kDeletableColumn, so a binding with fewer columns is
    // left alone.
    if (!pBinding || pBinding->columnCount <= kDeletableColumn)
        return;
    pBinding->nextRow = 0;
    m_aliasList.DeleteAllItems();
    AControlBindingColumn** ppColumns = pBinding->columns;
    for (const auto& pRow : m_rows)
    {
        ppColumns[kIconColumn]->SetImage(kRowImage);
        ppColumns[kFieldColumn]->SetDefaultText(&pRow->fieldName);
        ppColumns[kAliasColumn]->SetDefaultText(&pRow->alias);
        ppColumns[kStatusColumn]->SetDefaultText(&pRow->status);
        // One catalogue select per row: showing 40 rows runs 40 of them. Callers that change a
        // single row should update its cells instead of refilling the list.
        const int nFlags = GetUpdatableFlags(pRow->alias);
        ppColumns[kUpdatableColumn]->SetImage((nFlags & kUpdatable) ? kCheckedImage : kUncheckedImage);
        ppColumns[kInsertableColumn]->SetImage((nFlags & kInsertable) ? kCheckedImage : kUncheckedImage);
        ppColumns[kDeletableColumn]->SetImage((nFlags & kDeletable) ? kCheckedImage : kUncheckedImage);
        GetDialogController()->AddListRow(0, pBinding);
    }
}

// ---- Control states ----------------------------------------------------------------------------

void AOracleViewDlg::UpdateControlStates()
{
    const BOOL bObjectView = IsChecked(m_objectViewCheck);
    m_typeOwnerCombo.EnableWindow(bObjectView);
    m_typeNameCombo.EnableWindow(bObjectView);
    // In an object view the column names are the type's attributes, so aliases cannot be edited;
    // OnEditAlias tests the same condition for the menu command.
    m_editButton.EnableWindow(!bObjectView);
    const BOOL bWith = IsChecked(m_withCheck);
    m_readOnlyRadio.EnableWindow(bWith);
    m_checkOptionRadio.EnableWindow(bWith);
    UpdateConstraintNameEdit();
}

// The edit is open only with WITH ticked and the check option chosen. A checked radio alone is not
// enough, since it stays checked while WITH is off.
void AOracleViewDlg::UpdateConstraintNameEdit()
{
    m_constraintNameEdit.EnableWindow(m_checkOptionRadio.GetCheckState() == BST_CHECKED &&
                                      IsChecked(m_withCheck));
}

void AOracleViewDlg::OnReadOnly()
{
    // Read only never takes a constraint name in this form, so the edit is closed without asking
    // for the state of the other radio.
    m_constraintNameEdit.EnableWindow(FALSE);
}

// ---- Commands ----------------------------------------------------------------------------------

void AOracleViewDlg::OnTypeOwnerChanged()
{
    // The type lookup filters by owner, so the names listed for the former owner no longer apply.
    RefillControl(IDC_TYPE_NAME);
}

void AOracleViewDlg::OnAutoAdd()
{
    AUtil util;
    if (util.AskQuestionById(IsChecked(m_objectViewCheck) ? kAskAutoAddType : kAskAutoAddQuery) == IDNO)
        return;
    // Every failed fill returns 0, so the message also covers a catalogue read that failed. The
    // fill clears the rows first, so aliases typed but not saved are gone by then.
    if (FillCustomControl(IsExistingObject(), aliasBinding()) == 0)
        util.ShowInformationById(kInvalidQuery, FALSE);
}

void AOracleViewDlg::OnRefreshList()
{
    // Reads everything again without a question, and unsaved aliases are lost.
    FillCustomControl(IsExistingObject(), aliasBinding());
}

void AOracleViewDlg::OnClearAliases()
{
    if (AUtil().AskQuestionById(kAskClear) == IDNO)
        return;
    // The rows stay and only the aliases go, so the CREATE text falls back to the field names:
    // EMPNO with alias ID becomes EMPNO again.
    for (const auto& pRow : m_rows)
        pRow->alias.Empty();
    FillAliasList();
}

void AOracleViewDlg::OnEditAlias()
{
    const int nSelected = m_aliasList.GetSelectedItem();
    AOracleViewDataClass* pRow = GetAliasRow(nSelected);
    // Covers a missing selection, for which GetAliasRow returns null, and the object view, where
    // the disabled button alone would not stop the command.
    if (IsChecked(m_objectViewCheck) || !pRow)
        return;
    AOracleViewEditAliasDlg dialog(this);
    dialog.m_strFieldName = pRow->fieldName;
    dialog.m_strAlias = pRow->alias;
    dialog.m_strStatus = pRow->status;
    if (dialog.DoModal() != IDOK)
        return;
    // The three cells are written directly, which avoids the select per row that FillAliasList
    // would run. The row is updated as well, because ReadValues takes the column names from m_rows
    // and not from the list.
    m_aliasList.SetItemText(nSelected, kFieldColumn, dialog.m_strFieldName);
    m_aliasList.SetItemText(nSelected, kAliasColumn, dialog.m_strAlias);
    m_aliasList.SetItemText(nSelected, kStatusColumn, dialog.m_strStatus);
    pRow->fieldName = dialog.m_strFieldName;
    pRow->alias = dialog.m_strAlias;
    pRow->status = dialog.m_strStatus;
}

void AOracleViewDlg::OnControlContextMenu(int nControlId, int x, int y)
{
    if (nControlId != IDC_ALIASES)
        return;
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(kRefreshListCommand);
    menu.AppendODMenu(nullptr, MF_SEPARATOR);
    // Grays the command in the same two cases in which OnEditAlias would do nothing.
    const BOOL bGrayed = m_aliasList.GetSelectedItem() == -1 || IsChecked(m_objectViewCheck);
    menu.AppendCommand(kAlterItemCommand, kAlterAlias, FALSE, FALSE, bGrayed);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, x, y, this);
    menu.DestroyMenu();
}
