// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: CLoginDlg, the Oracle login (template 147). Its history list offers the saved
// Oracle profiles and the aliases of the local tnsnames.ora ($TNS_ADMIN, else
// $ORACLE_HOME/network/admin); it takes user, password, connect string, the "Connect as:" choice
// and the path of the client library, connects an AOracleConnection that loads that library and,
// on success, saves the profile, remembers the library path as OracleLibraryPath
// (HKEY_LOCAL_MACHINE\Software\Tarvik) and closes with OK. The Oracle root takes over the
// connection and the texts. No Qt; user-interface thread only (the connect blocks it).
#pragma once

#include "Dialogs/ALoginDlg.h"

#include <vector>

class CLoginDlg : public ALoginDlg
{
public:
    enum : UINT
    {
        IDD = 147,
        kIdProfiles = 1001,
        kIdDelete = 1000,
        kIdFolder = 1016,
        kIdUser = 1002,
        kIdPassword = 1003,
        kIdConnectString = 1004,
        kIdConnectAs = 1093,
        kIdLibrary = 1489,
        kIdSelectLibrary = 1631,
        kFolderPage = 0,
        kImage = 23,
        kAliasImage = 56,
        // The values, in the order of the root's stored parameters.
        kConnectStringValue = 0,
        kUserValue = 1,
        kPasswordValue = 2,
        kConnectAsValue = 3,
        kLibraryValue = 4,
    };

    // The library path: OracleLibraryPath when set and not empty, else
    // $ORACLE_HOME/lib/libclntsh.so, else "libclntsh.so", in the case given.
    explicit CLoginDlg(CWnd* pParent = nullptr);
    ~CLoginDlg() override;

    // OracleLibraryPath when set and not empty, else the connection's default library.
    static CString DefaultLibraryPath();
    // "%s - %s/%s": the connect string (trimmed, "(default)" when empty, lower case), the user
    // and the connect-as text.
    static CString BuildProfileText(const CString& connectString, const CString& user,
                                    const CString& connectAs);
    // "%s - (default)" with the alias.
    static CString BuildAliasText(const CString& alias);
    // The aliases of a tnsnames.ora, read in whole lines: the text left of the first "=" of the
    // line before each line with "DESCRIPTION =" after its first character, trimmed, upper case.
    // None when the file does not open.
    static std::vector<CString> ReadAliases(const CString& path);
    // The tnsnames.ora the aliases come from; empty when neither variable is set.
    static CString GetTnsNamesPath();
    // The field's text for a choice in the library chooser.
    static CString LibraryPathOfChoice(const CString& chosenPath);

    // After OK: what the connect used (user and password: ALoginDlg).
    const CString& GetConnectString() const { return GetValue(kConnectStringValue); }
    const CString& GetConnectAs() const { return GetValue(kConnectAsValue); }
    const CString& GetLibraryPath() const { return GetValue(kLibraryValue); }
    // The aliases listed after the profiles, as last read.
    const std::vector<CString>& GetAliases() const { return m_aliases; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Entries: the saved profiles, then the aliases (read again each time the list is filled).
    void PrepareControls() override;
    void ProfilesListed() override;
    int GetProfileCount() override;
    CString GetProfileText(int nLine) override;
    int GetProfileImageAt(int nLine) override;
    void ApplyProfile(int nLine) override;
    void DeleteProfile(int nLine) override;
    void TakeProfile(int nProfile) override;
    BOOL TakeFields() override;
    void OnConnectRefused() override;
    BOOL ConnectToDatabase() override;
    AConnection* OpenConnection() override;

    void OnSelectLibrary();

private:
    int GetSavedCount();
    CString GetChosenConnectAs();

    static const Layout kLayout;
    std::vector<CString> m_aliases;
};
