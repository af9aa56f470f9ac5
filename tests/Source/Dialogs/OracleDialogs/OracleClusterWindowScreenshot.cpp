// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, whose
// dictionary holds the index cluster APP.EMP_DEPT with its two key columns; connects, opens
// Schemas, APP, Clusters and EMP_DEPT in the work tree, alters the cluster from its node and
// renders the main window with the cluster window's "Clusterdata" and "Columns" pages into
// docs/screenshots/oracle-cluster-form.png and oracle-cluster-columns.png. Run from the source
// root: build/bin/oracle_cluster_window_screenshot [folder].
#include "AOracle/OracleScreenshotSupport.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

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
            {"DELETE FROM sys.all_users", "DELETE FROM sys.all_objects",
             "INSERT INTO sys.all_users(username) VALUES ('APP'), ('HR'), ('SCOTT')",
             "INSERT INTO sys.user_tablespaces(tablespace_name) VALUES ('USERS'), ('DATA')",
             "INSERT INTO sys.all_clusters(owner, cluster_name, tablespace_name, pct_free, pct_used, "
             "key_size,"
             " ini_trans, max_trans, hashkeys, cache, single_table, degree, cluster_type) VALUES"
             " ('APP', 'EMP_DEPT', 'USERS', 10, 40, 512, 2, 255, NULL, 'N', 'N', '1', 'INDEX'),"
             " ('APP', 'ORDERS_HASH', 'DATA', 10, 40, 1024, 2, 255, 1000, 'N', 'N', '4', 'HASH')",
             "INSERT INTO sys.all_objects(owner, object_name, object_type, status) SELECT owner, "
             "cluster_name,"
             " 'CLUSTER', 'VALID' FROM sys.all_clusters",
             "INSERT INTO sys.all_tab_columns(owner, table_name, column_name, data_type, data_length,"
             " data_precision, data_scale, nullable, column_id) VALUES"
             " ('APP', 'EMP_DEPT', 'DEPTNO', 'NUMBER', 22, 2, 0, 'N', 1),"
             " ('APP', 'EMP_DEPT', 'LOCATION', 'VARCHAR2', 13, NULL, NULL, 'N', 2)"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    return SaveAlteredWindowPages(run, {"", "Schemas", "APP", "Clusters", "EMP_DEPT"}, folder,
                                  {"oracle-cluster-form.png", "oracle-cluster-columns.png"})
               ? 0
               : 1;
}
