// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticDomainDlg (see AAnalyticDomainDlg.h).
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainDlg.h"

#include "DBUtilities/AAnalyticUtil.h"
#include "Dialogs/ADialogController.h"
#include "Kernel/AAnalyticConnection.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 30056;
constexpr UINT kTitleFormat = 1937;      // "Domain : [%s.%s] / Sand Analytic Server Database %s - %s"
constexpr int kFolderElementType = 1005; // the Domains folder
constexpr UINT kTypeText = 1938;         // "Domain"
constexpr UINT kNone = 309;              // "<none>"
constexpr int kHelpId = 40000;
constexpr int kSandSyntax = 29;
constexpr int kSchemaImage = 235;
constexpr int kDomainImage = 233;
constexpr const char* kSelect =
    "SELECT s.name,        d.name, \t    dt.type, \t    length, \t    scale, \t    collation FROM   "
    "system.domains d, "
    "\t    system.schemas s, \t    datatypes dt WHERE  d.schemaid = s.schemaid AND    s.name = '%s' AND    "
    "d.name = '%s' AND    d.datatype = dt.datatype";
constexpr const char* kDomainLookup =
    "SELECT d.name FROM system.domains d, system.schemas s WHERE  d.schemaid = "
    "s.schemaid AND s.name = ':1' ORDER BY d.name";
constexpr const char* kCollations[] = {"binary", "binary_upcase", "latin01", "latin01_upcase"};
constexpr int kFirstCollationCode = 2260;
const DWORD kHelpIds[] = {AAnalyticDomainDlg::IDC_SCHEMA,
                          40001,
                          AAnalyticDomainDlg::IDC_DOMAIN,
                          40002,
                          AAnalyticDomainDlg::IDC_TYPE,
                          40003,
                          AAnalyticDomainDlg::IDC_LENGTH,
                          40005,
                          AAnalyticDomainDlg::IDC_SCALE,
                          40006,
                          AAnalyticDomainDlg::IDC_COLLATE,
                          40004,
                          0,
                          0};

CString Literal(const CString& name)
{
    CString literal = name;
    literal.MakeUpper();
    literal.Replace("'", "''");
    return literal;
}

CString NoneText()
{
    CString text;
    text.LoadString(kNone);
    return text;
}
} // namespace

IMPLEMENT_DYNCREATE(AAnalyticDomainDlg, AFormView)

BEGIN_MESSAGE_MAP(AAnalyticDomainDlg, AFormView)
ON_CBN_SELCHANGE(AAnalyticDomainDlg::IDC_SCHEMA, OnSchemaChanged)
ON_CBN_SELCHANGE(AAnalyticDomainDlg::IDC_DOMAIN, OnDomainChanged)
ON_CBN_SELCHANGE(AAnalyticDomainDlg::IDC_TYPE, OnTypeChanged)
END_MESSAGE_MAP()

AAnalyticDomainDlg::AAnalyticDomainDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
    SetAlterable(FALSE);
    SetSyntaxType(kSandSyntax);
}

CString AAnalyticDomainDlg::BuildSelectSQL(const CString& schema, const CString& name)
{
    CString sql;
    sql.Format(kSelect, Literal(schema).GetString(), Literal(name).GetString());
    return sql;
}

CString AAnalyticDomainDlg::CollationName(const CString& code)
{
    CString number = code;
    number.Trim();
    for (int i = 0; i < 4; ++i)
    {
        CString known;
        known.Format("%d", kFirstCollationCode + i);
        if (number == known)
            return kCollations[i];
    }
    return CString();
}

void AAnalyticDomainDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_DOMAIN, m_domainCombo);
    DDX_Control(pDX, IDC_TYPE, m_typeCombo);
    DDX_Control(pDX, IDC_LENGTH, m_length);
    DDX_Control(pDX, IDC_SCALE, m_scale);
    DDX_Control(pDX, IDC_COLLATE, m_collateCombo);
}

void AAnalyticDomainDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void AAnalyticDomainDlg::InitializeController(CString* pSchema, CString* pName)
{
    PrepareController(BuildSelectSQL(pSchema ? *pSchema : CString(), pName ? *pName : CString()), kHelpId,
                      kSandSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    CString schemas;
    AAnalyticUtil().GetSchemaListSQL(schemas);
    binding.SetIconCombo(IDC_SCHEMA, 1, kSchemaImage, schemas, {});
    binding.initialValue = "$_INIT_WITH_SCHEMA_$";
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.SetIconCombo(IDC_DOMAIN, 2, kDomainImage, kDomainLookup, {IDC_SCHEMA});
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_COMBOBOX;
    binding.controlId = IDC_TYPE;
    binding.columnPosition = 3;
    binding.choices.RemoveAll();
    CStringArray types;
    if (auto* pSand = dynamic_cast<AAnalyticConnection*>(GetConnection()))
        types.Copy(*pSand->GetDataTypes());
    for (INT_PTR i = 0; i < types.GetSize(); ++i)
        binding.AddChoice(types.GetAt(i));
    if (types.GetSize() > 0)
        binding.initialValue = types.GetAt(0);
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);
    binding.choices.RemoveAll();

    for (auto [nControl, nColumn] : {std::pair{IDC_LENGTH, 4}, std::pair{IDC_SCALE, 5}})
    {
        binding.kind = DCI_EDIT;
        binding.controlId = nControl;
        binding.columnPosition = nColumn;
        binding.enabledOnAlter = 0;
        pController->AddBinding(binding);
    }

    binding.kind = DCI_VALUE;
    binding.columnPosition = 6;
    pController->AddBinding(binding);
}

void AAnalyticDomainDlg::EnableByType()
{
    CString type;
    if (m_typeCombo.GetCurSel() >= 0)
        m_typeCombo.GetText(type);
    const BOOL bCharacter = type == "CHARACTER" || type == "VARCHAR";
    const BOOL bDecimal = type == "DECIMAL";
    const BOOL bLength = bCharacter || bDecimal;
    m_length.EnableWindow(bLength);
    if (!bLength)
        m_length.SetWindowText("");
    m_scale.EnableWindow(bDecimal);
    if (!bDecimal)
        m_scale.SetWindowText("");
    m_collateCombo.EnableWindow(bCharacter);
}

void AAnalyticDomainDlg::FillCollations()
{
    m_collateCombo.ResetContent();
    m_collateCombo.AddString(NoneText());
    for (const char* pszName : kCollations)
        m_collateCombo.AddString(pszName);
    m_collateCombo.SelectString(-1, kCollations[0]);
}

BOOL AAnalyticDomainDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    EnableByType();
    FillCollations();
    return bResult;
}

BOOL AAnalyticDomainDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    FillCollations();
    const CString name = CollationName(GetBindingValue(m_nCollationBinding));
    if (!name.IsEmpty())
        m_collateCombo.SelectString(-1, name);
    m_collateCombo.EnableWindow(FALSE);
    return bResult;
}

CString AAnalyticDomainDlg::GetCreateSQL(BOOL bFormatted)
{
    CString schema = m_schemaCombo.GetSelectedText(FALSE);
    CString name = m_domainCombo.GetSelectedText(FALSE);
    CString type, length, scale, collation;
    m_typeCombo.GetText(type);
    m_length.GetWindowText(length);
    m_scale.GetWindowText(scale);
    CString typeText;
    AAnalyticUtil().FormatColumnType(typeText, name, type, length, scale, FALSE);
    typeText.Trim();
    CString sql = "CREATE DOMAIN " + AAnalyticUtil::QuoteName(schema) + "." + AAnalyticUtil::QuoteName(name) +
                  GetClauseSeparator(bFormatted) + "AS " + typeText;
    m_collateCombo.GetText(collation);
    if (m_collateCombo.IsWindowEnabled() && !collation.IsEmpty() && collation != NoneText())
        sql += " COLLATE " + collation;
    return sql;
}

CString AAnalyticDomainDlg::GetAlterSQL(BOOL bFormatted)
{
    return bFormatted ? AFormView::GetAlterSQL(TRUE) : CString();
}

BOOL AAnalyticDomainDlg::ExecuteStatement(CString sql)
{
    return ExecuteInWorker(sql);
}

void AAnalyticDomainDlg::ReloadObject(CString* /*pSchema*/, CString* /*pName*/)
{
    ReloadNamed(m_schemaCombo, m_domainCombo);
}

void AAnalyticDomainDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_schemaCombo, m_domainCombo);
}

const DWORD* AAnalyticDomainDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AAnalyticDomainDlg::OnSchemaChanged()
{
    RefillControl(IDC_DOMAIN);
}

void AAnalyticDomainDlg::OnDomainChanged()
{
    ReloadObject(nullptr, nullptr);
}

void AAnalyticDomainDlg::OnTypeChanged()
{
    EnableByType();
}
