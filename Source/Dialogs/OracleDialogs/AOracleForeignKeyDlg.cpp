// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleForeignKeyDlg, the foreign key form (see AOracleForeignKeyDlg.h).
#include "Dialogs/OracleDialogs/AOracleForeignKeyDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/ADialogController.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleForeignKeyDlg;
using Key = AOraclePrimaryKeyDlg;
using KeySql = AOraclePrimaryKeySql;

constexpr UINT kNoColumns = 1295; // "Please selected at least on column for the foreign key."
constexpr const char* kConstraintLookup =
    "select constraint_name from sys.all_constraints where constraint_type "
    "= 'R' and owner = ':1' order by constraint_name";

const DWORD kHelpIds[] = {1566, 8001, 1567, 8002, 1012, 8003, 1394, 8004, 1088, 8005, 1568, 8006, 1569, 8007,
                          1570, 8008, 1571, 8009, 1087, 8010, 280,  8011, 1572, 8012, 1573, 8013, 1090, 8014,
                          1574, 8015, 1575, 8016, 1576, 8017, 1577, 8018, 1091, 8019, 279,  8020, 0,    0};

// The referenced columns of the constraint the form was set up for (none in create mode).
CString referencedColumnsLookup(const AControlBindingRow::Context& context)
{
    return AOracleForeignKeySql::BuildReferencedColumnsSQL(context.schema, context.name);
}

// clang-format off
// The key's schema, constraint and table, none of them changed on an existing key; the referenced
// table; then the two column lists.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_CONSTRAINT, .column = 2, .picture = 28, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kConstraintLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLE, .column = 3, .picture = 9, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = KeySql::kTableLookup, .dependents = {Dlg::IDC_SCHEMA},
     .initial = kInitWithObject, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_REF_SCHEMA, .column = 4, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_CASCADE, .column = 5, .checked = "CASCADE", .unchecked = ""},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_REF_TABLE, .column = 6, .picture = 9, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = KeySql::kTableLookup, .dependents = {Dlg::IDC_REF_SCHEMA},
     .initial = kInitWithObject},
    // Not filled: the row only disables the box in alter mode.
    {.kind = DCI_VALUE, .control = Dlg::IDC_DISABLE, .onAlter = FALSE},
    {.kind = DCI_PAIR_SOURCE, .control = Dlg::IDC_AVAILABLE, .lookup = KeySql::kTableColumnsLookup,
     .dependents = {Dlg::IDC_SCHEMA, Dlg::IDC_TABLE}},
    {.kind = DCI_PAIR_BACK_SELECTED, .control = Dlg::IDC_REMOVE},
    {.kind = DCI_PAIR_BACK_ALL, .control = Dlg::IDC_REMOVE_ALL},
    {.kind = DCI_PAIR_SELECTED, .control = Dlg::IDC_ADD},
    {.kind = DCI_PAIR_ALL, .control = Dlg::IDC_ADD_ALL},
    {.kind = DCI_PAIR_TARGET, .control = Dlg::IDC_COLUMNS, .lookup = KeySql::kConstraintColumnsLookup,
     .dependents = {Dlg::IDC_SCHEMA, Dlg::IDC_CONSTRAINT}},
    {.kind = DCI_PAIR_SOURCE, .control = Dlg::IDC_REF_AVAILABLE, .lookup = KeySql::kTableColumnsLookup,
     .dependents = {Dlg::IDC_REF_SCHEMA, Dlg::IDC_REF_TABLE}},
    {.kind = DCI_PAIR_BACK_SELECTED, .control = Dlg::IDC_REF_REMOVE},
    {.kind = DCI_PAIR_BACK_ALL, .control = Dlg::IDC_REF_REMOVE_ALL},
    {.kind = DCI_PAIR_SELECTED, .control = Dlg::IDC_REF_ADD},
    {.kind = DCI_PAIR_ALL, .control = Dlg::IDC_REF_ADD_ALL},
    {.kind = DCI_PAIR_TARGET, .control = Dlg::IDC_REF_COLUMNS, .lookupHook = referencedColumnsLookup},
};

// "Foreign key constraint : [%s.%s] / Oracle Database %s - %s" of a table's constraints folder
// (141); "Foreignkey".
const AFormView::FormRow kForm = {
    .templateId = 8759, .titleFormat = 1283, .ownerElementType = 141, .typeText = 1282, .helpId = 8000,
    .helpIds = kHelpIds, .syntax = 2, .select = AOracleForeignKeySql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_CONSTRAINT, .refillOnSchema = Dlg::IDC_TABLE,
    .reloadOnName = TRUE};
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(AOracleForeignKeyDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleForeignKeyDlg, AFormView)
ON_CBN_SELCHANGE(AOracleForeignKeyDlg::IDC_TABLE, OnTableChanged)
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

AOracleForeignKeyDlg::AOracleForeignKeyDlg() : AFormView(kForm) {}

void AOracleForeignKeyDlg::readList(AListBox& list, std::vector<CString>& out)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CString item;
        list.GetText(i, item);
        out.push_back(item);
    }
}

AOracleForeignKeySql::Values AOracleForeignKeyDlg::ReadValues()
{
    AOracleForeignKeySql::Values values;
    if (!GetSafeHwnd())
        return values;
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    values.table = m_tableCombo.GetSelectedText(FALSE);
    values.constraint = m_constraintCombo.GetSelectedText(FALSE);
    values.refSchema = m_refSchemaCombo.GetSelectedText(FALSE);
    values.refTable = m_refTableCombo.GetSelectedText(FALSE);
    GetControlText(IDC_EXCEPTIONS, &values.exceptionTable);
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
    return AOracleForeignKeySql::BuildAddSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                                             GetIndent(bFormatted));
}

CString AOracleForeignKeyDlg::GetAlterSQL(BOOL bFormatted)
{
    const AOracleForeignKeySql::Values values = ReadValues();
    return KeySql::BuildDropSQL(GetConnection(), values.schema, values.table, values.constraint,
                                GetClauseSeparator(bFormatted));
}

CString AOracleForeignKeyDlg::GetNextAlterSQL(int nIndex, BOOL bFormatted)
{
    return nIndex == 1 ? GetCreateSQL(bFormatted) : CString(NOMORESTATEMENTS);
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
    const AOracleForeignKeySql::Values values = ReadValues();
    return Key::RestoreLoadedConstraint(*this, bAlter, nIndex, m_loadedAdd, values.schema, values.constraint);
}

// ---- Handlers ----------------------------------------------------------------------------------

void AOracleForeignKeyDlg::OnTableChanged()
{
    RefillControl(IDC_AVAILABLE);
    for (int i = m_columnsList.GetCount() - 1; i >= 0; --i)
        m_columnsList.DeleteString(static_cast<UINT>(i));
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
