// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with a saved profile of the kit's
// MariaDB, connects, opens the MySQL DBA toolbox from the connection's node and renders the main
// window with its "Process Overview" and the chart of process states into
// docs/screenshots/mysql-dba-toolbox.png. Run from the source root:
// testing/servers/with-test-servers mariadb build/bin/mysql_toolbox_screenshot [folder].
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"
#include "ToolBoxScreenshot.h"

#include "MariaDBTestDatabase.h"
#include "../AMySql/MySqlScreenshotConnect.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    tarvik::test::MariaDBTestDatabase server;
    if (!server.IsValid())
    {
        std::fprintf(stderr, "%s\n", server.Error().c_str());
        return 1;
    }
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.App().GetPreferenceStore()->GetSettings().m_sExpandOnDoubleClick = "0";
    ConnectToMariaDB(run, server);
    if (!run.OpenTreePath({""}, false))
        return 1;
    return SaveToolBox(run, folder + "/mysql-dba-toolbox.png") ? 0 : 1;
}
