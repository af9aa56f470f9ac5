// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott, opens the tablespace form in alter mode on a tablespace of four data files (one needing
// recovery, one offline) and renders the form's page with its data-file list into
// docs/screenshots/oracle-tablespace-form.png. Run from the source root:
// build/bin/oracle_tablespace_form_screenshot [folder].
#include "Frames/ATabFrm.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleTablespaceDlg.h"
#include "OracleScreenshotSupport.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/CMDIChildWnd.h"
#include "ui/UiTestHooks.h"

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
            {"INSERT INTO sys.all_users(username) VALUES ('SCOTT')",
             "INSERT INTO sys.dba_tablespaces(tablespace_name, initial_extent, next_extent, min_extents, "
             "max_extents, pct_increase, min_extlen, status, contents, logging, extent_management, "
             "allocation_type, plugged_in) VALUES ('USERS', 65536, 131072, 1, 2147483645, 50, 0, 'ONLINE', "
             "'PERMANENT', 'LOGGING', 'DICTIONARY', 'USER', 'NO')",
             "INSERT INTO sys.dba_data_files(tablespace_name, file_name, file_id, bytes, maxbytes, "
             "increment_by, "
             "autoextensible, status) VALUES ('USERS', '/u01/oradata/ORCL/users01.dbf', 4, 104857600, 0, 0, "
             "'NO', "
             "'AVAILABLE'), ('USERS', '/u01/oradata/ORCL/users02.dbf', 5, 52428800, 0, 0, 'YES', "
             "'AVAILABLE'), "
             "('USERS', '/u02/oradata/ORCL/users03.dbf', 6, 209715200, 0, 0, 'NO', 'AVAILABLE'), ('USERS', "
             "'/u02/oradata/ORCL/users04.dbf', 7, 10485760, 0, 0, 'NO', 'AVAILABLE')",
             "INSERT INTO sys.v_$datafile(\"file#\", status, name) VALUES (4, 'ONLINE', "
             "'/u01/oradata/ORCL/users01.dbf'), (5, 'ONLINE', '/u01/oradata/ORCL/users02.dbf'), (6, "
             "'RECOVER', "
             "'/u02/oradata/ORCL/users03.dbf'), (7, 'OFFLINE', '/u02/oradata/ORCL/users04.dbf')",
             "INSERT INTO sys.dba_free_space(tablespace_name, file_id, bytes) VALUES ('USERS', 4, 20971520), "
             "('USERS', 5, 41943040), ('USERS', 6, 104857600), ('USERS', 7, 10485760)"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ATabFrm* pFrame = OpenOracleFormAsScott(run, &CTarvikApp::OpenOracleTablespaceTemplate, TRUE, "USERS");
    auto* pForm = pFrame ? dynamic_cast<AOracleTablespaceDlg*>(pFrame->GetTabView(0)) : nullptr;
    if (!pForm || pForm->GetRecords().size() != 4)
        return 1;
    AfxPumpTestEvents(100);
    return SaveScreenshot(pFrame, folder + "/oracle-tablespace-form.png") ? 0 : 1;
}
