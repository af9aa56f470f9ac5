// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott, opens the Oracle DBA toolbox from the connection's node on "Tablespace overview" and
// renders the main window into docs/screenshots/oracle-dba-toolbox.png. Run from the source root:
// build/bin/oracle_toolbox_screenshot [folder].
#include "../AOracle/OracleScreenshotSupport.h"
#include "ScreenshotSupport.h"
#include "ToolBoxScreenshot.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    OciStandInLink standIn;
    if (!PrepareOracleStandIn(
            standIn,
            {"INSERT INTO sys.user_tablespaces(tablespace_name, block_size, initial_extent, status) VALUES "
             "('SYSTEM', 8192, 65536, 'ONLINE'), ('USERS', 8192, 65536, 'ONLINE'), ('INDX', 8192, 65536, "
             "'ONLINE')",
             "INSERT INTO sys.dba_data_files(tablespace_name, bytes) VALUES ('SYSTEM', 838860800), "
             "('USERS', 3221225472), ('INDX', 524288000)",
             "INSERT INTO sys.dba_free_space(tablespace_name, bytes) VALUES ('SYSTEM', 104857600), "
             "('USERS', 1073741824), ('INDX', 262144000)"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    if (!run.OpenTreePath({""}, false))
        return 1;
    return SaveToolBox(run, folder + "/oracle-dba-toolbox.png", 3, 0) ? 0 : 1;
}
