// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCollectionDlg, the collection type form (see AOracleCollectionDlg.h).
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ADialogController.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 380;
constexpr UINT kTitleFormat = 445;      // "Collection type : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 102; // the collection types folder
constexpr UINT kTypeText = 1352;        // "Collection Type"
constexpr int kHelpId = 15000;
constexpr int kOracleSyntax = 2;
constexpr int kTypeImage = 34;
constexpr int kScalarImage = 18;
constexpr const char* kSelect =
    "SELECT owner,        DECODE(coll_type, 'TABLE', type_name, 'NESTED TABLE', type_name, ''),        "
    "DECODE(coll_type, 'VARYING ARRAY', type_name, ''),        elem_type_mod,        DECODE(elem_type_owner, "
    "'', '<SCALAR_TYPE>', elem_type_owner),        elem_type_name,        upper_bound,        length,        "
    "scale FROM   sys.all_coll_types WHERE  owner     = '%s' AND    type_name = '%s'";
constexpr const char* kNestedLookup = "select type_name from sys.all_coll_types where owner = ':1' and "
                                      "(coll_type = 'NESTED TABLE' or coll_type = 'TABLE')";
constexpr const char* kVarrayLookup =
    "select type_name from sys.all_coll_types where owner = ':1' and coll_type = 'VARYING ARRAY'";
constexpr const char* kDatatypeLookup =
    "select object_name from sys.all_objects o where owner = ':1' and object_type = 'TYPE' and not "
    "exists(select 1 from sys.all_coll_types where elem_type_owner = o.owner AND type_name = o.object_name)";
constexpr const char* kObjectTypeSelect =
    "SELECT object_name FROM   sys.all_objects o WHERE  owner = '%s' AND    object_type = 'TYPE' AND    NOT "
    "EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE elem_type_owner = o.owner AND type_name = "
    "o.object_name )";

const char* const kScalarTypes[] = {"CHAR",    "CHAR VARYING", "CHARACTER", "CHARACTER VARYING",
                                    "DATE",    "DEC",          "DECIMAL",   "DOUBLE PRECISION",
                                    "FLOAT",   "INT",          "INTEGER",   "NUMBER",
                                    "NUMERIC", "RAW",          "REAL",      "SMALLINT",
                                    "VARCHAR", "VARCHAR2"};

const DWORD kHelpIds[] = {1317,  15001, 1319,  15002, 1321,  15003, 1314,  15004, 1322,
                          15005, 1315,  15007, 1325,  15008, 1316,  15010, 1326,  15011,
                          1323,  15006, 1324,  15009, 1313,  15012, 0,     0};

// The combo boxes' "<none>" (string 309), also where no string table is loaded.
constexpr const char* kNoneText = "<none>";

BOOL isNoneOrEmpty(const CString& value)
{
    return value.IsEmpty() || value == kNoneText;
}

BOOL isOneOf(const CString& value, std::initializer_list<const char*> names)
{
    for (const char* pszName : names)
        if (value == pszName)
            return TRUE;
    return FALSE;
}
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

AOracleCollectionDlg::AOracleCollectionDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

// ---- Statement texts ---------------------------------------------------------------------------

CString AOracleCollectionDlg::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleCollectionDlg::BuildCreateSQL(AConnection* pConnection, const Values& values,
                                             const CString& separator)
{
    CString sql = "CREATE OR REPLACE TYPE " + QuoteIdentifier(pConnection, values.schema) + ".";
    const CString size = values.size.IsEmpty() ? CString("(1)") : "(" + values.size + ")";
    if (!isNoneOrEmpty(values.varray))
        sql += QuoteIdentifier(pConnection, values.varray) + " " + " AS VARRAY " + size + " OF ";
    else
        sql += QuoteIdentifier(pConnection, values.nestedTable) + " " + " AS TABLE OF ";
    sql += separator + (values.ref ? "REF" : "") + " ";
    if (!isNoneOrEmpty(values.typeSchema) && values.typeSchema != kScalarMarker)
        sql += QuoteIdentifier(pConnection, values.typeSchema) + "." + values.datatype;
    else
        sql += values.datatype;
    if (!values.length.IsEmpty() && values.length != "0")
        sql += !values.scale.IsEmpty() && values.scale != "0" ? "(" + values.length + "," + values.scale + ")"
                                                              : "(" + values.length + ")";
    return sql;
}

BOOL AOracleCollectionDlg::TakesLength(const CString& type)
{
    return isOneOf(type, {"CHAR", "CHAR VARYING", "CHARACTER", "CHARACTER VARYING", "DEC", "DECIMAL", "FLOAT",
                          "NUMBER", "NUMERIC", "RAW", "VARCHAR", "VARCHAR2"});
}

