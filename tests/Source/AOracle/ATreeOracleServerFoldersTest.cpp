// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The server-level folders of an Oracle root, against the stand-in OCI in the started program:
// each folder block by block on a dictionary holding its objects (made by its registered name
// without arguments under a connected root: class, type, mask, label, images, the count, the list
// and the children's labels and pictures, menu, focus, New with the form and syntax, extract-all);
// the access tests that gray Extract objects; the system triggers counted whatever CheckChild and
// project reading say, but never without a connection; the tablespaces' status read per row and a
// status failing midway; the job and quota labels; the job folder's New refused without access.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "Windows/AClassRegistrar.h"
#include "AOracle/ATreeOracleJobRoot.h"
#include "AOracle/ATreeOracleRollback.h"
#include "AOracle/ATreeOracleServerFolders.h"
#include "AOracle/ATreeOracleTablespace.h"
#include "AOracle/ATreeOracleTablespaceRoot.h"
#include "CTarvikApp.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Pictures = std::vector<std::pair<std::string, int>>; // labels and images

// One row of expectations for FolderShowsItsBlock. The rows of kServerBlocks are initialised by
// position, so a field added, removed or moved here has to be changed in each row as well; two
// neighbouring ints swapped would still compile.
struct ServerBlock
{
    // Serves three purposes: the name looked up in the registrar, the value compared with both
    // GetClassName() and the MFC runtime class name, and the suffix of the test's name. It must
    // therefore be unique in the table.
    const char* pszClass;
    const char* pszLabel;
    int nIcon;
    // Compared with the picture in the tree, while nIcon is compared with GetIconId(); the two are
    // different numbers for the same folder, such as 69 and 286 for the session privileges.
    int nImage;
    int nType;
    int nMask;
    // The dictionary's objects of the folder.
    const char* pszSetup;
    // The statement that counts on the insert, and the label then.
    const char* pszCount;
    // The figure in brackets counts what the folder will list, not the rows inserted: the free
    // space setup adds three rows for two tablespaces and expects [2].
    const char* pszCountedLabel;
    // The statements of the expansion in order (the access tests of its focus left out), the
    // class, labels and pictures of the children in tree order.
    std::vector<std::string> listed;
    // Checked against each child, so a folder whose children differ in class does not fit this
    // table.
    const char* pszChildClass;
    Pictures children;
    // The menu entries after the Oracle ones, and the commands the focus enables after them.
    std::vector<std::string> menu;
    // Order does not matter here, since the test looks each command up, unlike in menu, which is
    // compared as a sequence. A command of kFolderCommands that is absent from this list is
    // expected to be disabled.
    std::vector<UINT> focus;
    // New: the form template (0: none) and the syntax set for the next editor view (-1: none).
    int nNewTemplate;
    // The test sets the syntax to -1 before New, so -1 states that New left it untouched.
    int nNewSyntax;
    // Extract-all: its statement (null: none), then one generator of the kind per object, each
    // with the owner given ("" for the folder's empty schema) and the object's name.
    const char* pszExtract;
    // Compared once per generator found, so with an empty generators list the value is never
    // looked at; those rows carry 0.
    int nGeneratorKind;
    std::vector<std::pair<std::string, std::string>> generators;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ServerBlock. Without it a failing row would be printed as raw bytes instead of its class.
void PrintTo(const ServerBlock& block, std::ostream* pStream)
{
    *pStream << block.pszClass;
}

// Two of the three triggers belong to the database and one to a table, so a working filter gives
// 2. 'DATABASE  ' has trailing blanks and matches only through RTRIM. The all_objects rows are
// needed because the list joins on owner and name: without them the count would still be 2, but no
// child would be listed.
constexpr const char* kTriggerSetup =
    "INSERT INTO sys.all_triggers(owner, trigger_name, trigger_type, triggering_event, table_owner,"
    " base_object_type, table_name, status) VALUES"
    " ('SYS', 'LOGON_AUDIT', 'AFTER EVENT', 'LOGON', 'SYS', 'DATABASE  ', NULL, 'ENABLED'),"
    " ('APP', 'DDL_GUARD', 'BEFORE EVENT', 'CREATE OR ALTER', 'APP', 'DATABASE', NULL, 'DISABLED'),"
    " ('APP', 'EMP_TRG', 'BEFORE EACH ROW', 'INSERT', 'APP', 'TABLE', 'EMP', 'ENABLED');"
    " INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES"
    " ('SYS', 'LOGON_AUDIT', 'TRIGGER', 'VALID'), ('APP', 'DDL_GUARD', 'TRIGGER', 'INVALID'),"
    " ('APP', 'EMP_TRG', 'TRIGGER', 'VALID')";

// Each setup inserts its rows in another order than the children are expected in, so a lost ORDER
// BY shows up. The statements are compared character for character, runs of blanks and tabs
// included; a reformatted query in a folder needs the same change here.
const ServerBlock kServerBlocks[] = {
    {"ATreeOracleSessionPrivsRoot",
     "Session Privileges",
     286,
     69,
     191,
     1024,
     "INSERT INTO sys.session_privs VALUES ('CREATE TABLE'), ('CREATE SESSION')",
     "SELECT COUNT(1) FROM   sys.session_privs",
     "Session Privileges [2]",
     {"SELECT privilege FROM   sys.session_privs ORDER BY privilege"},
     "ATreeOracleSessionPrivs",
     {{"CREATE SESSION", 69}, {"CREATE TABLE", 69}},
     {},
     {32910, 32909},
     0,
     -1,
     nullptr,
     0,
     {}},
    {"ATreeOracleResourceLimitRoot",
     "Resource Limits",
     284,
     67,
     186,
     1024,
     "INSERT INTO sys.user_resource_limits VALUES ('SESSIONS_PER_USER', 'UNLIMITED'),"
     " ('CPU_PER_SESSION', 'DEFAULT')",
     "SELECT COUNT(1) FROM   user_resource_limits",
     "Resource Limits [2]",
     {"SELECT resource_name,        limit FROM   user_resource_limits ORDER BY resource_name"},
     "ATreeOracleResourceLimit",
     {{"CPU_PER_SESSION=DEFAULT", 67}, {"SESSIONS_PER_USER=UNLIMITED", 67}},
     {},
     {32910, 32909},
     0,
     -1,
     nullptr,
     0,
     {}},
    {"ATreeOracleTsQuotasRoot",
     "Tablespace Quotas",
     285,
     68,
     188,
     1024,
     "INSERT INTO sys.user_ts_quotas(tablespace_name, bytes, max_bytes) VALUES ('USERS', 2048, 10485760),"
     " ('TOOLS', 512, -1)",
     "SELECT COUNT(1) FROM   sys.user_ts_quotas",
     "Tablespace Quotas [2]",
     {"SELECT tablespace_name,        bytes/1024,        max_bytes FROM   sys.user_ts_quotas ORDER BY "
      "tablespace_name"},
     "ATreeOracleTsQuotas",
     {{"TOOLS Used=.5K, Max=UNLIMITED", 68}, {"USERS Used=2K, Max=10240K", 68}},
     {},
     {32910, 32909},
     0,
     -1,
     nullptr,
     0,
     {}},
    // Counted by its list; one row per tablespace, in the server's order.
    {"ATreeOracleFreeSpaceRoot",
     "Free Space",
     287,
     70,
     193,
     1024,
     "INSERT INTO sys.user_free_space(tablespace_name, bytes) VALUES ('USERS', 1024), ('TEMP', 1048576),"
     " ('USERS', 2048)",
     "SELECT tablespace_name, SUM(bytes)/1024 FROM   user_free_space GROUP BY tablespace_name",
     "Free Space [2]",
     {"SELECT tablespace_name, SUM(bytes)/1024 FROM   user_free_space GROUP BY tablespace_name"},
     "ATreeOracleFreeSpace",
     {{"TEMP Free = 1024K", 70}, {"USERS Free = 3K", 70}},
     {},
     {32910, 32909},
     0,
     -1,
     nullptr,
     0,
     {}},
    {"ATreeOracleSystemTriggerRoot",
     "Systemtriggers",
     5330,
     203,
     202,
     1032,
     kTriggerSetup,
     "SELECT COUNT(1) FROM   sys.all_triggers at WHERE  RTRIM(at.base_object_type) = 'DATABASE'",
     "Systemtriggers [2]",
     {"SELECT at.owner, \t    at.trigger_name,        at.trigger_type,        at.triggering_event,        "
      "at.table_owner,        at.table_name,        at.status,        ao.status,        ao.object_type FROM  "
      " "
      "sys.all_triggers at, all_objects ao WHERE  at.owner = ao.owner AND    at.trigger_name = "
      "ao.object_name "
      "AND    ao.object_type = 'TRIGGER' AND    RTRIM(at.base_object_type) = 'DATABASE' ORDER BY "
      "at.trigger_name"},
     "ATreeOracleTrigger",
     // Disabled and invalid; enabled and valid.
     {{"APP.DDL_GUARD (before event - create or alter)", 100}, {"SYS.LOGON_AUDIT (after event - logon)", 10}},
     {"32846 E&xtract objects", "32856 &Compile procedure", "1182 Compile procedure and &dependencies",
      "32843 &Insert a new trigger\tAlt+i"},
     {32910, 32909, 32843, 32846, 32856},
     23,
     -1,
     "SELECT owner, trigger_name FROM   sys.all_triggers WHERE  RTRIM(base_object_type) = 'DATABASE' ORDER "
     "BY "
     "trigger_name",
     130,
     {{"APP", "DDL_GUARD"}, {"SYS", "LOGON_AUDIT"}}},
    {"ATreeOracleUserRoot",
     "Users",
     290,
     73,
     198,
     1024,
     "INSERT INTO sys.all_users(username) VALUES ('SCOTT'), ('APP'); INSERT INTO sys.dba_users(username)"
     " VALUES ('SCOTT')",
     "SELECT COUNT(1) FROM   sys.all_users",
     "Users [2]",
     {"SELECT username FROM   sys.all_users ORDER BY username"},
     "ATreeOracleUser",
     {{"APP", 73}, {"SCOTT", 73}},
     {"32846 E&xtract objects", "32843 &Insert a new user\tAlt+i"},
     {32843, 32910, 32909, 32846},
     34,
     -1,
     "SELECT username FROM   sys.all_users ORDER BY username",
     197,
     {{"", "APP"}, {"", "SCOTT"}}},
    {"ATreeOracleProfileRoot",
     "Profiles",
     288,
     71,
     195,
     1024,
     "INSERT INTO sys.\"profname$\" VALUES (1, 'DEFAULT'), (2, 'APP_PROFILE')",
     "SELECT COUNT(1) FROM   sys.profname$",
     "Profiles [2]",
     {"SELECT name FROM   sys.profname$ ORDER BY name"},
     "ATreeOracleProfile",
     {{"APP_PROFILE", 71}, {"DEFAULT", 71}},
     {"32846 E&xtract objects", "32843 &Insert a new profile\tAlt+i"},
     {32843, 32910, 32909, 32846},
     28,
     -1,
     "SELECT name FROM sys.profname$ ORDER BY name",
     194,
     {{"", "APP_PROFILE"}, {"", "DEFAULT"}}},
    // One status statement per tablespace, in list order; read only and offline look alike.
    {"ATreeOracleTablespaceRoot",
     "Tablespaces",
     276,
     64,
     180,
     1024,
     "INSERT INTO sys.dba_tablespaces(tablespace_name, status) VALUES ('USERS', 'ONLINE'),"
     " ('ARCHIVE', 'READ ONLY'), ('O''OLD', 'OFFLINE')",
     "SELECT COUNT(tablespace_name) tablespace_name FROM   sys.dba_tablespaces",
     "Tablespaces [3]",
     {"SELECT tablespace_name FROM   sys.dba_tablespaces ORDER BY 1",
      "SELECT status FROM   dba_tablespaces WHERE  tablespace_name = 'ARCHIVE'",
      "SELECT status FROM   dba_tablespaces WHERE  tablespace_name = 'O''OLD'",
      "SELECT status FROM   dba_tablespaces WHERE  tablespace_name = 'USERS'"},
     "ATreeOracleTablespace",
     {{"ARCHIVE", 104}, {"O'OLD", 104}, {"USERS", 64}},
     {"32846 E&xtract objects", "32843 &Insert a new tablespace\tAlt+i"},
     {32843, 32910, 32909, 32846},
     43,
     2,
     "SELECT tablespace_name FROM   sys.dba_tablespaces ORDER BY tablespace_name",
     181,
     {{"", "ARCHIVE"}, {"", "O'OLD"}, {"", "USERS"}}},
    {"ATreeOracleRollbackRoot",
     "Rollbacksegments",
     283,
     66,
     184,
     1024,
     "INSERT INTO sys.dba_rollback_segs(segment_name, status) VALUES ('SYSTEM', 'ONLINE'), ('RBS1', "
     "'OFFLINE')",
     "SELECT COUNT(1) FROM   sys.dba_rollback_segs",
     "Rollbacksegments [2]",
     {"SELECT segment_name,        status        FROM   sys.dba_rollback_segs ORDER BY segment_name"},
     "ATreeOracleRollback",
     {{"RBS1", 166}, {"SYSTEM", 66}},
     {"32846 E&xtract objects", "32843 &Insert a new rollbacksegment\tAlt+i"},
     {32843, 32910, 32909, 32846},
     45,
     2,
     "SELECT segment_name FROM   sys.dba_rollback_segs ORDER BY segment_name",
     185,
     {{"", "RBS1"}, {"", "SYSTEM"}}},
    // A broken job and one that is not; the folder's extract adds nothing.
    {"ATreeOracleJobRoot",
     "DBA Jobs",
     5207,
     165,
     204,
     1024,
     "INSERT INTO sys.dba_jobs(job, schema_user, what, broken) VALUES"
     " (21, 'SCOTT', '  dbms_stats.gather_schema_stats(''SCOTT''); ', 'N'), (7, 'APP', 'begin null; end;', "
     "'Y')",
     "SELECT COUNT(1) FROM   sys.dba_jobs ",
     "DBA Jobs [2]",
     {"SELECT schema_user,        job,        what,        broken FROM   sys.dba_jobs ORDER BY 1"},
     "ATreeOracleJob",
     {{"7 - APP(begin null; end;)", 167}, {"21 - SCOTT(dbms_stats.gather_schema_ ... )", 165}},
     {"32846 E&xtract objects", "32843 &Insert a new job\tAlt+i"},
     {32843, 32910, 32909, 32846},
     47,
     2,
     nullptr,
     0,
     {}},
};

// The commands a server folder's focus may enable besides the Oracle ones.
constexpr UINT kFolderCommands[] = {32843, 32910, 32909, 32846, 32856, 32773};

// Recognises the probe a folder sends to learn whether its dictionary view can be read, for
// example "SELECT 1 FROM sys.dba_jobs WHERE ROWNUM < 2".
bool IsAccessTest(const CString& statement)
{
    // Find() returns a position: 0 demands the text at the very start, which keeps "SELECT
    // COUNT(1) FROM" statements out, and -1 means that the row limit is absent.
    return statement.Find("SELECT 1 FROM ") == 0 && statement.Find("WHERE ROWNUM < 2") != -1;
}

// Connects a root before each test and offers ways to script the server's answers, fill its
// dictionary, create a folder under that root and read back what was sent.
class ServerFolderTest : public OracleTreeTest
{
protected:
    void SetUp() override
    {
        OracleTreeTest::SetUp();
        // An ASSERT in the base SetUp() leaves only that function. Without this check the code
        // would go on to connect a root on a fixture that is half set up.
        if (HasFatalFailure())
            return;
        pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << FirstBox();
    }
    // Loads the given answers behind the account and server lines. An empty text leaves just those
    // two lines, which is how the tests withdraw an earlier refusal. The ASSERT ends this helper
    // only, so the calling test carries on after a failed load.
    void Script(const char* pszAnswers)
    {
        CString error;
        ASSERT_TRUE(standIn.LoadScript(CString("account scott tiger\nserver ORCL\n") + pszAnswers, &error))
            << error;
    }
    void Setup(const char* pszSql)
    {
        CString error;
        ASSERT_TRUE(standIn.Sql(pszSql, &error)) << error;
    }
    // The folder of the class, made as the root makes it and inserted under the root.
    ATreeElement* MakeFolder(const char* pszClass)
    {
        CRuntimeClass* pClass = nullptr;
        // An unregistered name gives null here, and so does a class that is not a tree element two
        // steps further on. Callers have to assert the result before using it.
        if (!AClassRegistrar::LookupNodeClass(pszClass, pClass))
            return nullptr;
        // CreateObject() uses the constructor without arguments and returns a CObject pointer,
        // hence the checked cast.
        auto* pFolder = dynamic_cast<ATreeElement*>(pClass->CreateObject());
        return pFolder ? Insert(pFolder, pRoot) : nullptr;
    }
    // The statements recorded since the last clear, without the access tests.
    std::vector<std::string> Sent()
    {
        // Access tests are left out because they come with focus changes and right clicks, which
        // would make an exact comparison depend on where the focus happens to go. The record is
        // not cleared here: a caller clears it before the step it wants to look at.
        std::vector<std::string> sent;
        for (const CString& statement : standIn.Statements())
            if (!IsAccessTest(statement))
                sent.emplace_back(statement.GetString());
        return sent;
    }
    // The menu entries after the Oracle ones.
    std::vector<std::string> RowEntries(ATreeElement* pNode)
    {
        // The qualified call is required: this function hides the base class's function of the
        // same name, which takes the menu's entries instead of a node.
        return OracleTreeTest::RowEntries(RightClickMenu(pNode));
    }

