// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleForeignKeyDlg, the foreign key form (see AOracleForeignKeyDlg.h).
#include "Dialogs/OracleDialogs/AOracleForeignKeyDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeySql.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleForeignKeyDlg;
using KeySql = AOraclePrimaryKeySql;

// Oracle marks referential constraints with type 'R', so primary, unique and check constraints
// stay out of the combo. The :1 stands inside quotes, where Oracle would read it as plain text, so
// it has to be replaced before the statement is sent; the binding row names IDC_SCHEMA as the
// control it depends on.
constexpr const char* kConstraintLookup =
    "select constraint_name from sys.all_constraints where constraint_type "
    "= 'R' and owner = ':1' order by constraint_name";

// A flat list read in twos, closed by the pair 0, 0. The second values run from 8001 to 8020 in
// order. A new entry needs both its values and must stand before the closing zeros.
const DWORD kHelpIds[] = {1566, 8001, 1567, 8002, 1012, 8003, 1394, 8004, 1088, 8005, 1568, 8006, 1569, 8007,
                          1570, 8008, 1571, 8009, 1087, 8010, 280,  8011, 1572, 8012, 1573, 8013, 1090, 8014,
                          1574, 8015, 1575, 8016, 1576, 8017, 1577, 8018, 1091, 8019, 279,  8020, 0,    0};

// The referenced columns of the constraint the form was set up for (none in create mode).
CString referencedColumnsLookup(const AControlBindingRow::Context& context)
{
    // The row of IDC_REF_COLUMNS reaches this through lookupHook and names no dependents, so
    // schema and name come from the context and not from the combos. The key's own column list, in
    // contrast, depends on IDC_SCHEMA and IDC_CONSTRAINT.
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

// "Please selected at least on column for the foreign key."
constexpr AOracleKeyConstraintDlg::Controls kControls = {
    .schema = Dlg::IDC_SCHEMA, .table = Dlg::IDC_TABLE, .constraint = Dlg::IDC_CONSTRAINT,
    .disable = Dlg::IDC_DISABLE, .exceptions = Dlg::IDC_EXCEPTIONS, .available = Dlg::IDC_AVAILABLE,
    .columns = Dlg::IDC_COLUMNS, .nEmptyListMessage = 1295};
// clang-format on
} // namespace

// The child frame names this class by RUNTIME_CLASS, which can create it only with this macro and
// a constructor without arguments. The macro and the message map must both name the direct base:
// messages not matched by the two entries below, such as those of the key's own schema and table
// combos, go on to AOracleKeyConstraintDlg.
IMPLEMENT_DYNCREATE(AOracleForeignKeyDlg, AOracleKeyConstraintDlg)

BEGIN_MESSAGE_MAP(AOracleForeignKeyDlg, AOracleKeyConstraintDlg)
ON_CBN_SELCHANGE(AOracleForeignKeyDlg::IDC_REF_SCHEMA, OnRefSchemaChanged)
ON_CBN_SELCHANGE(AOracleForeignKeyDlg::IDC_REF_TABLE, OnRefTableChanged)
END_MESSAGE_MAP()

AOracleForeignKeyDlg::AOracleForeignKeyDlg() : AOracleKeyConstraintDlg(kForm, kControls) {}

// Takes a snapshot of the controls at the moment of the call and keeps nothing, so a later change
// in the form shows only in the next call.
AOracleForeignKeySql::Values AOracleForeignKeyDlg::ReadValues()
{
    AOracleForeignKeySql::Values values;
    // Without a window there are no controls to read; the caller then gets the values as they were
    // constructed.
    if (!GetSafeHwnd())
        return values;
    // The base class reads the part common to key constraints; the lines after it add what a
    // foreign key has besides, its referenced side and the cascade choice.
    ReadKeyValues(values);
    values.refSchema = m_refSchemaCombo.GetSelectedText(FALSE);
    values.refTable = m_refTableCombo.GetSelectedText(FALSE);
    values.cascade = IsChecked(m_cascadeCheck);
    // Oracle pairs the two column lists by position, so the order here carries meaning: columns A,
    // B with referenced columns X, Y tie A to X and B to Y. Only the chosen list counts, not the
    // available one.
    values.refColumns = ListTexts(&m_refColumnsList);
    return values;
}

void AOracleForeignKeyDlg::DoDataExchange(CDataExchange* pDX)
{
    // The base attaches its own controls; the lines below attach those of the referenced side.
    // Until this has run, the members have no window behind them, and the reads in ReadValues and
    // the refill handlers depend on that link.
    AOracleKeyConstraintDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REF_SCHEMA, m_refSchemaCombo);
    DDX_Control(pDX, IDC_REF_TABLE, m_refTableCombo);
    DDX_Control(pDX, IDC_REF_AVAILABLE, m_refAvailableList);
    DDX_Control(pDX, IDC_REF_COLUMNS, m_refColumnsList);
    DDX_Control(pDX, IDC_CASCADE, m_cascadeCheck);
}

CString AOracleForeignKeyDlg::GetCreateSQL(BOOL bFormatted)
{
    // The values are read from the form anew on each call, so the text follows the current
    // entries. The flag bFormatted affects only the separator and the indent, not the values.
    return AOracleForeignKeySql::BuildAddSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                                             GetIndent(bFormatted));
}

// ---- Handlers ----------------------------------------------------------------------------------

void AOracleForeignKeyDlg::OnRefSchemaChanged()
{
    // The form row's refillOnSchema covers only IDC_TABLE, so the referenced side needs its own
    // handler. The binding of IDC_REF_TABLE depends on IDC_REF_SCHEMA; without the refill the
    // combo would go on offering tables of the schema just left.
    RefillControl(IDC_REF_TABLE);
}

void AOracleForeignKeyDlg::OnRefTableChanged()
{
    // The available columns are looked up by referenced schema and table. The chosen list is
    // handed over as well, because its entries name columns of the table selected before.
    RefillColumnPair(IDC_REF_AVAILABLE, m_refColumnsList);
}
