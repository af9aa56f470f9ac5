// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleUserDlg, the user form (see AOracleUserDlg.h).
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"

#include "Services/AMainFrameServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "Forms/ADialogController.h"

#include "ui/DialogDataExchange.h"

#include <algorithm>

namespace
{
using Dlg = AOracleUserDlg;
using Sql = AOracleUserSql;

constexpr UINT kNotAvailable = 853; // "n/a"
constexpr UINT kNone = 309;         // "<none>"
constexpr UINT kPasswordWithQuote = 1920;
constexpr int kUserImage = 73;
constexpr int kTablespaceImage = 64;
constexpr int kProfileImage = 71;
// The load's password column, read without a control for the identification mode only.
constexpr int kPasswordColumn = 2;
constexpr const char* kUserLookup = "SELECT username FROM DBA_USERS ORDER BY username";
constexpr const char* kTablespaceLookup =
    "SELECT tablespace_name FROM dba_tablespaces ORDER BY tablespace_name";
constexpr const char* kProfileLookup = "select distinct profile from sys.dba_profiles";
constexpr const char* kPrivileges = "SELECT privilege FROM session_privs ORDER BY privilege";
constexpr const char* kRoles = "SELECT role FROM session_roles ORDER BY role";

const DWORD kHelpIds[] = {1504, 101, 1012, 102, 1013, 103, 1014, 125, 1095, 114, 1090, 116, 1091, 115,
                          280,  107, 1351, 108, 1352, 109, 1088, 110, 1349, 111, 1350, 112, 1087, 113,
                          1006, 117, 1007, 118, 1089, 119, 1003, 120, 1005, 121, 1092, 122, 1353, 126,
                          1354, 127, 282,  128, 1008, 129, 283,  130, 1093, 132, 1094, 133, 1004, 134,
                          1009, 135, 1010, 136, 1015, 137, 1355, 138, 279,  139, 1000, 140, 0,    0};

// What the user the form was set up for holds: privileges, roles, quotas.
CString grantedPrivilegesLookup(const AControlBindingRow::Context& context)
{
    return Sql::BuildUserLookup(Sql::kGrantedPrivileges, context.name);
}

CString grantedRolesLookup(const AControlBindingRow::Context& context)
{
    return Sql::BuildUserLookup(Sql::kGrantedRoles, context.name);
}

CString quotasLookup(const AControlBindingRow::Context& context)
{
    return Sql::BuildUserLookup(Sql::kQuotas, context.name);
}

// clang-format off
// The name is chosen in create mode only; the three list pairs (the available list, its buttons,
// the granted list of the user) follow the user's own rows. The rows after a combo keep its
// picture.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_USER, .column = 1, .picture = kUserImage, .noAutoNone = TRUE,
     .lookup = kUserLookup, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_PASSWORD, .picture = kUserImage},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_DEFAULT_TABLESPACE, .column = 6, .picture = kTablespaceImage,
     .lookup = kTablespaceLookup},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TEMP_TABLESPACE, .column = 7, .picture = kTablespaceImage,
     .lookup = kTablespaceLookup},
    {.kind = DCI_EDIT, .control = Dlg::IDC_MODIFIED, .column = 8, .picture = kTablespaceImage},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_PROFILE, .column = 9, .picture = kProfileImage,
     .lookup = kProfileLookup},
    {.kind = DCI_EDIT, .control = Dlg::IDC_LOCK_TIME, .column = 4, .picture = kProfileImage},
    {.kind = DCI_EDIT, .control = Dlg::IDC_EXPIRY_TIME, .column = 5, .picture = kProfileImage},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_EXPIRE, .column = 10, .picture = kProfileImage, .initial = "0",
     .unchecked = "0"},
    {.kind = DCI_PAIR_SOURCE, .control = Dlg::IDC_PRIVILEGES, .picture = kProfileImage, .lookup = kPrivileges},
    {.kind = DCI_PAIR_BACK_SELECTED, .control = Dlg::IDC_PRIVILEGE_REMOVE, .picture = kProfileImage},
    {.kind = DCI_PAIR_BACK_ALL, .control = Dlg::IDC_PRIVILEGE_REMOVE_ALL, .picture = kProfileImage},
    {.kind = DCI_PAIR_SELECTED, .control = Dlg::IDC_PRIVILEGE_ADD, .picture = kProfileImage},
    {.kind = DCI_PAIR_ALL, .control = Dlg::IDC_PRIVILEGE_ADD_ALL, .picture = kProfileImage},
    {.kind = DCI_PAIR_TARGET, .control = Dlg::IDC_GRANTED_PRIVILEGES, .picture = kProfileImage,
     .lookupHook = grantedPrivilegesLookup},
    {.kind = DCI_PAIR_SOURCE, .control = Dlg::IDC_ROLES, .picture = kProfileImage, .lookup = kRoles},
    {.kind = DCI_PAIR_BACK_SELECTED, .control = Dlg::IDC_ROLE_REMOVE, .picture = kProfileImage},
    {.kind = DCI_PAIR_BACK_ALL, .control = Dlg::IDC_ROLE_REMOVE_ALL, .picture = kProfileImage},
    {.kind = DCI_PAIR_SELECTED, .control = Dlg::IDC_ROLE_ADD, .picture = kProfileImage},
    {.kind = DCI_PAIR_ALL, .control = Dlg::IDC_ROLE_ADD_ALL, .picture = kProfileImage},
    {.kind = DCI_PAIR_TARGET, .control = Dlg::IDC_GRANTED_ROLES, .picture = kProfileImage,
     .lookupHook = grantedRolesLookup},
    {.kind = DCI_PAIR_SOURCE, .control = Dlg::IDC_TABLESPACES, .picture = kProfileImage, .lookup = kTablespaceLookup},
    {.kind = DCI_PAIR_BACK_SELECTED, .control = Dlg::IDC_QUOTA_REMOVE, .picture = kProfileImage},
    {.kind = DCI_PAIR_BACK_ALL, .control = Dlg::IDC_QUOTA_REMOVE_ALL, .picture = kProfileImage},
    {.kind = DCI_PAIR_SELECTED, .control = Dlg::IDC_QUOTA_ADD, .picture = kProfileImage},
    {.kind = DCI_PAIR_ALL, .control = Dlg::IDC_QUOTA_ADD_ALL, .picture = kProfileImage},
    {.kind = DCI_PAIR_TARGET, .control = Dlg::IDC_QUOTAS, .picture = kProfileImage, .lookupHook = quotasLookup},
    {.kind = DCI_EDIT, .column = kPasswordColumn, .picture = kProfileImage},
};

