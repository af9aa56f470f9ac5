// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUserDlg — the account page and the statements of the MySQL user form (see
// AMySqlUserDlg.h).
#include "Dialogs/MySqlDialogs/AMySqlUserDlg.h"

#include "Services/AMainFrameServices.h"
#include "AMySql/ATreeMySqlElement.h"
#include "Tree/ATreeElement.h"

#include "core/StringTable.h"

namespace
{
using Dlg = AMySqlUserDlg;
using Sql = AMySqlUserSql;

constexpr int kUserImage = 94;
// The privilege boxes, in the order of AMySqlUserSql::kPrivileges.
constexpr int kPrivilegeBoxes[Sql::kPrivilegeCount] = {1008, 1010, 1009, 1014, 1505, 1013, 1015,
                                                       1016, 1017, 1018, 1019, 1020, 1021};
const DWORD kHelpIds[] = {8619, 500, 1358, 501, 1093, 502, 280,  503, 281,  504, 1008, 505, 1010, 506,
                          1009, 507, 1014, 508, 1505, 509, 1013, 510, 1015, 511, 1016, 512, 1017, 513,
                          1018, 514, 1019, 515, 1020, 516, 1021, 517, 279,  518, 1359, 519, 0,    0};

constexpr UINT kUserTypeText = 909; // "User"
constexpr UINT kNotConfirmed = 885; // "Password was not confirmed correctly."

// clang-format off
// Dialog 8619, "User : [%s%s] / MySQL Database %s - %s" of node type 309, in the MySQL syntax (4).
// The page reads mysql.user itself through the runner: the controller keeps only the SELECT, the
// help and the syntax.
const AFormView::FormRow kForm = {
    .templateId = 8619, .titleFormat = 869, .ownerElementType = 309, .typeText = kUserTypeText, .helpId = 500,
    .helpIds = kHelpIds, .syntax = 4, .select = Sql::BuildSelectSQL, .cursors = FALSE,
    .alterByCreate = TRUE};
// clang-format on

void showOutput(const CString& text)
{
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->ShowOutput(&text);
}
} // namespace

IMPLEMENT_DYNCREATE(AMySqlUserDlg, AMySqlFormView)

BEGIN_MESSAGE_MAP(AMySqlUserDlg, AMySqlFormView)
ON_EN_CHANGE(AMySqlUserDlg::IDC_PASSWORD, OnPasswordChange)
ON_CBN_EDITCHANGE(AMySqlUserDlg::IDC_HOST, OnHostEdited)
ON_CBN_KILLFOCUS(AMySqlUserDlg::IDC_HOST, OnHostEdited)
ON_CBN_SELCHANGE(AMySqlUserDlg::IDC_HOST, OnHostSelChange)
ON_CBN_SELCHANGE(AMySqlUserDlg::IDC_USER, OnUserSelChange)
ON_BN_CLICKED(AMySqlUserDlg::IDC_ALL_PRIVILEGES, OnAllPrivileges)
END_MESSAGE_MAP()

// ---- The page ----------------------------------------------------------------------------------

AMySqlUserDlg::AMySqlUserDlg() : AMySqlFormView(kForm) {}

void AMySqlUserDlg::SubclassControls()
{
    m_userCombo.SubclassDlgItem(IDC_USER, this);
    m_hostCombo.SubclassDlgItem(IDC_HOST, this);
}

BOOL AMySqlUserDlg::read(const CString& statement, const std::vector<CString>& names,
                         const std::function<bool(const std::vector<CString>&)>& sink, CString& error)
{
    return ATreeMySqlElement::ReadByNames(GetConnection(), statement, names, sink, error);
}

// ---- Controls ----------------------------------------------------------------------------------

CString AMySqlUserDlg::GetUserText()
{
    if (!m_userCombo.GetSafeHwnd())
        return *GetObjectName();
    CString text = m_userCombo.GetSelectedText(TRUE);
    if (text.IsEmpty())
        m_userCombo.GetText(text);
    return text;
}

CString AMySqlUserDlg::GetHostText()
{
    CString text;
    if (!m_hostCombo.GetSafeHwnd())
        return text;
    // The field's text: a typed host leaves the list's selection on the entry picked before.
    m_hostCombo.GetWindowText(text);
    return text;
}

