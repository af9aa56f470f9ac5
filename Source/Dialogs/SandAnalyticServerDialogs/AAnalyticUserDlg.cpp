// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticUserDlg (see AAnalyticUserDlg.h).
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserDlg.h"

#include "AMainFrameServices.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/AAnalyticUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ADialogController.h"
#include "Registry/ATraceFile.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 30058;
constexpr UINT kTitleFormat = 1952;      // "Authorization : [%s%s] / Sand Analytic Server Database %s - %s"
constexpr int kFolderElementType = 1011; // the Authorizations folder
constexpr UINT kTypeText = 909;          // "User"
constexpr UINT kNotConfirmed = 1953;
constexpr UINT kEmptyPassword = 1954;
constexpr int kHelpId = 41000;
constexpr int kSandSyntax = 29;
constexpr int kUserImage = 236;
constexpr int kSchemaImage = 235;
constexpr const char* kMaskedPassword = "********";
constexpr const char* kSelect =
    "SELECT main.name, \t    main.created, \t    ps.name AS defschema, \t    pa.name AS creator FROM   "
    "public.authorizations main, \t   public.authorizations ds LEFT JOIN \t\t\t  (SELECT name, schemaid FROM "
    "public.schemas) ps \t\t\t   ON ds.defaultschema = ps.schemaid, \t   public.authorizations crea  LEFT "
    "JOIN "
    "\t\t\t  (SELECT name, authid FROM public.authorizations) pa \t\t\t   ON crea.creator = pa.authid WHERE  "
    "main.name = '%s' AND    main.name = ds.name AND    main.name = crea.name";
constexpr const char* kUserLookup = "SELECT name FROM authorizations ORDER BY name";
constexpr const char* kSchemaLookup = "SELECT name FROM schemas ORDER BY name";
const DWORD kHelpIds[] = {AAnalyticUserDlg::IDC_USER,
                          41001,
                          AAnalyticUserDlg::IDC_PASSWORD,
                          41002,
                          AAnalyticUserDlg::IDC_CONFIRM,
                          41003,
                          AAnalyticUserDlg::IDC_DEFAULT_SCHEMA,
                          41004,
                          AAnalyticUserDlg::IDC_CREATED,
                          41005,
                          AAnalyticUserDlg::IDC_CREATOR,
                          41006,
                          0,
                          0};
} // namespace

IMPLEMENT_DYNCREATE(AAnalyticUserDlg, AFormView)

BEGIN_MESSAGE_MAP(AAnalyticUserDlg, AFormView)
ON_CBN_SELCHANGE(AAnalyticUserDlg::IDC_USER, OnUserChanged)
END_MESSAGE_MAP()

AAnalyticUserDlg::AAnalyticUserDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
    SetSyntaxType(kSandSyntax);
}

CString AAnalyticUserDlg::BuildSelectSQL(const CString& name)
{
    CString literal = name;
    literal.MakeUpper();
    literal.Replace("'", "''");
    CString sql;
    sql.Format(kSelect, literal.GetString());
    return sql;
}

BOOL AAnalyticUserDlg::IsPlainPassword(const CString& password)
{
    for (int i = 0; i < password.GetLength(); ++i)
    {
        const char c = password[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return FALSE;
    }
    return TRUE;
}

void AAnalyticUserDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USER, m_userCombo);
    DDX_Control(pDX, IDC_PASSWORD, m_password);
    DDX_Control(pDX, IDC_CONFIRM, m_confirm);
    DDX_Control(pDX, IDC_DEFAULT_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_CREATED, m_created);
    DDX_Control(pDX, IDC_CREATOR, m_creator);
}

void AAnalyticUserDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void AAnalyticUserDlg::InitializeController(CString* /*pSchema*/, CString* pName)
{
    PrepareController(BuildSelectSQL(pName ? *pName : CString()), kHelpId, kSandSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    binding.SetIconCombo(IDC_USER, 1, kUserImage, kUserLookup, {});
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_EDIT;
    binding.controlId = IDC_CREATED;
    binding.columnPosition = 2;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.SetIconCombo(IDC_DEFAULT_SCHEMA, 3, kSchemaImage, kSchemaLookup, {});
    binding.noAutoNone = 1;
    pController->AddBinding(binding);

    binding.kind = DCI_EDIT;
    binding.controlId = IDC_CREATOR;
    binding.columnPosition = 4;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);
}

BOOL AAnalyticUserDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    m_loadedSchema.Empty();
    return bResult;
}

BOOL AAnalyticUserDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    m_password.SetWindowText("");
    m_confirm.SetWindowText("");
    m_loadedSchema = DefaultSchema();
    return bResult;
}

CString AAnalyticUserDlg::Password()
{
    CString password;
    m_password.GetWindowText(password);
    return password;
}

CString AAnalyticUserDlg::DefaultSchema()
{
    CString schema;
    m_schemaCombo.GetText(schema);
    return schema;
}

CString AAnalyticUserDlg::GetCreateSQL(BOOL bFormatted)
{
    CString sql = "CREATE AUTHORIZATION " + AAnalyticUtil::QuoteName(m_userCombo.GetSelectedText(FALSE)) +
                  " / " + (bFormatted ? CString(kMaskedPassword) : Password());
    const CString schema = DefaultSchema();
    if (!schema.IsEmpty())
        sql += GetClauseSeparator(bFormatted) + "DEFAULT SCHEMA " + AAnalyticUtil::QuoteName(schema);
    return sql;
}

CString AAnalyticUserDlg::GetAlterSQL(BOOL bFormatted)
{
    CString sql = "ALTER AUTHORIZATION " + AAnalyticUtil::QuoteName(m_userCombo.GetSelectedText(FALSE));
    const CString password = Password();
    if (!password.IsEmpty())
        sql += " SET PASSWORD " + (bFormatted ? CString(kMaskedPassword) : password);
    const CString schema = DefaultSchema();
    if (schema != m_loadedSchema)
        sql += GetClauseSeparator(bFormatted) + "SET DEFAULT SCHEMA " + AAnalyticUtil::QuoteName(schema);
    return sql;
}

BOOL AAnalyticUserDlg::ExecuteStatement(CString sql)
{
    if (sql.IsEmpty())
        return TRUE;
    AStatementRunner runner(GetConnection(), sql, 0);
    if (runner.Execute() == AStatementRunner::kDone)
        return TRUE;
    const CString error = ATraceFile::MaskSecrets(runner.GetError());
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->ShowOutput(&error);
    return FALSE;
}

void AAnalyticUserDlg::SaveObject()
{
    CString password, confirm;
    m_password.GetWindowText(password);
    m_confirm.GetWindowText(confirm);
    UINT nRefusal = 0;
    if (password != confirm)
        nRefusal = kNotConfirmed;
    else if (!IsExistingObject() && password.IsEmpty())
        nRefusal = kEmptyPassword;
    else if (!IsPlainPassword(password))
        nRefusal = kPasswordCharacters;
    if (nRefusal != 0)
    {
        AUtil().ShowInformationById(nRefusal, FALSE);
        return;
    }
    AFormView::SaveObject();
}

void AAnalyticUserDlg::ReloadObject(CString* /*pSchema*/, CString* /*pName*/)
{
    ReloadNamed(m_userCombo);
}

void AAnalyticUserDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_userCombo);
}

const DWORD* AAnalyticUserDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AAnalyticUserDlg::OnUserChanged()
{
    ReloadObject(nullptr, nullptr);
}
