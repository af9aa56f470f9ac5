// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleUserDlg, the user form (see AOracleUserDlg.h).
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"

#include "AMainFrameServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/ADialogController.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

#include <algorithm>

namespace
{
constexpr UINT kTemplate = 8617;
constexpr UINT kTitleFormat = 852;      // "User : [%s%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 198; // the Users folder
constexpr UINT kTypeText = 909;         // "User"
constexpr UINT kNotAvailable = 853;     // "n/a"
constexpr UINT kNone = 309;             // "<none>"
constexpr UINT kMaskedPassword = 1918;  // "<EnterPassword>"
constexpr UINT kPasswordWithQuote = 1920;
constexpr int kHelpId = 100;
constexpr int kOracleSyntax = 2;
constexpr int kUserImage = 73;
constexpr int kTablespaceImage = 64;
constexpr int kProfileImage = 71;
constexpr const char* kSelect =
    "SELECT username,        password,        account_status,        TO_CHAR(lock_date, 'MM/DD/YYYY "
    "HH24:MI:SS'),        TO_CHAR(expiry_date, 'MM/DD/YYYY HH24:MI:SS'),        default_tablespace,        "
    "temporary_tablespace,        TO_CHAR(created, 'MM/DD/YYYY HH24:MI:SS'),        profile,        "
    "DECODE(account_status, 'EXPIRED', '1', 'EXPIRED & LOCKED', '1', '0') FROM   sys.dba_users WHERE  "
    "username = '%s'";
constexpr const char* kUserLookup = "SELECT username FROM DBA_USERS ORDER BY username";
constexpr const char* kTablespaceLookup =
    "SELECT tablespace_name FROM dba_tablespaces ORDER BY tablespace_name";
constexpr const char* kProfileLookup = "select distinct profile from sys.dba_profiles";
constexpr const char* kPrivileges = "SELECT privilege FROM session_privs ORDER BY privilege";
constexpr const char* kGrantedPrivileges =
    "SELECT privilege FROM dba_sys_privs WHERE grantee = '%s' ORDER BY privilege";
constexpr const char* kRoles = "SELECT role FROM session_roles ORDER BY role";
constexpr const char* kGrantedRoles =
    "SELECT granted_role FROM dba_role_privs WHERE grantee = '%s' ORDER BY granted_role";
constexpr const char* kQuotas =
    "SELECT tablespace_name || ' - ' || DECODE(max_bytes, -1, 'unlimited', max_bytes/1024 || 'Kb') FROM "
    "sys.dba_ts_quotas s WHERE username = '%s' ORDER BY tablespace_name";
constexpr const char* kQuotaSeparator = " - ";

const DWORD kHelpIds[] = {1504, 101, 1012, 102, 1013, 103, 1014, 125, 1095, 114, 1090, 116, 1091, 115,
                          280,  107, 1351, 108, 1352, 109, 1088, 110, 1349, 111, 1350, 112, 1087, 113,
                          1006, 117, 1007, 118, 1089, 119, 1003, 120, 1005, 121, 1092, 122, 1353, 126,
                          1354, 127, 282,  128, 1008, 129, 283,  130, 1093, 132, 1094, 133, 1004, 134,
                          1009, 135, 1010, 136, 1015, 137, 1355, 138, 279,  139, 1000, 140, 0,    0};

CString text(CWnd* pControl)
{
    CString value;
    if (pControl)
        pControl->GetWindowText(value);
    return value;
}

CString loadText(UINT nId)
{
    CString value;
    value.LoadString(nId);
    return value;
}

std::vector<CString> listEntries(CWnd* pList)
{
    std::vector<CString> entries;
    if (!pList)
        return entries;
    const auto nCount = static_cast<int>(pList->SendMessage(LB_GETCOUNT));
    for (int i = 0; i < nCount; ++i)
    {
        const auto nLength = static_cast<int>(pList->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(i)));
        std::vector<char> buffer(static_cast<size_t>(std::max(nLength, 0)) + 1, '\0');
        pList->SendMessage(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer.data()));
        entries.emplace_back(buffer.data());
    }
    return entries;
}

