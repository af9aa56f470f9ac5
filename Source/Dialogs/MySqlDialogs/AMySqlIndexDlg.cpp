// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlIndexDlg — the index page and the statements of the MySQL index form (see
// AMySqlIndexDlg.h).
#include "Dialogs/MySqlDialogs/AMySqlIndexDlg.h"

#include "AMySql/ATreeMySqlElement.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AUtil.h"
#include "Forms/ADialogController.h"
#include "Dialogs/MySqlDialogs/AMySqlTableSql.h"

#include "ui/WinControls.h"

namespace
{
using Dlg = AMySqlIndexDlg;
using Sql = AMySqlIndexSql;

constexpr int kDatabaseImage = 55;
constexpr int kTableImage = 92;
constexpr int kIndexImage = 97;

// The texts of a list box's lines, in order.
std::vector<CString> listTexts(CWnd* pList)
{
    // A missing list gives an empty vector, so the callers need no check of their own.
    std::vector<CString> texts;
    if (!pList)
        return texts;
    const int nCount = static_cast<int>(pList->SendMessage(LB_GETCOUNT));
    for (int i = 0; i < nCount; ++i)
    {
        // The length leaves out the terminating null, hence the buffer of one more. An empty line,
        // or an error (-1), still adds an empty text, so position i in the result stays line i of
        // the list.
        const int nLength = static_cast<int>(pList->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(i)));
        CString text;
        if (nLength > 0)
        {
            pList->SendMessage(LB_GETTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(text.GetBuffer(nLength + 1)));
            text.ReleaseBuffer();
        }
        texts.push_back(text);
    }
    return texts;
}

void addLine(CWnd* pList, const CString& text)
{
    if (pList)
        pList->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text)));
}

const DWORD kHelpIds[] = {0, 0};

constexpr UINT kIndexTypeText = 1299; // "Index"

// clang-format off
// Dialog 30018, "Index :  [%s.%s] / MySQL Database %s - %s" of node type 306, in the MySQL syntax
// (4). The catalogue is read by the page itself through the runner (no cursors); its SELECT names
// the form's table.
const AFormView::FormRow kForm = {
    .templateId = 30018, .titleFormat = 1355, .ownerElementType = 306, .typeText = kIndexTypeText, .helpId = 16000,
    .helpIds = kHelpIds, .syntax = 4, .cursors = FALSE};
// clang-format on
} // namespace

// The tab frame creates the page from its runtime class, which needs this macro and the
// constructor without arguments.
IMPLEMENT_DYNCREATE(AMySqlIndexDlg, AMySqlFormView)

BEGIN_MESSAGE_MAP(AMySqlIndexDlg, AMySqlFormView)
ON_BN_CLICKED(AMySqlIndexDlg::IDC_MOVE_SELECTED, OnMoveSelected)
ON_BN_CLICKED(AMySqlIndexDlg::IDC_MOVE_ALL, OnMoveAll)
ON_BN_CLICKED(AMySqlIndexDlg::IDC_MOVE_SELECTED_BACK, OnMoveSelectedBack)
ON_BN_CLICKED(AMySqlIndexDlg::IDC_MOVE_ALL_BACK, OnMoveAllBack)
ON_BN_CLICKED(AMySqlIndexDlg::IDC_PRIMARY, OnPrimary)
ON_BN_CLICKED(AMySqlIndexDlg::IDC_UNIQUE, OnOtherKind)
ON_BN_CLICKED(AMySqlIndexDlg::IDC_NON_UNIQUE, OnOtherKind)
ON_BN_CLICKED(AMySqlIndexDlg::IDC_FULLTEXT, OnOtherKind)
ON_CBN_SELCHANGE(AMySqlIndexDlg::IDC_DATABASE, OnDatabaseSelChange)
ON_CBN_SELCHANGE(AMySqlIndexDlg::IDC_TABLE, OnTableSelChange)
ON_CBN_SELCHANGE(AMySqlIndexDlg::IDC_INDEX, OnIndexSelChange)
END_MESSAGE_MAP()

// ---- The page ----------------------------------------------------------------------------------

AMySqlIndexDlg::AMySqlIndexDlg() : AMySqlFormView(kForm) {}

