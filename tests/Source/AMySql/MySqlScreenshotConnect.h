// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// What the MySQL screenshot tools under tests/ (not tests) share: a saved profile of the kit's
// MariaDB database in the started program and the connect through the MySQL login dialog, which
// gets the server's password; child nodes are counted (CheckChild).
#pragma once

#include "AMySql/AMySqlLoginDlg.h"
#include "CTarvikApp.h"
#include "ProgramScreenshotRun.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "MariaDBTestDatabase.h"

inline void ConnectToMariaDB(ProgramScreenshotRun& run, const tarvik::test::MariaDBTestDatabase& server)
{
    run.App().GetPreferenceStore()->AddMySqlConnection(server.Host().c_str(), server.Port().c_str(),
                                                       server.User().c_str(), "", server.Name().c_str(), "");
    run.App().GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
    run.Connect(32826,
                [&](CWnd* pWnd)
                {
                    if (auto* pLogin = dynamic_cast<AMySqlLoginDlg*>(pWnd))
                    {
                        pLogin->SetDlgItemText(AMySqlLoginDlg::kIdPassword, server.Password().c_str());
                        pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                    }
                });
}
