// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckKeyDlg, the check constraint form (see AOracleCheckKeyDlg.h).
#include "Dialogs/OracleDialogs/AOracleCheckKeyDlg.h"

#include "ATabFrm.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleCheckView.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleCheckKeyDlg;
using Key = AOraclePrimaryKeyDlg;

constexpr int kConditionPage = 1;
constexpr const char* kConstraintLookup =
    "select constraint_name from sys.all_constraints where constraint_type "
    "= 'C' and owner = ':1' order by constraint_name";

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
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(AOracleCheckKeyDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleCheckKeyDlg, AFormView)
ON_BN_CLICKED(AOracleCheckKeyDlg::IDC_DISABLE, OnDisableClicked)
END_MESSAGE_MAP()

AOracleCheckKeyDlg::AOracleCheckKeyDlg() : AFormView(kForm) {}

CString AOracleCheckKeyDlg::GetConditionText()
{
    auto* pFrame = dynamic_cast<ATabFrm*>(GetParentFrame());
    auto* pPage = pFrame ? dynamic_cast<AOracleCheckView*>(pFrame->GetTabView(kConditionPage)) : nullptr;
    return pPage ? pPage->GetSourceText() : m_loadedCondition;
}

AOracleCheckKeySql::Values AOracleCheckKeyDlg::ReadValues()
{
    AOracleCheckKeySql::Values values;
    if (!GetSafeHwnd())
        return values;
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    values.table = m_tableCombo.GetSelectedText(FALSE);
    m_constraintCombo.GetText(values.constraint);
    values.condition = GetConditionText();
    GetControlText(IDC_EXCEPTIONS, &values.exceptionTable);
    values.disable = m_disableCheck.GetCheckState() == BST_CHECKED;
    return values;
}

void AOracleCheckKeyDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TABLE, m_tableCombo);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_EXCEPTIONS, m_exceptionEdit);
    DDX_Control(pDX, IDC_DISABLE, m_disableCheck);
    DDX_Control(pDX, IDC_CONSTRAINT, m_constraintCombo);
}

void AOracleCheckKeyDlg::takeLoadedCondition()
{
    m_loadedCondition = IsExistingObject() ? GetColumnValue(AOracleCheckKeySql::kConditionColumn) : CString();
}

BOOL AOracleCheckKeyDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    takeLoadedCondition();
    m_loadedAdd.Empty();
    return bResult;
}

BOOL AOracleCheckKeyDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    takeLoadedCondition();
    // The definition as loaded, which an alter whose new definition is refused adds again.
    AOracleCheckKeySql::Values loaded = ReadValues();
    loaded.condition = m_loadedCondition;
    m_loadedAdd = AOracleCheckKeySql::BuildAddSQL(GetConnection(), loaded, GetClauseSeparator(FALSE));
    return bResult;
}

CString AOracleCheckKeyDlg::GetCreateSQL(BOOL bFormatted)
{
    return AOracleCheckKeySql::BuildAddSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                                           bFormatted ? AUtil().GetLineEnd() : CString("\n"));
}

CString AOracleCheckKeyDlg::GetAlterSQL(BOOL bFormatted)
{
    const AOracleCheckKeySql::Values values = ReadValues();
    return AOraclePrimaryKeySql::BuildDropSQL(GetConnection(), values.schema, values.table, values.constraint,
                                              GetClauseSeparator(bFormatted));
}

CString AOracleCheckKeyDlg::GetNextAlterSQL(int nIndex, BOOL bFormatted)
{
    return nIndex == 1 ? GetCreateSQL(bFormatted) : CString(NOMORESTATEMENTS);
}

int AOracleCheckKeyDlg::BeforeApplyCreate()
{
    return Key::CheckExceptionTable(*this, m_exceptionEdit);
}

int AOracleCheckKeyDlg::BeforeApplyAlter()
{
    return Key::CheckExceptionTable(*this, m_exceptionEdit);
}

int AOracleCheckKeyDlg::NextStatementFailed(BOOL bAlter, int nIndex)
{
    const AOracleCheckKeySql::Values values = ReadValues();
    return Key::RestoreLoadedConstraint(*this, bAlter, nIndex, m_loadedAdd, values.schema, values.constraint);
}

void AOracleCheckKeyDlg::OnDisableClicked()
{
    m_exceptionEdit.EnableWindow(m_disableCheck.GetCheckState() != BST_CHECKED);
}
