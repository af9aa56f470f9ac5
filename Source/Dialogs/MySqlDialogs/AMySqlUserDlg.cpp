// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUserDlg — the account page and the statements of the MySQL user form (see
// AMySqlUserDlg.h).
#include "Dialogs/MySqlDialogs/AMySqlUserDlg.h"

#include "AMainFrameServices.h"
#include "AMySql/ATreeMySqlElement.h"
#include "ATreeElement.h"
#include "Dialogs/ADialogController.h"
#include "Kernel/AMySqlConnection.h"

#include "core/StringTable.h"

namespace
{
constexpr int kUserImage = 94;
// How a password reads wherever a statement is shown rather than sent.
const char* const kMaskedPassword = "'********'";

void showOutput(const CString& text)
{
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->ShowOutput(&text);
}
} // namespace

const AMySqlUserDlg::Privilege AMySqlUserDlg::kPrivileges[kPrivilegeCount] = {
    {1008, "SELECT, ", "Select_priv"},
    {1010, "INSERT, ", "Insert_priv"},
    {1009, "UPDATE, ", "Update_priv"},
    {1014, "DELETE, ", "Delete_priv"},
    {1505, "CREATE, ", "Create_priv"},
    {1013, "DROP, ", "Drop_priv"},
    {1015, "RELOAD, ", "Reload_priv"},
    {1016, "SHUTDOWN, ", "Shutdown_priv"},
    {1017, "PROCESS, ", "Process_priv"},
    {1018, "FILE, ", "File_priv"},
    {1019, "REFERENCES, ", "References_priv"},
    {1020, "INDEX, ", "Index_priv"},
    {1021, "ALTER ", "Alter_priv"},
};

IMPLEMENT_DYNCREATE(AMySqlUserDlg, AFormView)

BEGIN_MESSAGE_MAP(AMySqlUserDlg, AFormView)
ON_EN_CHANGE(AMySqlUserDlg::IDC_PASSWORD, OnPasswordChange)
ON_CBN_EDITCHANGE(AMySqlUserDlg::IDC_HOST, OnHostEdited)
ON_CBN_KILLFOCUS(AMySqlUserDlg::IDC_HOST, OnHostEdited)
ON_CBN_SELCHANGE(AMySqlUserDlg::IDC_HOST, OnHostSelChange)
ON_CBN_SELCHANGE(AMySqlUserDlg::IDC_USER, OnUserSelChange)
ON_BN_CLICKED(AMySqlUserDlg::IDC_ALL_PRIVILEGES, OnAllPrivileges)
END_MESSAGE_MAP()

// ---- Statement builders ------------------------------------------------------------------------

CString AMySqlUserDlg::PrivilegeList(const Values& v)
{
    if (v.all)
        return "ALL PRIVILEGES";
    CString list;
    for (int i = 0; i < kPrivilegeCount; ++i)
        if (v.privileges[i])
            list += kPrivileges[i].pszKeyword;
    if (list.Left(1) == ",")
        list = list.Mid(2);
    if (list.Right(2) == ", ")
        list = list.Left(list.GetLength() - 2);
    return list.IsEmpty() ? CString(" USAGE ") : list;
}

CString AMySqlUserDlg::Account(const Values& v)
{
    return AMySqlConnection::QuoteValue(v.user) + "@" + AMySqlConnection::QuoteValue(v.host);
}

BOOL AMySqlUserDlg::PasswordConfirmed(const Values& v)
{
    return v.password.IsEmpty() || v.password == v.confirmation;
}

std::vector<CString> AMySqlUserDlg::AccountStatements(const Values& v, BOOL bExists, BOOL bMask)
{
    const CString account = Account(v);
    const CString password = bMask ? CString(kMaskedPassword) : AMySqlConnection::QuoteValue(v.password);
    const CString grant = "GRANT " + PrivilegeList(v) + " ON *.* TO " + account + "  " +
                          (v.grantOption ? "WITH GRANT OPTION" : "");
    std::vector<CString> statements;
    if (!bExists)
    {
        statements.push_back("CREATE USER " + account +
                             (v.password.IsEmpty() ? CString() : " IDENTIFIED BY " + password));
        statements.push_back(grant);
        return statements;
    }
    // ON *.* takes the global privileges and the grant option only: database, table and column
    // privileges stay as they are. ALL PRIVILEGES leaves the grant option, and the server takes the
    // two together only in the form without ON, which would take the others as well.
    statements.push_back("REVOKE ALL PRIVILEGES ON *.* FROM " + account);
    statements.push_back("REVOKE GRANT OPTION ON *.* FROM " + account);
    statements.push_back(grant);
    if (!v.password.IsEmpty())
        statements.push_back("SET PASSWORD FOR " + account + " = PASSWORD(" + password + ")");
    return statements;
}

// ---- The page ----------------------------------------------------------------------------------

AMySqlUserDlg::AMySqlUserDlg() : AFormView(IDD)
{
    SetTitleIds(kTitleId, kObjectElementType);
}

void AMySqlUserDlg::subclassControls()
{
    if (m_bSubclassed)
        return;
    m_userCombo.SubclassDlgItem(IDC_USER, this);
    m_hostCombo.SubclassDlgItem(IDC_HOST, this);
    m_bSubclassed = TRUE;
}

void AMySqlUserDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    subclassControls();
}

void AMySqlUserDlg::OnInitialUpdate()
{
    subclassControls();
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

BOOL AMySqlUserDlg::read(const CString& statement, const std::vector<CString>& names,
                         const std::function<bool(const std::vector<CString>&)>& sink, CString& error)
{
    return ATreeMySqlElement::ReadByNames(GetConnection(), statement, names, sink, error);
}

void AMySqlUserDlg::InitializeController(CString*, CString*)
{
    // The page reads mysql.user itself through the runner: the controller keeps only the SELECT,
    // the help and the syntax.
    ADialogController* pController = GetDialogController();
    CString sql =
        "SELECT DISTINCT User FROM mysql.user WHERE User = " + AMySqlConnection::QuoteValue(*GetObjectName());
    pController->SetSQL(&sql);
    pController->SetForm(this);
    SetHelpId(kHelpContext);
    SetSyntaxType(kMySqlSyntax);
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

AMySqlUserDlg::Values AMySqlUserDlg::ReadValues()
{
    Values v;
    v.user = GetUserText();
    v.host = GetHostText();
    if (!GetSafeHwnd())
        return v;
    GetControlText(IDC_PASSWORD, &v.password);
    GetControlText(IDC_CONFIRMATION, &v.confirmation);
    for (int i = 0; i < kPrivilegeCount; ++i)
        v.privileges[i] = IsDlgButtonChecked(kPrivileges[i].nControlId) == BST_CHECKED;
    v.all = IsDlgButtonChecked(IDC_ALL_PRIVILEGES) == BST_CHECKED;
    v.grantOption = IsDlgButtonChecked(IDC_GRANT_OPTION) == BST_CHECKED;
    return v;
}

void AMySqlUserDlg::enablePrivilegeBoxes(BOOL bEnable)
{
    for (const Privilege& privilege : kPrivileges)
        if (CWnd* pBox = GetDlgItem(privilege.nControlId))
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
        "SELECT 1 FROM mysql.user WHERE Host = " + AMySqlConnection::QuoteValue(host) +
            " AND User = " + AMySqlConnection::QuoteValue(user),
        {},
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
            "SELECT Host FROM mysql.user WHERE User = " + AMySqlConnection::QuoteValue(GetUserText()),
            {"Host"},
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
    for (const Privilege& privilege : kPrivileges)
        names.push_back(privilege.pszColumn);
    names.push_back("Grant_priv");
    std::vector<CString> values;
    CString error;
    m_loadedHost = GetHostText();
    const BOOL bRead = read(
        "SELECT * FROM mysql.user WHERE Host = " + AMySqlConnection::QuoteValue(GetHostText()) +
            " AND User = " + AMySqlConnection::QuoteValue(GetUserText()),
        names,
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
    for (int i = 0; i < kPrivilegeCount; ++i)
        CheckDlgButton(kPrivileges[i].nControlId,
                       !values.empty() && values[i] == "Y" ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GRANT_OPTION,
                   !values.empty() && values[kPrivilegeCount] == "Y" ? BST_CHECKED : BST_UNCHECKED);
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
        "SELECT DISTINCT User FROM mysql.user WHERE User <> ''", {"User"},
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
        "SELECT Host FROM mysql.user WHERE User = " + AMySqlConnection::QuoteValue(user), {"Host"},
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
    const Values v = ReadValues();
    if (v.user.IsEmpty())
        return {};
    BOOL bExists = FALSE;
    if (!AccountExists(v.user, v.host, bExists))
        return {};
    return AccountStatements(v, bExists, bMask);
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

CString AMySqlUserDlg::GetAlterSQL(BOOL bFormatted)
{
    return GetCreateSQL(bFormatted);
}

CString AMySqlUserDlg::GetNextCreateSQL(int nIndex, BOOL bFormatted)
{
    return nIndex < 1 ? CString(NOMORESTATEMENTS) : statementAt(static_cast<size_t>(nIndex), bFormatted);
}

CString AMySqlUserDlg::GetNextAlterSQL(int nIndex, BOOL bFormatted)
{
    return GetNextCreateSQL(nIndex, bFormatted);
}

int AMySqlUserDlg::refuseUnconfirmed(int nStatus)
{
    if (PasswordConfirmed(ReadValues()))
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

const DWORD* AMySqlUserDlg::GetHelpIDs()
{
    static const DWORD kHelpIds[] = {8619, 500,  1358, 501,  1093, 502,  280,  503,  281,  504,  1008,
                                     505,  1010, 506,  1009, 507,  1014, 508,  1505, 509,  1013, 510,
                                     1015, 511,  1016, 512,  1017, 513,  1018, 514,  1019, 515,  1020,
                                     516,  1021, 517,  279,  518,  1359, 519,  0,    0};
    return kHelpIds;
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
    if (IsExistingObject())
        return;
    CString picked = m_userCombo.GetSelectedText(TRUE);
    if (picked.IsEmpty())
        return;
    m_userCombo.SetWindowText(picked);
    ReloadObject(nullptr, nullptr);
}

void AMySqlUserDlg::OnAllPrivileges()
{
    enablePrivilegeBoxes(IsDlgButtonChecked(IDC_ALL_PRIVILEGES) != BST_CHECKED);
}
