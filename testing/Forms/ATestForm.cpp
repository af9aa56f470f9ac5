// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the property forms: ATestForm and its frame (see ATestForm.h).
#include "ATestForm.h"

#include "DBUtilities/AUtil.h"
#include "Forms/ADialogController.h"

#include "ui/CResourceScript.h"

#include <fstream>
#include <sstream>

// Builds CREATE, ALTER and follow-up statements from what a property form's controls hold, and
// fills those controls from a catalogue SELECT through a table of bindings. OnInitialUpdate
// attaches the member controls to the dialog and has InitializeController hand the cursors, the
// SELECT and the binding rows to the dialog controller. For output, the Get...SQL overrides take a
// fresh snapshot with ReadValues and pass it to the static Build... functions, which touch no
// window. The template script has to be loaded with AddTestFormTemplate before a form can be
// created.
IMPLEMENT_DYNCREATE(ATestForm, AFormView)
IMPLEMENT_DYNCREATE(ATestFormFrame, ATabChildFrm)

namespace
{
// Joins schema and name as they stand, with no quoting: "HR" and "T" give HR.T, an empty schema
// gives just T.
CString qualified(const ATestForm::Values& values)
{
    return values.schema.IsEmpty() ? values.name : values.schema + "." + values.name;
}

// Doubles embedded apostrophes so that the text stays one SQL string: O'Neil becomes 'O''Neil'.
CString literal(const CString& text)
{
    CString quoted = text;
    quoted.Replace("'", "''");
    return "'" + quoted + "'";
}

using T = ATestForm;

// clang-format off
// The partition list's columns: the last takes what the others leave of the list's width.
const AControlBindingRow::Column kPartitionColumns[] = {
    {.title = "Partition", .width = 140, .cellKind = DCI_COLUMN_TEXT},
    {.title = "Valid", .width = 50, .cellKind = DCI_COLUMN_IMAGE, .image = 200},
    {.title = "Compressed", .width = 80, .cellKind = DCI_COLUMN_CHOICE, .toolTip = "Compress the partition",
     .values = {"YES", "NO"}},
    {.title = "Used", .cellKind = DCI_COLUMN_PROGRESS, .percent = 50, .fitMinimum = 60},
};

// One binding of every kind; columns 1 to 10 of the SELECT in order.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = T::IDC_SCHEMA, .column = 1, .picture = 3, .upperCase = TRUE,
     .lookup = T::kUserLookup, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = T::IDC_NAME, .column = 2, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = T::IDC_TABLESPACE, .column = 3, .picture = 3, .lookup = T::kTablespaceLookup,
     .dependents = {T::IDC_SCHEMA}},
    {.kind = DCI_EDIT, .control = T::IDC_COMMENT, .column = 4, .initial = kInitWithUser},
    {.kind = DCI_CHECKBOX, .control = T::IDC_LOGGING, .column = 5, .initial = "Y", .checked = "Y", .unchecked = "N"},
    {.kind = DCI_CHECK_ONE, .control = T::IDC_ENABLED, .column = 6},
    {.kind = DCI_SPINEDIT, .control = T::IDC_PCTFREE, .column = 7, .spin = T::IDC_PCTFREE_SPIN, .rangeMin = 0,
     .rangeMax = 99, .rangeStep = 10, .initial = "10"},
    {.kind = DCI_COMBOBOX, .control = T::IDC_COMPRESSION, .column = 8, .initial = "NONE",
     .choices = {"NONE", "BASIC", "ADVANCED"}},
    {.kind = DCI_EDIT, .control = T::IDC_KIND, .column = 9},
    // Filled for each row whose kind (column 9) is "P".
    {.kind = DCI_CUSTOM, .control = T::IDC_PARTITIONS, .column = 10, .masterColumn = 9, .activation = "P",
     .columns = kPartitionColumns},
    {.kind = DCI_LISTBOX, .control = T::IDC_ROLES, .lookup = T::kRoleLookup},
    {.kind = DCI_PAIR_SOURCE, .control = T::IDC_AVAILABLE, .lookup = T::kColumnLookup},
    {.kind = DCI_PAIR_SELECTED, .control = T::IDC_MOVE_SELECTED, .pairIcon = TRUE},
    {.kind = DCI_PAIR_BACK_SELECTED, .control = T::IDC_MOVE_BACK_SELECTED, .pairIcon = TRUE},
    {.kind = DCI_PAIR_ALL, .control = T::IDC_MOVE_ALL, .pairIcon = TRUE},
    {.kind = DCI_PAIR_BACK_ALL, .control = T::IDC_MOVE_BACK_ALL, .pairIcon = TRUE},
    {.kind = DCI_PAIR_TARGET, .control = T::IDC_INDEXED, .lookup = T::kIndexedLookup},
};
// clang-format on
} // namespace

