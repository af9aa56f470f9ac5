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
        // The values, in the order of the root's stored parameters.
        kUserValue = 0,
        kPasswordValue = 1,
        kServerValue = 2,
        kAuthenticationValue = 3,
    };

    explicit AMSSQLLoginDlg(CWnd* pParent = nullptr);

    // A profile's line: "<server>:<user> - <authentication>", server trimmed and lower-cased,
    // "(default)" for an empty server or user.
    static CString BuildProfileText(const CString& server, const CString& user,
                                    const CString& authentication);
    // Whether OK may be pressed: SQL Server mode needs server and user, Windows mode the server.
    static bool CanConnect(bool bSqlServerMode, const CString& server, const CString& user);
    // "SQL Server" for SQL Server authentication, "Windows NT" for a trusted login.
    static CString AuthenticationText(bool bSqlServerMode);

    // After OK: what the connect used (user and password: ALoginDlg).
    const CString& GetServer() const { return GetValue(kServerValue); }
    const CString& GetAuthentication() const { return GetValue(kAuthenticationValue); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    void PrepareControls() override;
    CString GetProfileText(int nLine) override;
    void ApplyProfile(int nLine) override;
    BOOL TakeFields() override;
    void OnConnectRefused() override;
    AConnection* OpenConnection() override;

private:
    void SetMode(bool bSqlServerMode);
    void UpdateOk();

    static const Layout kLayout;
    bool m_bSqlServerMode = true;
    CString m_strLibrary; // the client library shown, from MSSQLLibraryPath
};