AMySqlUserSql::Values AMySqlUserDlg::ReadValues()
{
    Sql::Values v;
    v.user = GetUserText();
    v.host = GetHostText();
    if (!GetSafeHwnd())
        return v;
    GetControlText(IDC_PASSWORD, &v.password);
    GetControlText(IDC_CONFIRMATION, &v.confirmation);
    for (int i = 0; i < Sql::kPrivilegeCount; ++i)
        v.privileges[i] = IsDlgButtonChecked(kPrivilegeBoxes[i]) == BST_CHECKED;
    v.all = IsDlgButtonChecked(IDC_ALL_PRIVILEGES) == BST_CHECKED;
    v.grantOption = IsDlgButtonChecked(IDC_GRANT_OPTION) == BST_CHECKED;
    return v;
}

void AMySqlUserDlg::enablePrivilegeBoxes(BOOL bEnable)
{
    for (int nBox : kPrivilegeBoxes)
        if (CWnd* pBox = GetDlgItem(nBox))
            pBox->EnableWindow(bEnable);
}

void AMySqlUserDlg::EnablePrivilegeControls()
{
    for (int nId : {IDC_ALL_PRIVILEGES, IDC_GRANT_OPTION})
        if (CWnd* pBox = GetDlgItem(nId))
            pBox->EnableWindow(TRUE);
    enablePrivilegeBoxes(IsDlgButtonChecked(IDC_ALL_PRIVILEGES) != BST_CHECKED);
}

// ---- Catalogue ---------------------------------------------------------------------------------

BOOL AMySqlUserDlg::AccountExists(const CString& user, const CString& host, BOOL& bExists)
{
    bExists = FALSE;
    CString error;
    const BOOL bRead = read(
        Sql::BuildExistsSelect(user, host), {},
        [&](const std::vector<CString>&)
        {
            bExists = TRUE;
            return false;
        },
        error);
    if (!bRead && !error.IsEmpty())
        showOutput(error);
    return bRead || error.IsEmpty();
}

void AMySqlUserDlg::FillHostList(const CString& host)
{
    m_hostCombo.ResetContent();
    m_hostCombo.AddString("localhost");
    m_hostCombo.AddString("%");
    CString error;
    if (!read(
            Sql::BuildHostsSelect(GetUserText()), {"Host"},
            [this](const std::vector<CString>& row)
            {
                if (row[0] != "localhost" && row[0] != "%" && m_hostCombo.FindStringExact(-1, row[0]) < 0)
                    m_hostCombo.AddString(row[0]);
                return true;
            },
            error) &&
        !error.IsEmpty())
        showOutput(error);
    const int nAt = host.IsEmpty() ? -1 : m_hostCombo.FindStringExact(-1, host);
    m_hostCombo.SetCurSel(nAt);
    if (nAt < 0)
        m_hostCombo.SetWindowText(host);
}

void AMySqlUserDlg::LoadPrivileges()
{
    // The stored password is never read: the edits stay empty, which leaves it unchanged.
    SetDlgItemText(IDC_PASSWORD, "");
    SetDlgItemText(IDC_CONFIRMATION, "");
    if (CWnd* pConfirmation = GetDlgItem(IDC_CONFIRMATION))
        pConfirmation->EnableWindow(FALSE);
    std::vector<CString> names;
    for (const Sql::Privilege& privilege : Sql::kPrivileges)
        names.push_back(privilege.pszColumn);
    names.push_back(Sql::kGrantColumn);
    std::vector<CString> values;
    CString error;
    m_loadedHost = GetHostText();
    const BOOL bRead = read(
        Sql::BuildPrivilegesSelect(GetUserText(), GetHostText()), names,
        [&](const std::vector<CString>& row)
        {
            values = row;
            return false;
        },
        error);
    if (!bRead)
    {
        if (!error.IsEmpty())
            showOutput(error);
        return;
    }
    for (int i = 0; i < Sql::kPrivilegeCount; ++i)
        CheckDlgButton(kPrivilegeBoxes[i], !values.empty() && values[i] == "Y" ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GRANT_OPTION,
                   !values.empty() && values[Sql::kPrivilegeCount] == "Y" ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ALL_PRIVILEGES, BST_UNCHECKED);
    if (!values.empty())
        EnablePrivilegeControls();
}

// ---- Modes -------------------------------------------------------------------------------------

BOOL AMySqlUserDlg::EnableControls(CString* pSchema, CString* pName)
{
    AFormView::EnableControls(pSchema, pName);
    m_userCombo.ResetContent();
    CString error;
    read(
        Sql::kUsersSelect, {"User"},
        [this](const std::vector<CString>& row)
        {
            m_userCombo.AddItem(kUserImage, row[0]);
            return true;
        },
        error);
    m_userCombo.EnableWindow(TRUE);
    FillHostList(GetHostText());
    LoadPrivileges();
    EnablePrivilegeControls();
    return TRUE;
}