// "User : [%s%s] / Oracle Database %s - %s" of the Users folder (198); "User".
const AFormView::FormRow kForm = {
    .templateId = 8617, .titleFormat = 852, .ownerElementType = 198, .typeText = 909, .helpId = 100,
    .helpIds = kHelpIds, .syntax = 2, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .nameCombo = Dlg::IDC_USER, .reloadOnName = TRUE, .noSchema = TRUE};
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(AOracleUserDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleUserDlg, AFormView)
ON_BN_CLICKED(AOracleUserDlg::IDC_BY_PASSWORD, OnByPassword)
ON_BN_CLICKED(AOracleUserDlg::IDC_EXTERNALLY, OnExternally)
ON_LBN_SETFOCUS(AOracleUserDlg::IDC_QUOTAS, OnQuotasFocus)
ON_LBN_KILLFOCUS(AOracleUserDlg::IDC_QUOTAS, OnQuotasLostFocus)
ON_BN_CLICKED(AOracleUserDlg::IDC_QUOTA_UNLIMITED, OnUnlimitedClicked)
ON_BN_CLICKED(AOracleUserDlg::IDC_ASSIGN_SPACE, OnAssignSpace)
END_MESSAGE_MAP()

AOracleUserDlg::AOracleUserDlg() : AFormView(kForm) {}

