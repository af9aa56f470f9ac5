// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckKeyDlg, the check constraint form (see AOracleCheckKeyDlg.h).
#include "Dialogs/OracleDialogs/AOracleCheckKeyDlg.h"

#include "Frames/ATabFrm.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleCheckView.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeySql.h"

namespace
{
using Dlg = AOracleCheckKeyDlg;

// Zero-based position in the frame's tab order. AOracleCheckKeyChildFrame registers this form
// first and AOracleCheckView second, hence 1; reordering its tabs means changing this constant
// too.
constexpr int kConditionPage = 1;
// Oracle also files NOT NULL constraints under type 'C', so the list shows those beside the CHECK
// constraints.
constexpr const char* kConstraintLookup =
    "select constraint_name from sys.all_constraints where constraint_type "
    "= 'C' and owner = ':1' order by constraint_name";

// Pairs of control id and help id, such as 1613 (the schema box) with 7001, closed by the pair 0,
// 0.
const DWORD kHelpIds[] = {1613, 7001, 1614, 7002, 1615, 7003, 1616, 7004, 1617, 7005, 0, 0};

// clang-format off
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_CONSTRAINT, .column = 2, .picture = 26, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kConstraintLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLE, .column = 3, .picture = 9, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = AOraclePrimaryKeySql::kTableLookup, .dependents = {Dlg::IDC_SCHEMA},
     .initial = kInitWithObject, .onAlter = FALSE},
    // The value only: the condition goes to the condition page.
    {.kind = DCI_VALUE, .column = AOracleCheckKeySql::kConditionColumn},
    // Not filled: the row only disables the box in alter mode.
    {.kind = DCI_VALUE, .control = Dlg::IDC_DISABLE, .onAlter = FALSE},
};

// "Check constraint : [%s.%s] / Oracle Database %s - %s" of a table's constraints folder (141);
// "Check constraint".
const AFormView::FormRow kForm = {
    .templateId = 30014, .titleFormat = 1278, .ownerElementType = 141, .typeText = 1279, .helpId = 7000,
    .helpIds = kHelpIds, .syntax = 2, .select = AOracleCheckKeySql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_CONSTRAINT, .refillOnSchema = Dlg::IDC_TABLE,
    .reloadOnName = TRUE};

constexpr AOracleKeyConstraintDlg::Controls kControls = {
    .schema = Dlg::IDC_SCHEMA, .table = Dlg::IDC_TABLE, .constraint = Dlg::IDC_CONSTRAINT,
    .disable = Dlg::IDC_DISABLE, .exceptions = Dlg::IDC_EXCEPTIONS};
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(AOracleCheckKeyDlg, AOracleKeyConstraintDlg)

BEGIN_MESSAGE_MAP(AOracleCheckKeyDlg, AOracleKeyConstraintDlg)
END_MESSAGE_MAP()

AOracleCheckKeyDlg::AOracleCheckKeyDlg() : AOracleKeyConstraintDlg(kForm, kControls) {}

// Both casts can give null: the form may sit in another kind of frame, or the condition page may
// not be there. The loaded condition then stands in, so an untouched condition is not lost from
// the statement.
CString AOracleCheckKeyDlg::GetConditionText()
{
    auto* pFrame = dynamic_cast<ATabFrm*>(GetParentFrame());
    auto* pPage = pFrame ? dynamic_cast<AOracleCheckView*>(pFrame->GetTabView(kConditionPage)) : nullptr;
    return pPage ? pPage->GetSourceText() : m_loadedCondition;
}

CString AOracleCheckKeyDlg::ConstraintName()
{
    CString name;
    m_constraintCombo.GetText(name);
    return name;
}

// Before the window exists there are no controls to read, so the result is the default Values:
// empty strings and disable FALSE.
AOracleCheckKeySql::Values AOracleCheckKeyDlg::ReadValues()
{
    AOracleCheckKeySql::Values values;
    if (!GetSafeHwnd())
        return values;
    ReadKeyValues(values);
    // The condition has no control on this form, so it is added separately from the other page.
    values.condition = GetConditionText();
    return values;
}

// Keeps the condition as it was before any editing. AOracleCheckView starts from this copy and
// LoadedDefinition rebuilds the old constraint from it; in create mode it is emptied so that no
// earlier object's text remains.
void AOracleCheckKeyDlg::ControlsFilled()
{
    m_loadedCondition = IsExistingObject() ? GetColumnValue(AOracleCheckKeySql::kConditionColumn) : CString();
}

// Takes the current control values and puts only the condition back to its loaded text, because
// ReadValues would deliver the edited one.
CString AOracleCheckKeyDlg::LoadedDefinition()
{
    AOracleCheckKeySql::Values loaded = ReadValues();
    loaded.condition = m_loadedCondition;
    return AOracleCheckKeySql::BuildAddSQL(GetConnection(), loaded, GetClauseSeparator(FALSE));
}

// Unformatted text keeps bare line feeds inside the condition; formatted text uses AUtil's line
// end, so the condition's lines end like the rest of the display.
CString AOracleCheckKeyDlg::GetCreateSQL(BOOL bFormatted)
{
    return AOracleCheckKeySql::BuildAddSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                                           bFormatted ? AUtil().GetLineEnd() : CString("\n"));
}
