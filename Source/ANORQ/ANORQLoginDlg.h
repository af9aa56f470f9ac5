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
        // The values, in the order of the root's stored parameters.
        kUserValue = 0,
        kPasswordValue = 1,
        kServerValue = 2,
        kPortValue = 3,
    };

    explicit ANORQLoginDlg(CWnd* pParent = nullptr);

    // "%s@%s:%s": user, server and port.
    static CString BuildProfileText(const CString& user, const CString& server, const CString& port);

    // After OK: what the connect used (user and password: ALoginDlg).
    const CString& GetServer() const { return GetValue(kServerValue); }
    const CString& GetPort() const { return GetValue(kPortValue); }

protected:
    CString GetProfileText(int nLine) override;
    void OnConnectRefused() override;
    AConnection* OpenConnection() override;

private:
    static const Layout kLayout;
};
