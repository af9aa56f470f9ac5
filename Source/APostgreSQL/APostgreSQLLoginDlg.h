// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: APostgreSQLLoginDlg, the PostgreSQL login (template 8620). It offers the
// saved PostgreSQL profiles, takes user name, password, host, port and database, connects an
// APostgreSQLConnection and, on success, saves the profile and closes with OK. The PostgreSQL
// root takes over the connection and the five texts. Its steps go to the trace log when tracing
// is on; the password never does.
// No Qt; user-interface thread only (the connect blocks it).
#pragma once

#include "Dialogs/ALoginDlg.h"

class APostgreSQLLoginDlg : public ALoginDlg
{
public:
    enum : UINT
    {
        IDD = 8620,
        kIdProfiles = 1377,
        kIdFolder = 1384,
        kIdDelete = 1381,
        kIdUser = 1378,
        kIdPassword = 1379,
        kIdHost = 1380,
        kIdPort = 1383,
        kIdDatabase = 1093,
        kFolderPage = 4,
        kImage = 132,
    };

    explicit APostgreSQLLoginDlg(CWnd* pParent = nullptr);
    ~APostgreSQLLoginDlg() override;

    // The profile line: "%s:%s - %s (%s)" with the host (trimmed, "(default)" when empty, lower
    // case), the port, the user and the database.
    static CString BuildProfileText(const CString& host, const CString& port, const CString& user,
                                    const CString& database);

    // After OK: what the connect used.
    const CString& GetUser() const { return m_strUser; }
    const CString& GetPassword() const { return m_strPassword; }
    const CString& GetHost() const { return m_strHost; }
    const CString& GetPort() const { return m_strPort; }
    const CString& GetDatabase() const { return m_strDatabase; }
    BOOL IsConnected() const { return m_nConnected != 0; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    int GetProfileCount() override;
    CString GetProfileText(int nIndex) override;
    int GetProfileImage() override { return kImage; }
    void ApplyProfile(int nIndex) override;
    void DeleteProfile(int nIndex) override;
    BOOL ConnectToDatabase() override;

private:
    CString m_strUser;
    CString m_strPassword; // never traced
    CString m_strHost;
    CString m_strPort;
    CString m_strDatabase;
    int m_nConnected = 1;
};