// Returns early only if the generation is unchanged and the dialog can still be found; if either
// test fails, the script is added again.
void AddTestFormTemplate()
{
    static UINT s_nGeneration = 0;
    CResourceScript::Dialog dialog;
    if (s_nGeneration == AfxGetResourceScriptGeneration() &&
        AfxFindDialogResource(MAKEINTRESOURCE(ATestForm::kTemplate), dialog))
        return;
    AfxAddResourceScriptFile(TARVIK_TEST_FORM_DIR "/ATestForm.rc");
    // Read after the script is added, so that the remembered number is the one the next call will
    // compare with.
    s_nGeneration = AfxGetResourceScriptGeneration();
}

ATestForm::ATestForm() : AFormView(kTemplate)
{
    SetTitleIds(0, kObjectElementType);
    SetSyntaxType(2);
}

// The order of the columns is a contract with kBindings, which addresses them by number. Inserting
// one before row_kind, for example, would shift column 9, which also decides through the value "P"
// whether the partition list is filled.
CString ATestForm::BuildSelectSQL(const CString& schema, const CString& name)
{
    return "SELECT owner, table_name, tablespace_name, comments, logging, enabled, pct_free, compression, "
           "row_kind, partition_name FROM test_objects WHERE owner = " +
           literal(schema) + " AND table_name = " + literal(name);
}

// Optional clauses are left out when their value is empty; the logging clause is always written.
// With schema HR, name T, pctFree 10, logging off, the other values empty and a blank as
// separator, the result is CREATE TABLE HR.T (ID NUMBER) PCTFREE 10 NOLOGGING.
CString ATestForm::BuildCreateSQL(const Values& values, const CString& clauseSeparator)
{
    CString sql = "CREATE TABLE " + qualified(values) + " (ID NUMBER)";
    // The combo's entry for "none" is a displayed text, not a tablespace name, so it must not
    // reach the statement.
    if (!values.tablespace.IsEmpty() && values.tablespace != OracleIconListBox::GetNoneText())
        sql += clauseSeparator + "TABLESPACE " + values.tablespace;
    if (!values.pctFree.IsEmpty())
        sql += clauseSeparator + "PCTFREE " + values.pctFree;
    sql += clauseSeparator + (values.logging ? "LOGGING" : "NOLOGGING");
    if (!values.compression.IsEmpty() && values.compression != "NONE")
        sql += clauseSeparator + "COMPRESS " + values.compression;
    return sql;
}

// Writes only the PCTFREE and logging clauses. As the logging clause is unconditional, the
// statement never ends right after the table name.
CString ATestForm::BuildAlterSQL(const Values& values, const CString& clauseSeparator)
{
    CString sql = "ALTER TABLE " + qualified(values);
    if (!values.pctFree.IsEmpty())
        sql += clauseSeparator + "PCTFREE " + values.pctFree;
    sql += clauseSeparator + (values.logging ? "LOGGING" : "NOLOGGING");
    return sql;
}

// Rebuilds the whole list on each call and picks one entry, so no position is kept between calls.
// With a comment and the indexed columns A and B, 1 gives the comment, 2 and 3 the indexes on A
// and B, and 4 the end marker. Without a comment, 1 is already the index on A.
CString ATestForm::BuildExtraSQL(const Values& values, int nIndex)
{
    std::vector<CString> extras;
    if (!values.comment.IsEmpty())
        extras.push_back("COMMENT ON TABLE " + qualified(values) + " IS " + literal(values.comment));
    for (const CString& column : values.indexedColumns)
        extras.push_back("CREATE INDEX " + values.name + "_" + column + " ON " + qualified(values) + " (" +
                         column + ")");
    // The test for values below 1 has to come first: a negative number cast to size_t would turn
    // into a huge one.
    if (nIndex < 1 || static_cast<size_t>(nIndex) > extras.size())
        return NOMORESTATEMENTS;
    return extras[static_cast<size_t>(nIndex - 1)];
}

