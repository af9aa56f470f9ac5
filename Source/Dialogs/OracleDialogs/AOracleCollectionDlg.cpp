// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCollectionDlg, the collection type form (see AOracleCollectionDlg.h).
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleCollectionDlg;
using Sql = AOracleCollectionSql;

constexpr UINT kTypeText = 1352; // "Collection Type"
constexpr int kTypeImage = 34;
constexpr int kScalarImage = 18;
constexpr const char* kNestedLookup = "select type_name from sys.all_coll_types where owner = ':1' and "
                                      "(coll_type = 'NESTED TABLE' or coll_type = 'TABLE')";
constexpr const char* kVarrayLookup =
    "select type_name from sys.all_coll_types where owner = ':1' and coll_type = 'VARYING ARRAY'";
constexpr const char* kDatatypeLookup =
    "select object_name from sys.all_objects o where owner = ':1' and object_type = 'TYPE' and not "
    "exists(select 1 from sys.all_coll_types where elem_type_owner = o.owner AND type_name = o.object_name)";

const char* const kScalarTypes[] = {"CHAR",    "CHAR VARYING", "CHARACTER", "CHARACTER VARYING",
                                    "DATE",    "DEC",          "DECIMAL",   "DOUBLE PRECISION",
                                    "FLOAT",   "INT",          "INTEGER",   "NUMBER",
                                    "NUMERIC", "RAW",          "REAL",      "SMALLINT",
                                    "VARCHAR", "VARCHAR2"};

const DWORD kHelpIds[] = {1317,  15001, 1319,  15002, 1321,  15003, 1314,  15004, 1322,
                          15005, 1315,  15007, 1325,  15008, 1316,  15010, 1326,  15011,
                          1323,  15006, 1324,  15009, 1313,  15012, 0,     0};

// A new type's element starts with the combo boxes' "<none>".
void startWithNone(AControlBinding& record, const AControlBindingRow::Context&)
{
    record.initialValue = OracleIconListBox::GetNoneText();
}

// clang-format off
// The schema and the type's name are chosen in create mode only; the rows after a combo keep its
// picture. Columns 5 and 6 (the element's schema and type) are read again after the load.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_NESTED_TABLE, .column = 2, .picture = 60, .upperCase = TRUE,
     .noAutoNone = TRUE, .alwaysNone = TRUE, .lookup = kNestedLookup, .dependents = {Dlg::IDC_SCHEMA},
     .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_VARRAY, .column = 3, .picture = 61, .upperCase = TRUE,
     .noAutoNone = TRUE, .alwaysNone = TRUE, .lookup = kVarrayLookup, .dependents = {Dlg::IDC_SCHEMA},
     .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_REF, .column = 4, .picture = 61, .checked = "REF"},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TYPE_SCHEMA, .column = 5, .upperCase = TRUE, .alwaysNone = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .complete = startWithNone},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_DATATYPE, .column = 6, .picture = kTypeImage, .upperCase = TRUE,
     .alwaysNone = TRUE, .lookup = kDatatypeLookup, .dependents = {Dlg::IDC_TYPE_SCHEMA},
     .complete = startWithNone},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_UPPER_BOUND, .column = 7, .spin = Dlg::IDC_UPPER_BOUND_SPIN,
     .rangeMax = 9999999, .rangeStep = 1, .picture = kTypeImage, .initial = "0"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_LENGTH, .column = 8, .spin = Dlg::IDC_LENGTH_SPIN,
     .rangeMax = 9999999, .rangeStep = 1, .picture = kTypeImage, .initial = "0"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_SCALE, .column = 9, .spin = Dlg::IDC_SCALE_SPIN,
     .rangeMax = 9999999, .rangeStep = 1, .picture = kTypeImage, .initial = "0"},
};

// "Collection type : [%s.%s] / Oracle Database %s - %s" of the collection types folder (102);
// "Collection Type".
const AFormView::FormRow kForm = {
    .templateId = 380, .titleFormat = 445, .ownerElementType = 102, .typeText = kTypeText, .helpId = 15000,
    .helpIds = kHelpIds, .syntax = 2, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .alterByCreate = TRUE};
// clang-format on

// The SELECT columns of the element's schema and type.
constexpr int kTypeSchemaColumn = 5;
constexpr int kDatatypeColumn = 6;
} // namespace

