// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the property forms: ATestForm and its frame (see ATestForm.h).
#include "ATestForm.h"

#include "DBUtilities/AUtil.h"
#include "Dialogs/ADialogController.h"

#include "ui/CResourceScript.h"

#include <fstream>
#include <sstream>

IMPLEMENT_DYNCREATE(ATestForm, AFormView)
IMPLEMENT_DYNCREATE(ATestFormFrame, ATabChildFrm)

namespace
{
CString qualified(const ATestForm::Values& values)
{
    return values.schema.IsEmpty() ? values.name : values.schema + "." + values.name;
}

CString literal(const CString& text)
{
    CString quoted = text;
    quoted.Replace("'", "''");
    return "'" + quoted + "'";
}
} // namespace

void AddTestFormTemplate()
{
    static UINT s_nGeneration = 0;
    CResourceScript::Dialog dialog;
    if (s_nGeneration == AfxGetResourceScriptGeneration() &&
        AfxFindDialogResource(MAKEINTRESOURCE(ATestForm::kTemplate), dialog))
        return;
    AfxAddResourceScriptFile(TARVIK_TEST_FORM_DIR "/ATestForm.rc");
    s_nGeneration = AfxGetResourceScriptGeneration();
}

ATestForm::ATestForm() : AFormView(kTemplate)
{
    SetTitleIds(0, kObjectElementType);
    SetSyntaxType(2);
}

CString ATestForm::BuildSelectSQL(const CString& schema, const CString& name)
{
    return "SELECT owner, table_name, tablespace_name, comments, logging, enabled, pct_free, compression, "
           "row_kind, partition_name FROM test_objects WHERE owner = " +
           literal(schema) + " AND table_name = " + literal(name);
}

CString ATestForm::BuildCreateSQL(const Values& values, const CString& clauseSeparator)
{
    CString sql = "CREATE TABLE " + qualified(values) + " (ID NUMBER)";
    if (!values.tablespace.IsEmpty() && values.tablespace != OracleIconListBox::GetNoneText())
        sql += clauseSeparator + "TABLESPACE " + values.tablespace;
    if (!values.pctFree.IsEmpty())
        sql += clauseSeparator + "PCTFREE " + values.pctFree;
    sql += clauseSeparator + (values.logging ? "LOGGING" : "NOLOGGING");
    if (!values.compression.IsEmpty() && values.compression != "NONE")
        sql += clauseSeparator + "COMPRESS " + values.compression;
    return sql;
}

CString ATestForm::BuildAlterSQL(const Values& values, const CString& clauseSeparator)
{
    CString sql = "ALTER TABLE " + qualified(values);
    if (!values.pctFree.IsEmpty())
        sql += clauseSeparator + "PCTFREE " + values.pctFree;
    sql += clauseSeparator + (values.logging ? "LOGGING" : "NOLOGGING");
    return sql;
}

CString ATestForm::BuildExtraSQL(const Values& values, int nIndex)
{
    std::vector<CString> extras;
    if (!values.comment.IsEmpty())
        extras.push_back("COMMENT ON TABLE " + qualified(values) + " IS " + literal(values.comment));
    for (const CString& column : values.indexedColumns)
        extras.push_back("CREATE INDEX " + values.name + "_" + column + " ON " + qualified(values) + " (" +
                         column + ")");
    if (nIndex < 1 || static_cast<size_t>(nIndex) > extras.size())
        return NOMORESTATEMENTS;
    return extras[static_cast<size_t>(nIndex - 1)];
}

