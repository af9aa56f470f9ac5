// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the SQL Server login tests: StartedLoginTest with the setting MSSQLLibraryPath
// naming the stand-in DB-Library (whose state the test shares through its link).
#pragma once

#include "DbLibStandInLink.h"

#include "AMSSQL/AMSSQLLoginDlg.h"

#include "Registry/ARegistry.h"
#include "Source/StartedLoginTest.h"

class MSSQLLoginTest : public StartedLoginTest
{
protected:
    void CheckServer() override { ASSERT_TRUE(standIn.IsLoaded()) << DbLibStandInLink::LibraryPath(); }
    void PrepareServer() override
    {
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
        registry.WriteString("MSSQLLibraryPath", DbLibStandInLink::LibraryPath());
    }

    // Database > Connect > Connect to MSSQL (33007), OK as sa on MS1: the node the command made
    // active, null when it made none.
    ATreeElement* ConnectSaOnMS1()
    {
        return RunConnectCommand(33007,
                                 [&](CWnd* pWnd)
                                 {
                                     auto* pLogin = dynamic_cast<AMSSQLLoginDlg*>(pWnd);
                                     if (pLogin == nullptr)
                                         return;
                                     pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdServer, "MS1");
                                     pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdUser, "sa");
                                     pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdPassword, "pw");
                                     Click(pLogin, IDOK);
                                 });
    }

    DbLibStandInLink standIn;
};
