// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: AIngresLoginDlg, the Ingres login (template 30043, "Connect to Database
// (Ingres)"). It offers the saved Ingres profiles that have a user and a database, takes user,
// password and connect string (upper-case edits), connects an AIngresConnection and, on success,
// saves the profile (one per connect string and user, whatever their case) and closes with OK.
// The Ingres root takes over the connection and the connect string, user and password.
// No Qt; user-interface thread only (the connect blocks it).
#pragma once

#include "Dialogs/ALoginDlg.h"

#include <vector>

class AIngresLoginDlg : public ALoginDlg
{
public:
    enum : UINT
    {
        IDD = 30043,
        kIdProfiles = 1949,
        kIdUser = 1950,
        kIdPassword = 1951,
        kIdConnectString = 1952,
        kIdDelete = 1953,
        kIdFolder = 1954,
        kFolderPage = 7,
        kImage = 205,
    };

    // Where the login values come from, by the connection folder's page.
    enum class Source
    {
        Stop,    // another kind's page: no connect
        Fields,  // the edit controls
        Profile, // the stored profile chosen on the Ingres page
    };

    explicit AIngresLoginDlg(CWnd* pParent = nullptr);
    ~AIngresLoginDlg() override;

    // The source for a folder page: pages 0 to 2 stop, page 7 takes the stored profile, every
    // other page (and -1, none) the edit controls.
    static Source ChooseSource(int nPage);
    // A profile's line: "<connect string> - <user>", trimmed; "(default)" when both are empty.
    static CString BuildProfileText(const CString& target, const CString& user);
    // Whether a stored profile gets a line: only one that has a user and a database entry (an
    // empty entry counts; an absent one does not).
    static bool IsListed(const CString* pUser, const CString* pDatabase) { return pUser && pDatabase; }

    // After OK: what the connect used.
    const CString& GetUser() const { return m_strUser; }
    const CString& GetPassword() const { return m_strPassword; }
    const CString& GetConnectString() const { return m_strTarget; }
    BOOL IsConnected() const { return m_nConnected != 0; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // The list shows only the profiles with a user and a database; its lines map to them.
    int GetProfileCount() override;
    CString GetProfileText(int nIndex) override;
    int GetProfileImage() override { return kImage; }
    void ApplyProfile(int nIndex) override;
    void DeleteProfile(int nIndex) override;
    BOOL ConnectToDatabase() override;

private:
    void InitializeListbox();

    std::vector<int> m_lines; // the stored profile of each line
    CString m_strUser;
    CString m_strPassword;
    CString m_strTarget;
    int m_nConnected = 0;
};
