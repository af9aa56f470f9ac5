// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDatabaseLinkDlg, the database link form (see
// AOracleDatabaseLinkDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"

#include "AMainFrameServices.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/ADialogController.h"
#include "Kernel/AOracleConnection.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 8609;
constexpr UINT kTitleFormat = 446;      // "Database Link : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 103; // the Database Links folder
constexpr UINT kTypeText = 863;         // "Database Link"
constexpr UINT kMaskedPassword = 1918;  // "<EnterPassword>"
constexpr UINT kSharedNeedsUser = 864;
constexpr UINT kSharedNeedsPassword = 865;
constexpr UINT kAuthenticatedNeedsShared = 896;
constexpr UINT kPasswordWithQuote = 1919;
constexpr int kHelpId = 1800;
constexpr int kOracleSyntax = 2;
constexpr const char* kLinkLookup = "SELECT db_link FROM sys.all_db_links WHERE owner = ':1'";

const DWORD kHelpIds[] = {1197, 1801, 1196, 1802, 1203, 1803, 1394, 1804, 1204, 1811, 1195, 1805,
                          1198, 1806, 1199, 1807, 1201, 1808, 1202, 1809, 1200, 1810, 0,    0};

BOOL checked(const CMacCheckBox& control)
{
    return control.GetCheckState() == BST_CHECKED;
}

// A link name may carry domain parts (REMOTE.WORLD): each part goes through the identifier rule.
CString linkName(AConnection* pConnection, const CString& name)
{
    CString out;
    int nStart = 0;
    for (int nDot = name.Find('.'); nDot >= 0; nDot = name.Find('.', nStart))
    {
        out += QuoteIdentifier(pConnection, name.Mid(nStart, nDot - nStart)) + ".";
        nStart = nDot + 1;
    }
    return out + QuoteIdentifier(pConnection, name.Mid(nStart));
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleDatabaseLinkDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleDatabaseLinkDlg, AFormView)
ON_CBN_SELCHANGE(AOracleDatabaseLinkDlg::IDC_SCHEMA, OnSchemaChanged)
ON_CBN_SELCHANGE(AOracleDatabaseLinkDlg::IDC_LINK, OnLinkChanged)
ON_BN_CLICKED(AOracleDatabaseLinkDlg::IDC_CURRENT_USER, OnCurrentUserClicked)
ON_BN_CLICKED(AOracleDatabaseLinkDlg::IDC_SESSION_LOGIN, OnSessionLoginClicked)
END_MESSAGE_MAP()

AOracleDatabaseLinkDlg::AOracleDatabaseLinkDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
    SetAlterable(FALSE);
}

CString AOracleDatabaseLinkDlg::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleDatabaseLinkDlg::BuildCreateSQL(AConnection* pConnection, const Values& values, BOOL bMask,
                                               const CString& separator)
{
    CString masked;
    masked.LoadString(kMaskedPassword);
    auto password = [&](const CString& text) { return bMask ? masked : AOracleUtil::PasswordText(text); };
    CString sql = "CREATE ";
    if (values.shared)
        sql += "SHARED ";
    if (values.isPublic)
        sql += "PUBLIC ";
    sql += "DATABASE LINK " + linkName(pConnection, values.name) + separator;
    if (values.currentUser)
        sql += "CONNECT TO CURRENT_USER" + separator;
    else
    {
        if (!values.user.IsEmpty())
            sql += "CONNECT TO " + QuoteIdentifier(pConnection, values.user) + separator;
        if (!values.password.IsEmpty())
            sql += "IDENTIFIED BY " + password(values.password) + separator;
    }
    if (!values.authUser.IsEmpty() || values.shared)
        sql += "AUTHENTICATED BY " + values.authUser + " IDENTIFIED BY " + password(values.authPassword) +
               separator;
    if (!values.connectString.IsEmpty())
        sql += "USING '" + AOracleUtil::QuoteLiteral(values.connectString) + "'" + separator;
    return sql;
}

UINT AOracleDatabaseLinkDlg::CheckValues(const Values& values, int* pnFocus)
{
    int nFocus = 0;
    UINT nMessage = 0;
    if (values.shared && values.authUser.IsEmpty())
        nMessage = kSharedNeedsUser, nFocus = IDC_AUTH_USER;
    else if (values.shared && values.authPassword.IsEmpty())
        nMessage = kSharedNeedsPassword, nFocus = IDC_AUTH_PASSWORD;
    else if (!values.shared && (!values.authUser.IsEmpty() || !values.authPassword.IsEmpty()))
        nMessage = kAuthenticatedNeedsShared, nFocus = IDC_SHARED;
    else if (!values.currentUser && values.password.Find('"') >= 0)
        nMessage = kPasswordWithQuote, nFocus = IDC_PASSWORD;
    else if (values.authPassword.Find('"') >= 0)
        nMessage = kPasswordWithQuote, nFocus = IDC_AUTH_PASSWORD;
    if (pnFocus)
        *pnFocus = nFocus;
    return nMessage;
}

AOracleDatabaseLinkDlg::Values AOracleDatabaseLinkDlg::ReadValues()
{
    Values values;
    if (!GetSafeHwnd())
        return values;
    values.name = m_linkCombo.GetSelectedText(FALSE);
    values.shared = checked(m_sharedCheck);
    values.isPublic = checked(m_publicCheck);
    values.currentUser = checked(m_currentUserCheck);
    if (checked(m_sessionLoginCheck))
    {
        if (auto* pOracle = dynamic_cast<AOracleConnection*>(GetConnection()))
        {
            values.user = pOracle->GetSchema();
            values.password = *pOracle->GetPassword();
        }
    }
    else
    {
        m_userEdit.GetText(values.user);
        m_passwordEdit.GetText(values.password);
    }
    m_authUserEdit.GetText(values.authUser);
    m_authPasswordEdit.GetText(values.authPassword);
    m_connectStringEdit.GetText(values.connectString);
    return values;
}

