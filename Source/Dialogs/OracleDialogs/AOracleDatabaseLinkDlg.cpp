// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDatabaseLinkDlg, the database link form (see
// AOracleDatabaseLinkDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "Forms/ADialogController.h"
#include "Kernel/AOracleConnection.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleDatabaseLinkDlg;

constexpr UINT kSharedNeedsUser = 864;
constexpr UINT kSharedNeedsPassword = 865;
constexpr UINT kAuthenticatedNeedsShared = 896;
constexpr UINT kPasswordWithQuote = 1919;
constexpr const char* kLinkLookup = "SELECT db_link FROM sys.all_db_links WHERE owner = ':1'";

const DWORD kHelpIds[] = {1197, 1801, 1196, 1802, 1203, 1803, 1394, 1804, 1204, 1811, 1195, 1805,
                          1198, 1806, 1199, 1807, 1201, 1808, 1202, 1809, 1200, 1810, 0,    0};

// clang-format off
// The owner is the login user, never chosen; nothing changes on an existing link.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithUser, .onCreate = FALSE, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_LINK, .column = 2, .picture = 17, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kLinkLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_PUBLIC, .column = 3, .checked = "Y", .unchecked = "N", .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_USER, .column = 4, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_PASSWORD, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_CONNECT_STRING, .column = 5, .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_SHARED, .column = 6, .checked = "1", .unchecked = "0", .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_AUTH_USER, .column = 7, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_AUTH_PASSWORD, .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_CURRENT_USER, .checked = "Y", .unchecked = "N", .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_SESSION_LOGIN, .checked = "Y", .unchecked = "N", .onAlter = FALSE},
};

// "Database Link : [%s.%s] / Oracle Database %s - %s" of the Database Links folder (103); "Database
// Link".
const AFormView::FormRow kForm = {
    .templateId = 8609, .titleFormat = 446, .ownerElementType = 103, .typeText = 863, .helpId = 1800,
    .helpIds = kHelpIds, .syntax = 2, .select = AOracleDatabaseLinkSql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_LINK, .refillOnSchema = Dlg::IDC_LINK,
    .reloadOnName = TRUE, .alterable = FALSE};
// clang-format on

} // namespace

IMPLEMENT_DYNCREATE(AOracleDatabaseLinkDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleDatabaseLinkDlg, AFormView)
ON_BN_CLICKED(AOracleDatabaseLinkDlg::IDC_CURRENT_USER, OnCurrentUserClicked)
ON_BN_CLICKED(AOracleDatabaseLinkDlg::IDC_SESSION_LOGIN, OnSessionLoginClicked)
END_MESSAGE_MAP()

AOracleDatabaseLinkDlg::AOracleDatabaseLinkDlg() : AFormView(kForm) {}

UINT AOracleDatabaseLinkDlg::CheckValues(const AOracleDatabaseLinkSql::Values& values, int* pnFocus)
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

AOracleDatabaseLinkSql::Values AOracleDatabaseLinkDlg::ReadValues()
{
    AOracleDatabaseLinkSql::Values values;
    if (!ReadNamed(nullptr, &values.name))
        return values;
    values.shared = IsChecked(m_sharedCheck);
    values.isPublic = IsChecked(m_publicCheck);
    values.currentUser = IsChecked(m_currentUserCheck);
    if (IsChecked(m_sessionLoginCheck))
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
    return AOracleDatabaseLinkSql::BuildCreateSQL(GetConnection(), ReadValues(), bFormatted,
                                                  GetClauseSeparator(bFormatted));
}

void AOracleDatabaseLinkDlg::SaveObject()
{
    if (!Validate())
        return;
    if (IsChecked(m_publicCheck))
        m_schemaCombo.SelectItem("PUBLIC");
    AFormView::SaveObject();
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
    const BOOL bEnable = !IsChecked(clicked);
    m_userEdit.EnableWindow(bEnable);
    m_passwordEdit.EnableWindow(bEnable);
}
