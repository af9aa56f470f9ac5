// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumRegistrationDlg, the forum login and registration dialog (see its header), with
// AUtil's knowledge-base login over the remembered forum credentials, which shows it.
#include "KnowledgeBase/AForumRegistrationDlg.h"

#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "KnowledgeBase/AKnowledgeBaseEntry.h"
#include "Registry/ARegistry.h"
#include "Registry/ARegistryKey.h"

#include "core/CObList.h"
#include "core/StringTable.h"
#include "ui/DialogDataExchange.h"

#include <sodium.h>

#include <cctype>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(AForumRegistrationDlg, ADialog)

namespace
{
constexpr UINT kForumCaption = 1015;
constexpr UINT kStatusCaption = 1016;
constexpr UINT kRegisteredCaption = 1017;
constexpr UINT kRegisteredAsCaption = 1029;
constexpr UINT kActive = 1018;
constexpr UINT kInactive = 1019;
constexpr UINT kNotRegistered = 1020;
constexpr UINT kRegistered = 1021;
constexpr UINT kFound = 1022;
constexpr UINT kNotFound = 1023;
constexpr UINT kWrongAccount = 1024;
constexpr UINT kSelectForum = 1025;
constexpr UINT kForumNotFound = 1026;
constexpr UINT kNotChecked = 1027;
constexpr UINT kNowRegistered = 1028;
constexpr UINT kUnknownUser = 1030;
constexpr UINT kNoEmail = 1031;
constexpr UINT kNotConfirmed = 1032;
constexpr UINT kUserExists = 5106;
constexpr int kColumnWidth = 150;
constexpr int kCellTextMax = 100; // a cell read back from the list
constexpr unsigned kDuplicateKey = 1062;

// The report-control style bits of the list beyond its owner-data mode.
constexpr DWORD kListStyle =
    RCS_SINGLESELECT | RCS_SHOWSELALWAYS | RCS_HGRIDLINES | RCS_VGRIDLINES | RCS_GRIDTOBOTTOM; // 0x433

const char kHashPrefix[] = "$argon2";

CString Q(const CString& value)
{
    return AMySqlConnection::QuoteValue(value);
}

BOOL IsConnected(const AKnowledgeBaseEntry* pProfile)
{
    return pProfile && pProfile->GetConnection() && pProfile->GetConnection()->isConnected();
}

// TRUE for 32 hexadecimal digits: a legacy row's MD5 digest.
bool IsMd5Digest(const CString& stored)
{
    if (stored.GetLength() != 32)
        return false;
    for (int i = 0; i < 32; ++i)
        if (!isxdigit(static_cast<unsigned char>(stored[i])))
            return false;
    return true;
}

// A stored password against the typed one: a hash verifies, a legacy row holds the server's MD5
// digest of it or the password itself. A digest is never taken for the password, so knowing it
// does not let anyone in.
bool Verifies(const CString& stored, const CString& password, const CString& md5, bool& bLegacy)
{
    bLegacy = strncmp(stored.GetString(), kHashPrefix, sizeof(kHashPrefix) - 1) != 0;
    if (!bLegacy)
        return sodium_init() >= 0 && crypto_pwhash_str_verify(stored.GetString(), password.GetString(),
                                                              static_cast<size_t>(password.GetLength())) == 0;
    if (IsMd5Digest(stored))
        return !md5.IsEmpty() && stored.CompareNoCase(md5) == 0;
    if (stored.GetLength() == password.GetLength() &&
        sodium_memcmp(stored.GetString(), password.GetString(), static_cast<size_t>(stored.GetLength())) == 0)
        return true;
    return false;
}
} // namespace

AForumRegistrationDlg::AForumRegistrationDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    m_nDialogId = IDD;
}

AForumRegistrationDlg::~AForumRegistrationDlg() = default;

// ---- The account ----------------------------------------------------------------------------------

