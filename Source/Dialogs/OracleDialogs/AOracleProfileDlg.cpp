// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleProfileDlg, the profile form (see AOracleProfileDlg.h).
#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/ADialogController.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 379;
constexpr UINT kTitleFormat = 455;      // "Profile : [%s%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 195; // the Profiles folder
constexpr UINT kTypeText = 897;         // "Profile"
constexpr int kHelpId = 1900;
constexpr int kOracleSyntax = 2;
constexpr int kProfileImage = 71;
constexpr const char* kSelect = "SELECT resource_name,        profile,        limit FROM   sys.dba_profiles "
                                "WHERE  profile = '%s'";
constexpr const char* kProfileLookup = "SELECT name FROM sys.profname$";
constexpr const char* kFunctionResource = "PASSWORD_VERIFY_FUNCTION";

const DWORD kHelpIds[] = {1296, 1901, 1281, 1902, 1282, 1903, 1283, 1904, 1284, 1905, 1285, 1906, 1286,
                          1907, 1287, 1908, 1288, 1909, 1289, 1910, 1290, 1911, 1291, 1912, 1292, 1913,
                          1293, 1914, 1294, 1915, 1295, 1916, 1279, 1917, 1280, 1918, 0,    0};

CString text(CWnd* pControl)
{
    CString value;
    if (pControl)
        pControl->GetWindowText(value);
    return value;
}
} // namespace

const std::array<AOracleProfileDlg::Limit, AOracleProfileDlg::kLimitCount> AOracleProfileDlg::kLimits = {{
    {"SESSIONS_PER_USER", "SESSIONS_PER_USER "},
    {"CPU_PER_SESSION", "CPU_PER_SESSION "},
    {"CPU_PER_CALL", "CPU_PER_CALL "},
    {"CONNECT_TIME", "CONNECT_TIME "},
    {"IDLE_TIME", "IDLE_TIME "},
    {"LOGICAL_READS_PER_SESSION", "LOGICAL_READS_PER_SESSION "},
    {"LOGICAL_READS_PER_CALL", "LOGICAL_READS_PER_CALL "},
    {"COMPOSITE_LIMIT", "COMPOSITE_LIMIT  "},
    {"PRIVATE_SGA", "PRIVATE_SGA "},
    {"FAILED_LOGIN_ATTEMPTS", "FAILED_LOGIN_ATTEMPTS "},
    {"PASSWORD_LIFE_TIME", "PASSWORD_LIFE_TIME "},
    {"PASSWORD_REUSE_TIME", "PASSWORD_REUSE_TIME "},
    {"PASSWORD_REUSE_MAX", "PASSWORD_REUSE_MAX "},
    {"PASSWORD_LOCK_TIME", "PASSWORD_LOCK_TIME "},
    {"PASSWORD_GRACE_TIME", "PASSWORD_GRACE_TIME "},
}};

IMPLEMENT_DYNCREATE(AOracleProfileDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleProfileDlg, AFormView)
ON_CBN_SELCHANGE(AOracleProfileDlg::IDC_PROFILE, OnProfileChanged)
END_MESSAGE_MAP()

AOracleProfileDlg::AOracleProfileDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

CString AOracleProfileDlg::BuildSelectSQL(const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, name);
}

CString AOracleProfileDlg::BuildSQL(AConnection* pConnection, const Values& values, BOOL bAlter,
                                    const CString& separator)
{
    CString sql = CString(bAlter ? "ALTER PROFILE " : "CREATE PROFILE ") +
                  QuoteIdentifier(pConnection, values.name) + " LIMIT" + separator;
    for (int i = 0; i < kLimitCount; ++i)
    {
        CString limit = values.limits[static_cast<size_t>(i)];
        limit.MakeUpper();
        // The private SGA is typed in kilobytes; the keywords stand as they are.
        if (i == IDC_PRIVATE_SGA - IDC_FIRST_LIMIT && limit != "DEFAULT" && limit != "UNLIMITED")
            limit += "K";
        sql += CString(kLimits[static_cast<size_t>(i)].keyword) + limit + separator;
    }
    const CString function = values.functionDefault      ? CString("DEFAULT")
                             : values.function.IsEmpty() ? CString("NULL")
                                                         : values.function;
    sql += "PASSWORD_VERIFY_FUNCTION " + function + separator;
    return sql;
}

CString AOracleProfileDlg::profileName()
{
    return m_profileCombo.GetSafeHwnd() ? m_profileCombo.GetSelectedText(FALSE) : CString();
}

AOracleProfileDlg::Values AOracleProfileDlg::ReadValues()
{
    Values values;
    if (!GetSafeHwnd())
        return values;
    values.name = profileName();
    for (int i = 0; i < kLimitCount; ++i)
        values.limits[static_cast<size_t>(i)] = text(GetDlgItem(IDC_FIRST_LIMIT + i));
    values.function = text(GetDlgItem(IDC_FUNCTION));
    values.functionDefault = m_functionDefault.GetCheckState() == BST_CHECKED;
    return values;
}

void AOracleProfileDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROFILE, m_profileCombo);
    DDX_Control(pDX, IDC_FUNCTION_DEFAULT, m_functionDefault);
}

void AOracleProfileDlg::OnInitialUpdate()
{
    GetSchemaName()->Empty(); // a profile belongs to no schema, whichever node opened the form
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

BOOL AOracleProfileDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    CWnd* pFunction = GetDlgItem(IDC_FUNCTION);
    const CString function = text(pFunction);
    if (function == "DEFAULT")
    {
        m_functionDefault.SetCheck(BST_CHECKED);
        pFunction->SetWindowText("");
    }
    else if (function == "UNLIMITED")
        pFunction->SetWindowText("");
    return bResult;
}

CString AOracleProfileDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildSQL(GetConnection(), ReadValues(), FALSE, GetClauseSeparator(bFormatted));
}

CString AOracleProfileDlg::GetAlterSQL(BOOL bFormatted)
{
    return BuildSQL(GetConnection(), ReadValues(), TRUE, GetClauseSeparator(bFormatted));
}

void AOracleProfileDlg::InitializeController(CString* /*pSchema*/, CString* pName)
{
    PrepareController(BuildSelectSQL(pName ? *pName : CString()), kHelpId, kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    // The key of each row: its resource name, read without a control.
    binding.kind = DCI_EDIT;
    binding.columnPosition = 1;
    pController->AddBinding(binding);
    const int nKeyBinding = 1;

    binding.kind = DCI_ICONCOMBO;
    binding.columnPosition = 2;
    binding.controlId = IDC_PROFILE;
    binding.itemImage = kProfileImage;
    binding.lookupSQL = kProfileLookup;
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    for (int i = 0; i < kLimitCount; ++i)
    {
        binding.kind = DCI_COMBOBOX;
        binding.columnPosition = 3;
        binding.controlId = IDC_FIRST_LIMIT + i;
        binding.initialValue = "Default";
        binding.AddChoice("Default");
        binding.AddChoice("Unlimited");
        binding.masterBinding = nKeyBinding;
        binding.activationValue = kLimits[static_cast<size_t>(i)].resource;
        pController->AddBinding(binding);
    }
    binding.kind = DCI_EDIT;
    binding.columnPosition = 3;
    binding.controlId = IDC_FUNCTION;
    binding.masterBinding = nKeyBinding;
    binding.activationValue = kFunctionResource;
    pController->AddBinding(binding);
}

void AOracleProfileDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_profileCombo);
}

void AOracleProfileDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_profileCombo);
}

const DWORD* AOracleProfileDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AOracleProfileDlg::OnProfileChanged()
{
    ReloadObject(nullptr, nullptr);
}