// A lookup of the grants or quotas of a user: the name (as typed, apostrophes doubled) for '%s'.
CString userQuery(const char* pszFormat, const CString& user)
{
    CString sql;
    sql.Format(pszFormat, static_cast<LPCTSTR>(AOracleUtil::QuoteLiteral(user)));
    return sql;
}

// "QUOTA 100K ON T " or "QUOTA UNLIMITED ON T " for one entry of the quota list.
CString quotaClause(AConnection* pConnection, const CString& entry, const CString& separator)
{
    const int nDash = entry.Find(kQuotaSeparator);
    CString tablespace = entry;
    CString amount = "UNLIMITED";
    if (nDash >= 0)
    {
        tablespace = entry.Left(nDash);
        amount = entry.Mid(nDash + 3);
        amount = amount.Left(std::max(0, amount.GetLength() - 2)); // "Kb" (or "ed" of "unlimited")
        if (amount == "unlimit")
            amount = "UNLIMITED";
    }
    return "QUOTA " + amount + (amount == "UNLIMITED" ? " ON " : "K ON ") +
           QuoteIdentifier(pConnection, tablespace) + " " + separator;
}

bool holds(const std::vector<CString>& list, const CString& entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleUserDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleUserDlg, AFormView)
ON_BN_CLICKED(AOracleUserDlg::IDC_BY_PASSWORD, OnByPassword)
ON_BN_CLICKED(AOracleUserDlg::IDC_EXTERNALLY, OnExternally)
ON_CBN_SELCHANGE(AOracleUserDlg::IDC_USER, OnUserChanged)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_PRIVILEGE_ADD, AOracleUserDlg::IDC_PRIVILEGE_ADD, OnPairButton)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_PRIVILEGE_ADD_ALL, AOracleUserDlg::IDC_PRIVILEGE_ADD_ALL, OnPairButton)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_PRIVILEGE_REMOVE, AOracleUserDlg::IDC_PRIVILEGE_REMOVE, OnPairButton)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_PRIVILEGE_REMOVE_ALL, AOracleUserDlg::IDC_PRIVILEGE_REMOVE_ALL,
                 OnPairButton)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_ROLE_ADD, AOracleUserDlg::IDC_ROLE_ADD, OnPairButton)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_ROLE_ADD_ALL, AOracleUserDlg::IDC_ROLE_ADD_ALL, OnPairButton)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_ROLE_REMOVE, AOracleUserDlg::IDC_ROLE_REMOVE, OnPairButton)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_ROLE_REMOVE_ALL, AOracleUserDlg::IDC_ROLE_REMOVE_ALL, OnPairButton)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_QUOTA_ADD, AOracleUserDlg::IDC_QUOTA_ADD, OnPairButton)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_QUOTA_ADD_ALL, AOracleUserDlg::IDC_QUOTA_ADD_ALL, OnPairButton)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_QUOTA_REMOVE, AOracleUserDlg::IDC_QUOTA_REMOVE, OnPairButton)
ON_COMMAND_RANGE(AOracleUserDlg::IDC_QUOTA_REMOVE_ALL, AOracleUserDlg::IDC_QUOTA_REMOVE_ALL, OnPairButton)
ON_LBN_SETFOCUS(AOracleUserDlg::IDC_QUOTAS, OnQuotasFocus)
ON_LBN_KILLFOCUS(AOracleUserDlg::IDC_QUOTAS, OnQuotasLostFocus)
ON_BN_CLICKED(AOracleUserDlg::IDC_QUOTA_UNLIMITED, OnUnlimitedClicked)
ON_BN_CLICKED(AOracleUserDlg::IDC_ASSIGN_SPACE, OnAssignSpace)
END_MESSAGE_MAP()

