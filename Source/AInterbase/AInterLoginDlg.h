// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: AInterLoginDlg, the InterBase login (template 364). It offers the saved
// InterBase profiles, takes account, role, protocol (local or TCP/IP), server and database file,
// builds the database string ("server:path" over TCP/IP, the path for a local database),
// connects an AInterbaseConnection and, on success, saves the profile and closes with OK. The
// InterBase root takes over the connection and the server, database, user and password.
// No Qt; user-interface thread only (the connect blocks it).
#pragma once

#include "Dialogs/ALoginDlg.h"

#include "ui/CComboBox.h"

class AInterLoginDlg : public ALoginDlg
{
public:
    enum : UINT
    {
        IDD = 364,
        kIdHistory = 1269,
        kIdUser = 8673,
        kIdPassword = 8674,
        kIdDefaultAdmin = 8680,
        kIdProtocol = 8675,
        kIdServer = 8684,
        kIdRole = 8685,
        kIdDatabase = 8677,
        kIdBrowse = 8678,
        kIdDelete = 1000,
        kIdFolder = 1268,
        kFolderPage = 2,
        kImage = 91,
    };

    explicit AInterLoginDlg(CWnd* pParent = nullptr);
    ~AInterLoginDlg() override;

    // The history line of a profile: "%s - %s - %s" with the server (trimmed, "(default)" when
    // empty, lower case), the database path with doubled backslashes made single, and the user.
    static CString BuildHistoryEntry(const CString& server, const CString& database, const CString& user);
    // The password the default administrator "sysdba" logs in with: the setting
    // InterbaseAdminPassword (HKEY_LOCAL_MACHINE\Software\Tarvik), else "quillbark".
    static CString GetDefaultAdminPassword();

    // After OK: what the connect used.
    const CString& GetServer() const { return m_strServer; }
    const CString& GetDatabase() const { return m_strDatabase; }
    const CString& GetUser() const { return m_strUser; }
    const CString& GetPassword() const { return m_strPassword; }
    const CString& GetRole() const { return m_strRole; }
    const CString& GetProtocol() const { return m_strProtocol; }
    BOOL IsConnected() const { return m_nConnected != 0; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int GetProfileCount() override;
    CString GetProfileText(int nIndex) override;
    int GetProfileImage() override { return kImage; }
    void ApplyProfile(int nIndex) override;
    void DeleteProfile(int nIndex) override;
    BOOL ConnectToDatabase() override;

    void OnSelchangeProtocol();
    void OnBrowseDatabase();

private:
    CComboBox m_protocol;
    BOOL m_bDefaultAdmin = FALSE;
    CString m_strDatabaseText; // the database field as typed or browsed
    CString m_strProtocol;     // "LOCAL" or "TCP" after a connect attempt
    CString m_strServer;
    CString m_strRole;
    CString m_strDatabase;
    CString m_strUser;
    CString m_strPassword;
    int m_nConnected = 0;
};