    // Set by SetUp(). A test body can rely on it, since GoogleTest skips the body after a fatal
    // failure in SetUp().
    ATreeOracleRoot* pRoot = nullptr;
};

// Kept apart from ServerFolderTest so that the TEST_F cases below can use the same helpers without
// having a parameter.
class ServerFolderBlockTest : public ServerFolderTest, public ::testing::WithParamInterface<ServerBlock>
{
};
} // namespace

// Takes one folder through insertion, expansion, menu and focus, New, and extract-all. The record
// is cleared ahead of the steps whose statements are compared, so each comparison covers that step
// alone.
TEST_P(ServerFolderBlockTest, FolderShowsItsBlock)
{
    const ServerBlock& block = GetParam();
    // The objects have to be there before the folder is made, because the count, and with it the
    // label, comes from the insertion.
    Setup(block.pszSetup);
    standIn.ClearRecord();
    ATreeElement* pFolder = MakeFolder(block.pszClass);
    ASSERT_NE(pFolder, nullptr) << block.pszClass;
    EXPECT_EQ(pFolder->GetClassName(), block.pszClass);
    EXPECT_STREQ(pFolder->GetRuntimeClass()->m_lpszClassName, block.pszClass);
    EXPECT_EQ(pFolder->GetElementType(), block.nType);
    EXPECT_EQ(pFolder->GetMultiSelectCommands(), block.nMask);
    EXPECT_TRUE(pFolder->IsRootElement());
    EXPECT_EQ(pFolder->GetIconId(), block.nIcon);
    EXPECT_EQ(Image(pFolder), block.nImage);
    EXPECT_EQ(pFolder->GetSchema(), "");
    // Exactly one statement is allowed on insertion: a second count or an early listing fails
    // here.
    EXPECT_EQ(Sent(), std::vector<std::string>{block.pszCount});
    EXPECT_EQ(Label(pFolder), block.pszCountedLabel);

    // Listed when expanded, once.
    standIn.ClearRecord();
    Expand(pFolder);
    EXPECT_EQ(Sent(), block.listed);
    std::vector<ATreeElement*> children = Children(pFolder);
    // Collects label and picture together, so a right picture on the wrong child is noticed.
    Pictures shown;
    for (ATreeElement* pChild : children)
    {
        EXPECT_EQ(pChild->GetClassName(), block.pszChildClass);
        // The std::string makes this a comparison of the text; two const char pointers would be
        // compared by address.
        if (block.pszClass == std::string("ATreeOracleFreeSpaceRoot"))
            EXPECT_EQ(pChild->GetObjectName(), Label(pChild)) << "its figure is its name";
        shown.emplace_back(Label(pChild).GetString(), Image(pChild));
    }
    // Pairs sort by label first, so the free space row of the table must keep its children in
    // alphabetical order: TEMP before USERS. Its figures are sums per tablespace: 1024 and 2048
    // bytes for USERS give 3K.
    if (std::string(block.pszClass) == "ATreeOracleFreeSpaceRoot")
        std::sort(shown.begin(), shown.end()); // GROUP BY without ORDER BY: the server's order
    EXPECT_EQ(shown, block.children);
    EXPECT_TRUE(pFolder->GetChildrenLoaded());
    standIn.ClearRecord();
    // Called directly to stand for a second expansion. The children are flagged as loaded by now,
    // so nothing may be sent.
    pFolder->OnExpanding();
    EXPECT_TRUE(Sent().empty()) << "listed once";

    // Menu and focus (the login may read what the folder reads).
    EXPECT_EQ(RowEntries(pFolder), block.menu);
    Focus(pFolder);
    // Checks both directions: listed commands must be on and the others off. 32773 is in no row's
    // focus list, so it has to be off for each folder.
    for (UINT nCommand : kFolderCommands)
        EXPECT_EQ(Main()->IsCommandEnabled(nCommand) != 0,
                  std::find(block.focus.begin(), block.focus.end(), nCommand) != block.focus.end())
            << nCommand;

    // New.
    {
        // Puts a known value in place, so that a syntax set by New can be told from one left by an
        // earlier step.
        m_pApp->SetNewViewSyntax(-1);
        ObservedForms forms;
        pFolder->OnNewObject();
        std::vector<FormOpening> expected;
        // With template 0 the expected list stays empty, which makes the comparison below prove
        // that no form was opened.
        if (block.nNewTemplate)
            expected.push_back({block.nNewTemplate, pFolder, FALSE, FALSE});
        EXPECT_EQ(forms.Openings(), expected);
        EXPECT_EQ(m_pApp->GetNewViewSyntax(), block.nNewSyntax);
    }

    // Extract-all.
    AExtractList* pList = m_pApp->GetExtractList();
    // The list belongs to the application, not to the folder. It is emptied first so that only
    // this folder's generators are counted, and again at the end so that nothing is left behind.
    pList->RemoveAll();
    standIn.ClearRecord();
    // The result is TRUE even for the folders that have nothing to extract and send no statement.
    EXPECT_TRUE(pFolder->OnExtractObject());
    EXPECT_EQ(Sent(),
              block.pszExtract ? std::vector<std::string>{block.pszExtract} : std::vector<std::string>{});
    std::vector<std::pair<std::string, std::string>> generators;
    for (INT_PTR i = 0; i < pList->GetCount(); ++i)
    {
        EXPECT_EQ(pList->GetAt(i)->GetObjectKind(), block.nGeneratorKind);
        EXPECT_EQ(pList->GetAt(i)->GetConnection(), pRoot->GetConnection());
        // The owner is filled for system triggers alone, as in APP and DDL_GUARD; the other
        // folders pass their empty schema.
        generators.emplace_back(pList->GetAt(i)->GetOwnerText().GetString(),
                                pList->GetAt(i)->GetNameText().GetString());
    }
    EXPECT_EQ(generators, block.generators);
    pList->RemoveAll();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Names each instance after its folder class. GoogleTest requires these suffixes to be unique and
// made of letters, digits and underscores, which the class names are.
INSTANTIATE_TEST_SUITE_P(ServerFolders, ServerFolderBlockTest, ::testing::ValuesIn(kServerBlocks),
                         [](const ::testing::TestParamInfo<ServerBlock>& info)
                         { return std::string(info.param.pszClass); });

// Follows five folders through a readable view, a refused one and a readable one again. Only
// Extract objects depends on the result; Insert stays available throughout.
TEST_F(ServerFolderTest, AFailedAccessTestGraysExtractOnEachRightClickAndFocus)
{
    // Rows are added for users, profiles and tablespaces only. The job and rollback segment
    // folders are expected to count as readable without any row added here.
    Setup(
        "INSERT INTO sys.dba_users(username) VALUES ('SCOTT'); INSERT INTO sys.\"profname$\" VALUES (1, 'D');"
        " INSERT INTO sys.dba_tablespaces(tablespace_name) VALUES ('USERS')");
    struct Case
    {
        const char* pszClass;
        // Used twice: compared with the statement recorded, and put into the script as the query
        // to be refused.
        const char* pszTest; // the access test's statement
        const char* pszInsert;
    };
    const Case cases[] = {
        {"ATreeOracleJobRoot", "SELECT 1 FROM sys.dba_jobs WHERE ROWNUM < 2",
         "32843 &Insert a new job\tAlt+i"},
        {"ATreeOracleRollbackRoot", "SELECT 1 FROM sys.dba_rollback_segs WHERE ROWNUM < 2",
         "32843 &Insert a new rollbacksegment\tAlt+i"},
        {"ATreeOracleTablespaceRoot", "SELECT 1 FROM sys.dba_tablespaces WHERE ROWNUM < 2",
         "32843 &Insert a new tablespace\tAlt+i"},
        {"ATreeOracleProfileRoot", "SELECT 1 FROM sys.profname$ WHERE ROWNUM < 2",
         "32843 &Insert a new profile\tAlt+i"},
        {"ATreeOracleUserRoot", "SELECT 1 FROM sys.dba_users WHERE ROWNUM < 2",
         "32843 &Insert a new user\tAlt+i"},
    };
    Expand(pRoot); // so that showing a folder's item expands nothing
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszClass);
        ATreeElement* pFolder = MakeFolder(c.pszClass);
        ASSERT_NE(pFolder, nullptr);
        // Readable: Extract offered; the test runs on the right click and once per focus change.
        standIn.ClearRecord();
        EXPECT_EQ(RowEntries(pFolder), (std::vector<std::string>{"32846 E&xtract objects", c.pszInsert}));
        const std::vector<CString> onRightClick = standIn.Statements();
        // Needed beside the next check, because all_of is true for an empty list and would pass if
        // no test had run. The number is left open on a right click; the focus change below allows
        // exactly one.
        EXPECT_FALSE(onRightClick.empty());
        EXPECT_TRUE(std::all_of(onRightClick.begin(), onRightClick.end(),
                                [&c](const CString& statement) { return statement == c.pszTest; }));
        standIn.ClearRecord();
        Focus(pFolder);
        EXPECT_EQ(Flags({32846, 32843}), (std::vector<std::string>{"32846 on", "32843 on"}));
        EXPECT_EQ(standIn.Statements(), std::vector<CString>{c.pszTest});

        // Refused: grayed and disabled, Insert stays; nothing is shown.
        Script((std::string("query ") + c.pszTest + "\nerror 942 ORA-00942: table or view does not exist\n")
                   .c_str());
        // The refusal is scripted after the folder was made, so the change to gray can only come
        // from a test repeated on this right click.
        EXPECT_EQ(RowEntries(pFolder),
                  (std::vector<std::string>{"32846 E&xtract objects (grayed)", c.pszInsert}));
        Focus(pFolder);
        EXPECT_EQ(Flags({32846, 32843}), (std::vector<std::string>{"32846 off", "32843 on"}));
        // Takes the refusal back. The entry comes on again without the folder being made anew, so
        // the earlier result was not kept.
        Script("");
        Focus(pFolder);
        EXPECT_EQ(Flags({32846}), std::vector<std::string>{"32846 on"}) << "tested anew on every focus";
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Covers the cases in which the system trigger folder counts regardless of settings, the one case
// in which it does not, and the look of a folder whose count is 0.
TEST_F(ServerFolderTest, SystemTriggersAreCountedWheneverTheFolderHasAConnection)
{
    Setup(kTriggerSetup);
    const CString count =
        "SELECT COUNT(1) FROM   sys.all_triggers at WHERE  RTRIM(at.base_object_type) = 'DATABASE'";
    // Has to be set before the folder is made, since the count under test happens on insertion.
    Settings().m_sCheckChild = "0";
    standIn.ClearRecord();
    ATreeElement* pFolder = MakeFolder("ATreeOracleSystemTriggerRoot");
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(Label(pFolder), "Systemtriggers [2]") << "counted with CheckChild off";
    // Compares the unfiltered record, so an access test sent on insertion would fail here too.
    EXPECT_EQ(standIn.Statements(), std::vector<CString>{count});
    WorkBar()->SetLoadingProject(TRUE);
    // The return value is the count itself, 2 for the two database-level triggers of the setup.
    EXPECT_EQ(pFolder->checkChild(), 2) << "while a project is read";
    WorkBar()->SetLoadingProject(FALSE);

    // A folder without a connection (its root could not reconnect) is not counted and sends nothing.
    AConnection* pConnection = pFolder->GetConnection();
    // The connection is kept in a local and put back below, so the folder is without one only for
    // this check.
    pFolder->SetConnection(nullptr);
    standIn.ClearRecord();
    // -1 says that nothing was counted, which differs from a count of 0.
    EXPECT_EQ(pFolder->checkChild(), -1);
    EXPECT_TRUE(standIn.Statements().empty());
    pFolder->SetConnection(pConnection);

    // No database-level trigger: nothing to expand, whatever CheckChild says.
    Setup("DELETE FROM sys.all_triggers WHERE base_object_type <> 'TABLE'");
    // Only EMP_TRG is left, so the count is 0. A second folder is made because the label follows
    // from the count on insertion.
    ATreeElement* pEmpty = MakeFolder("ATreeOracleSystemTriggerRoot");
    ASSERT_NE(pEmpty, nullptr);
    // A count of 0 adds no brackets to the label, and without a placeholder child the item has no
    // expand button.
    EXPECT_EQ(Label(pEmpty), "Systemtriggers");
    EXPECT_FALSE(pEmpty->HasDummyElement());
}

// An error in the middle of a listing must not leave a partial list that looks complete.
TEST_F(ServerFolderTest, TablespaceStatusFailingMidwayLeavesOnlyTheErrorAndTheNextExpandTriesAgain)
{
    // Sorted by name the list is ARCHIVE, SYSTEM, USERS, so a refusal for SYSTEM strikes after one
    // child has been made and before the last one is asked for.
    Setup("INSERT INTO sys.dba_tablespaces(tablespace_name, status) VALUES ('USERS', 'ONLINE'),"
          " ('ARCHIVE', 'READ ONLY'), ('SYSTEM', 'ONLINE')");
    ATreeElement* pFolder = MakeFolder("ATreeOracleTablespaceRoot");
    ASSERT_NE(pFolder, nullptr);
    Script("query SELECT status FROM dba_tablespaces WHERE tablespace_name = 'SYSTEM'\n"
           "error 942 ORA-00942: table or view does not exist\n");
    standIn.ClearRecord();
    Expand(pFolder);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "SELECT tablespace_name FROM   sys.dba_tablespaces ORDER BY 1",
                          "SELECT status FROM   dba_tablespaces WHERE  tablespace_name = 'ARCHIVE'",
                          "SELECT status FROM   dba_tablespaces WHERE  tablespace_name = 'SYSTEM'"}));
    EXPECT_TRUE(Children(pFolder).empty()) << "the tablespace made before the failure is gone";
    const std::vector<std::string> texts = ChildTexts(pFolder);
    // The error is shown as a text line below the folder; it is not a tree element, which is why
    // Children() is empty while ChildTexts() has one entry.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("ORA-00942"), std::string::npos) << texts[0];
    // The flag staying off is what makes the next expansion query again instead of showing the
    // error for good.
    EXPECT_FALSE(pFolder->GetChildrenLoaded());

    Script("");
    // The item is still open from the failed attempt, so it is closed before being expanded again.
    Tree()->Expand(pFolder->GetTreeItem(), TVE_COLLAPSE);
    Expand(pFolder);
    std::vector<ATreeElement*> children = Children(pFolder);
    ASSERT_EQ(children.size(), 3u);
    auto* pArchive = dynamic_cast<ATreeOracleTablespace*>(children[0]);
    ASSERT_NE(pArchive, nullptr);
    EXPECT_EQ(pArchive->GetStatus(), "READ ONLY");
    EXPECT_EQ(pArchive->GetObjectName(), "ARCHIVE");
    // USERS is third by name and online, hence the online picture.
    EXPECT_EQ(Image(children[2]), 64);
    EXPECT_EQ(ChildTexts(pFolder).size(), 3u) << "no placeholder left";
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// The status reaches a segment from its folder's list and is not among the stored parameters, so a
// copy cannot know it.
TEST_F(ServerFolderTest, RollbackSegmentKeepsTheStatusItsFolderHandsOverButNotInAClone)
{
    Setup("INSERT INTO sys.dba_rollback_segs(segment_name, status) VALUES ('RBS1', 'OFFLINE')");
    ATreeElement* pFolder = MakeFolder("ATreeOracleRollbackRoot");
    ASSERT_NE(pFolder, nullptr);
    Expand(pFolder);
    const std::vector<ATreeElement*> children = Children(pFolder);
    ASSERT_EQ(children.size(), 1u);
    auto* pSegment = dynamic_cast<ATreeOracleRollback*>(children[0]);
    ASSERT_NE(pSegment, nullptr);
    EXPECT_EQ(pSegment->GetStatus(), "OFFLINE");
    EXPECT_EQ(pSegment->GetStoredParameters().GetSize(), 2) << "the status is not stored";
    ATreeElement* pClone = pSegment->Clone(WorkBar()->GetProjectElement(), pSegment->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_EQ(static_cast<ATreeOracleRollback*>(pClone)->GetStatus(), "");
    // The original is offline, yet the clone shows the online picture, because an empty status is
    // not treated as offline.
    EXPECT_EQ(Image(pClone), 66);
}

// The job folder tests its access before New and reports a refusal in a message box, where the
// other tests of this fixture expect no box at all.
TEST_F(ServerFolderTest, NewOnDbaJobsWithoutAccessSaysSoAndOpensNoForm)
{
    ATreeElement* pFolder = MakeFolder("ATreeOracleJobRoot");
    ASSERT_NE(pFolder, nullptr);
    Script("query SELECT 1 FROM sys.dba_jobs WHERE ROWNUM < 2\nerror 942 ORA-00942: table or view does not "
           "exist\n");
    // A successful New on this folder sets the syntax to 2, as its row in kServerBlocks says, so
    // -1 surviving shows that New stopped early.
    m_pApp->SetNewViewSyntax(-1);
    ObservedForms forms;
    pFolder->OnNewObject();
    EXPECT_TRUE(forms.Openings().empty());
    EXPECT_EQ(m_pApp->GetNewViewSyntax(), -1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "It seems, that you have no rights to access the table SYS.DBA_JOBS.\nPlease contact you "
              "database adminstrator.");
}

// Calls the label function directly, so no folder or dictionary row is involved.
TEST_F(ServerFolderTest, JobLabelIsWholeUpTo25TrimmedCharactersAndCutFrom26)
{
    struct Case
    {
        const char* pszWhat;
        const char* pszLabel;
    };
    // Trimming comes before measuring: the fourth text has 27 characters with its blank and tab,
    // 25 without, and is shown whole. The last has 26 and keeps its first 25 followed by " ... ".
    // Line breaks at the ends are trimmed as well, and an empty text leaves empty parentheses.
    const Case cases[] = {
        {"", "3 - APP()"},
        {"  begin null; end;\n ", "3 - APP(begin null; end;)"},
        {"abcdefghijklmnopqrstuvwxy", "3 - APP(abcdefghijklmnopqrstuvwxy)"},
        {" abcdefghijklmnopqrstuvwxy\t", "3 - APP(abcdefghijklmnopqrstuvwxy)"},
        {"abcdefghijklmnopqrstuvwxyz", "3 - APP(abcdefghijklmnopqrstuvwxy ... )"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ATreeOracleJobRoot::JobLabel("3", "APP", c.pszWhat), c.pszLabel) << c.pszWhat;
}

// The used figure arrives in K already, since the list statement divides it by 1024; the limit
// arrives in bytes and is divided by the label function.
TEST_F(ServerFolderTest, QuotaLabelDividesTheLimitAndNamesAnUnlimitedOne)
{
    struct Case
    {
        const char* pszUsed;
        const char* pszMax;
        const char* pszLabel;
    };
    // -1 stands for no limit, while 0 is an ordinary limit and gives 0K. 1025 bytes give 1025 /
    // 1024 = 1.0009765625 without rounding, and 512 gives .5 without a leading zero, the way the
    // server writes numbers.
    const Case cases[] = {
        {"0", "-1", "USERS Used=0K, Max=UNLIMITED"}, {"2", "10485760", "USERS Used=2K, Max=10240K"},
        {".5", "512", "USERS Used=.5K, Max=.5K"},    {"1", "1025", "USERS Used=1K, Max=1.0009765625K"},
        {"1", "0", "USERS Used=1K, Max=0K"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ATreeOracleTsQuotasRoot::QuotaLabel("USERS", c.pszUsed, c.pszMax), c.pszLabel) << c.pszMax;
}