CString AForumRegistrationDlg::HashPassword(const CString& password)
{
    char hash[crypto_pwhash_STRBYTES] = {};
    if (sodium_init() < 0 ||
        crypto_pwhash_str(hash, password.GetString(), static_cast<size_t>(password.GetLength()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return CString();
    return CString(hash);
}

BOOL AForumRegistrationDlg::CountAccounts(AMySqlConnection* pConnection, const CString& database,
                                          const CString& user, const CString& password, BOOL bShowErrors,
                                          CString& strCount)
{
    strCount.Format("%d", 0);
    if (!pConnection)
        return FALSE;
    // The rows of the name; the password is compared here, never in the statement's text alone.
    CString statement = "SELECT userid, COALESCE(password, ''), MD5(" + Q(password) + ") FROM " +
                        AForumThreadList::Table(database, "user") + " WHERE username = " + Q(user);
    AMySqlCursor cursor(pConnection, &statement, bShowErrors);
    CString id(' ', 64);
    CString stored(' ', 4096);
    CString md5(' ', 64);
    cursor.describeSelect(pConnection, &id);
    cursor.describeSelect(pConnection, &stored);
    cursor.describeSelect(pConnection, &md5);
    if (cursor.execute(0) != 0)
    {
        cursor.close();
        return FALSE;
    }
    int nValid = 0;
    CString legacyId;
    while (cursor.fetch() == 0)
    {
        bool bLegacy = false;
        if (!Verifies(stored, password, md5, bLegacy))
            continue;
        ++nValid;
        legacyId = bLegacy ? CString(id) : CString();
    }
    cursor.close();
    strCount.Format("%d", nValid);
    long long userId = 0;
    if (nValid == 1 && AMySqlUtil::ParseId(legacyId, userId))
    {
        // The one valid account still held its password in the clear or as MD5: from now on a hash.
        const CString hash = HashPassword(password);
        if (!hash.IsEmpty())
        {
            CString update;
            update.Format("UPDATE %s SET password = %s WHERE userid = %lld",
                          AForumThreadList::Table(database, "user").GetString(), Q(hash).GetString(), userId);
            AMySqlUtil::Run(pConnection, update, bShowErrors);
        }
    }
    return TRUE;
}

BOOL AForumRegistrationDlg::RememberAccount(const CString& profileName, const CString& user,
                                            const CString& password)
{
    ARegistryKey key;
    if (!key.Create(HKEY_LOCAL_MACHINE, AUtil::GetKnowledgeBaseKey(profileName), KEY_WRITE))
        return FALSE;
    const BOOL bDone =
        key.WriteString("Username", user) && key.WriteString("Password", AUtil().ScrambleText(password));
    key.Close();
    return bDone;
}

// ---- The dialog -----------------------------------------------------------------------------------

void AForumRegistrationDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kUserNameId, m_editUserName);
    DDX_Control(pDX, kPasswordId, m_editPassword);
    DDX_Control(pDX, kEmailId, m_editEmail);
    DDX_Control(pDX, kConfirmId, m_editConfirm);
    DDX_Control(pDX, kStatusId, m_editStatus);
}

BOOL AForumRegistrationDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    CRect rect(0, 0, 0, 0);
    if (CWnd* pFrame = GetDlgItem(kForumListFrameId))
    {
        pFrame->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | RCS_VIRTUAL | kListStyle, rect, this,
                  kForumListId);
    const UINT captions[] = {kForumCaption, kStatusCaption, kRegisteredCaption, kRegisteredAsCaption};
    for (int i = 0; i < 4; ++i)
    {
        const CString caption = AfxLoadText(captions[i]);
        REPORTCOLUMN column;
        column.nFormat = HDF_LEFT | HDF_STRING;
        column.iWidth = kColumnWidth;
        column.lpszText = caption;
        m_list.DefineColumn(i, &column);
        m_list.ShowColumn(i, i);
    }
    m_list.SetItemCount(kListRows);
    FillForumList();
    EnableEdits(FALSE);
    ShowStatusById(kSelectForum);
    return TRUE;
}

void AForumRegistrationDlg::EnableEdits(BOOL bEnable)
{
    for (UINT nID : {kUserNameId, kPasswordId, kEmailId, kConfirmId})
        if (CWnd* pEdit = GetDlgItem(nID))
            pEdit->EnableWindow(bEnable);
}

