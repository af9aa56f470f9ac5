// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott and renders the windows that show the database without changing it: the tablespace
// checker on a data file of tables, indexes, a LOB and free space, the size chart of three
// tablespaces in their three colour bands, and the instance manager's basic parameters, into
// docs/screenshots/oracle-tablespace-checker.png, oracle-size-chart.png and
// oracle-instance-manager.png. Run from the source root: build/bin/oracle_admin_windows_screenshot
// [folder].
#include "AOracle/ATreeOracleTablespace.h"
#include "OracleTools/ASizeOracleDlg.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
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
            {"INSERT INTO sys.dba_tablespaces(tablespace_name, status) VALUES ('SYSTEM', 'ONLINE'), "
             "('TOOLS', "
             "'ONLINE'), ('USERS', 'OFFLINE')",
             "INSERT INTO sys.user_tablespaces(tablespace_name, status) VALUES ('SYSTEM', 'ONLINE'), "
             "('TOOLS', "
             "'ONLINE'), ('USERS', 'OFFLINE')",
             "INSERT INTO sys.dba_data_files(file_name, file_id, tablespace_name, blocks) VALUES "
             "('/u01/oradata/ORCL/tools01.dbf', 3, 'TOOLS', 2400)",
             "INSERT INTO sys.dba_extents(owner, segment_name, segment_type, file_id, block_id, blocks) "
             "VALUES "
             "('SCOTT', 'EMP', 'TABLE', 3, 2, 300), ('SCOTT', 'PK_EMP', 'INDEX', 3, 302, 120), ('SCOTT', "
             "'DEPT', 'TABLE', 3, 422, 200), ('SCOTT', 'SYS_LOB1', 'LOBSEGMENT', 3, 622, 160), ('SCOTT', "
             "'SYS_IL1', 'LOBINDEX', 3, 782, 40), ('SCOTT', 'SALES_Q1', 'TABLE PARTITION', 3, 822, 240), "
             "('SYS', "
             "'RBS1', 'ROLLBACK', 3, 1062, 100), ('SCOTT', 'T_CL', 'CLUSTER', 3, 1162, 80)",
             "INSERT INTO sys.dba_free_space(tablespace_name, file_id, block_id, blocks, bytes) VALUES "
             "('TOOLS', 3, "
             "1242, 900, 0), ('SYSTEM', 1, 1, 1, 73400320), ('TOOLS', 9, 1, 1, 26214400), ('USERS', 9, 1, 1, "
             "52428800)",
             "INSERT INTO sys.dba_segments(tablespace_name, bytes) VALUES ('SYSTEM', 31457280), ('TOOLS', "
             "78643200), ('USERS', 52428800)",
             "INSERT INTO sys.\"v_$parameter\"(name, value) VALUES ('audit_trail', 'NONE'), "
             "('db_block_buffers', "
             "'8192'), ('db_files', '200'), ('dml_locks', '748'), ('log_buffer', '163840'), ('open_cursors', "
             "'300'), ('optimizer_mode', 'CHOOSE'), ('processes', '150'), ('shared_pool_size', '67108864'), "
             "('sort_area_size', '65536'), ('sql_trace', 'FALSE'), ('timed_statistics', 'TRUE')"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    if (!run.OpenTreePath({""}, false))
        return 1;
    CMainFrame* pMain = run.Frame();
    ATreeElement* pRoot = pMain->GetWorkBarDlg()->GetActiveElement();

    // The instance manager on the root's connection.
    pMain->SendMessage(WM_COMMAND, 8718);
    AfxPumpTestEvents(100);
    if (!SaveScreenshot(pMain->MDIGetActive(), folder + "/oracle-instance-manager.png"))
        return 1;

    // The size chart, a modal dialog.
    bool bSaved = false;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (auto* pDialog = dynamic_cast<ASizeOracleDlg*>(pWnd))
            {
                AfxPumpTestEvents(100);
                bSaved = SaveScreenshot(pDialog, folder + "/oracle-size-chart.png");
                pDialog->SendMessage(WM_COMMAND, IDCANCEL);
            }
        });
    pMain->SendMessage(WM_COMMAND, 32839);
    AfxSetModalLoopHook({});
    if (!bSaved)
        return 1;

    // The checker, from the TOOLS tablespace's node.
    const CString schema = "SCOTT", name = "TOOLS", status = "ONLINE";
    AWorkBarDlg* pWorkBar = pMain->GetWorkBarDlg();
    auto* pNode = new ATreeOracleTablespace(&schema, &name, &status);
    if (!pNode->InsertIntoTree(pWorkBar->GetWorkTree(), pRoot))
        return 1;
    pWorkBar->AddElement(pNode, pNode->GetTreeItem());
    pWorkBar->GetWorkTree()->SelectItem(pNode->GetTreeItem());
    pMain->SendMessage(WM_COMMAND, 32920);
    AfxPumpTestEvents(100);
    return SaveScreenshot(pMain->MDIGetActive(), folder + "/oracle-tablespace-checker.png") ? 0 : 1;
}