BOOL AOracleCollectionDlg::TakesScale(const CString& type)
{
    return isOneOf(type, {"DEC", "DECIMAL", "NUMBER", "NUMERIC"});
}

AOracleCollectionDlg::Values AOracleCollectionDlg::ReadValues()
{
    Values values;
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
    values.ref = m_refCheck.GetSafeHwnd() && m_refCheck.GetCheckState() == BST_CHECKED;
    return values;
}

CString AOracleCollectionDlg::TypeName()
{
    const CString varray = m_varrayCombo.GetSelectedText(FALSE);
    return isNoneOrEmpty(varray) ? CString(m_nestedTableCombo.GetSelectedText(FALSE)) : varray;
}

CString AOracleCollectionDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted));
}

CString AOracleCollectionDlg::GetAlterSQL(BOOL bFormatted)
{
    return GetCreateSQL(bFormatted);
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

void AOracleCollectionDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void AOracleCollectionDlg::InitializeController(CString* pSchema, CString* pName)
{
    PrepareController(BuildSelectSQL(pSchema ? *pSchema : CString(), pName ? *pName : CString()), kHelpId,
                      kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    auto combo = [&](int nId, int nColumn, int nImage, const CString& lookup, int nDependent)
    {
        binding.kind = DCI_ICONCOMBO;
        binding.upperCase = 1;
        binding.columnPosition = nColumn;
        binding.controlId = nId;
        binding.itemImage = nImage;
        binding.lookupSQL = lookup;
        if (nDependent > 0)
            binding.AddDependentControl(nDependent);
    };
    combo(IDC_SCHEMA, 1, 0, AOracleUtil::GetUserSelect(TRUE), 0);
    binding.initialValue = "$_INIT_WITH_SCHEMA_$";
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);
    combo(IDC_NESTED_TABLE, 2, 60, kNestedLookup, IDC_SCHEMA);
    binding.noAutoNone = 1;
    binding.alwaysNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);
    combo(IDC_VARRAY, 3, 61, kVarrayLookup, IDC_SCHEMA);
    binding.noAutoNone = 1;
    binding.alwaysNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_CHECKBOX;
    binding.controlId = IDC_REF;
    binding.columnPosition = 4;
    binding.checkedValue = "REF";
    binding.compareChecked = 1;
    pController->AddBinding(binding);

    m_nTypeSchemaBinding = pController->GetBindingCount();
    combo(IDC_TYPE_SCHEMA, 5, 0, AOracleUtil::GetUserSelect(TRUE), 0);
    binding.alwaysNone = 1;
    binding.initialValue = OracleIconListBox::GetNoneText();
    pController->AddBinding(binding);
    m_nDatatypeBinding = pController->GetBindingCount();
    combo(IDC_DATATYPE, 6, kTypeImage, kDatatypeLookup, IDC_TYPE_SCHEMA);
    binding.alwaysNone = 1;
    binding.initialValue = OracleIconListBox::GetNoneText();
    pController->AddBinding(binding);

    const int spins[][3] = {{IDC_UPPER_BOUND, IDC_UPPER_BOUND_SPIN, 7},
                            {IDC_LENGTH, IDC_LENGTH_SPIN, 8},
                            {IDC_SCALE, IDC_SCALE_SPIN, 9}};
    for (const auto& spin : spins)
    {
        binding.kind = DCI_SPINEDIT;
        binding.controlId = spin[0];
        binding.spinControlId = spin[1];
        binding.columnPosition = spin[2];
        binding.SetRange(0, 9999999, 1);
        binding.initialValue = "0";
        pController->AddBinding(binding);
    }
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
    const AControlBinding* pTypeSchema = GetDialogController()->GetBinding(m_nTypeSchemaBinding);
    const AControlBinding* pDatatype = GetDialogController()->GetBinding(m_nDatatypeBinding);
    CString typeSchema = pTypeSchema ? pTypeSchema->value : CString();
    typeSchema.TrimRight();
    if (typeSchema == m_scalarMarker)
    {
        m_typeSchemaCombo.SelectItem(m_scalarMarker);
        FillScalarTypes();
        CString datatype = pDatatype ? pDatatype->value : CString();
        datatype.TrimRight();
        m_datatypeCombo.SelectItem(datatype);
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
    CString sql;
    const CString owner = m_typeSchemaCombo.GetSelectedText(FALSE);
    sql.Format(kObjectTypeSelect, AOracleUtil::QuoteLiteral(owner).GetString());
    AStatementRunner runner(GetConnection(), sql, 1);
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
    enableLengthAndScale(TakesLength(type), TakesScale(type));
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

const DWORD* AOracleCollectionDlg::GetHelpIDs()
{
    return kHelpIds;
}