AOracleUserDlg::AOracleUserDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

CString AOracleUserDlg::BuildSelectSQL(const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, name);
}

CString AOracleUserDlg::BuildUserSQL(AConnection* pConnection, const Values& v, const Loaded* pLoaded,
                                     BOOL bMask, const CString& separator)
{
    const bool bAlter = pLoaded != nullptr;
    std::vector<CString> clauses;
    // The identification: a typed password, or the external mode when it is new to the user.
    if (v.byPassword && !v.password.IsEmpty())
        clauses.push_back("IDENTIFIED BY " +
                          (bMask ? loadText(kMaskedPassword) : AOracleUtil::PasswordText(v.password)));
    else if (!v.byPassword && (!bAlter || pLoaded->byPassword))
        clauses.push_back("IDENTIFIED EXTERNALLY");
    if (!v.defaultTablespace.IsEmpty())
        clauses.push_back("DEFAULT TABLESPACE " + QuoteIdentifier(pConnection, v.defaultTablespace) + " ");
    if (!v.tempTablespace.IsEmpty())
        clauses.push_back("TEMPORARY TABLESPACE " + QuoteIdentifier(pConnection, v.tempTablespace) + " ");
    if (!v.profile.IsEmpty())
        clauses.push_back("PROFILE " + QuoteIdentifier(pConnection, v.profile) + " ");
    if (v.expire)
        clauses.push_back("PASSWORD EXPIRE");
    clauses.push_back(v.lock ? "ACCOUNT LOCK" : "ACCOUNT UNLOCK");

    CString sql = bAlter ? "ALTER USER " : "CREATE USER ";
    if (!v.name.IsEmpty())
        sql += QuoteIdentifier(pConnection, v.name) + separator;
    for (CString clause : clauses)
    {
        if (!bAlter)
            clause.Trim(); // the alter keeps the tablespace and profile clauses' trailing blank
        sql += clause + separator;
    }
    // A quota moved back out of the quota list gives its tablespace back.
    if (bAlter)
    {
        for (const CString& entry : v.tablespaces)
        {
            const int nDash = entry.Find(kQuotaSeparator);
            if (nDash >= 0)
                sql += "QUOTA 0K ON " + QuoteIdentifier(pConnection, entry.Left(nDash)) + " " + separator;
        }
    }
    for (const CString& entry : v.quotas)
        sql += quotaClause(pConnection, entry, separator);
    return sql;
}

std::vector<CString> AOracleUserDlg::BuildGrants(AConnection* pConnection, const Values& v,
                                                 const Loaded* pLoaded)
{
    const CString user = QuoteIdentifier(pConnection, v.name);
    std::vector<CString> statements;
    auto pass = [&](const std::vector<CString>& now, const std::vector<CString>* pAtLoad)
    {
        std::vector<CString> work = pAtLoad ? *pAtLoad : std::vector<CString>();
        for (const CString& entry : now)
        {
            if (!holds(work, entry))
                work.push_back(entry);
        }
        for (const CString& entry : work)
            statements.push_back(holds(now, entry) ? "GRANT " + entry + " TO " + user
                                                   : "REVOKE " + entry + " FROM " + user);
    };
    pass(v.privileges, pLoaded ? &pLoaded->privileges : nullptr);
    pass(v.roles, pLoaded ? &pLoaded->roles : nullptr);
    return statements;
}

CString AOracleUserDlg::AssignedQuota(const CString& entry, BOOL bUnlimited, const CString& amount)
{
    const CString suffix = bUnlimited ? CString(" - unlimited") : " - " + amount + "Kb";
    const int nDash = entry.Find(kQuotaSeparator);
    if (nDash < 0)
        return entry + suffix;
    CString tablespace = entry.Left(nDash);
    tablespace.TrimRight();
    return tablespace + suffix;
}

CString AOracleUserDlg::userName()
{
    return m_userCombo.GetSafeHwnd() ? m_userCombo.GetSelectedText(FALSE) : CString();
}