ATestForm::Values ATestForm::ReadValues()
{
    Values values;
    // Without a window there are no controls to ask, so the caller gets the defaults: empty texts,
    // both flags FALSE and no indexed columns.
    if (!GetSafeHwnd())
        return values;
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    GetControlText(IDC_NAME, &values.name);
    values.tablespace = m_tablespaceCombo.GetSelectedText(TRUE);
    GetControlText(IDC_COMMENT, &values.comment);
    GetControlText(IDC_PCTFREE, &values.pctFree);
    GetControlText(IDC_COMPRESSION, &values.compression);
    values.logging = m_loggingCheck.GetCheck() == BST_CHECKED;
    values.enabled = m_enabledCheck.GetCheck() == BST_CHECKED;
    // The indexed columns come from the target list of the pair, in the order the controller
    // returns them; that order numbers the CREATE INDEX statements.
    CStringArray indexed;
    GetDialogController()->GetListStrings(&indexed, IDC_INDEXED);
    for (INT_PTR i = 0; i < indexed.GetSize(); ++i)
        values.indexedColumns.push_back(indexed[i]);
    return values;
}

CString ATestForm::GetCreateSQL(BOOL bFormatted)
{
    return BuildCreateSQL(ReadValues(), GetClauseSeparator(bFormatted));
}

// An object that can't be altered gets the base class's answer instead of a statement built from
// the controls.
CString ATestForm::GetAlterSQL(BOOL bFormatted)
{
    if (!IsAlterable())
        return AFormView::GetAlterSQL(bFormatted);
    return BuildAlterSQL(ReadValues(), GetClauseSeparator(bFormatted));
}

// Reads the controls anew for each index, so a caller stepping from 1 upwards needs them unchanged
// until the end marker; clearing the comment halfway would move each later statement down by one.
CString ATestForm::GetNextCreateSQL(int nIndex, BOOL)
{
    return BuildExtraSQL(ReadValues(), nIndex);
}

CString ATestForm::GetNextAlterSQL(int nIndex, BOOL)
{
    // Ends the sequence at index 1, so that no comment or index statement follows when there is no
    // ALTER to go with it.
    if (!IsAlterable())
        return NOMORESTATEMENTS;
    return BuildExtraSQL(ReadValues(), nIndex);
}

// Ignores its arguments and uses the form's own schema and object name, the same ones
// OnInitialUpdate passes. The form, the cursors and the SELECT are given to the controller before
// the bindings are added.
void ATestForm::InitializeController(CString*, CString*)
{
    ADialogController* pController = GetDialogController();
    AUtil util;
    CString sql = BuildSelectSQL(*GetSchemaName(), *GetObjectName());
    CString none;
    pController->SetForm(this);
    // Without a connection no cursors are created, yet the SELECT and the bindings are still set.
    if (GetConnection())
        pController->SetCursors(util.CreateCursor(GetConnection(), &sql, 0),
                                util.CreateCursor(GetConnection(), &none, 0));
    pController->SetSQL(&sql);

    pController->AddBindings(kBindings, CString(), CString());
}

void ATestForm::ReloadObject(CString* pSchema, CString* pName)
{
    ++m_nReloads;
    AFormView::ReloadObject(pSchema, pName);
}

int ATestForm::FillCustomControl(BOOL, AControlBinding* pBinding)
{
    // Taken before AddListRow is called, so that the text below goes to the row number the binding
    // held on entry, whatever that call does to it.
    const int nRow = pBinding->nextRow;
    GetDialogController()->AddListRow(0, pBinding);
    CString text = pBinding->value;
    text.Trim();
    m_partitionList.SetItemText(nRow, 0, text);
    return 1;
}

void ATestForm::OnControlContextMenu(int nControlId, int x, int y)
{
    m_contextMenuCalls.push_back({nControlId, x, y});
}

// The controls are subclassed first, so the member objects are already attached to their windows
// when the controller is set up and the base class does its initial update.
void ATestForm::OnInitialUpdate()
{
    m_schemaCombo.SubclassDlgItem(IDC_SCHEMA, this);
    m_tablespaceCombo.SubclassDlgItem(IDC_TABLESPACE, this);
    m_loggingCheck.SubclassDlgItem(IDC_LOGGING, this);
    m_enabledCheck.SubclassDlgItem(IDC_ENABLED, this);
    m_pctFreeSpin.SubclassDlgItem(IDC_PCTFREE_SPIN, this);
    // Relies on the four button ids being consecutive: 1012 to 1015 map to array entries 0 to 3,
    // in the order selected, back selected, all, back all.
    for (int i = 0; i < 4; ++i)
        m_pairButtons[i].SubclassDlgItem(IDC_MOVE_SELECTED + i, this);
    m_partitionList.SubclassDlgItem(IDC_PARTITIONS, this);
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

ATestFormFrame::ATestFormFrame()
{
    // The form is named by its runtime class, so the frame needs no instance of it here; this is
    // what the DYNCREATE macros are for. The title is used again in InitializeTabs and has to be
    // kept the same in both places.
    AddTab("Table", RUNTIME_CLASS(ATestForm));
    AddShowDDLTab();
    InitializeTabs("Table", 1, 0);
}
