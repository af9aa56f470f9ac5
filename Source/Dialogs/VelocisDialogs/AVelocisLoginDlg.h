// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis forms: AVelocisLoginDlg, the Velocis (Birdstep RDM) login (template 8610, "Connect to
// Database (Velocis)") on the login kit. It offers the saved Velocis profiles ("<server> -
// <user>", "(default)" for neither), takes user, password and server (the database to open, in
// upper case), connects an AVelocisConnection and, on success, saves the profile (one per user
// and server, whatever their case) and closes with OK. A profile taken on the connection folder's
// Velocis page connects at once with its saved password; one taken on the Oracle, MySQL or
// InterBase page connects nothing. The Velocis root takes over the connection and the user,
// password and server. Trace lines name the dialog's steps (never the password). No Qt;
// user-interface thread only (the connect blocks it).
#pragma once

#include "Dialogs/ALoginDlg.h"

class AVelocisLoginDlg : public ALoginDlg
{
public:
    enum : UINT
    {
        IDD = 8610,
        kIdProfiles = 1327,
        kIdUser = 1265,
        kIdPassword = 1266,
        kIdServer = 1267,
        kIdDelete = 1000,
        kIdFolder = 1016,
        kFolderPage = 3,
        kImage = 103,
        // The values, in the order of the root's stored parameters.
        kUserValue = 0,
        kPasswordValue = 1,
        kServerValue = 2,
    };

    explicit AVelocisLoginDlg(CWnd* pParent = nullptr);
    ~AVelocisLoginDlg() override;

    // After OK: the server the connect used (user and password: ALoginDlg).
    const CString& GetServer() const { return GetValue(kServerValue); }

protected:
    // Delete lists the profiles again between the list's trace lines.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The profile list is filled between these two (InitializeListbox).
    void PrepareControls() override;
    void ProfilesListed() override;
    CString GetProfileText(int nLine) override;
    // A refused connect shows the client's error record.
    AConnection* OpenConnection() override;

private:
    static const Layout kLayout;
};