// No combo member may be used on a window before this has run; the text getters below test
// GetSafeHwnd for that reason.
void AMySqlIndexDlg::SubclassControls()
{
    m_databaseCombo.SubclassDlgItem(IDC_DATABASE, this);
    m_tableCombo.SubclassDlgItem(IDC_TABLE, this);
    m_indexCombo.SubclassDlgItem(IDC_INDEX, this);
}

void AMySqlIndexDlg::OnInitialUpdate()
{
    // An index node names its table; a folder below a table node names it too, one below a
    // database node leaves it to the user.
    if (ATreeElement* pElement = GetTreeElement())
    {
        m_table = pElement->GetTableName();
        // Only in create mode can the node's object name be a table; for an existing index it is
        // the index's own name.
        if (m_table.IsEmpty() && !IsExistingObject())
            m_table = pElement->GetObjectName();
    }
    AMySqlFormView::OnInitialUpdate();
}

BOOL AMySqlIndexDlg::read(const CString& statement, const std::vector<CString>& names,
                          const std::function<bool(const std::vector<CString>&)>& sink)
{
    CString error;
    // The error text stays here; callers learn of a failure only through the result.
    return ATreeMySqlElement::ReadByNames(GetConnection(), statement, names, sink, error);
}

BOOL AMySqlIndexDlg::readIndexRows(const CString& database, const CString& table,
                                   const std::function<bool(const std::vector<CString>&)>& sink)
{
    if (database.IsEmpty() || table.IsEmpty())
        return FALSE;
    // The order of these names fixes the row layout for each sink: row[0] is the key name, row[1]
    // Non_unique, row[2] the column and row[3] the index type. Change the list and the sinks
    // together. An index brings one row per column, so one on (a, b) arrives as two rows.
    return read(Sql::BuildSelectSQL(database, table), {"Key_name", "Non_unique", "Column_name", "Index_type"},
                sink);
}

// m_table has to be set by now, since the SELECT is built from it here and does not follow later
// changes by itself.
void AMySqlIndexDlg::InitializeController(CString*, CString*)
{
    // The SELECT names the form's database and table, whatever names the call was given.
    PrepareController(Sql::BuildSelectSQL(*GetSchemaName(), m_table), kForm.helpId, kForm.syntax, FALSE);
}

// ---- Controls ----------------------------------------------------------------------------------

AMySqlIndexDlg::Kind AMySqlIndexDlg::GetKind()
{
    // Without a window there are no buttons to ask, so the kind is the same one EnableControls
    // starts with.
    if (!GetSafeHwnd())
        return kPrimary;
    if (IsDlgButtonChecked(IDC_PRIMARY) == BST_CHECKED)
        return kPrimary;
    if (IsDlgButtonChecked(IDC_UNIQUE) == BST_CHECKED)
        return kUnique;
    if (IsDlgButtonChecked(IDC_NON_UNIQUE) == BST_CHECKED)
        return kNonUnique;
    // Reached when none of the three other buttons is checked, so full text also stands for no
    // choice at all.
    return kFulltext;
}

void AMySqlIndexDlg::setKind(Kind kind)
{
    // The buttons stand in the order of the Kind values, because the loop compares position with
    // kind: the value 2 checks IDC_NON_UNIQUE. A new kind needs its place here and a higher loop
    // limit.
    static const int kButtons[] = {IDC_PRIMARY, IDC_UNIQUE, IDC_NON_UNIQUE, IDC_FULLTEXT};
    for (int i = 0; i < 4; ++i)
        CheckDlgButton(kButtons[i], i == kind ? BST_CHECKED : BST_UNCHECKED);
    // CheckDlgButton sends no click message, so OnPrimary and OnOtherKind do not run and the name
    // combo is switched here. For an existing index it stays as LoadData left it.
    if (!IsExistingObject())
        m_indexCombo.EnableWindow(kind != kPrimary);
}

void AMySqlIndexDlg::enableKinds(BOOL bEnable)
{
    for (int nId : {IDC_PRIMARY, IDC_UNIQUE, IDC_NON_UNIQUE, IDC_FULLTEXT})
        if (CWnd* pButton = GetDlgItem(nId))
            pButton->EnableWindow(bEnable);
}

CString AMySqlIndexDlg::GetDatabaseText()
{
    // The form's schema steps in while the combo has no window or no selection.
    CString text = m_databaseCombo.GetSafeHwnd() ? CString(m_databaseCombo.GetSelectedText(TRUE)) : CString();
    return text.IsEmpty() ? *GetSchemaName() : text;
}

