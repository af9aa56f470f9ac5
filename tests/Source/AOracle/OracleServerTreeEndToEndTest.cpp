// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The server-level folders end to end, through the running program (offscreen) with the stand-in
// OCI as OracleLibraryPath: Database > Connect to Oracle with the login answered in its dialog, the
// root and then each of its folders but Schemas expanded from the work tree on a dictionary that
// holds something for each, with the labels and pictures of their children (a read-only
// tablespace, an offline rollback segment, a broken job, a disabled and invalid database trigger);
// then Add object on DBA Jobs for a login that may not read sys.dba_jobs: the information box,
// no form.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

namespace
{
class OracleServerTreeEndToEndTest : public OracleTreeTest
{
};

using Shown = std::vector<std::pair<std::string, int>>;
} // namespace

TEST_F(OracleServerTreeEndToEndTest, EveryServerFolderShowsItsObjectsAndDbaJobsRefusesNewWithoutAccess)
{
    CString error;
    ASSERT_TRUE(standIn.Sql(
        "INSERT INTO sys.session_privs VALUES ('CREATE SESSION');"
        " INSERT INTO sys.user_resource_limits VALUES ('IDLE_TIME', 'UNLIMITED');"
        " INSERT INTO sys.user_ts_quotas(tablespace_name, bytes, max_bytes) VALUES ('USERS', 1024, -1);"
        " INSERT INTO sys.user_free_space(tablespace_name, bytes) VALUES ('USERS', 4096);"
        " INSERT INTO sys.all_triggers(owner, trigger_name, trigger_type, triggering_event, base_object_type,"
        " status) VALUES ('SYS', 'ON_LOGON', 'AFTER EVENT', 'LOGON', 'DATABASE', 'DISABLED');"
        " INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES"
        " ('SYS', 'ON_LOGON', 'TRIGGER', 'INVALID');"
        " INSERT INTO sys.all_users(username) VALUES ('SCOTT');"
        " INSERT INTO sys.\"profname$\" VALUES (1, 'DEFAULT');"
        " INSERT INTO sys.dba_tablespaces(tablespace_name, status) VALUES ('USERS', 'ONLINE'),"
        " ('HISTORY', 'READ ONLY');"
        " INSERT INTO sys.dba_rollback_segs(segment_name, status) VALUES ('RBS1', 'OFFLINE');"
        " INSERT INTO sys.dba_jobs(job, schema_user, what, broken) VALUES (4, 'SCOTT', 'purge_log;', 'Y'),"
        " (5, 'SCOTT', 'refresh_totals;', 'N')",
        &error))
        << error;

    ATreeElement* pNode = RunConnectCommand(32787, AnswerOracleLogin);
    auto* pRoot = dynamic_cast<ATreeOracleRoot*>(pNode);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    const std::vector<std::pair<std::string, Shown>> expected = {
        {"Session Privileges [1]", {{"CREATE SESSION", 69}}},
        {"Resource Limits [1]", {{"IDLE_TIME=UNLIMITED", 67}}},
        {"Tablespace Quotas [1]", {{"USERS Used=1K, Max=UNLIMITED", 68}}},
        {"Free Space [1]", {{"USERS Free = 4K", 70}}},
        {"Systemtriggers [1]", {{"SYS.ON_LOGON (after event - logon)", 100}}},
        {"Users [1]", {{"SCOTT", 73}}},
        {"Profiles [1]", {{"DEFAULT", 71}}},
        {"Tablespaces [2]", {{"HISTORY", 104}, {"USERS", 64}}},
        {"Rollbacksegments [1]", {{"RBS1", 166}}},
        {"DBA Jobs [2]", {{"4 - SCOTT(purge_log;)", 167}, {"5 - SCOTT(refresh_totals;)", 165}}},
    };
    ATreeElement* pJobs = nullptr;
    std::vector<std::pair<std::string, Shown>> shown;
    for (ATreeElement* pFolder : Children(pRoot))
    {
        if (pFolder->GetElementType() == 122)
            continue; // the schemas have tests of their own
        Expand(pFolder);
        shown.emplace_back(Label(pFolder).GetString(), Folders(pFolder));
        if (pFolder->GetElementType() == 204)
            pJobs = pFolder;
    }
    EXPECT_EQ(shown, expected);
    ASSERT_NE(pJobs, nullptr);
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    // Add object on DBA Jobs, by a login that may not read sys.dba_jobs.
    ASSERT_TRUE(
        standIn.LoadScript("account scott tiger\nserver ORCL\nquery SELECT 1 FROM sys.dba_jobs WHERE ROWNUM"
                           " < 2\nerror 942 ORA-00942: table or view does not exist\n",
                           &error))
        << error;
    Focus(pJobs);
    EXPECT_EQ(Flags({32843, 32846}), (std::vector<std::string>{"32843 on", "32846 off"}));
    ObservedForms forms;
    Main()->SendMessage(WM_COMMAND, 32843);
    EXPECT_TRUE(forms.Openings().empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "It seems, that you have no rights to access the table SYS.DBA_JOBS.\nPlease contact you "
              "database adminstrator.");
}