IMPLEMENT_DYNCREATE(AOracleCollectionDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleCollectionDlg, AFormView)
ON_CBN_SELCHANGE(AOracleCollectionDlg::IDC_SCHEMA, OnSchemaChanged)
ON_CBN_SELCHANGE(AOracleCollectionDlg::IDC_VARRAY, OnVarrayTypeSelected)
ON_CBN_SELCHANGE(AOracleCollectionDlg::IDC_NESTED_TABLE, OnNestedTableTypeSelected)
ON_CBN_EDITCHANGE(AOracleCollectionDlg::IDC_NESTED_TABLE, OnNestedTableTypeEdited)
ON_CBN_EDITCHANGE(AOracleCollectionDlg::IDC_VARRAY, OnVarrayTypeEdited)
ON_CBN_SELCHANGE(AOracleCollectionDlg::IDC_TYPE_SCHEMA, OnTypeSchemaChanged)
ON_CBN_SELCHANGE(AOracleCollectionDlg::IDC_DATATYPE, UpdateLengthAndScale)
END_MESSAGE_MAP()

AOracleCollectionDlg::AOracleCollectionDlg() : AFormView(kForm) {}

// ---- Statement texts ---------------------------------------------------------------------------

AOracleCollectionSql::Values AOracleCollectionDlg::ReadValues()
{
    Sql::Values values;
    if (!GetSafeHwnd())
        return values;
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    values.varray = m_varrayCombo.GetSelectedText(FALSE);
    values.nestedTable = m_nestedTableCombo.GetSelectedText(FALSE);
    values.typeSchema = m_typeSchemaCombo.GetSelectedText(FALSE);
    values.datatype = m_datatypeCombo.GetSelectedText(FALSE);
    GetControlText(IDC_UPPER_BOUND, &values.size);
    GetControlText(IDC_LENGTH, &values.length);
    GetControlText(IDC_SCALE, &values.scale);
    values.ref = IsChecked(m_refCheck);
    return values;
}

CString AOracleCollectionDlg::TypeName()
{
    const CString varray = m_varrayCombo.GetSelectedText(FALSE);
    return Sql::IsNoneOrEmpty(varray) ? CString(m_nestedTableCombo.GetSelectedText(FALSE)) : varray;
}

CString AOracleCollectionDlg::GetCreateSQL(BOOL bFormatted)
{
    return Sql::BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted));
}

// ---- Set-up ------------------------------------------------------------------------------------

void AOracleCollectionDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_VARRAY, m_varrayCombo);
    DDX_Control(pDX, IDC_NESTED_TABLE, m_nestedTableCombo);
    DDX_Control(pDX, IDC_TYPE_SCHEMA, m_typeSchemaCombo);
    DDX_Control(pDX, IDC_DATATYPE, m_datatypeCombo);
    DDX_Control(pDX, IDC_UPPER_BOUND, m_sizeEdit);
    DDX_Control(pDX, IDC_LENGTH, m_lengthEdit);
    DDX_Control(pDX, IDC_SCALE, m_scaleEdit);
    DDX_Control(pDX, IDC_UPPER_BOUND_SPIN, m_sizeSpin);
    DDX_Control(pDX, IDC_LENGTH_SPIN, m_lengthSpin);
    DDX_Control(pDX, IDC_SCALE_SPIN, m_scaleSpin);
    DDX_Control(pDX, IDC_REF, m_refCheck);
}

// ---- Create and alter mode ---------------------------------------------------------------------

BOOL AOracleCollectionDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    m_varrayCombo.SelectItem(OracleIconListBox::GetNoneText());
    m_nestedTableCombo.SelectItem(OracleIconListBox::GetNoneText());
    AddScalarTypeEntry();
    m_varrayCombo.EnableWindow(TRUE);
    m_nestedTableCombo.EnableWindow(TRUE);
    return bResult;
}

BOOL AOracleCollectionDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    AddScalarTypeEntry();
    m_varrayCombo.EnableWindow(FALSE);
    m_nestedTableCombo.EnableWindow(FALSE);
    if (GetColumnValue(kTypeSchemaColumn) == m_scalarMarker)
    {
        m_typeSchemaCombo.SelectItem(m_scalarMarker);
        FillScalarTypes();
        m_datatypeCombo.SelectItem(GetColumnValue(kDatatypeColumn));
    }
    UpdateLengthAndScale();
    return bResult;
}

void AOracleCollectionDlg::AddScalarTypeEntry()
{
    if (m_typeSchemaCombo.GetSafeHwnd() && m_typeSchemaCombo.FindItem(m_scalarMarker) < 0)
        m_typeSchemaCombo.AddItem(kScalarImage, m_scalarMarker);
}

void AOracleCollectionDlg::FillScalarTypes()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    m_datatypeCombo.ResetContent();
    m_refCheck.SetCheck(BST_UNCHECKED);
    m_refCheck.EnableWindow(FALSE);
    for (const char* pszType : kScalarTypes)
        m_datatypeCombo.AddItem(kTypeImage, pszType);
    m_datatypeCombo.SelectItem("CHAR");
    util.SetCursor(IDC_ARROW);
}