CString AMySqlIndexDlg::GetTableText()
{
    // Before the combo exists the table taken from the tree node counts. Afterwards the "none"
    // line is turned into an empty text, so callers need to test only for empty.
    if (!m_tableCombo.GetSafeHwnd())
        return m_table;
    CString text = m_tableCombo.GetSelectedText(TRUE);
    return text == OracleIconListBox::GetNoneText() ? CString() : text;
}

CString AMySqlIndexDlg::GetIndexText()
{
    CString text;
    if (m_indexCombo.GetSafeHwnd())
        m_indexCombo.GetText(text);
    text.Trim();
    return text;
}

std::vector<CString> AMySqlIndexDlg::GetIndexColumns()
{
    // The order of the lines is the order in which the columns reach the statement.
    return listTexts(GetSafeHwnd() ? GetDlgItem(IDC_INDEX_COLUMNS) : nullptr);
}

std::vector<CString> AMySqlIndexDlg::GetTableColumns()
{
    return listTexts(GetSafeHwnd() ? GetDlgItem(IDC_TABLE_COLUMNS) : nullptr);
}

// ---- Catalogue ---------------------------------------------------------------------------------

void AMySqlIndexDlg::FillDatabases()
{
    m_databaseCombo.ResetContent();
    read(Sql::kDatabasesSelect, {},
         [this](const std::vector<CString>& row)
         {
             m_databaseCombo.AddItem(kDatabaseImage, row[0]);
             return true;
         });
}

void AMySqlIndexDlg::FillTables(const CString& database)
{
    // A filled box holds at least the "none" line, so a count of 0 means it has yet to be filled.
    // A repeated call for the same database keeps the list and the selection and runs no query.
    if (database == m_tablesDatabase && m_tableCombo.GetCount() > 0)
        return;
    m_tablesDatabase = database;
    m_tableCombo.ResetContent();
    m_tableCombo.AddItem(kTableImage, OracleIconListBox::GetNoneText());
    if (database.IsEmpty())
        return;
    read(AMySqlTableSql::BuildTablesSelect(database), {},
         [this](const std::vector<CString>& row)
         {
             m_tableCombo.AddItem(kTableImage, row[0]);
             return true;
         });
}

void AMySqlIndexDlg::FillIndexes(const CString& database, const CString& table)
{
    // The name is saved first because emptying the combo also clears its edit text.
    const CString typed = IsExistingObject() ? *GetObjectName() : GetIndexText();
    m_indexCombo.ResetContent();
    readIndexRows(database, table,
                  [this](const std::vector<CString>& row)
                  {
                      // An index on several columns comes back once for each of them; the search
                      // keeps a single line.
                      if (m_indexCombo.FindItem(row[0]) < 0)
                          m_indexCombo.AddItem(kIndexImage, row[0]);
                      return true;
                  });
    m_indexCombo.SelectItem(typed);
    // A new name matches no line, so selecting alone would lose what the user typed.
    m_indexCombo.SetWindowText(typed);
}

void AMySqlIndexDlg::FillColumnLists()
{
    CWnd* pTableColumns = GetDlgItem(IDC_TABLE_COLUMNS);
    CWnd* pIndexColumns = GetDlgItem(IDC_INDEX_COLUMNS);
    if (!pTableColumns || !pIndexColumns)
        return;
    // Both lists are emptied before the names are tested, so a form without a table shows no
    // columns left from an earlier one.
    pTableColumns->SendMessage(LB_RESETCONTENT);
    pIndexColumns->SendMessage(LB_RESETCONTENT);
    const CString database = GetDatabaseText(), table = GetTableText();
    if (database.IsEmpty() || table.IsEmpty())
        return;
    const BOOL bColumns = read(Sql::BuildColumnsSelect(database, table), {"Field"},
                               [&](const std::vector<CString>& row)
                               {
                                   addLine(pTableColumns, row[0]);
                                   return true;
                               });
    // Only an existing index has columns to show on its side; when creating, that list starts
    // empty.
    if (bColumns && IsExistingObject())
        readIndexRows(database, table,
                      [&](const std::vector<CString>& row)
                      {
                          // The rows cover all indexes of the table, so the other ones are passed
                          // over here.
                          if (row[0] == *GetObjectName())
                              addLine(pIndexColumns, row[2]);
                          return true;
                      });
    // Up to here the index's columns stand in both lists. For a table (id, name, city) and an
    // index on (city, name), the first list holds all three and the second holds city and name.
    GetDialogController()->RemoveListDuplicates(pTableColumns, pIndexColumns);
}