AOracleUserDlg::Values AOracleUserDlg::ReadValues()
{
    Values v;
    if (!GetSafeHwnd())
        return v;
    const CString none = loadText(kNone);
    auto combo = [&none](OracleIconListBox& box)
    {
        const CString value = box.GetSelectedText(FALSE);
        return value == none ? CString() : value;
    };
    v.name = userName();
    v.password = text(GetDlgItem(IDC_PASSWORD));
    v.defaultTablespace = combo(m_defaultCombo);
    v.tempTablespace = combo(m_tempCombo);
    v.profile = combo(m_profileCombo);
    v.byPassword = m_byPassword.GetCheck() == BST_CHECKED;
    v.expire = m_expire.GetCheckState() == BST_CHECKED;
    v.lock = m_lock.GetCheck() == BST_CHECKED;
    v.quotas = listEntries(GetDlgItem(IDC_QUOTAS));
    v.tablespaces = listEntries(GetDlgItem(IDC_TABLESPACES));
    v.privileges = listEntries(GetDlgItem(IDC_GRANTED_PRIVILEGES));
    v.roles = listEntries(GetDlgItem(IDC_GRANTED_ROLES));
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

void AOracleUserDlg::OnInitialUpdate()
{
    GetSchemaName()->Empty(); // a user is no object of a schema, whichever node opened the form
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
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
    const CString na = loadText(kNotAvailable);
    for (int nId : {IDC_MODIFIED, IDC_LOCK_TIME, IDC_EXPIRY_TIME})
        GetDlgItem(nId)->SetWindowText(na);
    m_lock.SetCheck(BST_UNCHECKED);
    m_unlock.SetCheck(BST_CHECKED);
    GetDlgItem(IDC_QUOTA_AMOUNT)->EnableWindow(FALSE);
    enableQuotaControls(FALSE);
    m_loaded = Loaded();
    return bResult;
}

BOOL AOracleUserDlg::LoadData(CString* pSchema, CString* pName)
{
    m_loaded = Loaded();
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    // The password column only tells the mode: it is neither shown nor kept.
    AControlBinding* pPassword = GetDialogController()->GetBinding(m_nPasswordColumnBinding);
    const BOOL bByPassword = pPassword && !pPassword->value.IsEmpty();
    if (pPassword)
        pPassword->value.Empty();
    setMode(bByPassword);
    m_loaded.byPassword = bByPassword;
    if (m_expire.GetCheckState() == BST_CHECKED)
        m_expire.EnableWindow(FALSE);
    GetDlgItem(IDC_QUOTA_AMOUNT)->EnableWindow(FALSE);
    const BOOL bLocked = !text(GetDlgItem(IDC_LOCK_TIME)).IsEmpty();
    m_lock.SetCheck(bLocked ? BST_CHECKED : BST_UNCHECKED);
    m_unlock.SetCheck(bLocked ? BST_UNCHECKED : BST_CHECKED);
    m_loaded.privileges = listEntries(GetDlgItem(IDC_GRANTED_PRIVILEGES));
    m_loaded.roles = listEntries(GetDlgItem(IDC_GRANTED_ROLES));
    enableQuotaControls(FALSE);
    return bResult;
}

CString AOracleUserDlg::GetCreateSQL(BOOL bFormatted)
{
    m_bSequenceFresh = TRUE;
    return BuildUserSQL(GetConnection(), ReadValues(), nullptr, bFormatted, GetClauseSeparator(bFormatted));
}

CString AOracleUserDlg::GetAlterSQL(BOOL bFormatted)
{
    m_bSequenceFresh = TRUE;
    return BuildUserSQL(GetConnection(), ReadValues(), &m_loaded, bFormatted, GetClauseSeparator(bFormatted));
}

CString AOracleUserDlg::nextStatement(BOOL bAlter)
{
    if (m_bSequenceFresh)
    {
        m_sequence = BuildGrants(GetConnection(), ReadValues(), bAlter ? &m_loaded : nullptr);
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

void AOracleUserDlg::InitializeController(CString* /*pSchema*/, CString* pName)
{
    const CString name = pName ? *pName : CString();
    PrepareController(BuildSelectSQL(name), kHelpId, kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    binding.kind = DCI_ICONCOMBO;
    binding.columnPosition = 1;
    binding.controlId = IDC_USER;
    binding.itemImage = kUserImage;
    binding.lookupSQL = kUserLookup;
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_EDIT;
    binding.controlId = IDC_PASSWORD;
    pController->AddBinding(binding);

    for (const auto& [id, column] : {std::pair{IDC_DEFAULT_TABLESPACE, 6}, std::pair{IDC_TEMP_TABLESPACE, 7}})
    {
        binding.kind = DCI_ICONCOMBO;
        binding.columnPosition = column;
        binding.controlId = id;
        binding.itemImage = kTablespaceImage;
        binding.lookupSQL = kTablespaceLookup;
        pController->AddBinding(binding);
    }
    binding.kind = DCI_EDIT;
    binding.columnPosition = 8;
    binding.controlId = IDC_MODIFIED;
    pController->AddBinding(binding);

    binding.kind = DCI_ICONCOMBO;
    binding.columnPosition = 9;
    binding.controlId = IDC_PROFILE;
    binding.itemImage = kProfileImage;
    binding.lookupSQL = kProfileLookup;
    pController->AddBinding(binding);

    for (const auto& [id, column] : {std::pair{IDC_LOCK_TIME, 4}, std::pair{IDC_EXPIRY_TIME, 5}})
    {
        binding.kind = DCI_EDIT;
        binding.columnPosition = column;
        binding.controlId = id;
        pController->AddBinding(binding);
    }
    binding.kind = DCI_CHECKBOX;
    binding.columnPosition = 10;
    binding.controlId = IDC_EXPIRE;
    binding.uncheckedValue = "0";
    binding.compareChecked = 0;
    binding.initialValue = "0";
    pController->AddBinding(binding);

    // The three list pairs: the available list, its buttons, the granted list of the user.
    const struct
    {
        int source, backSelected, backAll, selected, all, target;
        const char* sourceSQL;
        const char* targetSQL;
    } pairs[] = {
        {IDC_PRIVILEGES, IDC_PRIVILEGE_REMOVE, IDC_PRIVILEGE_REMOVE_ALL, IDC_PRIVILEGE_ADD,
         IDC_PRIVILEGE_ADD_ALL, IDC_GRANTED_PRIVILEGES, kPrivileges, kGrantedPrivileges},
        {IDC_ROLES, IDC_ROLE_REMOVE, IDC_ROLE_REMOVE_ALL, IDC_ROLE_ADD, IDC_ROLE_ADD_ALL, IDC_GRANTED_ROLES,
         kRoles, kGrantedRoles},
        {IDC_TABLESPACES, IDC_QUOTA_REMOVE, IDC_QUOTA_REMOVE_ALL, IDC_QUOTA_ADD, IDC_QUOTA_ADD_ALL,
         IDC_QUOTAS, kTablespaceLookup, kQuotas},
    };
    for (const auto& pair : pairs)
    {
        binding.kind = DCI_PAIR_SOURCE;
        binding.controlId = pair.source;
        binding.lookupSQL = pair.sourceSQL;
        pController->AddBinding(binding);
        for (const auto& [kind, id] :
             {std::pair{DCI_PAIR_BACK_SELECTED, pair.backSelected},
              std::pair{DCI_PAIR_BACK_ALL, pair.backAll}, std::pair{DCI_PAIR_SELECTED, pair.selected},
              std::pair{DCI_PAIR_ALL, pair.all}})
        {
            binding.kind = kind;
            binding.controlId = id;
            pController->AddBinding(binding);
        }
        binding.kind = DCI_PAIR_TARGET;
        binding.controlId = pair.target;
        binding.lookupSQL = userQuery(pair.targetSQL, name);
        pController->AddBinding(binding);
    }
    // The password column, read without a control for the identification mode only.
    binding.kind = DCI_EDIT;
    binding.columnPosition = 2;
    m_nPasswordColumnBinding = pController->GetBindingCount();
    pController->AddBinding(binding);
}

void AOracleUserDlg::SaveObject()
{
    if (text(GetDlgItem(IDC_PASSWORD)).Find('"') >= 0)
    {
        if (AMainFrameServices* pMain = TarvikMainFrame())
            pMain->ShowOutputText(loadText(kPasswordWithQuote));
        GetDlgItem(IDC_PASSWORD)->SetFocus();
        return;
    }
    AFormView::SaveObject();
}

void AOracleUserDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_userCombo);
}

void AOracleUserDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_userCombo);
}