void AOracleCollectionDlg::FillObjectTypes()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    m_datatypeCombo.ResetContent();
    const CString owner = m_typeSchemaCombo.GetSelectedText(FALSE);
    AStatementRunner runner(GetConnection(), Sql::BuildObjectTypeSelect(owner), 1);
    std::vector<CString> names;
    const AStatementRunner::End end = runner.Run(
        [&names](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                CString name = row.empty() ? CString() : row[0];
                name.TrimRight();
                names.push_back(name);
            }
            return true;
        });
    if (end != AStatementRunner::kDone)
    {
        // The error went to the trace; the list stays empty and REF as it was.
        util.SetCursor(IDC_ARROW);
        return;
    }
    m_datatypeCombo.AddItem(kTypeImage, OracleIconListBox::GetNoneText());
    for (const CString& name : names)
        m_datatypeCombo.AddItem(kTypeImage, name);
    m_datatypeCombo.SelectItem(OracleIconListBox::GetNoneText());
    m_refCheck.EnableWindow(!names.empty());
    util.SetCursor(IDC_ARROW);
}

void AOracleCollectionDlg::UpdateLengthAndScale()
{
    const CString type =
        m_datatypeCombo.GetSafeHwnd() ? CString(m_datatypeCombo.GetSelectedItemText()) : CString();
    enableLengthAndScale(Sql::TakesLength(type), Sql::TakesScale(type));
}

void AOracleCollectionDlg::enableSize(BOOL bEnable)
{
    m_sizeEdit.EnableWindow(bEnable);
    m_sizeSpin.EnableWindow(bEnable);
}

void AOracleCollectionDlg::enableLengthAndScale(BOOL bLength, BOOL bScale)
{
    m_lengthEdit.EnableWindow(bLength);
    m_lengthSpin.EnableWindow(bLength);
    m_scaleEdit.EnableWindow(bScale);
    m_scaleSpin.EnableWindow(bScale);
}

// ---- Handlers ----------------------------------------------------------------------------------

void AOracleCollectionDlg::OnSchemaChanged()
{
    RefillControl(IDC_VARRAY);
    RefillControl(IDC_NESTED_TABLE);
}

void AOracleCollectionDlg::OnVarrayTypeSelected()
{
    enableSize(TRUE);
    if (m_varrayCombo.GetSelectedItemText() == OracleIconListBox::GetNoneText())
    {
        m_varrayCombo.EnableWindow(TRUE);
        m_nestedTableCombo.EnableWindow(TRUE);
        return;
    }
    m_nestedTableCombo.EnableWindow(FALSE);
    enableLengthAndScale(FALSE, FALSE);
    ReloadObject(nullptr, nullptr);
}

void AOracleCollectionDlg::OnNestedTableTypeSelected()
{
    if (m_nestedTableCombo.GetSelectedItemText() == OracleIconListBox::GetNoneText())
    {
        m_nestedTableCombo.EnableWindow(TRUE);
        m_varrayCombo.EnableWindow(TRUE);
        enableSize(TRUE);
        return;
    }
    m_varrayCombo.EnableWindow(FALSE);
    enableSize(FALSE);
    ReloadObject(nullptr, nullptr);
}

void AOracleCollectionDlg::OnNestedTableTypeEdited()
{
    m_varrayCombo.EnableWindow(FALSE);
    m_nestedTableCombo.EnableWindow(TRUE);
    enableSize(FALSE);
}

void AOracleCollectionDlg::OnVarrayTypeEdited()
{
    m_nestedTableCombo.EnableWindow(FALSE);
    m_varrayCombo.EnableWindow(TRUE);
    enableSize(TRUE);
    enableLengthAndScale(FALSE, FALSE);
}

void AOracleCollectionDlg::OnTypeSchemaChanged()
{
    const CString schema = m_typeSchemaCombo.GetSelectedItemText();
    if (schema == OracleIconListBox::GetNoneText())
    {
        m_datatypeCombo.ResetContent();
        m_datatypeCombo.EnableWindow(FALSE);
        return;
    }
    if (schema == m_scalarMarker)
        FillScalarTypes();
    else
        FillObjectTypes();
    m_datatypeCombo.EnableWindow(TRUE);
}

// ---- Reload and result -------------------------------------------------------------------------

void AOracleCollectionDlg::ReloadObject(CString*, CString*)
{
    CString schema = m_schemaCombo.GetSelectedText(FALSE);
    CString name = TypeName();
    if (!schema.IsEmpty() && !name.IsEmpty())
        AFormView::ReloadObject(&schema, &name);
}

void AOracleCollectionDlg::ReportResult(int nStatus)
{
    CString schema = m_schemaCombo.GetSelectedText(FALSE);
    CString name = TypeName();
    ShowResultMessage(nStatus, kTypeText, &schema, &name);
}
