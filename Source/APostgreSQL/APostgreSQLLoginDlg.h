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
        // The values, in the order of the root's stored parameters.
        kHostValue = 0,
        kPortValue = 1,
        kUserValue = 2,
        kPasswordValue = 3,
        kDatabaseValue = 4,
    };

    explicit APostgreSQLLoginDlg(CWnd* pParent = nullptr);
    ~APostgreSQLLoginDlg() override;

    // The profile line: "%s:%s - %s (%s)" with the host (trimmed, "(default)" when empty, lower
    // case), the port, the user and the database.
    static CString BuildProfileText(const CString& host, const CString& port, const CString& user,
                                    const CString& database);

    // After OK: what the connect used (user and password: ALoginDlg).
    const CString& GetHost() const { return GetValue(kHostValue); }
    const CString& GetPort() const { return GetValue(kPortValue); }
    const CString& GetDatabase() const { return GetValue(kDatabaseValue); }

protected:
    void OnOK() override;

    CString GetProfileText(int nLine) override;
    void TakeProfile(int nProfile) override;
    BOOL ConnectToDatabase() override;
    AConnection* OpenConnection() override;

private:
    static const Layout kLayout;
};