AOracleUserSql::Values AOracleUserDlg::ReadValues()
{
    Sql::Values v;
    if (!ReadNamed(nullptr, &v.name))
        return v;
    const CString none = LoadText(kNone);
    auto combo = [&none](OracleIconListBox& box)
    {
        const CString value = box.GetSelectedText(FALSE);
        return value == none ? CString() : value;
    };
    v.password = ControlText(IDC_PASSWORD);
    v.defaultTablespace = combo(m_defaultCombo);
    v.tempTablespace = combo(m_tempCombo);
    v.profile = combo(m_profileCombo);
    v.byPassword = m_byPassword.GetCheck() == BST_CHECKED;
    v.expire = IsChecked(m_expire);
    v.lock = m_lock.GetCheck() == BST_CHECKED;
    v.quotas = ListTexts(GetDlgItem(IDC_QUOTAS));
    v.tablespaces = ListTexts(GetDlgItem(IDC_TABLESPACES));
    v.privileges = ListTexts(GetDlgItem(IDC_GRANTED_PRIVILEGES));
    v.roles = ListTexts(GetDlgItem(IDC_GRANTED_ROLES));
    return v;
}

void AOracleUserDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USER, m_userCombo);
    DDX_Control(pDX, IDC_DEFAULT_TABLESPACE, m_defaultCombo);
    DDX_Control(pDX, IDC_TEMP_TABLESPACE, m_tempCombo);
    DDX_Control(pDX, IDC_PROFILE, m_profileCombo);
    DDX_Control(pDX, IDC_BY_PASSWORD, m_byPassword);
    DDX_Control(pDX, IDC_EXTERNALLY, m_externally);
    DDX_Control(pDX, IDC_LOCK, m_lock);
    DDX_Control(pDX, IDC_UNLOCK, m_unlock);
    DDX_Control(pDX, IDC_EXPIRE, m_expire);
    DDX_Control(pDX, IDC_QUOTA_UNLIMITED, m_unlimited);
}

void AOracleUserDlg::setMode(BOOL bByPassword)
{
    m_byPassword.SetCheck(bByPassword ? BST_CHECKED : BST_UNCHECKED);
    m_externally.SetCheck(bByPassword ? BST_UNCHECKED : BST_CHECKED);
    GetDlgItem(IDC_PASSWORD)->EnableWindow(bByPassword);
}

void AOracleUserDlg::enableQuotaControls(BOOL bFocus)
{
    CWnd* pQuotas = GetDlgItem(IDC_QUOTAS);
    const BOOL bSelected = pQuotas && pQuotas->SendMessage(LB_GETSELCOUNT) > 0;
    if (bFocus)
    {
        m_unlimited.EnableWindow(TRUE);
        GetDlgItem(IDC_ASSIGN_SPACE)->EnableWindow(TRUE);
        GetDlgItem(IDC_QUOTA_AMOUNT)->EnableWindow(m_unlimited.GetCheckState() != BST_CHECKED);
    }
    else if (!bSelected)
    {
        GetDlgItem(IDC_QUOTA_AMOUNT)->EnableWindow(FALSE);
        m_unlimited.EnableWindow(FALSE);
        GetDlgItem(IDC_ASSIGN_SPACE)->EnableWindow(FALSE);
    }
}

BOOL AOracleUserDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    setMode(TRUE);
    const CString na = LoadText(kNotAvailable);
    for (int nId : {IDC_MODIFIED, IDC_LOCK_TIME, IDC_EXPIRY_TIME})
        GetDlgItem(nId)->SetWindowText(na);
    m_lock.SetCheck(BST_UNCHECKED);
    m_unlock.SetCheck(BST_CHECKED);
    GetDlgItem(IDC_QUOTA_AMOUNT)->EnableWindow(FALSE);
    enableQuotaControls(FALSE);
    m_loaded = Sql::Loaded();
    return bResult;
}

BOOL AOracleUserDlg::LoadData(CString* pSchema, CString* pName)
{
    m_loaded = Sql::Loaded();
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    // The password column only tells the mode: it is neither shown nor kept.
    AControlBinding* pPassword = GetDialogController()->FindColumnBinding(kPasswordColumn);
    const BOOL bByPassword = pPassword && !pPassword->value.IsEmpty();
    if (pPassword)
        pPassword->value.Empty();
    setMode(bByPassword);
    m_loaded.byPassword = bByPassword;
    if (m_expire.GetCheckState() == BST_CHECKED)
        m_expire.EnableWindow(FALSE);
    GetDlgItem(IDC_QUOTA_AMOUNT)->EnableWindow(FALSE);
    const BOOL bLocked = !ControlText(IDC_LOCK_TIME).IsEmpty();
    m_lock.SetCheck(bLocked ? BST_CHECKED : BST_UNCHECKED);
    m_unlock.SetCheck(bLocked ? BST_UNCHECKED : BST_CHECKED);
    m_loaded.privileges = ListTexts(GetDlgItem(IDC_GRANTED_PRIVILEGES));
    m_loaded.roles = ListTexts(GetDlgItem(IDC_GRANTED_ROLES));
    enableQuotaControls(FALSE);
    return bResult;
}