// The buttons stay untouched when no row carries the object's name; LoadData passes that FALSE on
// as its own result.
BOOL AMySqlIndexDlg::SelectIndexKind(const CString& table)
{
    BOOL bFound = FALSE;
    readIndexRows(GetDatabaseText(), table,
                  [&](const std::vector<CString>& row)
                  {
                      if (row[0] != *GetObjectName())
                          return true;
                      setKind(Sql::KindOf(row[1], row[0], row[3]));
                      bFound = TRUE;
                      // The first matching row is enough, as the further rows of the same index
                      // differ in the column and not in the kind.
                      return false;
                  });
    return bFound;
}

// ---- Modes -------------------------------------------------------------------------------------

BOOL AMySqlIndexDlg::EnableControls(CString* pSchema, CString* pName)
{
    // Create mode. The order matters: database and table are selected before FillColumnLists and
    // FillIndexes run, because both work from the current selections.
    AFormView::EnableControls(pSchema, pName);
    FillDatabases();
    m_databaseCombo.SelectItem(*GetSchemaName());
    m_databaseCombo.EnableWindow(TRUE);
    FillTables(*GetSchemaName());
    // A table that is unknown or not in the list falls back to the "none" line, which leaves the
    // column lists empty.
    if (m_table.IsEmpty() || m_tableCombo.SelectItem(m_table) < 0)
        m_tableCombo.SelectItem(OracleIconListBox::GetNoneText());
    m_tableCombo.EnableWindow(TRUE);
    FillColumnLists();
    FillIndexes(GetDatabaseText(), GetTableText());
    enableKinds(TRUE);
    // Also disables the name combo, since a primary key takes no name from the user.
    setKind(kPrimary);
    return TRUE;
}

// Alter mode. Database, table, kind and name are all shown but locked, so the index's columns are
// what the user can still change.
BOOL AMySqlIndexDlg::LoadData(CString*, CString*)
{
    FillDatabases();
    m_databaseCombo.SelectItem(*GetSchemaName());
    m_databaseCombo.EnableWindow(FALSE);
    FillTables(*GetSchemaName());
    m_tableCombo.SelectItem(m_table);
    // Stays FALSE when the table is not known or has no index of this name.
    BOOL bFound = FALSE;
    if (!m_table.IsEmpty())
        bFound = SelectIndexKind(m_table);
    enableKinds(FALSE);
    {
        AUtil util;
        util.SetCursor(IDC_WAIT);
        FillColumnLists();
        FillIndexes(GetDatabaseText(), GetTableText());
        util.SetCursor(IDC_ARROW);
    }
    // The name is added when the catalogue did not bring it, so that the form still shows the
    // object it was opened for.
    if (m_indexCombo.FindItem(*GetObjectName()) < 0)
        m_indexCombo.AddItem(kIndexImage, *GetObjectName());
    m_indexCombo.SelectItem(*GetObjectName());
    m_indexCombo.SetWindowText(*GetObjectName());
    m_indexCombo.EnableWindow(FALSE);
    m_tableCombo.EnableWindow(FALSE);
    return bFound;
}

// ---- Statements --------------------------------------------------------------------------------

CString AMySqlIndexDlg::GetCreateSQL(BOOL bFormatted)
{
    // Each value is read from the controls at the time of the call, so the text follows what the
    // page shows now.
    return Sql::CreateIndexSQL(GetDatabaseText(), GetTableText(), GetKind(), GetIndexText(),
                               GetIndexColumns(), GetClauseSeparator(bFormatted), GetIndent(bFormatted));
}

CString AMySqlIndexDlg::GetAlterSQL(BOOL bFormatted)
{
    // The object's name is passed twice, for the index to replace and for the one to build, so
    // altering keeps the name.
    return Sql::RecreateIndexSQL(GetDatabaseText(), GetTableText(), *GetObjectName(), GetKind(),
                                 *GetObjectName(), GetIndexColumns(), GetClauseSeparator(bFormatted),
                                 GetIndent(bFormatted));
}

