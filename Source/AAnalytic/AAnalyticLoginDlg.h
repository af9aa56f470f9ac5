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
    // What tells the two SAND logins apart: template, control ids, folder page, image, kind.
    struct Layout
    {
        UINT nTemplate;
        UINT nProfileList, nUser, nPassword, nDatabase, nConnection, nPort, nDelete, nFolder;
        int nFolderPage;
        int nImage;
        bool bArchiver;
        LPCTSTR pszClassName; // for the trace lines
    };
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
    };

    explicit AAnalyticLoginDlg(CWnd* pParent = nullptr);
    ~AAnalyticLoginDlg() override;

    // The line of a profile: "%s - %s@%s:%s" with the database in lower case ("(default)" when
    // it is empty after trimming), the user, the connection and the port.
    static CString BuildProfileText(const CString& database, const CString& user, const CString& connection,
                                    const CString& port);

    // After OK: the texts the login used (an empty database became eight blanks).
    const CString& GetUser() const { return m_strUser; }
    const CString& GetPassword() const { return m_strPassword; }
    const CString& GetDatabase() const { return m_strDatabase; }
    const CString& GetHost() const { return m_strConnection; }
    const CString& GetPort() const { return m_strPort; }
    BOOL IsConnected() const { return m_nConnected != 0; }
    const Layout& GetLayout() const { return m_layout; }

    BOOL OnInitDialog() override;

protected:
    AAnalyticLoginDlg(const Layout& layout, CWnd* pParent);

    void DoDataExchange(CDataExchange* pDX) override;
    int GetProfileCount() override;
    CString GetProfileText(int nIndex) override;
    int GetProfileImage() override { return m_layout.nImage; }
    void ApplyProfile(int nIndex) override;
    void DeleteProfile(int nIndex) override;
    BOOL ConnectToDatabase() override;

private:
    // The stored profile's fields: 0 user, 1 password, 2 database, 3 connection, 4 port.
    CString StoredField(int nIndex, int nField);

    Layout m_layout;
    CString m_strUser;
    CString m_strPassword; // never traced or shown
    CString m_strDatabase;
    CString m_strConnection;
    CString m_strPort;
    int m_nConnected = 0;
};
