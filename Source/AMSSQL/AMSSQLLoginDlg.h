// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: AMSSQLLoginDlg, the SQL Server login (template 1511, "SQL Server login").
// It offers the saved SQL Server profiles, takes server, user, password and the authentication
// mode ("SQL Server" or "Windows NT", a trusted login), connects an AMSSQLConnection and, on
// success, saves the profile (one per user, server and mode, whatever their case) and closes with
// OK. The library group shows the DB-Library path the connection loads; it cannot be changed here.
// No Qt; user-interface thread only (the connect blocks it).
#pragma once

#include "Dialogs/ALoginDlg.h"

class AMSSQLLoginDlg : public ALoginDlg
{
public:
    enum : UINT
    {
        IDD = 1511,
        kIdProfiles = 1396,
        kIdFolder = 1395,
        kIdDelete = 3,
        kIdServer = 1477,
        kIdUser = 1475,
        kIdPassword = 1476,
        kIdSqlServerMode = 1479,
        kIdWindowsMode = 1478,
        kIdLibrary = 1914,
        kIdSelectLibrary = 1915,
        kFolderPage = 5,
        kImage = 145,
    };

    enum class Source
    {
        Stop,    // another kind's page, or a choice that names no SQL Server login: no connect
        Fields,  // the edit controls
        Profile, // the stored profile chosen on the SQL Server page
    };

    explicit AMSSQLLoginDlg(CWnd* pParent = nullptr);
    ~AMSSQLLoginDlg() override;

    // Pages 0, 1, 2 and 4 stop; page 5 takes the stored profile; the others (and -1) the fields.
    static Source ChooseSource(int nPage);
    // A profile's line: "<server>:<user> - <authentication>", server trimmed and lower-cased,
    // "(default)" for an empty server or user.
    static CString BuildProfileText(const CString& server, const CString& user,
                                    const CString& authentication);
    // Whether OK may be pressed: SQL Server mode needs server and user, Windows mode the server.
    static bool CanConnect(bool bSqlServerMode, const CString& server, const CString& user);
    // "SQL Server" for SQL Server authentication, "Windows NT" for a trusted login.
    static CString AuthenticationText(bool bSqlServerMode);

    const CString& GetUser() const { return m_strUser; }
    const CString& GetPassword() const { return m_strPassword; }
    const CString& GetServer() const { return m_strServer; }
    const CString& GetAuthentication() const { return m_strAuthentication; }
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

private:
    void SetMode(bool bSqlServerMode);
    void UpdateOk();

    bool m_bSqlServerMode = true;
    CString m_strUser;
    CString m_strPassword;
    CString m_strServer;
    CString m_strAuthentication;
    CString m_strLibrary;
    int m_nConnected = 0;
};