void AMySqlIndexDlg::ReloadObject(CString* pSchema, CString*)
{
    CString database = pSchema ? *pSchema : *GetSchemaName();
    // A primary key has no name of its own: the server calls it PRIMARY.
    CString index = !IsExistingObject() && GetKind() == kPrimary ? CString("PRIMARY") : GetIndexText();
    // With no name there is nothing to load, and the form stays as it is.
    if (database.IsEmpty() || index.IsEmpty())
        return;
    // m_table is updated before the base reloads, because LoadData selects the table and looks for
    // the index by it. An empty choice keeps the former table.
    const CString table = GetTableText();
    if (!table.IsEmpty())
        m_table = table;
    AFormView::ReloadObject(&database, &index);
}

void AMySqlIndexDlg::ReportResult(int nStatus)
{
    CString index = IsExistingObject() ? *GetObjectName() : GetIndexText();
    ShowResultMessage(nStatus, kIndexTypeText, nullptr, &index);
}

BOOL AMySqlIndexDlg::ExecuteStatement(CString sql)
{
    return ATreeMySqlElement::ExecuteReported(GetConnection(), sql);
}

// ---- Handlers ----------------------------------------------------------------------------------

void AMySqlIndexDlg::OnMoveSelected()
{
    // The first id is the list the columns leave, the second the one they join; the two handlers
    // for moving back swap them.
    GetDialogController()->MoveSelectedItems(IDC_TABLE_COLUMNS, IDC_INDEX_COLUMNS);
}

void AMySqlIndexDlg::OnMoveAll()
{
    GetDialogController()->MoveAllItems(IDC_TABLE_COLUMNS, IDC_INDEX_COLUMNS);
}

void AMySqlIndexDlg::OnMoveSelectedBack()
{
    GetDialogController()->MoveSelectedItems(IDC_INDEX_COLUMNS, IDC_TABLE_COLUMNS);
}

void AMySqlIndexDlg::OnMoveAllBack()
{
    GetDialogController()->MoveAllItems(IDC_INDEX_COLUMNS, IDC_TABLE_COLUMNS);
}

void AMySqlIndexDlg::OnPrimary()
{
    // No test of the mode is needed, as LoadData has already disabled the combo for an existing
    // index.
    m_indexCombo.EnableWindow(FALSE);
}

void AMySqlIndexDlg::OnOtherKind()
{
    // The name of an existing index must stay locked whatever the kind.
    if (!IsExistingObject())
        m_indexCombo.EnableWindow(TRUE);
}

void AMySqlIndexDlg::OnDatabaseSelChange()
{
    CString database = m_databaseCombo.GetSelectedText(TRUE);
    if (database.IsEmpty() || IsExistingObject())
        return;
    // The schema is set first because GetDatabaseText falls back on it and InitializeController
    // builds its SELECT from it.
    SetSchemaName(&database);
    // Another database: its tables, none chosen yet.
    m_table.Empty();
    FillTables(database);
    // With "none" selected, FillColumnLists finds no table and only clears the two lists.
    m_tableCombo.SelectItem(OracleIconListBox::GetNoneText());
    FillColumnLists();
    // The empty table makes readIndexRows return without a query: the old index names go, and a
    // name already typed is put back.
    FillIndexes(database, CString());
}

void AMySqlIndexDlg::OnTableSelChange()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // Choosing "none" empties m_table too. The refill below also drops columns picked from the
    // former table, which need not exist in the new one.
    m_table = GetTableText();
    FillColumnLists();
    FillIndexes(GetDatabaseText(), GetTableText());
    util.SetCursor(IDC_ARROW);
}

void AMySqlIndexDlg::OnIndexSelChange()
{
    // An existing index picked while creating one: the form shows it for re-creating.
    CString index = TakePickedName(m_indexCombo);
    // Empty in alter mode or when nothing is picked.
    if (index.IsEmpty())
        return;
    CString database = GetDatabaseText();
    // The table is stored before the reload, which finds the picked index through it.
    m_table = GetTableText();
    // The base's version is called directly: the override would take the name from the controls
    // again, and would put PRIMARY in its place if that kind were checked.
    AFormView::ReloadObject(&database, &index);
}