BOOL AOracleDatabaseLinkDlg::Validate()
{
    int nFocus = 0;
    const UINT nMessage = CheckValues(ReadValues(), &nFocus);
    if (nMessage == 0)
        return TRUE;
    CString text;
    text.LoadString(nMessage);
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->ShowOutputText(text);
    if (CWnd* pControl = GetDlgItem(nFocus))
        pControl->SetFocus();
    return FALSE;
}

void AOracleDatabaseLinkDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_LINK, m_linkCombo);
    DDX_Control(pDX, IDC_SHARED, m_sharedCheck);
    DDX_Control(pDX, IDC_PUBLIC, m_publicCheck);
    DDX_Control(pDX, IDC_CURRENT_USER, m_currentUserCheck);
    DDX_Control(pDX, IDC_SESSION_LOGIN, m_sessionLoginCheck);
    DDX_Control(pDX, IDC_USER, m_userEdit);
    DDX_Control(pDX, IDC_PASSWORD, m_passwordEdit);
    DDX_Control(pDX, IDC_AUTH_USER, m_authUserEdit);
    DDX_Control(pDX, IDC_AUTH_PASSWORD, m_authPasswordEdit);
    DDX_Control(pDX, IDC_CONNECT_STRING, m_connectStringEdit);
}

void AOracleDatabaseLinkDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

BOOL AOracleDatabaseLinkDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    CString user;
    m_userEdit.GetText(user);
    if (user == "CURRENT_USER")
    {
        m_currentUserCheck.SetCheck(BST_CHECKED);
        m_userEdit.SetWindowText("");
        m_passwordEdit.SetWindowText("");
    }
    return bResult;
}

CString AOracleDatabaseLinkDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildCreateSQL(GetConnection(), ReadValues(), bFormatted, GetClauseSeparator(bFormatted));
}

void AOracleDatabaseLinkDlg::InitializeController(CString* pSchema, CString* pName)
{
    PrepareController(BuildSelectSQL(pSchema ? *pSchema : CString(), pName ? *pName : CString()), kHelpId,
                      kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    binding.kind = DCI_ICONCOMBO;
    binding.upperCase = 1;
    binding.controlId = IDC_SCHEMA;
    binding.columnPosition = 1;
    binding.itemImage = 0;
    binding.initialValue = "$_INIT_WITH_USER_$";
    binding.lookupSQL = AOracleUtil::GetUserSelect(TRUE);
    binding.enabledOnCreate = 0;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_ICONCOMBO;
    binding.upperCase = 1;
    binding.controlId = IDC_LINK;
    binding.columnPosition = 2;
    binding.itemImage = 17;
    binding.noAutoNone = 1;
    binding.lookupSQL = kLinkLookup;
    binding.AddDependentControl(IDC_SCHEMA);
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    struct Field
    {
        int nKind, nControl, nColumn;
        const char *pszChecked, *pszUnchecked;
    };
    const Field fields[] = {
        {DCI_CHECKBOX, IDC_PUBLIC, 3, "Y", "N"},
        {DCI_EDIT, IDC_USER, 4, "", ""},
        {DCI_EDIT, IDC_PASSWORD, -1, "", ""},
        {DCI_EDIT, IDC_CONNECT_STRING, 5, "", ""},
        {DCI_CHECKBOX, IDC_SHARED, 6, "1", "0"},
        {DCI_EDIT, IDC_AUTH_USER, 7, "", ""},
        {DCI_EDIT, IDC_AUTH_PASSWORD, -1, "", ""},
        {DCI_CHECKBOX, IDC_CURRENT_USER, -1, "Y", "N"},
        {DCI_CHECKBOX, IDC_SESSION_LOGIN, -1, "Y", "N"},
    };
    for (const Field& field : fields)
    {
        binding.kind = field.nKind;
        binding.controlId = field.nControl;
        binding.columnPosition = field.nColumn;
        if (field.nKind == DCI_CHECKBOX)
        {
            binding.checkedValue = field.pszChecked;
            binding.uncheckedValue = field.pszUnchecked;
            binding.compareChecked = 1;
        }
        binding.enabledOnAlter = 0;
        pController->AddBinding(binding);
    }
}

void AOracleDatabaseLinkDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_schemaCombo, m_linkCombo);
}

void AOracleDatabaseLinkDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_schemaCombo, m_linkCombo);
}

const DWORD* AOracleDatabaseLinkDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AOracleDatabaseLinkDlg::SaveObject()
{
    if (!Validate())
        return;
    if (checked(m_publicCheck))
        m_schemaCombo.SelectItem("PUBLIC");
    AFormView::SaveObject();
}

void AOracleDatabaseLinkDlg::OnSchemaChanged()
{
    RefillControl(IDC_LINK);
}

void AOracleDatabaseLinkDlg::OnLinkChanged()
{
    ReloadObject(nullptr, nullptr);
}

void AOracleDatabaseLinkDlg::OnCurrentUserClicked()
{
    OnConnectOptionChanged(m_currentUserCheck);
}

void AOracleDatabaseLinkDlg::OnSessionLoginClicked()
{
    OnConnectOptionChanged(m_sessionLoginCheck);
}

void AOracleDatabaseLinkDlg::OnConnectOptionChanged(CMacCheckBox& clicked)
{
    const BOOL bEnable = !checked(clicked);
    m_userEdit.EnableWindow(bEnable);
    m_passwordEdit.EnableWindow(bEnable);
}