CString AOracleUserDlg::GetCreateSQL(BOOL bFormatted)
{
    m_bSequenceFresh = TRUE;
    return Sql::BuildUserSQL(GetConnection(), ReadValues(), nullptr, bFormatted,
                             GetClauseSeparator(bFormatted));
}

CString AOracleUserDlg::GetAlterSQL(BOOL bFormatted)
{
    m_bSequenceFresh = TRUE;
    return Sql::BuildUserSQL(GetConnection(), ReadValues(), &m_loaded, bFormatted,
                             GetClauseSeparator(bFormatted));
}

CString AOracleUserDlg::nextStatement(BOOL bAlter)
{
    if (m_bSequenceFresh)
    {
        m_sequence = Sql::BuildGrants(GetConnection(), ReadValues(), bAlter ? &m_loaded : nullptr);
        m_nNext = 0;
        m_bSequenceFresh = FALSE;
    }
    return m_nNext < m_sequence.size() ? m_sequence[m_nNext++] : CString("NOMORESTATEMENTS");
}

CString AOracleUserDlg::GetNextCreateSQL(int /*nIndex*/, BOOL /*bFormatted*/)
{
    return nextStatement(FALSE);
}

CString AOracleUserDlg::GetNextAlterSQL(int /*nIndex*/, BOOL /*bFormatted*/)
{
    return nextStatement(TRUE);
}

void AOracleUserDlg::SaveObject()
{
    if (ControlText(IDC_PASSWORD).Find('"') >= 0)
    {
        if (AMainFrameServices* pMain = TarvikMainFrame())
            pMain->ShowOutputText(LoadText(kPasswordWithQuote));
        GetDlgItem(IDC_PASSWORD)->SetFocus();
        return;
    }
    AFormView::SaveObject();
}

void AOracleUserDlg::OnByPassword()
{
    setMode(TRUE);
}

void AOracleUserDlg::OnExternally()
{
    setMode(FALSE);
}

void AOracleUserDlg::OnQuotasFocus()
{
    enableQuotaControls(TRUE);
}

void AOracleUserDlg::OnQuotasLostFocus()
{
    enableQuotaControls(FALSE);
}

void AOracleUserDlg::OnUnlimitedClicked()
{
    GetDlgItem(IDC_QUOTA_AMOUNT)->EnableWindow(m_unlimited.GetCheckState() != BST_CHECKED);
}

void AOracleUserDlg::OnAssignSpace()
{
    CWnd* pQuotas = GetDlgItem(IDC_QUOTAS);
    const auto nCount = static_cast<int>(pQuotas->SendMessage(LB_GETCOUNT));
    std::vector<int> selected;
    for (int i = 0; i < nCount; ++i)
    {
        if (pQuotas->SendMessage(LB_GETSEL, static_cast<WPARAM>(i)) > 0)
            selected.push_back(i);
    }
    const std::vector<CString> entries = ListTexts(pQuotas);
    const BOOL bUnlimited = m_unlimited.GetCheckState() == BST_CHECKED;
    const CString amount = ControlText(IDC_QUOTA_AMOUNT);
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        pQuotas->SendMessage(LB_DELETESTRING, static_cast<WPARAM>(*it));
    for (int nIndex : selected)
    {
        const CString entry = Sql::AssignedQuota(entries[static_cast<size_t>(nIndex)], bUnlimited, amount);
        pQuotas->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.GetString()));
    }
    for (int nIndex : selected)
        pQuotas->SendMessage(LB_SETSEL, TRUE, static_cast<LPARAM>(nIndex));
}
