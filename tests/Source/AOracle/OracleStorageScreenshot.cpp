// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and
// the setting OracleLibraryPath naming the stand-in OCI, whose dictionary holds a tablespace with
// its data files (one needing recovery) and the users, tables and indexes stored in it; sends
// Connect to Oracle and answers the login, opens Tablespaces, USERS with its Dependent Objects and
// its Data Files from the work tree, scrolls the last file into view and renders the main window
// with the work bar into docs/screenshots/oracle-storage.png. Run from the source root:
// build/bin/oracle_storage_screenshot [folder].
#include "OracleScreenshotSupport.h"
#include "ScreenshotSupport.h"

#include "Tree/AWorkTree.h"

#include "ui/UiTestHooks.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    OciStandInLink standIn;
    if (!standIn.IsLoaded())
        return 1;
    if (!PrepareOracleStandIn(
            standIn,
            {
                "INSERT INTO sys.dba_tablespaces(tablespace_name, status) VALUES ('SYSTEM', 'ONLINE'),"
                " ('USERS', 'ONLINE'), ('HISTORY', 'READ ONLY')",
                "INSERT INTO sys.dba_data_files(tablespace_name, file_name, file_id, bytes) VALUES"
                " ('USERS', '/u01/users01.dbf', 4, 104857600),"
                " ('USERS', '/u01/users02.dbf', 5, 52428800)",
                "INSERT INTO sys.v_$datafile(\"file#\", status, name) VALUES"
                " (4, 'ONLINE', '/u01/users01.dbf'), (5, 'RECOVER', '/u01/users02.dbf')",
                "INSERT INTO sys.dba_users(username, default_tablespace, temporary_tablespace, profile) "
                "VALUES"
                " ('APP', 'USERS', 'USERS', 'CLERKS'), ('HR', 'USERS', 'TEMP', 'CLERKS'),"
                " ('SCOTT', 'SYSTEM', 'TEMP', 'DEFAULT')",
                "INSERT INTO sys.dba_tables(owner, table_name, tablespace_name) VALUES ('APP', 'EMP', "
                "'USERS'),"
                " ('APP', 'DEPT', 'USERS')",
                "INSERT INTO sys.dba_indexes(owner, index_name, index_type, tablespace_name) VALUES"
                " ('APP', 'PK_EMP', 'NORMAL', 'USERS')",
                "INSERT INTO sys.\"profname$\" VALUES (1, 'CLERKS'), (2, 'DEFAULT')",
            }))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    if (!run.OpenTreePath({"", "Tablespaces", "USERS", "Dependent Objects"}) ||
        !run.OpenTreePath({"", "Tablespaces", "USERS", "Data Files"}))
        return 1;
    AWorkTree* pTree = run.Frame()->GetWorkBarDlg()->GetWorkTree();
    HTREEITEM hLast = nullptr;
    for (HTREEITEM h = pTree->GetChildItem(pTree->GetSelectedItem()); h; h = pTree->GetNextSiblingItem(h))
        hLast = h;
    if (hLast)
        pTree->EnsureVisible(hLast);
    AfxPumpTestEvents(100);
    return run.SaveMainWindow(folder + "/oracle-storage.png") ? 0 : 1;
}