void AForumRegistrationDlg::ShowStatus(const CString& text)
{
    if (CWnd* pStatus = GetDlgItem(kStatusId))
        pStatus->SetWindowText(text);
}

void AForumRegistrationDlg::ShowStatusById(UINT nID)
{
    ShowStatus(AfxLoadText(nID));
}

CString AForumRegistrationDlg::GetStatus()
{
    CString text;
    if (CWnd* pStatus = GetDlgItem(kStatusId))
        pStatus->GetWindowText(text);
    return text;
}

void AForumRegistrationDlg::FillForumList()
{
    m_forumNames.RemoveAll();
    m_statuses.RemoveAll();
    m_registrations.RemoveAll();
    m_userNames.RemoveAll();
    for (POSITION pos = m_pProfiles ? m_pProfiles->GetHeadPosition() : nullptr; pos;)
    {
        auto* pProfile = dynamic_cast<AKnowledgeBaseEntry*>(m_pProfiles->GetNext(pos));
        if (!pProfile)
            continue;
        const BOOL bConnected = IsConnected(pProfile);
        m_forumNames.Add(pProfile->GetName());
        m_statuses.Add(AfxLoadText(bConnected ? kActive : kInactive));
        CString state = AfxLoadText(kNotRegistered);
        CString user;
        ARegistry registry;
        if (registry.Open(HKEY_LOCAL_MACHINE, AUtil::GetKnowledgeBaseKey(pProfile->GetName()), KEY_READ))
        {
            CString stored;
            registry.ReadString("Username", user);
            registry.ReadString("Password", stored);
            registry.Close();
            if (bConnected)
            {
                CString count;
                if (!CountAccounts(pProfile->GetConnection(), pProfile->GetDatabase(), user,
                                   AUtil().UnscrambleText(stored), TRUE, count))
                {
                    AUtil().SetCursor(IDC_ARROW);
                    break;
                }
                state = AfxLoadText(count == "1" ? kRegistered : kWrongAccount);
            }
            else
                state = AfxLoadText(kNotChecked);
        }
        m_registrations.Add(state);
        m_userNames.Add(user.IsEmpty() ? AfxLoadText(kUnknownUser) : user);
    }
    // Every row asks for its cells again.
    if (m_list.GetSafeHwnd())
    {
        m_list.FlushCacheItem(-2);
        m_list.RedrawItems(0, static_cast<int>(m_forumNames.GetSize()) - 1);
    }
}

AKnowledgeBaseEntry* AForumRegistrationDlg::ProfileOfRow(int nRow)
{
    char text[kCellTextMax + 1] = {};
    if (nRow >= 0)
        m_list.GetItemText(nRow, 0, text, sizeof(text));
    for (POSITION pos = m_pProfiles ? m_pProfiles->GetHeadPosition() : nullptr; pos;)
    {
        auto* pProfile = dynamic_cast<AKnowledgeBaseEntry*>(m_pProfiles->GetNext(pos));
        if (pProfile && pProfile->GetConnection() && pProfile->GetName() == text)
            return pProfile;
    }
    return nullptr;
}

void AForumRegistrationDlg::OnOK()
{
    CString user;
    CString password;
    CString confirm;
    CString email;
    m_editUserName.GetWindowText(user);
    m_editPassword.GetWindowText(password);
    m_editConfirm.GetWindowText(confirm);
    m_editEmail.GetWindowText(email);
    if (m_nSelected < 0)
    {
        ShowStatusById(kSelectForum);
        return;
    }
    if (!user.IsEmpty() && !password.IsEmpty() && confirm.IsEmpty() && email.IsEmpty())
    {
        CheckLogin(user, password);
        FillForumList();
        return;
    }
    if (email.IsEmpty())
    {
        ShowStatusById(kNoEmail);
        m_editEmail.SetFocus();
        return;
    }
    if (confirm != password)
    {
        ShowStatusById(kNotConfirmed);
        m_editConfirm.SetFocus();
        return;
    }
    RegisterUser(user, password, email);
    FillForumList();
}

