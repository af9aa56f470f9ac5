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
        // The values, in the order of the root's stored parameters.
        kUserValue = 0,
        kPasswordValue = 1,
        kConnectStringValue = 2,
    };

    explicit AIngresLoginDlg(CWnd* pParent = nullptr);
    ~AIngresLoginDlg() override;

    // A profile's line: "<connect string> - <user>", trimmed; "(default)" when both are empty.
    static CString BuildProfileText(const CString& target, const CString& user);
    // Whether a stored profile gets a line: only one that has a user and a database entry (an
    // empty entry counts; an absent one does not).
    static bool IsListed(const CString* pUser, const CString* pDatabase) { return pUser && pDatabase; }

    // After OK: what the connect used (user and password: ALoginDlg).
    const CString& GetConnectString() const { return GetValue(kConnectStringValue); }

protected:
    // The list shows only the profiles with a user and a database; its lines map to them.
    void PrepareControls() override;
    void ProfilesListed() override;
    int GetProfileCount() override;
    int ProfileOfLine(int nLine) override;
    CString GetProfileText(int nLine) override;
    AConnection* OpenConnection() override;

private:
    static const Layout kLayout;
    std::vector<int> m_lines; // the stored profile of each line
};
