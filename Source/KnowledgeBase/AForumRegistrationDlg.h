// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumRegistrationDlg, the forum login and registration dialog (template 922). It
// lists the forum window's profiles (owner-data report control 1394: forum, status, registration
// state, remembered user) and lets the user log in to the selected forum with an existing account
// or register a new one; either way the account is remembered under
// HKEY_LOCAL_MACHINE\Software\Tarvik\KnowledgeBase\<profile name> (Username, and Password in
// AUtil::ScrambleText's stored form). The dialog never ends with OK: only Cancel closes it.
// Forum passwords are stored as crypto_pwhash_str hashes; the account check (CountAccounts) also
// serves AUtil::LoginKnowledgeBase. Modal; user-interface thread only; the statements block it.
#pragma once

#include "ReportCtrl/CReportCtrl.h"
#include "Dialogs/ADialog.h"

#include "core/CStringArray.h"
#include "ui/CEdit.h"

class AKnowledgeBaseEntry;
class AMySqlConnection;
class CObList;

class AForumRegistrationDlg : public ADialog
{
    DECLARE_DYNAMIC(AForumRegistrationDlg)
public:
    enum : UINT
    {
        IDD = 922,
        kUserNameId = 1509,
        kPasswordId = 1012,
        kEmailId = 282,
        kConfirmId = 280,
        kForumListId = 1394,
        kForumListFrameId = 1395, // where the list is made
        kStatusId = 283,
    };
    // Rows of the owner-data forum list.
    static constexpr int kListRows = 100000;

    explicit AForumRegistrationDlg(CWnd* pParent = nullptr);
    ~AForumRegistrationDlg() override;

    // The forum window's profiles (AKnowledgeBaseEntry objects); the list stays the caller's.
    void SetProfiles(CObList* pProfiles) { m_pProfiles = pProfiles; }

    // The account check: counts the rows of <database>.user with the user name whose stored
    // password verifies for the password (a crypto_pwhash_str hash; a legacy row holding the plain
    // password or its MD5 digest passes too and, when it makes the one valid account, is rewritten
    // as a hash). The count goes to strCount as text; only "1" is a valid account. FALSE when a
    // statement failed (shown in the cursor's box with bShowErrors).
    static BOOL CountAccounts(AMySqlConnection* pConnection, const CString& database, const CString& user,
                              const CString& password, BOOL bShowErrors, CString& strCount);
    // The stored form of a forum password (crypto_pwhash_str); empty when hashing failed.
    static CString HashPassword(const CString& password);
    // Remembers the account of a profile; FALSE when the key could be neither opened nor created.
    static BOOL RememberAccount(const CString& profileName, const CString& user, const CString& password);

    // The status line 283.
    void ShowStatus(const CString& text);
    void ShowStatusById(UINT nID);
    CString GetStatus();

    // The column lists (row i of the list shows element i of each).
    const CStringArray& GetForumNames() const { return m_forumNames; }
    const CStringArray& GetStatuses() const { return m_statuses; }
    const CStringArray& GetRegistrations() const { return m_registrations; }
    const CStringArray& GetUserNames() const { return m_userNames; }
    CReportCtrl& GetForumList() { return m_list; }
    int GetSelectedRow() const { return m_nSelected; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Login (user and password alone) or registration (anything else) at the selected forum; the
    // dialog stays open.
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void FillForumList();
    void CheckLogin(const CString& user, const CString& password);
    void RegisterUser(const CString& user, const CString& password, const CString& email);
    void OnGetDisplayInfo(REPORTITEM& item);
    void OnItemChanged(const NMREPORTVIEW& change);

private:
    // The profile with a connection whose name is the Forum cell of the row; null when none.
    AKnowledgeBaseEntry* ProfileOfRow(int nRow);
    void EnableEdits(BOOL bEnable);

    CReportCtrl m_list;
    CStringArray m_forumNames;
    CStringArray m_statuses;
    CStringArray m_registrations;
    CStringArray m_userNames;
    CObList* m_pProfiles = nullptr;
    int m_nSelected = -2; // -2: none selected yet
    CEdit m_editUserName;
    CEdit m_editPassword;
    CEdit m_editEmail;
    CEdit m_editConfirm;
    CEdit m_editStatus;
};
