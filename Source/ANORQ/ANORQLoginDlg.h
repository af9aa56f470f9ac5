// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ANORQLoginDlg, the NORQ login (template 30060, "Connect to NORQ Server
// (NORQ)") on the login-dialog kit. It offers the saved NORQ profiles ("user@server:port"), takes
// user, password, server and port, connects an ANORQConnection of the NorqGate library and, on
// success, saves the profile (one per user, server and port, whatever their case) and closes
// with OK. The NORQ root takes over the connection and the four texts. No Qt; user-interface
// thread only.
#pragma once

#include "Dialogs/ALoginDlg.h"

class ANORQLoginDlg : public ALoginDlg
{
public:
    enum : UINT
    {
        IDD = 30060,
        kIdProfiles = 2048,
        kIdUser = 2049,
        kIdPassword = 2050,
        kIdServer = 2051,
        kIdPort = 2052,
        kIdDelete = 2053,
        kIdFolder = 2054,
        kFolderPage = 10,
        kImage = 263,
    };

    explicit ANORQLoginDlg(CWnd* pParent = nullptr);

    // "%s@%s:%s": user, server and port.
    static CString BuildProfileText(const CString& user, const CString& server, const CString& port);

    // After OK: what the connect used.
    const CString& GetUser() const { return m_strUser; }
    const CString& GetPassword() const { return m_strPassword; }
    const CString& GetServer() const { return m_strServer; }
    const CString& GetPort() const { return m_strPort; }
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
    CString m_strUser;
    CString m_strPassword; // never traced or shown
    CString m_strServer;
    CString m_strPort;
    int m_nConnected = 0;
};
