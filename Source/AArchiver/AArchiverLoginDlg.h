// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: AArchiverLoginDlg, the SAND Searchable Archiver login (template 30053):
// the Analytic login with the Archiver's controls, folder page 9, its profiles and an
// AArchiverConnection. The Archiver root takes the connection and the five texts over.
#pragma once

#include "AAnalytic/AAnalyticLoginDlg.h"

class AArchiverLoginDlg : public AAnalyticLoginDlg
{
public:
    enum : UINT
    {
        IDD = 30053,
        kIdProfiles = 2033,
        kIdUser = 2034,
        kIdPassword = 2035,
        kIdDatabase = 2036,
        kIdConnection = 2037,
        kIdPort = 2038,
        kIdDelete = 2039,
        kIdFolder = 2040,
        kFolderPage = 9,
        kImage = 229,
    };

    explicit AArchiverLoginDlg(CWnd* pParent = nullptr);

protected:
    AAnalyticConnection* NewConnection() override;

private:
    static const Layout kLayout;
};