void AForumRegistrationDlg::CheckLogin(const CString& user, const CString& password)
{
    AKnowledgeBaseEntry* pProfile = ProfileOfRow(m_nSelected);
    if (!pProfile)
    {
        ShowStatusById(kForumNotFound);
        return;
    }
    AUtil util;
    CString count;
    if (!CountAccounts(pProfile->GetConnection(), pProfile->GetDatabase(), user, password, TRUE, count))
    {
        util.SetCursor(IDC_ARROW);
        return;
    }
    CString text;
    if (count == "1")
    {
        text.Format(AfxLoadText(kFound), pProfile->GetName().GetString());
        RememberAccount(pProfile->GetName(), user, password);
    }
    else
        text.Format(AfxLoadText(kNotFound), pProfile->GetName().GetString());
    ShowStatus(text);
}

void AForumRegistrationDlg::RegisterUser(const CString& user, const CString& password, const CString& email)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    AKnowledgeBaseEntry* pProfile =
        m_pProfiles && !m_pProfiles->IsEmpty() ? ProfileOfRow(m_nSelected) : nullptr;
    if (!pProfile)
    {
        util.SetCursor(IDC_ARROW);
        return;
    }
    AMySqlConnection* pConnection = pProfile->GetConnection();
    const CString table = AForumThreadList::Table(pProfile->GetDatabase(), "user");
    CString exists;
    exists.Format(AfxLoadText(kUserExists), user.GetString());
    // One transaction: the name is checked and the row inserted, or nothing is stored. The unique
    // user name turns a registration that came in between into "already exists".
    CString count;
    BOOL bSent = FALSE;
    const CString hash = HashPassword(password);
    if (hash.IsEmpty() || !AMySqlUtil::Run(pConnection, "START TRANSACTION", TRUE))
    {
        util.SetCursor(IDC_ARROW);
        return;
    }
    if (!AForumThreadList::QueryValue(
            pConnection, "SELECT COUNT(*) FROM " + table + " WHERE username = " + Q(user), count, bSent))
    {
        pConnection->Rollback();
        util.SetCursor(IDC_ARROW);
        return;
    }
    if (count != "0")
    {
        pConnection->Rollback();
        util.SetCursor(IDC_ARROW);
        ShowStatus(exists);
        return;
    }
    const CString now = "UNIX_TIMESTAMP()";
    const CString values[] = {"NULL",
                              "2",
                              Q(user),
                              Q(hash),
                              Q(email),
                              "1",
                              "''",
                              "0",
                              "''",
                              "''",
                              "''",
                              "''",
                              "''",
                              "1",
                              "1",
                              Q("TarvikSQL User"),
                              "''",
                              now,
                              now,
                              "1",
                              "-1",
                              now,
                              now,
                              "0",
                              "0",
                              "1",
                              "''",
                              "''",
                              "''",
                              "1",
                              "0",
                              "0",
                              "0",
                              "15",
                              "'0000-00-00'",
                              "-1",
                              "1",
                              "''",
                              "0",
                              "0"};
    CString statement =
        "INSERT INTO " + table +
        " (userid, usergroupid, username, password, email, styleid, parentemail, coppauser, "
        "homepage, icq, aim, yahoo, signature, adminemail, invisible, usertitle, customtitle, "
        "joindate, cookieuser, daysprune, lastvisit, lastactivity, lastpost, posts, "
        "timezoneoffset, emailnotification, buddylist, ignorelist, pmfolders, receivepm, "
        "emailonpm, pmpopup, avatarid, options, birthday, maxposts, startofweek, ipaddress, "
        "referrerid, nosessionhash) VALUES (";
    for (size_t i = 0; i < std::size(values); ++i)
        statement += (i ? ", " : "") + values[i];
    statement += ")";
    if (!AMySqlUtil::Run(pConnection, statement, FALSE))
    {
        const unsigned nError = pConnection->GetErrorNumber();
        if (nError != kDuplicateKey)
            pConnection->display_error();
        pConnection->Rollback();
        util.SetCursor(IDC_ARROW);
        if (nError == kDuplicateKey)
            ShowStatus(exists);
        return;
    }
    if (!pConnection->Commit())
    {
        util.SetCursor(IDC_ARROW);
        return;
    }
    CString text;
    text.Format(AfxLoadText(kNowRegistered), pProfile->GetName().GetString());
    RememberAccount(pProfile->GetName(), user, password);
    ShowStatus(text);
    util.SetCursor(IDC_ARROW);
}

