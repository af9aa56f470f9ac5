// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil connection helpers — the connection the program opens at start-up.
// Called by the application object once the main frame exists.
#include "DBUtilities/AUtil.h"

#include "CMainFrame.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "ui/CWinApp.h"

namespace
{
// The StartupDatabase names and the main frame's connect command each runs, tried in this order.
struct StartupCommand
{
    const char* pszName;
    UINT nID;
};
const StartupCommand kStartupCommands[] = {
    {"Oracle", 32787},
    {"MySql", 32826},
    {"Interbase", 32898},
    {"Birdstep(Velocis)", 32892},
    {"PostgreSQL", 32983},
    {"MSSQLServer", 33007},
    {"DB2", 33008},
    {"Ingres", 33009},
    {"Sand Analytic Server", 33015},
    {"Sand Searchable Archiver", 33016},
    {"NORQ Server", 33018},
};
} // namespace

void AUtil::OpenStartupConnection(int nFlag)
{
    auto* pFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (pFrame == nullptr || pFrame->GetPreferenceStore() == nullptr)
        return;
    const APreferenceSettings& settings = pFrame->GetPreferenceStore()->GetSettings();
    if (settings.m_sConnectAtStartup != "1" && nFlag != 0)
        return;
    for (const StartupCommand& command : kStartupCommands)
    {
        if (settings.m_sStartupDatabase == command.pszName)
        {
            pFrame->SendMessage(WM_COMMAND, command.nID);
            return;
        }
    }
}
