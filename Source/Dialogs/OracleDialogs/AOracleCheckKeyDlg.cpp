// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckKeyDlg, the check constraint form (see AOracleCheckKeyDlg.h).
#include "Dialogs/OracleDialogs/AOracleCheckKeyDlg.h"

#include "ATabFrm.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ADialogController.h"
#include "Dialogs/OracleDialogs/AOracleCheckView.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Key = AOraclePrimaryKeyDlg;

constexpr UINT kTemplate = 30014;
constexpr UINT kTitleFormat = 1278;     // "Check constraint : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 141; // a table's constraints folder
constexpr UINT kTypeText = 1279;        // "Check constraint"
constexpr int kHelpId = 7000;
constexpr int kOracleSyntax = 2;
constexpr int kConditionPage = 1;
constexpr const char* kSelect =
    "SELECT owner, \t    constraint_name,        table_name,        search_condition FROM   "
    "sys.all_constraints WHERE  owner = '%s' AND    constraint_name = '%s'";

const DWORD kHelpIds[] = {1613, 7001, 1614, 7002, 1615, 7003, 1616, 7004, 1617, 7005, 0, 0};

CString text(CWnd& control)
{
    CString value;
    control.GetWindowText(value);
    return value;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleCheckKeyDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleCheckKeyDlg, AFormView)
ON_CBN_SELCHANGE(AOracleCheckKeyDlg::IDC_SCHEMA, OnSchemaChanged)
ON_CBN_SELCHANGE(AOracleCheckKeyDlg::IDC_CONSTRAINT, OnConstraintChanged)
ON_BN_CLICKED(AOracleCheckKeyDlg::IDC_DISABLE, OnDisableClicked)
END_MESSAGE_MAP()

AOracleCheckKeyDlg::AOracleCheckKeyDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

CString AOracleCheckKeyDlg::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleCheckKeyDlg::BuildAddSQL(AConnection* pConnection, const Values& values,
                                        const CString& separator, const CString& conditionLineEnd)
{
    CString condition = values.condition;
    condition.Replace("\r\n", "\n");
    if (conditionLineEnd != "\n")
        condition.Replace("\n", conditionLineEnd);
    CString sql = "ALTER TABLE " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.table) + separator + "ADD ";
    if (!values.constraint.IsEmpty())
        sql += "CONSTRAINT " + values.constraint + separator;
    sql += "CHECK ( " + separator + condition + separator + ")" + separator;
    CString exceptionTable;
    if (values.disable)
        sql += "DISABLE" + separator;
    else if (Key::QuoteExceptionTable(pConnection, values.exceptionTable, &exceptionTable))
        sql += "EXCEPTIONS INTO " + exceptionTable + separator;
    return sql;
}

CString AOracleCheckKeyDlg::GetConditionText()
{
    auto* pFrame = dynamic_cast<ATabFrm*>(GetParentFrame());
    auto* pPage = pFrame ? dynamic_cast<AOracleCheckView*>(pFrame->GetTabView(kConditionPage)) : nullptr;
    return pPage ? pPage->GetSourceText() : m_loadedCondition;
}

AOracleCheckKeyDlg::Values AOracleCheckKeyDlg::ReadValues()
{
    Values values;
    if (!GetSafeHwnd())
        return values;
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    values.table = m_tableCombo.GetSelectedText(FALSE);
    m_constraintCombo.GetText(values.constraint);
    values.condition = GetConditionText();
    values.exceptionTable = text(m_exceptionEdit);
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

void AOracleCheckKeyDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void AOracleCheckKeyDlg::takeLoadedCondition()
{
    const AControlBinding* pBinding = GetDialogController()->GetBinding(m_nConditionBinding);
    m_loadedCondition = IsExistingObject() && pBinding ? pBinding->value : CString();
    m_loadedCondition.TrimRight();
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
    Values loaded = ReadValues();
    loaded.condition = m_loadedCondition;
    m_loadedAdd = BuildAddSQL(GetConnection(), loaded, GetClauseSeparator(FALSE));
    return bResult;
}

CString AOracleCheckKeyDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildAddSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                       bFormatted ? AUtil().GetLineEnd() : CString("\n"));
}

CString AOracleCheckKeyDlg::GetAlterSQL(BOOL bFormatted)
{
    const Values values = ReadValues();
    return Key::BuildDropSQL(GetConnection(), values.schema, values.table, values.constraint,
                             GetClauseSeparator(bFormatted));
}

CString AOracleCheckKeyDlg::GetNextAlterSQL(int nIndex, BOOL bFormatted)
{
    return nIndex == 1 ? GetCreateSQL(bFormatted) : CString(NOMORESTATEMENTS);
}

void AOracleCheckKeyDlg::InitializeController(CString* pSchema, CString* pName)
{
    PrepareController(BuildSelectSQL(pSchema ? *pSchema : CString(), pName ? *pName : CString()), kHelpId,
                      kOracleSyntax);
    ADialogController* pController = GetDialogController();
    Key::AddNameBindings(pController, IDC_SCHEMA, IDC_CONSTRAINT, IDC_TABLE, "C", 26);

    AControlBinding binding;
    m_nConditionBinding = pController->GetBindingCount();
    binding.kind = 8192; // the value only: the condition goes to the condition page
    binding.columnPosition = 4;
    pController->AddBinding(binding);

    binding.kind = 8192; // not filled: the binding only disables the box in alter mode
    binding.controlId = IDC_DISABLE;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);
}

void AOracleCheckKeyDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_schemaCombo, m_constraintCombo);
}

void AOracleCheckKeyDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_schemaCombo, m_constraintCombo);
}

const DWORD* AOracleCheckKeyDlg::GetHelpIDs()
{
    return kHelpIds;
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
    const Values values = ReadValues();
    return Key::RestoreLoadedConstraint(*this, bAlter, nIndex, m_loadedAdd, values.schema, values.constraint);
}

void AOracleCheckKeyDlg::OnSchemaChanged()
{
    RefillControl(IDC_TABLE);
}

void AOracleCheckKeyDlg::OnConstraintChanged()
{
    ReloadObject(nullptr, nullptr);
}

void AOracleCheckKeyDlg::OnDisableClicked()
{
    m_exceptionEdit.EnableWindow(m_disableCheck.GetCheckState() != BST_CHECKED);
}