BOOL AMySqlUserDlg::LoadData(CString*, CString*)
{
    const CString user = *GetObjectName();
    m_userCombo.ResetContent();
    m_userCombo.AddItem(kUserImage, user);
    m_userCombo.SelectItem(user);
    m_userCombo.SetWindowText(user);
    m_userCombo.EnableWindow(FALSE);
    // The first host the server lists for the user is the one shown.
    CString first;
    CString error;
    const BOOL bRead = read(
        Sql::BuildHostsSelect(user), {"Host"},
        [&](const std::vector<CString>& row)
        {
            first = row[0];
            return false;
        },
        error);
    if (!bRead && !error.IsEmpty())
        showOutput(error);
    const CString current = GetHostText();
    FillHostList(current.IsEmpty() ? first : current);
    LoadPrivileges();
    EnablePrivilegeControls();
    return bRead;
}

// ---- Statements --------------------------------------------------------------------------------

std::vector<CString> AMySqlUserDlg::statements(BOOL bMask)
{
    const Sql::Values v = ReadValues();
    if (v.user.IsEmpty())
        return {};
    BOOL bExists = FALSE;
    if (!AccountExists(v.user, v.host, bExists))
        return {};
    return Sql::AccountStatements(v, bExists, bMask);
}

CString AMySqlUserDlg::statementAt(size_t nIndex, BOOL bFormatted)
{
    const std::vector<CString>& list = bFormatted ? m_shown : m_executed;
    return nIndex < list.size() ? list[nIndex] : CString(NOMORESTATEMENTS);
}

CString AMySqlUserDlg::GetCreateSQL(BOOL bFormatted)
{
    (bFormatted ? m_shown : m_executed) = statements(bFormatted);
    const std::vector<CString>& list = bFormatted ? m_shown : m_executed;
    return list.empty() ? CString() : list.front();
}

CString AMySqlUserDlg::GetNextCreateSQL(int nIndex, BOOL bFormatted)
{
    return nIndex < 1 ? CString(NOMORESTATEMENTS) : statementAt(static_cast<size_t>(nIndex), bFormatted);
}

int AMySqlUserDlg::refuseUnconfirmed(int nStatus)
{
    if (Sql::PasswordConfirmed(ReadValues()))
        return -1;
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->ShowOutputText(AfxLoadText(kNotConfirmed));
    return nStatus;
}

int AMySqlUserDlg::BeforeApplyCreate()
{
    return refuseUnconfirmed(STATUS_NOT_CREATED);
}

int AMySqlUserDlg::BeforeApplyAlter()
{
    return refuseUnconfirmed(STATUS_NOT_ALTERED);
}

void AMySqlUserDlg::ReloadObject(CString*, CString*)
{
    CString user = GetUserText();
    if (user.IsEmpty())
        return;
    AFormView::ReloadObject(nullptr, &user);
}

void AMySqlUserDlg::ReportResult(int nStatus)
{
    CString user = GetUserText();
    ShowResultMessage(nStatus, kUserTypeText, &user, &user);
}

BOOL AMySqlUserDlg::ExecuteStatement(CString sql)
{
    return ATreeMySqlElement::ExecuteReported(GetConnection(), sql);
}

// ---- Handlers ----------------------------------------------------------------------------------

void AMySqlUserDlg::OnPasswordChange()
{
    CString password;
    GetControlText(IDC_PASSWORD, &password);
    if (CWnd* pConfirmation = GetDlgItem(IDC_CONFIRMATION))
        pConfirmation->EnableWindow(!password.IsEmpty());
}

void AMySqlUserDlg::OnHostEdited()
{
    // Focus passing through the box without a change keeps what was checked and typed since.
    const CString host = GetHostText();
    if (host.IsEmpty() || host == m_loadedHost)
        return;
    EnablePrivilegeControls();
    LoadPrivileges();
}

void AMySqlUserDlg::OnHostSelChange()
{
    LoadPrivileges();
}

void AMySqlUserDlg::OnUserSelChange()
{
    // An existing user picked while creating one: the form shows it for altering.
    if (!TakePickedName(m_userCombo).IsEmpty())
        ReloadObject(nullptr, nullptr);
}

void AMySqlUserDlg::OnAllPrivileges()
{
    enablePrivilegeBoxes(IsDlgButtonChecked(IDC_ALL_PRIVILEGES) != BST_CHECKED);
}
