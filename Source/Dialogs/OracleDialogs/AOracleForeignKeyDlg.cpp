// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleForeignKeyDlg, the foreign key form (see AOracleForeignKeyDlg.h).
#include "Dialogs/OracleDialogs/AOracleForeignKeyDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/ADialogController.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Key = AOraclePrimaryKeyDlg;

constexpr UINT kTemplate = 8759;
constexpr UINT kTitleFormat = 1283;     // "Foreign key constraint : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 141; // a table's constraints folder
constexpr UINT kTypeText = 1282;        // "Foreignkey"
constexpr UINT kNoColumns = 1295;       // "Please selected at least on column for the foreign key."
constexpr int kHelpId = 8000;
constexpr int kOracleSyntax = 2;
constexpr const char* kSelect =
    "SELECT c1.owner, \t   c1.constraint_name, \t   c1.table_name, \t   c1.r_owner,       c1.delete_rule, \t "
    " "
    " c2.table_name FROM   sys.all_constraints c1, \t   sys.all_constraints c2 WHERE  c1.owner = '%s' AND    "
    "c1.constraint_name = '%s' AND    c1.r_owner = c2.owner AND    c1.r_constraint_name = c2.constraint_name";
// In the order of the referenced key's columns, so that a re-added key pairs them as before.
constexpr const char* kReferencedColumns =
    "select cc.column_name from   sys.all_constraints ac, sys.all_cons_columns cc where  ac.owner = '%s' and "
    "   ac.constraint_name = '%s' and    ac.r_owner = cc.owner and    ac.r_constraint_name = "
    "cc.constraint_name "
    "order by cc.position";

const DWORD kHelpIds[] = {1566, 8001, 1567, 8002, 1012, 8003, 1394, 8004, 1088, 8005, 1568, 8006, 1569, 8007,
                          1570, 8008, 1571, 8009, 1087, 8010, 280,  8011, 1572, 8012, 1573, 8013, 1090, 8014,
                          1574, 8015, 1575, 8016, 1576, 8017, 1577, 8018, 1091, 8019, 279,  8020, 0,    0};

CString text(CWnd& control)
{
    CString value;
    control.GetWindowText(value);
    return value;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleForeignKeyDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleForeignKeyDlg, AFormView)
ON_CBN_SELCHANGE(AOracleForeignKeyDlg::IDC_SCHEMA, OnSchemaChanged)
ON_CBN_SELCHANGE(AOracleForeignKeyDlg::IDC_TABLE, OnTableChanged)
ON_CBN_SELCHANGE(AOracleForeignKeyDlg::IDC_CONSTRAINT, OnConstraintChanged)
ON_CBN_SELCHANGE(AOracleForeignKeyDlg::IDC_REF_SCHEMA, OnRefSchemaChanged)
ON_CBN_SELCHANGE(AOracleForeignKeyDlg::IDC_REF_TABLE, OnRefTableChanged)
ON_BN_CLICKED(AOracleForeignKeyDlg::IDC_DISABLE, OnDisableClicked)
ON_BN_CLICKED(AOracleForeignKeyDlg::IDC_ADD, OnAdd)
ON_BN_CLICKED(AOracleForeignKeyDlg::IDC_ADD_ALL, OnAddAll)
ON_BN_CLICKED(AOracleForeignKeyDlg::IDC_REMOVE, OnRemove)
ON_BN_CLICKED(AOracleForeignKeyDlg::IDC_REMOVE_ALL, OnRemoveAll)
ON_BN_CLICKED(AOracleForeignKeyDlg::IDC_REF_ADD, OnRefAdd)
ON_BN_CLICKED(AOracleForeignKeyDlg::IDC_REF_ADD_ALL, OnRefAddAll)
ON_BN_CLICKED(AOracleForeignKeyDlg::IDC_REF_REMOVE, OnRefRemove)
ON_BN_CLICKED(AOracleForeignKeyDlg::IDC_REF_REMOVE_ALL, OnRefRemoveAll)
END_MESSAGE_MAP()

AOracleForeignKeyDlg::AOracleForeignKeyDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

CString AOracleForeignKeyDlg::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleForeignKeyDlg::BuildReferencedColumnsSQL(const CString& schema, const CString& name)
{
    // The names as they were passed in (not upper-cased), as literals.
    CString sql;
    sql.Format(kReferencedColumns, AOracleUtil::QuoteLiteral(schema).GetString(),
               AOracleUtil::QuoteLiteral(name).GetString());
    return sql;
}

