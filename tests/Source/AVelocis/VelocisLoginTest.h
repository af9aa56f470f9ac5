// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Velocis login, root and tree tests: StartedLoginTest with the setting
// VelocisLibraryPath naming the stand-in client (whose state the test shares through its link)
// and a SQLite file of the test's own holding the tree tests' catalogue
// (testing/velocis/velocis-catalogue.sql), reached as the data source VELOCISDB and as the
// default source (an empty server). The server's "EXECUTE SHOWUSERS" is scripted: ann, bob and
// guest. unixODBC reads its ini files once per process, so each test case runs in a process of
// its own (as ctest runs them).
#pragma once

#include "OdbcTestSources.h"
#include "VelocisStandInLink.h"

#include "Dialogs/VelocisDialogs/AVelocisLoginDlg.h"
#include "Registry/ARegistry.h"
#include "Source/StartedLoginTest.h"

#include "support/TestSupport.h"

#include <string>

class VelocisLoginTest : public StartedLoginTest
{
protected:
    // The answer of "EXECUTE SHOWUSERS" every test starts with.
    static constexpr const char* kUsers = "answer EXECUTE SHOWUSERS\n"
                                          "columns USERNAME|STATUS|SINCE\n"
                                          "row ann|connected|09:12\n"
                                          "row guest|idle|08:00\n"
                                          "row bob|idle|08:30\n";

    VelocisLoginTest() : sources(tarvik::test::SettingsFolder() + "/odbc") {}

    void CheckServer() override { ASSERT_TRUE(standIn.IsLoaded()) << VelocisStandInLink::LibraryPath(); }
    void PrepareServer() override
    {
        file = tarvik::test::MakeTempFolder("velocis") + "/catalogue.db";
        CString error;
        ASSERT_TRUE(VelocisStandInLink::MakeCatalogue(file.c_str(), &error)) << error.GetString();
        sources.AddSQLite("VELOCISDB", file);
        sources.AddSQLite("DEFAULT", file);
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
        registry.WriteString("VelocisLibraryPath", VelocisStandInLink::LibraryPath());
        ASSERT_TRUE(standIn.LoadScript(kUsers));
    }

    // Command 32892 (Connect to Birdstep RDM(Velocis)); the login gets the texts and OK (or
    // Cancel). The node the command made, or null.
    ATreeElement* ConnectWithCommand(const char* pszUser, const char* pszServer, bool bPressOk = true,
                                     const char* pszPassword = "pw")
    {
        return RunConnectCommand(32892,
                                 [&](CWnd* pWnd)
                                 {
                                     auto* pLogin = dynamic_cast<AVelocisLoginDlg*>(pWnd);
                                     if (pLogin == nullptr || !bPressOk)
                                         return;
                                     Fill(*pLogin, pszUser, pszPassword, pszServer);
                                     Click(pLogin, IDOK);
                                 });
    }
    static void Fill(AVelocisLoginDlg& dialog, const char* pszUser, const char* pszPassword,
                     const char* pszServer)
    {
        dialog.SetDlgItemText(AVelocisLoginDlg::kIdUser, pszUser);
        dialog.SetDlgItemText(AVelocisLoginDlg::kIdPassword, pszPassword);
        dialog.SetDlgItemText(AVelocisLoginDlg::kIdServer, pszServer);
    }
    std::string Output() const
    {
        return static_cast<LPCTSTR>(m_pApp->GetMainFrame()->GetOutputBar()->GetMessageText());
    }

    std::string file;
    tarvik::test::OdbcTestSources sources;
    VelocisStandInLink standIn;
};
