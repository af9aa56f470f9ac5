// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: AInterLoginDlg, the InterBase login (template 364). It offers the saved
// InterBase profiles, takes account, role, protocol (local or TCP/IP), server and database file,
// builds the database string ("server:path" over TCP/IP, the path for a local database),
// connects an AInterbaseConnection and, on success, saves the profile and closes with OK. The
// InterBase root takes over the connection and the server, database, user and password.
// No Qt; user-interface thread only (the connect blocks it).
#pragma once

#include "Dialogs/ALoginDlg.h"

#include "ui/CComboBox.h"

class AInterLoginDlg : public ALoginDlg
{
public:
    enum : UINT
    {
        IDD = 364,
        kIdProfiles = 1269,
        kIdUser = 8673,
        kIdPassword = 8674,
        kIdDefaultAdmin = 8680,
        kIdProtocol = 8675,
        kIdServer = 8684,
        kIdRole = 8685,
        kIdDatabase = 8677,
        kIdBrowse = 8678,
        kIdDelete = 1000,
        kIdFolder = 1268,
        kFolderPage = 2,
        kImage = 91,
        // The values: the root's stored parameters first (the database as the connect used it), then
        // the login's own (the protocol, "LOCAL" or "TCP" after a connect attempt, and the database
        // field as typed or browsed).
        kUserValue = 0,
        kPasswordValue = 1,
        kDatabaseValue = 2,
        kServerValue = 3,
        kRoleValue = 4,
        kProtocolValue = 5,
        kDatabaseTextValue = 6,
    };

    explicit AInterLoginDlg(CWnd* pParent = nullptr);

    // The history line of a profile: "%s - %s - %s" with the server (trimmed, "(default)" when
    // empty, lower case), the database path with doubled backslashes made single, and the user.
    static CString BuildHistoryEntry(const CString& server, const CString& database, const CString& user);
    // The password the default administrator "sysdba" logs in with: the setting
    // InterbaseAdminPassword (HKEY_LOCAL_MACHINE\Software\Tarvik), else "quillbark".
    static CString GetDefaultAdminPassword();

    // After OK: what the connect used (user and password: ALoginDlg).
    const CString& GetServer() const { return GetValue(kServerValue); }
    const CString& GetDatabase() const { return GetValue(kDatabaseValue); }
    const CString& GetRole() const { return GetValue(kRoleValue); }
    const CString& GetProtocol() const { return GetValue(kProtocolValue); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void PrepareControls() override;
    CString GetProfileText(int nLine) override;
    void ApplyProfile(int nLine) override;
    void TakeProfile(int nProfile) override;
    BOOL TakeFields() override;
    AConnection* OpenConnection() override;

    void OnSelchangeProtocol();
    void OnBrowseDatabase();

private:
    static const Layout kLayout;
    CComboBox m_protocol;
    BOOL m_bDefaultAdmin = FALSE;
};