CString AOracleForeignKeyDlg::BuildAddSQL(AConnection* pConnection, const Values& values,
                                          const CString& separator, const CString& indent)
{
    CString sql = "ALTER TABLE " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.table);
    sql += separator + "ADD CONSTRAINT " + values.constraint + " FOREIGN KEY ";
    sql += Key::BuildColumnList(values.columns, separator, indent);
    sql += separator + "REFERENCES " + QuoteIdentifier(pConnection, values.refSchema) + "." +
           QuoteIdentifier(pConnection, values.refTable);
    sql += Key::BuildColumnList(values.refColumns, separator, indent) + separator;
    CString exceptionTable;
    if (values.disable)
        sql += "DISABLE" + separator;
    else if (Key::QuoteExceptionTable(pConnection, values.exceptionTable, &exceptionTable))
        sql += "EXCEPTIONS INTO " + exceptionTable + separator;
    if (values.cascade)
        sql += "ON DELETE CASCADE" + separator;
    return sql;
}

void AOracleForeignKeyDlg::readList(AListBox& list, std::vector<CString>& out)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CString item;
        list.GetText(i, item);
        out.push_back(item);
    }
}

AOracleForeignKeyDlg::Values AOracleForeignKeyDlg::ReadValues()
{
    Values values;
    if (!GetSafeHwnd())
        return values;
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    values.table = m_tableCombo.GetSelectedText(FALSE);
    values.constraint = m_constraintCombo.GetSelectedText(FALSE);
    values.refSchema = m_refSchemaCombo.GetSelectedText(FALSE);
    values.refTable = m_refTableCombo.GetSelectedText(FALSE);
    values.exceptionTable = text(m_exceptionEdit);
    values.disable = m_disableCheck.GetCheckState() == BST_CHECKED;
    values.cascade = m_cascadeCheck.GetCheckState() == BST_CHECKED;
    readList(m_columnsList, values.columns);
    readList(m_refColumnsList, values.refColumns);
    return values;
}

void AOracleForeignKeyDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_TABLE, m_tableCombo);
    DDX_Control(pDX, IDC_CONSTRAINT, m_constraintCombo);
    DDX_Control(pDX, IDC_DISABLE, m_disableCheck);
    DDX_Control(pDX, IDC_AVAILABLE, m_availableList);
    DDX_Control(pDX, IDC_COLUMNS, m_columnsList);
    DDX_Control(pDX, IDC_EXCEPTIONS, m_exceptionEdit);
    DDX_Control(pDX, IDC_REF_SCHEMA, m_refSchemaCombo);
    DDX_Control(pDX, IDC_REF_TABLE, m_refTableCombo);
    DDX_Control(pDX, IDC_REF_AVAILABLE, m_refAvailableList);
    DDX_Control(pDX, IDC_REF_COLUMNS, m_refColumnsList);
    DDX_Control(pDX, IDC_CASCADE, m_cascadeCheck);
}

void AOracleForeignKeyDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

BOOL AOracleForeignKeyDlg::EnableControls(CString* pSchema, CString* pName)
{
    m_loadedAdd.Empty();
    return AFormView::EnableControls(pSchema, pName);
}

BOOL AOracleForeignKeyDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    // The definition as loaded, which an alter whose new definition is refused adds again.
    m_loadedAdd = GetCreateSQL(FALSE);
    return bResult;
}

CString AOracleForeignKeyDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildAddSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted), GetIndent(bFormatted));
}

CString AOracleForeignKeyDlg::GetAlterSQL(BOOL bFormatted)
{
    const Values values = ReadValues();
    return Key::BuildDropSQL(GetConnection(), values.schema, values.table, values.constraint,
                             GetClauseSeparator(bFormatted));
}

CString AOracleForeignKeyDlg::GetNextAlterSQL(int nIndex, BOOL bFormatted)
{
    return nIndex == 1 ? GetCreateSQL(bFormatted) : CString(NOMORESTATEMENTS);
}

void AOracleForeignKeyDlg::InitializeController(CString* pSchema, CString* pName)
{
    const CString schema = pSchema ? *pSchema : CString(), name = pName ? *pName : CString();
    PrepareController(BuildSelectSQL(schema, name), kHelpId, kOracleSyntax);
    ADialogController* pController = GetDialogController();
    Key::AddNameBindings(pController, IDC_SCHEMA, IDC_CONSTRAINT, IDC_TABLE, "R", 28);

    AControlBinding binding;
    binding.kind = DCI_ICONCOMBO;
    binding.controlId = IDC_REF_SCHEMA;
    binding.columnPosition = 4;
    binding.itemImage = 0;
    binding.lookupSQL = AOracleUtil::GetUserSelect(TRUE);
    binding.initialValue = "$_INIT_WITH_SCHEMA_$";
    binding.upperCase = 1;
    pController->AddBinding(binding);

    binding.kind = DCI_CHECKBOX;
    binding.controlId = IDC_CASCADE;
    binding.columnPosition = 5;
    binding.checkedValue = "CASCADE";
    binding.uncheckedValue = "";
    binding.compareChecked = 1;
    pController->AddBinding(binding);

    binding.kind = DCI_ICONCOMBO;
    binding.controlId = IDC_REF_TABLE;
    binding.columnPosition = 6;
    binding.itemImage = 9;
    binding.lookupSQL = Key::kTableLookup;
    binding.AddDependentControl(IDC_REF_SCHEMA);
    binding.initialValue = "$_INIT_WITH_OBJECT_$";
    binding.upperCase = 1;
    binding.noAutoNone = 1;
    pController->AddBinding(binding);

    binding.kind = 8192; // not filled: the binding only disables the box in alter mode
    binding.controlId = IDC_DISABLE;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    Key::AddListPair(pController,
                     {IDC_AVAILABLE, IDC_REMOVE, IDC_REMOVE_ALL, IDC_ADD, IDC_ADD_ALL, IDC_COLUMNS},
                     Key::kTableColumnsLookup, IDC_SCHEMA, IDC_TABLE, Key::kConstraintColumnsLookup,
                     IDC_SCHEMA, IDC_CONSTRAINT);
    Key::AddListPair(pController,
                     {IDC_REF_AVAILABLE, IDC_REF_REMOVE, IDC_REF_REMOVE_ALL, IDC_REF_ADD, IDC_REF_ADD_ALL,
                      IDC_REF_COLUMNS},
                     Key::kTableColumnsLookup, IDC_REF_SCHEMA, IDC_REF_TABLE,
                     BuildReferencedColumnsSQL(schema, name), 0, 0);
}

void AOracleForeignKeyDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_schemaCombo, m_constraintCombo);
}

void AOracleForeignKeyDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_schemaCombo, m_constraintCombo);
}

const DWORD* AOracleForeignKeyDlg::GetHelpIDs()
{
    return kHelpIds;
}

int AOracleForeignKeyDlg::checkBeforeSaving()
{
    return Key::CheckKeyBeforeSaving(*this, m_constraintCombo, m_columnsList, kNoColumns, m_exceptionEdit);
}

int AOracleForeignKeyDlg::BeforeApplyCreate()
{
    return checkBeforeSaving();
}

int AOracleForeignKeyDlg::BeforeApplyAlter()
{
    return checkBeforeSaving();
}

int AOracleForeignKeyDlg::NextStatementFailed(BOOL bAlter, int nIndex)
{
    const Values values = ReadValues();
    return Key::RestoreLoadedConstraint(*this, bAlter, nIndex, m_loadedAdd, values.schema, values.constraint);
}

// ---- Handlers ----------------------------------------------------------------------------------

void AOracleForeignKeyDlg::OnSchemaChanged()
{
    RefillControl(IDC_TABLE);
}

void AOracleForeignKeyDlg::OnTableChanged()
{
    RefillControl(IDC_AVAILABLE);
    for (int i = m_columnsList.GetCount() - 1; i >= 0; --i)
        m_columnsList.DeleteString(static_cast<UINT>(i));
}

void AOracleForeignKeyDlg::OnConstraintChanged()
{
    ReloadObject(nullptr, nullptr);
}

void AOracleForeignKeyDlg::OnRefSchemaChanged()
{
    RefillControl(IDC_REF_TABLE);
}

void AOracleForeignKeyDlg::OnRefTableChanged()
{
    RefillControl(IDC_REF_AVAILABLE);
    for (int i = m_refColumnsList.GetCount() - 1; i >= 0; --i)
        m_refColumnsList.DeleteString(static_cast<UINT>(i));
}

void AOracleForeignKeyDlg::OnDisableClicked()
{
    m_exceptionEdit.EnableWindow(m_disableCheck.GetCheckState() != BST_CHECKED);
}

void AOracleForeignKeyDlg::OnAdd()
{
    GetDialogController()->MoveSelectedItems(IDC_AVAILABLE, IDC_COLUMNS);
}

void AOracleForeignKeyDlg::OnAddAll()
{
    GetDialogController()->MoveAllItems(IDC_AVAILABLE, IDC_COLUMNS);
}

void AOracleForeignKeyDlg::OnRemove()
{
    GetDialogController()->MoveSelectedItems(IDC_COLUMNS, IDC_AVAILABLE);
}

void AOracleForeignKeyDlg::OnRemoveAll()
{
    GetDialogController()->MoveAllItems(IDC_COLUMNS, IDC_AVAILABLE);
}

void AOracleForeignKeyDlg::OnRefAdd()
{
    GetDialogController()->MoveSelectedItems(IDC_REF_AVAILABLE, IDC_REF_COLUMNS);
}

void AOracleForeignKeyDlg::OnRefAddAll()
{
    GetDialogController()->MoveAllItems(IDC_REF_AVAILABLE, IDC_REF_COLUMNS);
}

void AOracleForeignKeyDlg::OnRefRemove()
{
    GetDialogController()->MoveSelectedItems(IDC_REF_COLUMNS, IDC_REF_AVAILABLE);
}

void AOracleForeignKeyDlg::OnRefRemoveAll()
{
    GetDialogController()->MoveAllItems(IDC_REF_COLUMNS, IDC_REF_AVAILABLE);
}