const DWORD* AOracleUserDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AOracleUserDlg::OnByPassword()
{
    setMode(TRUE);
}

void AOracleUserDlg::OnExternally()
{
    setMode(FALSE);
}

void AOracleUserDlg::OnUserChanged()
{
    ReloadObject(nullptr, nullptr);
}

void AOracleUserDlg::OnPairButton(UINT nId)
{
    const struct
    {
        int button, from, to;
        bool all;
    } moves[] = {
        {IDC_PRIVILEGE_ADD, IDC_PRIVILEGES, IDC_GRANTED_PRIVILEGES, false},
        {IDC_PRIVILEGE_ADD_ALL, IDC_PRIVILEGES, IDC_GRANTED_PRIVILEGES, true},
        {IDC_PRIVILEGE_REMOVE, IDC_GRANTED_PRIVILEGES, IDC_PRIVILEGES, false},
        {IDC_PRIVILEGE_REMOVE_ALL, IDC_GRANTED_PRIVILEGES, IDC_PRIVILEGES, true},
        {IDC_ROLE_ADD, IDC_ROLES, IDC_GRANTED_ROLES, false},
        {IDC_ROLE_ADD_ALL, IDC_ROLES, IDC_GRANTED_ROLES, true},
        {IDC_ROLE_REMOVE, IDC_GRANTED_ROLES, IDC_ROLES, false},
        {IDC_ROLE_REMOVE_ALL, IDC_GRANTED_ROLES, IDC_ROLES, true},
        {IDC_QUOTA_ADD, IDC_TABLESPACES, IDC_QUOTAS, false},
        {IDC_QUOTA_ADD_ALL, IDC_TABLESPACES, IDC_QUOTAS, true},
        {IDC_QUOTA_REMOVE, IDC_QUOTAS, IDC_TABLESPACES, false},
        {IDC_QUOTA_REMOVE_ALL, IDC_QUOTAS, IDC_TABLESPACES, true},
    };
    for (const auto& move : moves)
    {
        if (move.button != static_cast<int>(nId))
            continue;
        if (move.all)
            GetDialogController()->MoveAllItems(move.from, move.to);
        else
            GetDialogController()->MoveSelectedItems(move.from, move.to);
    }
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
    const std::vector<CString> entries = listEntries(pQuotas);
    const BOOL bUnlimited = m_unlimited.GetCheckState() == BST_CHECKED;
    const CString amount = text(GetDlgItem(IDC_QUOTA_AMOUNT));
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        pQuotas->SendMessage(LB_DELETESTRING, static_cast<WPARAM>(*it));
    for (int nIndex : selected)
    {
        const CString entry = AssignedQuota(entries[static_cast<size_t>(nIndex)], bUnlimited, amount);
        pQuotas->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.GetString()));
    }
    for (int nIndex : selected)
        pQuotas->SendMessage(LB_SETSEL, TRUE, static_cast<LPARAM>(nIndex));
}
