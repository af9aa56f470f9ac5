// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: AAnalyticLoginDlg, the SAND Analytic Server login (template 30052) on the
// login-dialog kit. It offers the saved Analytic profiles ("database - user@connection:port"),
// takes user, password, database, connection and port, connects an AAnalyticConnection and, on
// success, saves the profile and closes with OK; the Analytic root then takes the connection
// and the five texts over. AArchiverLoginDlg is the same dialog for the Searchable Archiver.
// No Qt; user-interface thread only (the login blocks it).
#pragma once

#include "Dialogs/ALoginDlg.h"

class AAnalyticConnection;

class AAnalyticLoginDlg : public ALoginDlg
{
public:
    enum : UINT
    {
        IDD = 30052,
        kIdProfiles = 2015,
        kIdUser = 2016,
        kIdPassword = 2017,
        kIdDatabase = 2018,
        kIdFolder = 2019,
        kIdConnection = 2020,
        kIdPort = 2021,
        kIdDelete = 2025,
        kFolderPage = 8,
        kImage = 226,
        // The values, in the order of the root's stored parameters.
        kUserValue = 0,
        kPasswordValue = 1,
        kDatabaseValue = 2,
        kConnectionValue = 3,
        kPortValue = 4,
    };

    // The line of a profile: "%s - %s@%s:%s" with the database in lower case ("(default)" when
    // it is empty after trimming), the user, the connection and the port.
    static CString BuildProfileText(const CString& database, const CString& user, const CString& connection,
                                    const CString& port);

    explicit AAnalyticLoginDlg(CWnd* pParent = nullptr);

    // After OK: the texts the login used (an empty database became eight blanks; user and
    // password: ALoginDlg).
    const CString& GetDatabase() const { return GetValue(kDatabaseValue); }
    const CString& GetHost() const { return GetValue(kConnectionValue); }
    const CString& GetPort() const { return GetValue(kPortValue); }
    // The control of a value in this login's template.
    UINT GetControl(int nValue) const { return GetLayout().fields[nValue].nControl; }

protected:
    // The layout of a SAND login whose template ids are TLogin's (kIdUser ... kImage).
    template <class TLogin> static constexpr Layout SandLayout(int nProfileKind, LPCTSTR pszTraceName)
    {
        return KitLayout<TLogin>({
            .nProfileKind = nProfileKind,
            .fields = {{TLogin::kIdUser, 0, kShowDefaultEmpty},
                       {TLogin::kIdPassword, 1},
                       {TLogin::kIdDatabase, 2, kShowBlankEmpty | kShowLowerCase},
                       {TLogin::kIdConnection, 3},
                       {TLogin::kIdPort, 4}},
            // The profile the fields name, without regard to case; the line's own when they were
            // edited.
            .anDeleteKeys = {kUserValue, kDatabaseValue, kConnectionValue},
            .bDeleteLineWhenUnmatched = TRUE,
            .bClearPassword = TRUE,
            .pszTraceName = pszTraceName,
        });
    }
    // The Archiver's login: its layout and its connection.
    AAnalyticLoginDlg(const Layout& layout, CWnd* pParent);
    virtual AAnalyticConnection* NewConnection();

    CString GetProfileText(int nLine) override;
    void OnConnectRefused() override;
    AConnection* OpenConnection() override;

private:
    static const Layout kLayout;
};