ATestForm::Values ATestForm::ReadValues()
{
    Values values;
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

CString ATestForm::GetAlterSQL(BOOL bFormatted)
{
    if (!IsAlterable())
        return AFormView::GetAlterSQL(bFormatted);
    return BuildAlterSQL(ReadValues(), GetClauseSeparator(bFormatted));
}

CString ATestForm::GetNextCreateSQL(int nIndex, BOOL)
{
    return BuildExtraSQL(ReadValues(), nIndex);
}

CString ATestForm::GetNextAlterSQL(int nIndex, BOOL)
{
    if (!IsAlterable())
        return NOMORESTATEMENTS;
    return BuildExtraSQL(ReadValues(), nIndex);
}

void ATestForm::InitializeController(CString*, CString*)
{
    ADialogController* pController = GetDialogController();
    AUtil util;
    CString sql = BuildSelectSQL(*GetSchemaName(), *GetObjectName());
    CString none;
    pController->SetForm(this);
    if (GetConnection())
        pController->SetCursors(util.CreateCursor(GetConnection(), &sql, 0),
                                util.CreateCursor(GetConnection(), &none, 0));
    pController->SetSQL(&sql);

    AControlBinding binding;
    int nColumn = 1;
    binding.kind = DCI_ICONCOMBO;
    binding.upperCase = 1;
    binding.itemImage = 3;
    binding.columnPosition = nColumn++;
    binding.controlId = IDC_SCHEMA;
    binding.initialValue = "$_INIT_WITH_SCHEMA_$";
    binding.lookupSQL = kUserLookup;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_EDIT;
    binding.columnPosition = nColumn++;
    binding.controlId = IDC_NAME;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_ICONCOMBO;
    binding.columnPosition = nColumn++;
    binding.controlId = IDC_TABLESPACE;
    binding.lookupSQL = kTablespaceLookup;
    binding.AddDependentControl(IDC_SCHEMA);
    pController->AddBinding(binding);

    binding.kind = DCI_EDIT;
    binding.columnPosition = nColumn++;
    binding.controlId = IDC_COMMENT;
    binding.initialValue = "$_INIT_WITH_USER_$";
    pController->AddBinding(binding);

    binding.kind = DCI_CHECKBOX;
    binding.columnPosition = nColumn++;
    binding.controlId = IDC_LOGGING;
    binding.checkedValue = "Y";
    binding.uncheckedValue = "N";
    binding.compareChecked = 1;
    binding.initialValue = "Y";
    pController->AddBinding(binding);

    binding.kind = DCI_CHECK_ONE;
    binding.columnPosition = nColumn++;
    binding.controlId = IDC_ENABLED;
    pController->AddBinding(binding);

    binding.kind = DCI_SPINEDIT;
    binding.columnPosition = nColumn++;
    binding.controlId = IDC_PCTFREE;
    binding.spinControlId = IDC_PCTFREE_SPIN;
    binding.SetRange(0, 99, 10);
    binding.initialValue = "10";
    pController->AddBinding(binding);

    binding.kind = DCI_COMBOBOX;
    binding.columnPosition = nColumn++;
    binding.controlId = IDC_COMPRESSION;
    binding.AddChoice("NONE");
    binding.AddChoice("BASIC");
    binding.AddChoice("ADVANCED");
    binding.initialValue = "NONE";
    pController->AddBinding(binding);

    const int nKindBinding = pController->GetBindingCount() + 1;
    binding.kind = DCI_EDIT;
    binding.columnPosition = nColumn++;
    binding.controlId = IDC_KIND;
    pController->AddBinding(binding);

    binding.kind = DCI_CUSTOM;
    binding.columnPosition = nColumn++;
    binding.controlId = IDC_PARTITIONS;
    binding.masterBinding = nKindBinding;
    binding.activationValue = "P";
    AControlBindingColumn column;
    CString title = "Partition";
    column.SetTitle(&title);
    column.SetWidth(140);
    column.SetCellKind(DCI_COLUMN_TEXT);
    binding.AddColumn(&column);
    title = "Valid";
    column.SetTitle(&title);
    column.SetWidth(50);
    column.SetCellKind(DCI_COLUMN_IMAGE);
    column.SetImage(200);
    binding.AddColumn(&column);
    title = "Compressed";
    column.SetTitle(&title);
    column.SetWidth(80);
    column.SetCellKind(DCI_COLUMN_CHOICE);
    column.AddValue("YES");
    column.AddValue("NO");
    column.SetToolTip("Compress the partition");
    binding.AddColumn(&column);
    title = "Used";
    column.SetTitle(&title);
    column.SetCellKind(DCI_COLUMN_PROGRESS);
    column.SetCellData(reinterpret_cast<void*>(static_cast<INT_PTR>(50)));
    column.FitToWidth(pController, &binding, 60);
    binding.AddColumn(&column);
    pController->AddBinding(binding);

    binding.kind = DCI_LISTBOX;
    binding.controlId = IDC_ROLES;
    binding.lookupSQL = kRoleLookup;
    pController->AddBinding(binding);

    binding.kind = DCI_PAIR_SOURCE;
    binding.controlId = IDC_AVAILABLE;
    binding.lookupSQL = kColumnLookup;
    pController->AddBinding(binding);
    const int kinds[4] = {DCI_PAIR_SELECTED, DCI_PAIR_BACK_SELECTED, DCI_PAIR_ALL, DCI_PAIR_BACK_ALL};
    for (int i = 0; i < 4; ++i)
    {
        binding.kind = kinds[i];
        binding.controlId = IDC_MOVE_SELECTED + i;
        binding.hasButtonObject = 1;
        binding.buttonObject = &m_pairButtons[i];
        pController->AddBinding(binding);
    }
    binding.kind = DCI_PAIR_TARGET;
    binding.controlId = IDC_INDEXED;
    binding.lookupSQL = kIndexedLookup;
    pController->AddBinding(binding);
}

void ATestForm::ReloadObject(CString* pSchema, CString* pName)
{
    ++m_nReloads;
    AFormView::ReloadObject(pSchema, pName);
}

int ATestForm::FillCustomControl(BOOL, AControlBinding* pBinding)
{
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

void ATestForm::OnInitialUpdate()
{
    m_schemaCombo.SubclassDlgItem(IDC_SCHEMA, this);
    m_tablespaceCombo.SubclassDlgItem(IDC_TABLESPACE, this);
    m_loggingCheck.SubclassDlgItem(IDC_LOGGING, this);
    m_enabledCheck.SubclassDlgItem(IDC_ENABLED, this);
    m_pctFreeSpin.SubclassDlgItem(IDC_PCTFREE_SPIN, this);
    for (int i = 0; i < 4; ++i)
        m_pairButtons[i].SubclassDlgItem(IDC_MOVE_SELECTED + i, this);
    m_partitionList.SubclassDlgItem(IDC_PARTITIONS, this);
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

ATestFormFrame::ATestFormFrame()
{
    AddTab("Table", RUNTIME_CLASS(ATestForm));
    AddShowDDLTab();
    InitializeTabs("Table", 1, 0);
}
