// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: AMySqlLoginDlg, the MySQL login (template 244). It offers the saved MySQL
// profiles, takes host, port, login id, password, database and the path of the client library,
// connects an AMySqlConnection that loads that library, selects the database and, on success,
// saves the profile, remembers the library path as MySQLLibraryPath (HKEY_LOCAL_MACHINE
// \Software\Tarvik) and closes with OK. The MySQL root takes over the connection and the texts.
// No Qt; user-interface thread only (the connect blocks it).
#pragma once

#include "Dialogs/ALoginDlg.h"

class AMySqlLoginDlg : public ALoginDlg
{
public:
    enum : UINT
    {
        IDD = 244,
        kIdProfiles = 1113,
        kIdFolder = 1116,
        kIdDelete = 1000,
        kIdHost = 1012,
        kIdPort = 1110,
        kIdUser = 1111,
        kIdPassword = 1112,
        kIdDatabase = 1494,
        kIdLibrary = 2041,
        kIdSelectLibrary = 2042,
        kFolderPage = 1,
        kImage = 47,
        // The values, in the order of the root's stored parameters.
        kHostValue = 0,
        kPortValue = 1,
        kUserValue = 2,
        kPasswordValue = 3,
        kDatabaseValue = 4,
        kLibraryValue = 5,
    };

    // The library path: MySQLLibraryPath when set and not empty, else "libmariadb.so.3".
    explicit AMySqlLoginDlg(CWnd* pParent = nullptr);

    // The profile line: "%s:%s%s - %s" with the host (trimmed, "(localhost)" when empty), the
    // port, "(database)" in lower case (nothing without a database) and the user
    // ("(DefaultUser)" when empty).
    static CString BuildProfileText(const CString& host, const CString& port, const CString& user,
                                    const CString& database);
    // The folder the library chooser opens in: the system's multiarch library folder.
    static CString GetLibraryFolder();
    // The field's text for a choice in the library chooser: the chosen file's path as it is; a
    // confirmed folder (file name "Directory Selection") with the default library's name.
    static CString LibraryPathOfChoice(const CString& chosenPath);

    // After OK: what the connect used (user and password: ALoginDlg).
    const CString& GetHost() const { return GetValue(kHostValue); }
    const CString& GetPort() const { return GetValue(kPortValue); }
    const CString& GetDatabase() const { return GetValue(kDatabaseValue); }
    const CString& GetLibraryPath() const { return GetValue(kLibraryValue); }
    // The library path of the stored profile the login came from; empty otherwise.
    const CString& GetProfileLibraryPath() const { return m_strProfileLibraryPath; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void PrepareControls() override;
    CString GetProfileText(int nLine) override;
    void TakeProfile(int nProfile) override;
    BOOL TakeFields() override;
    AConnection* OpenConnection() override;

    void OnSelectLibrary();

private:
    static const Layout kLayout;
    CString m_strProfileLibraryPath; // set only when the login data came from a stored profile
};