// ---- The forum list -------------------------------------------------------------------------------

BOOL AForumRegistrationDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader == nullptr || pHeader->idFrom != kForumListId)
        return ADialog::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    switch (pHeader->code)
    {
    case RCN_GETITEM:
        OnGetDisplayInfo(reinterpret_cast<NMREPORTITEM*>(lParam)->item);
        return TRUE;
    case RCN_SELECTIONCHANGED:
        OnItemChanged(*reinterpret_cast<const NMREPORTVIEW*>(lParam));
        return TRUE;
    default:
        return ADialog::OnNotify(wParam, lParam, pResult);
    }
}

void AForumRegistrationDlg::OnGetDisplayInfo(REPORTITEM& item)
{
    const CStringArray* columns[] = {&m_forumNames, &m_statuses, &m_registrations, &m_userNames};
    CString text;
    if (item.iSubItem >= 0 && item.iSubItem < 4 && item.iItem >= 0 &&
        item.iItem < columns[item.iSubItem]->GetSize())
        text = columns[item.iSubItem]->GetAt(item.iItem);
    if (item.pszText && item.cchTextMax > 0)
    {
        const int nLength = std::min(item.cchTextMax - 1, text.GetLength());
        memcpy(item.pszText, text.GetString(), static_cast<size_t>(nLength));
        item.pszText[nLength] = '\0';
    }
    item.mask |= RIF_PREVIEW;
    item.nPreview = 0;
    if (item.iItem == m_nSelected)
    {
        item.mask |= RIF_STATE;
        item.nState |= RIS_SELECTED;
    }
}

void AForumRegistrationDlg::OnItemChanged(const NMREPORTVIEW& change)
{
    if (change.nState & RIS_SELECTED)
        m_nSelected = change.iItem;
    char status[kCellTextMax + 1] = {};
    if (m_nSelected >= 0)
        m_list.GetItemText(m_nSelected, 1, status, sizeof(status));
    EnableEdits(AfxLoadText(kActive) == status);
}

// ---- AUtil: the knowledge-base login ----

BOOL AUtil::LoginKnowledgeBase(CObList* pEntries)
{
    if (!pEntries || pEntries->IsEmpty())
        return FALSE;
    for (POSITION pos = pEntries->GetHeadPosition(); pos;)
    {
        auto* pEntry = dynamic_cast<AKnowledgeBaseEntry*>(pEntries->GetNext(pos));
        AMySqlConnection* pConnection = pEntry ? pEntry->GetConnection() : nullptr;
        if (!pConnection || !pConnection->isConnected())
            continue;
        ARegistryKey key;
        if (!key.Open(HKEY_LOCAL_MACHINE, GetKnowledgeBaseKey(pEntry->GetName()), KEY_READ))
            continue;
        CString user;
        CString stored;
        key.ReadString("Username", user);
        key.ReadString("Password", stored);
        key.Close();
        CString count;
        if (!AForumRegistrationDlg::CountAccounts(pConnection, pEntry->GetDatabase(), user,
                                                  UnscrambleText(stored), TRUE, count))
        {
            SetCursor(IDC_ARROW);
            return FALSE;
        }
        if (count == "1")
            return TRUE;
    }
    AForumRegistrationDlg dialog(nullptr);
    dialog.SetProfiles(pEntries);
    return dialog.DoModal() == IDCANCEL ? FALSE : TRUE;
}

CString AUtil::GetKnowledgeBaseUser(AKnowledgeBaseEntry* pEntry)
{
    if (!pEntry)
        return CString();
    ARegistry registry;
    if (!registry.Open(HKEY_LOCAL_MACHINE, GetKnowledgeBaseKey(pEntry->GetName()), KEY_READ))
        return CString();
    CString user;
    registry.ReadString("Username", user);
    registry.Close();
    return user;
}
