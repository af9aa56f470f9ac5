// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ADB2LoginDlg, the DB2 login (template 30020, "Connect to DB2") on the login-dialog
// kit. It offers the saved DB2 profiles ("server:(database) - (user)"), takes user, password,
// server and database, connects an ADB2Connection of the Db2Gate library and, on success, saves
// the profile (one per database and user, whatever their case) and closes with OK. The DB2 root
// takes over the connection and the four texts. No Qt; user-interface thread only.
#pragma once

#include "Dialogs/ALoginDlg.h"

class ADB2LoginDlg : public ALoginDlg
{
public:
    enum : UINT
    {
        IDD = 30020,
        kIdProfiles = 1659,
        kIdFolder = 1660,
        kIdUser = 1661,
        kIdPassword = 1662,
        kIdServer = 1663,
        kIdDatabase = 1664,
        kIdDelete = 1665,
        kFolderPage = 6,
        kImage = 182,
        // The values, in the order of the root's stored parameters.
        kServerValue = 0,
        kDatabaseValue = 1,
        kUserValue = 2,
        kPasswordValue = 3,
    };

    explicit ADB2LoginDlg(CWnd* pParent = nullptr);

    // "%s:%s - %s": the server trimmed ("(localhost)" when empty), "(database)" or nothing,
    // "(user)" or "(DefaultUser)".
    static CString BuildProfileText(const CString& server, const CString& database, const CString& user);

    // After OK: what the connect used (an empty database became eight blanks; user and password:
    // ALoginDlg).
    const CString& GetServer() const { return GetValue(kServerValue); }
    const CString& GetDatabase() const { return GetValue(kDatabaseValue); }

protected:
    CString GetProfileText(int nLine) override;
    AConnection* OpenConnection() override;

private:
    static const Layout kLayout;
};
