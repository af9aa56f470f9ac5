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
    };

    // Where the login values come from, by the connection folder's page.
    enum class Source
    {
        Stop,    // another kind's page: no connect
        Fields,  // the edit controls
        Profile, // the stored profile chosen on the DB2 page
    };

    explicit ADB2LoginDlg(CWnd* pParent = nullptr);

    // Pages 0 to 3, 5 and 7 stop; 6 takes the stored profile; 4, -1 (none) and any other page
    // the edit controls.
    static Source ChooseSource(int nPage);
    // "%s:%s - %s": the server trimmed ("(localhost)" when empty), "(database)" or nothing,
    // "(user)" or "(DefaultUser)".
    static CString BuildProfileText(const CString& server, const CString& database, const CString& user);

    // After OK: what the connect used (an empty database became eight blanks).
    const CString& GetServer() const { return m_strServer; }
    const CString& GetDatabase() const { return m_strDatabase; }
    const CString& GetUser() const { return m_strUser; }
    const CString& GetPassword() const { return m_strPassword; }
    BOOL IsConnected() const { return m_nConnected != 0; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int GetProfileCount() override;
    CString GetProfileText(int nIndex) override;
    int GetProfileImage() override { return kImage; }
    void ApplyProfile(int nIndex) override;
    void DeleteProfile(int nIndex) override;
    BOOL ConnectToDatabase() override;

private:
    CString m_strServer;
    CString m_strUser;
    CString m_strPassword; // never traced or shown
    CString m_strDatabase;
    int m_nConnected = 0;
};
