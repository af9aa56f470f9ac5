// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and
// the setting OracleLibraryPath naming the stand-in OCI, whose dictionary holds SCOTT's table EMP
// with what it depends on (a type and a library) and what depends on it (a view, an invalid
// trigger), and the grants on the view; sends Connect to Oracle and answers the login as scott,
// opens Schemas, SCOTT, Tables and EMP with its Dependent On and Dependent Objects, and the view's
// Grants Made, from the work tree and renders the main window with the work bar into
// docs/screenshots/oracle-dependencies.png. Run from the source root:
// build/bin/oracle_dependencies_screenshot [folder].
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
                "DELETE FROM sys.all_users",
                "DELETE FROM sys.all_objects",
                "INSERT INTO sys.all_users(username) VALUES ('SCOTT')",
                "INSERT INTO sys.all_tables(owner, table_name) VALUES ('SCOTT', 'EMP')",
                "INSERT INTO sys.all_views(owner, view_name, text) VALUES ('SCOTT', 'EMP_V', 'SELECT * FROM "
                "emp')",
                "INSERT INTO sys.all_objects(owner, object_name, object_type, object_id, status) VALUES"
                " ('SCOTT', 'EMP', 'TABLE', 500, 'VALID'),"
                " ('SCOTT', 'EMP_V', 'VIEW', 501, 'VALID'), ('SCOTT', 'EMP_BIU', 'TRIGGER', 502, 'INVALID'),"
                " ('SCOTT', 'ADDR_T', 'TYPE', 503, 'VALID'), ('SYS', 'EXT_LIB', 'LIBRARY', 504, 'VALID'),"
                " ('SCOTT', 'EMP_API', 'PACKAGE BODY', 505, 'VALID')",
                "INSERT INTO sys.public_dependency(object_id, referenced_object_id) VALUES (500, 503), (500, "
                "504)",
                "INSERT INTO sys.all_dependencies(owner, name, type, referenced_owner, referenced_name, "
                "referenced_type) VALUES ('SCOTT', 'EMP_V', 'VIEW', 'SCOTT', 'EMP', 'TABLE'),"
                " ('SCOTT', 'EMP_BIU', 'TRIGGER', 'SCOTT', 'EMP', 'TABLE'),"
                " ('SCOTT', 'EMP_API', 'PACKAGE BODY', 'SCOTT', 'EMP', 'TABLE')",
                "INSERT INTO sys.all_tab_privs(grantor, grantee, table_schema, table_name, privilege, "
                "grantable)"
                " VALUES ('SCOTT', 'HR', 'SCOTT', 'EMP_V', 'SELECT', 'NO'),"
                " ('ADMIN', 'APP', 'SCOTT', 'EMP_V', 'SELECT', 'YES')",
            }))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    if (!run.OpenTreePath({"", "Schemas", "SCOTT", "Tables", "EMP", "Dependent On"}) ||
        !run.OpenTreePath({"", "Schemas", "SCOTT", "Tables", "EMP", "Dependent Objects"}) ||
        !run.OpenTreePath({"", "Schemas", "SCOTT", "Views", "EMP_V", "Grants Made"}))
        return 1;
    // The grants in view below their folder.
    AWorkTree* pTree = run.Frame()->GetWorkBarDlg()->GetWorkTree();
    HTREEITEM hGrants = pTree->GetSelectedItem(), hLast = nullptr;
    for (HTREEITEM h = pTree->GetChildItem(hGrants); h; h = pTree->GetNextSiblingItem(h))
        hLast = h;
    if (hLast)
        pTree->EnsureVisible(hLast);
    AfxPumpTestEvents(100);
    return run.SaveMainWindow(folder + "/oracle-dependencies.png") ? 0 : 1;
}
