// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The storage and account nodes beyond their class facts, against the stand-in OCI in the started
// program: the drops of users, profiles, tablespaces, rollback segments and data files (no schema,
// quoted names, the data file given up by its tablespace) with their messages and refusals; the
// readability tests that gray Extract objects, run on every right click and focus change; online
// and offline of tablespaces and rollback segments (statements, one- and two-line reports, the
// valid flag either way, pictures from the stored status) also through the main frame's commands;
// the tablespace's two folders, the dependent objects of each kind, the data files with their
// sizes, statuses and pictures; the profile's users folder; New on the data files folder.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "AOracle/ATreeOracleDataFiles.h"
#include "AOracle/ATreeOracleDataFilesRoot.h"
#include "AOracle/ATreeOracleServerFolders.h"
#include "AOracle/ATreeOracleRollback.h"
#include "AOracle/ATreeOracleTablespace.h"
#include "CTarvikApp.h"
#include "OciDictionaryFixture.h"

#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The dependent objects' union with each placeholder filled with the tablespace (quotes doubled).
std::string DependenciesUnion(const std::string& tablespace)
{
    // Only adds the outer quotes. The caller doubles the inner ones: O''HARE passed in becomes
    // 'O''HARE' in the statement.
    const std::string t = "'" + tablespace + "'";
    // UNION, unlike UNION ALL, removes equal rows, so a user whose default and temporary
    // tablespaces are the same comes back once. Both the folder's count and its list are compared
    // with this text, blanks included.
    return "SELECT 'ROLLBACK SEGMENT', segment_name, NULL FROM   sys.dba_rollback_segs WHERE  "
           "tablespace_name = " +
           t + " UNION  SELECT 'USER', username, NULL FROM sys.dba_users  WHERE default_tablespace = " + t +
           " UNION  SELECT 'USER', username, NULL FROM sys.dba_users WHERE temporary_tablespace = " + t +
           " UNION  SELECT 'CLUSTER', cluster_name, owner FROM sys.dba_clusters WHERE tablespace_name = " +
           t + " UNION  SELECT 'TABLE', table_name, owner FROM sys.dba_tables WHERE tablespace_name = " + t +
           " UNION  SELECT 'INDEX', index_name, owner FROM sys.dba_indexes WHERE tablespace_name = " + t;
}

// Adds makers for single nodes, so a test can act on a tablespace, segment or file without listing
// it from a folder first, and two wrappers that capture what an action writes or sends.
class OracleStorageTest : public OracleSchemaNodeTest
{
protected:
    void SetUp() override
    {
        OracleSchemaNodeTest::SetUp();
        // Returning early keeps Expand() from running on a root that the base SetUp() may not have
        // made.
        if (HasFatalFailure())
            return;
        // The root's own folders are there; the nodes below go in beside them.
        Expand(pRoot);
    }

public:
    // (The cases' makers below reach these through the fixture.)
    // A node of the schema (none by default) and the name, named as its creator names it, under
    // pParent (the root without one).
    template <class T>
    T* Add(const CString& name, ATreeElement* pParent = nullptr, const CString& schema = CString())
    {
        // Suits classes whose constructor takes schema and name. The makers below exist for nodes
        // that also need a status or a tablespace.
        auto* pNode = new T(&schema, &name);
        pNode->SetName(name);
        return Insert(pNode, pParent ? pParent : pRoot);
    }
    // The status goes in through the constructor here, while segments and data files get theirs
    // through SetStatus().
    ATreeOracleTablespace* AddTablespace(const CString& name, const CString& status)
    {
        const CString schema;
        auto* pNode = new ATreeOracleTablespace(&schema, &name, &status);
        pNode->SetName(name);
        return Insert(pNode, pRoot);
    }
    ATreeOracleRollback* AddSegment(const CString& name, const CString& status)
    {
        const CString schema;
        auto* pNode = new ATreeOracleRollback(&schema, &name);
        pNode->SetName(name);
        // Set before the insertion, so the node holds its status by the time it enters the tree.
        pNode->SetStatus(&status);
        return Insert(pNode, pRoot);
    }
    ATreeOracleDataFiles* AddFile(const CString& file, const CString& tablespace,
                                  const CString& status = CString())
    {
        const CString schema;
        // The tablespace is the third argument and can be read back as stored parameter 2; the
        // drop statement needs it.
        auto* pNode = new ATreeOracleDataFiles(&schema, &file, &tablespace);
        pNode->SetName(file);
        pNode->SetStatus(&status);
        return Insert(pNode, pRoot);
    }

protected:
    // What the output bar gained while fn ran.
    CString OutputOf(const std::function<void()>& fn)
    {
        // Cuts off as many characters as the output had before, which is correct as long as fn
        // only appends to it.
        const CString before = Output();
        fn();
        return Output().Mid(before.GetLength());
    }
    // The statements the stand-in received while fn ran.
    std::vector<CString> StatementsOf(const std::function<void()>& fn)
    {
        // Clears the record first, so a call nested in another one would wipe what the outer one
        // had collected. OutputOf() leaves the record alone and can be nested inside.
        standIn.ClearRecord();
        fn();
        return standIn.Statements();
    }
};

// A statement recorded and the output's message; no commit or rollback follows.
struct DropCase
{
    // Shown by SCOPED_TRACE, which is how a failure in the shared loop can be traced to its row.
    const char* pszCase;
    // Creates the node when the row's turn comes, so building the table does not touch the tree.
    std::function<ATreeElement*(OracleStorageTest&)> make;
    // Must be the complete record of the drop, whereas pszMessage only has to occur somewhere in
    // the output gained.
    const char* pszStatement;
    const char* pszMessage;
};
} // namespace

// Drops one node of each kind and checks the statement sent, the message and the return value.
TEST_F(OracleStorageTest, DropsNameTheObjectAloneQuotedAsNeededAndReportItAsStored)
{
    // Plain upper-case names go unquoted, while a blank or lower-case letters bring double quotes:
    // app user and History are quoted, APP is not. In the data file's literal the quote is
    // doubled, but the message shows the name as stored.
    const DropCase cases[] = {
        {"user", [](OracleStorageTest& t) { return t.Add<ATreeOracleUser>("APP"); }, "DROP USER  APP",
         "User APP has been dropped"},
        {"user with a blank", [](OracleStorageTest& t) { return t.Add<ATreeOracleUser>("app user"); },
         "DROP USER  \"app user\"", "User app user has been dropped"},
        {"profile", [](OracleStorageTest& t) { return t.Add<ATreeOracleProfile>("CLERKS"); },
         "DROP PROFILE  CLERKS", "Profile CLERKS has been dropped"},
        {"tablespace", [](OracleStorageTest& t) { return t.AddTablespace("USERS", "ONLINE"); },
         "DROP TABLESPACE USERS", "Tablespace USERS has been dropped"},
        {"mixed-case tablespace", [](OracleStorageTest& t) { return t.AddTablespace("History", "ONLINE"); },
         "DROP TABLESPACE \"History\"", "Tablespace History has been dropped"},
        {"rollback segment", [](OracleStorageTest& t) { return t.AddSegment("RBS1", "ONLINE"); },
         "DROP ROLLBACK SEGMENT RBS1", "Rollbacksegment RBS1 has been dropped"},
        // A file name is a text literal, not an identifier; the tablespace gives the file up.
        {"data file", [](OracleStorageTest& t) { return t.AddFile("/u01/o'hare.dbf", "Users Ts"); },
         "ALTER TABLESPACE \"Users Ts\" DROP DATAFILE '/u01/o''hare.dbf'",
         "Datafile /u01/o'hare.dbf has been dropped"},
    };
    for (const DropCase& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        ATreeElement* pNode = c.make(*this);
        ASSERT_NE(pNode, nullptr);
        BOOL bDropped = FALSE;
        // OutputOf() runs inside StatementsOf(), so a single drop yields both its output and its
        // statements; running the drop twice would send two.
        const std::vector<CString> statements = StatementsOf(
            [&] { EXPECT_NE(OutputOf([&] { bDropped = pNode->OnDropObject(); }).Find(c.pszMessage), -1); });
        EXPECT_TRUE(bDropped);
        EXPECT_EQ(statements, (std::vector<CString>{c.pszStatement}));
        // Taken out here so that the next row does not find this node in the tree.
        WorkBar()->RemoveElement(pNode, TRUE, FALSE);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// A server that refuses must leave the node where it is and its own error text in the output.
TEST_F(OracleStorageTest, RefusedDropsWriteTheServersTextAndKeepTheNode)
{
    struct Case
    {
        // The asterisks let a row match a statement by its beginning or by parts of it, so names
        // and quoting do not matter here; the previous test covers those.
        const char* pszScript;
        std::function<ATreeElement*(OracleStorageTest&)> make;
        const char* pszError;
    };
    const Case cases[] = {
        {"statement DROP USER*\nerror 1922 ORA-01922: CASCADE must be specified to drop 'APP'\n",
         [](OracleStorageTest& t) { return t.Add<ATreeOracleUser>("APP"); },
         "ORA-01922: CASCADE must be specified to drop 'APP'"},
        {"statement DROP PROFILE*\nerror 2382 ORA-02382: profile DEFAULT has users assigned\n",
         [](OracleStorageTest& t) { return t.Add<ATreeOracleProfile>("DEFAULT"); },
         "ORA-02382: profile DEFAULT has users assigned"},
        // The server keeps a file that holds data: nothing is lost.
        {"statement ALTER TABLESPACE*DROP DATAFILE*\nerror 3262 ORA-03262: the file is non-empty\n",
         [](OracleStorageTest& t) { return t.AddFile("/u01/users01.dbf", "USERS"); },
         "ORA-03262: the file is non-empty"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszError);
        // Loaded anew in each round, which replaces the refusal of the round before.
        Script(c.pszScript);
        ATreeElement* pNode = c.make(*this);
        ASSERT_NE(pNode, nullptr);
        // Starts as TRUE, so the FALSE expected below has to come from the call.
        BOOL bDropped = TRUE;
        const CString written = OutputOf([&] { bDropped = pNode->OnDropObject(); });
        EXPECT_FALSE(bDropped);
        EXPECT_NE(written.Find(c.pszError), -1) << written;
        // Guards against a success message beside the error. The scripted errors must not contain
        // the word "dropped" themselves; "to drop 'APP'" does not match.
        EXPECT_EQ(written.Find("dropped"), -1) << written;
        EXPECT_NE(WorkBar()->FindElement(pNode), nullptr);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Each node is tested first as not readable and then as readable, with one probe per focus change
// and one per right click.
TEST_F(OracleStorageTest, ExtractIsGrayedWhileTheReadabilityTestFailsAndTheTestRunsOnEachClickAndFocus)
{
    struct Case
    {
        const char* pszCase;
        std::function<ATreeElement*(OracleStorageTest&)> make;
        const char* pszProbe;
        // Null where the probe succeeds without any rows.
        const char* pszGrant;   // SQL that lets the probe succeed
        // Null where an empty view is enough to fail the probe, as for users, profiles and
        // tablespaces. An empty view of rollback segments still counts as readable, so that row
        // has to script an error.
        const char* pszRefusal; // a script that makes it fail
    };
    const Case cases[] = {
        {"user", [](OracleStorageTest& t) { return t.Add<ATreeOracleUser>("SCOTT"); },
         "SELECT 1 FROM sys.dba_users WHERE ROWNUM < 2",
         "INSERT INTO sys.dba_users(username) VALUES ('SCOTT')", nullptr},
        {"profile", [](OracleStorageTest& t) { return t.Add<ATreeOracleProfile>("DEFAULT"); },
         "SELECT 1 FROM sys.profname$ WHERE ROWNUM < 2",
         "INSERT INTO sys.\"profname$\" VALUES (1, 'DEFAULT')", nullptr},
        {"tablespace", [](OracleStorageTest& t) { return t.AddTablespace("USERS", "ONLINE"); },
         "SELECT 1 FROM sys.dba_tablespaces WHERE ROWNUM < 2",
         "INSERT INTO sys.dba_tablespaces(tablespace_name) VALUES ('USERS')", nullptr},
        // The segments' view may be read when it runs, even empty.
        {"rollback segment", [](OracleStorageTest& t) { return t.AddSegment("RBS1", "ONLINE"); },
         "SELECT 1 FROM sys.dba_rollback_segs WHERE ROWNUM < 2", nullptr,
         "query SELECT 1 FROM sys.dba_rollback_segs WHERE ROWNUM < 2\nerror 942 ORA-00942: table or view "
         "does "
         "not exist\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        ATreeElement* pNode = c.make(*this);
        ASSERT_NE(pNode, nullptr);
        // False has to come first: the rows inserted by pszGrant stay in the dictionary, so the
        // unreadable state could not be reached afterwards.
        for (const bool bReadable : {false, true})
        {
            SCOPED_TRACE(bReadable ? "readable" : "not readable");
            if (bReadable && c.pszGrant)
                Sql(c.pszGrant);
            // An empty script also withdraws the segment's refusal in the readable round.
            Script(bReadable || c.pszRefusal == nullptr ? "" : c.pszRefusal);
            const std::vector<CString> focused = StatementsOf([&] { Focus(pNode); });
            // Counts the probe alone, so other statements sent on a focus change do not disturb
            // the check; a second probe would.
            EXPECT_EQ(std::count(focused.begin(), focused.end(), CString(c.pszProbe)), 1);
            // Insert, at 32843, and the two commands after it stay on in both rounds; the probe
            // decides only about 32846.
            EXPECT_EQ(Flags({32846, 32843, 32844, 32845}),
                      (std::vector<std::string>{bReadable ? "32846 on" : "32846 off", "32843 on", "32844 on",
                                                "32845 on"}));
            // The node is selected already: the click runs the test once more, for its menu.
            std::vector<std::string> menu;
            const std::vector<CString> clicked = StatementsOf([&] { menu = RightClickMenu(pNode); });
            const std::string extract =
                bReadable ? "32846 E&xtract objects" : "32846 E&xtract objects (grayed)";
            // Searches for the one entry, because the menu returned here holds others as well.
            EXPECT_NE(std::find(menu.begin(), menu.end(), extract), menu.end());
            EXPECT_EQ(std::count(clicked.begin(), clicked.end(), CString(c.pszProbe)), 1);
        }
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Runs both actions on tablespaces and segments, accepted and refused. The action changes the
// valid flag but not the stored status, so the picture keeps showing the state that was read.
TEST_F(OracleStorageTest, OnlineAndOfflineReportTheirEndSetTheFlagAndKeepTheStatusPicture)
{
    struct Case
    {
        const char* pszCase;
        std::function<ATreeElement*(OracleStorageTest&)> make;
        bool bOnline;
        const char* pszScript; // empty: the server accepts
        const char* pszStatement;
        // One line when the server accepts, two when it refuses: the report first and then the
        // server's error.
        std::vector<std::string> lines; // what the output bar gains, line by line
        // Follows from the status given to the maker, not from the action: USERS made as ONLINE
        // and then taken offline still has 64.
        int nImage;                     // the picture afterwards, the status read
    };
    const Case cases[] = {
        {"tablespace offline",
         [](OracleStorageTest& t) { return t.AddTablespace("USERS", "ONLINE"); },
         false,
         "",
         "ALTER TABLESPACE USERS OFFLINE",
         {"Object USERS has been set to offline"},
         64},
        {"tablespace online",
         [](OracleStorageTest& t) { return t.AddTablespace("USERS", "OFFLINE"); },
         true,
         "",
         "ALTER TABLESPACE USERS ONLINE",
         {"Object USERS has been set to online"},
         104},
        {"read-only tablespace online",
         [](OracleStorageTest& t) { return t.AddTablespace("ARCH", "READ ONLY"); },
         true,
         "",
         "ALTER TABLESPACE ARCH ONLINE",
         {"Object ARCH has been set to online"},
         104},
        {"mixed case",
         [](OracleStorageTest& t) { return t.AddTablespace("History", "ONLINE"); },
         false,
         "",
         "ALTER TABLESPACE \"History\" OFFLINE",
         {"Object History has been set to offline"},
         64},
        {"tablespace refused",
         [](OracleStorageTest& t) { return t.AddTablespace("SYSTEM", "ONLINE"); },
         false,
         "statement ALTER TABLESPACE*\nerror 1541 ORA-01541: system tablespace cannot be brought offline\n",
         "ALTER TABLESPACE SYSTEM OFFLINE",
         {"Object SYSTEM could not be set to offline. An Error has happend.",
          "ORA-01541: system tablespace cannot be brought offline"},
         64},
        {"segment online",
         [](OracleStorageTest& t) { return t.AddSegment("RBS1", "OFFLINE"); },
         true,
         "",
         "ALTER ROLLBACK SEGMENT RBS1 ONLINE",
         {"Object RBS1 has been set to online"},
         166},
        {"segment offline",
         [](OracleStorageTest& t) { return t.AddSegment("RBS1", "ONLINE"); },
         false,
         "",
         "ALTER ROLLBACK SEGMENT RBS1 OFFLINE",
         {"Object RBS1 has been set to offline"},
         66},
        {"segment refused",
         [](OracleStorageTest& t) { return t.AddSegment("rbs 2", "OFFLINE"); },
         true,
         "statement ALTER ROLLBACK SEGMENT*\nerror 1598 ORA-01598: rollback segment 'rbs 2' is not online\n",
         "ALTER ROLLBACK SEGMENT \"rbs 2\" ONLINE",
         {"Object rbs 2 could not be set to online. An Error has happend.",
          "ORA-01598: rollback segment 'rbs 2' is not online"},
         166},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        ATreeElement* pNode = c.make(*this);
        ASSERT_NE(pNode, nullptr);
        // Starts from the opposite of the expected flag, so the check below cannot pass without
        // the action having set it.
        pNode->SetValidFlag(!c.bOnline);
        Script(c.pszScript);
        CString written;
        const std::vector<CString> statements = StatementsOf(
            [&]
            {
                written = OutputOf(
                    [&]
                    {
                        if (c.bOnline)
                            pNode->OnEnableObject();
                        else
                            pNode->OnDisableObject();
                    });
            });
        EXPECT_EQ(statements, (std::vector<CString>{c.pszStatement})) << "nothing committed";
        // Each search begins after the previous match, which proves the order of the lines too. A
        // line that is not found leaves the position alone, so the remaining ones are still looked
        // for.
        size_t nFrom = 0;
        for (const std::string& line : c.lines)
        {
            const int nAt = written.Find(line.c_str(), static_cast<int>(nFrom));
            EXPECT_NE(nAt, -1) << line << "\n" << written;
            nFrom = nAt < 0 ? nFrom : static_cast<size_t>(nAt) + line.size();
        }
        // One line break per expected line, so additional output fails even though the searches
        // above would pass over it.
        EXPECT_EQ(std::count(written.GetString(), written.GetString() + written.GetLength(), '\n'),
                  static_cast<long>(c.lines.size()))
            << written;
        // Holds for refusals as well: SYSTEM stays online on the server, yet its flag ends as
        // FALSE.
        EXPECT_EQ(pNode->IsValidFlag(), c.bOnline) << "the flag follows the action either way";
        EXPECT_TRUE(pNode->IsValidKnown());
        EXPECT_EQ(Image(pNode), c.nImage);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Sends the commands through the frame instead of calling the node, which adds the enabling and
// the confirming question to what is tested.
TEST_F(OracleStorageTest, TheMainFramesOnlineAndOfflineCommandsAskThenActOnTheActiveNode)
{
    ATreeOracleTablespace* pTablespace = AddTablespace("USERS", "ONLINE");
    ASSERT_NE(pTablespace, nullptr);
    // The commands work on the active node, so the tablespace needs the focus before they are
    // checked or sent.
    Focus(pTablespace);
    EXPECT_EQ(Flags({8757, 8758, 32920}), (std::vector<std::string>{"8757 on", "8758 on", "32920 on"}));
    struct Case
    {
        UINT nCommand;
        int nAnswer;
        const char* pszQuestion;
        std::vector<CString> statements;
    };
    // The first row answers No to the question that the second answers with Yes, so only the
    // answer decides whether a statement goes out.
    const Case cases[] = {
        {8758, IDNO, "Are you sure you want to set the active object offline ?", {}},
        {8758,
         IDYES,
         "Are you sure you want to set the active object offline ?",
         {"ALTER TABLESPACE USERS OFFLINE"}},
        {8757,
         IDYES,
         "Are you sure you want to set the active object online ?",
         {"ALTER TABLESPACE USERS ONLINE"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszQuestion);
        std::vector<std::string> questions;
        // Answers the question in place of a dialog and notes its text. The lambda holds
        // references to locals of this round, so it must be removed before the round ends.
        AfxSetMessageBoxHook(
            [&](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                questions.emplace_back(lpszText);
                return c.nAnswer;
            });
        // SendMessage returns only after the command has been handled, so the statements are
        // complete when the record is read; a posted message might still be waiting.
        const std::vector<CString> statements =
            StatementsOf([&] { Main()->SendMessage(WM_COMMAND, c.nCommand); });
        AfxSetMessageBoxHook({});
        // Exactly one question per command, also when the answer is No.
        EXPECT_EQ(questions, (std::vector<std::string>{c.pszQuestion}));
        EXPECT_EQ(statements, c.statements);
    }
}

// Checks that the two folders come in a fixed order, carry the tablespace's name and are made
// once.
TEST_F(OracleStorageTest, ATablespaceShowsItsDependentObjectsThenItsDataFilesOnce)
{
    // The quote in the name shows where it has to be doubled: in both count statements, but not in
    // the object names of the folders.
    ATreeOracleTablespace* pTablespace = AddTablespace("O'HARE", "ONLINE");
    ASSERT_NE(pTablespace, nullptr);
    EXPECT_TRUE(pTablespace->HasDummyElement());
    Focus(pTablespace); // its readability test runs here, not below
    const std::vector<CString> statements = StatementsOf([&] { Expand(pTablespace); });
    // The two folders count themselves as they go in; nothing else is read.
    EXPECT_EQ(statements, (std::vector<CString>{
                              ("SELECT COUNT(1) FROM ( " + DependenciesUnion("O''HARE") + ")").c_str(),
                              "SELECT COUNT(1) FROM SYS.DBA_DATA_FILES WHERE tablespace_name = 'O''HARE'"}));
    EXPECT_EQ(Classes(pTablespace), (std::vector<std::string>{"ATreeOracleTablespaceDependenciesRoot",
                                                              "ATreeOracleDataFilesRoot"}));
    // Nothing was added for this tablespace, so both counts are 0 and the labels have no figure in
    // brackets.
    EXPECT_EQ(Folders(pTablespace),
              (std::vector<std::pair<std::string, int>>{{"Dependent Objects", 22}, {"Data Files", 65}}));
    std::vector<ATreeElement*> folders = Children(pTablespace);
    ASSERT_EQ(folders.size(), 2u);
    // The dependent objects folder stores only the tablespace, the data files folder a schema and
    // the tablespace, matching the arguments of their constructors.
    EXPECT_EQ(folders[0]->GetStoredParameters().GetSize(), 1);
    EXPECT_EQ(folders[0]->GetObjectName(), "O'HARE");
    EXPECT_EQ(folders[0]->GetSchema(), "");
    EXPECT_EQ(folders[1]->GetStoredParameters().GetSize(), 2);
    EXPECT_EQ(folders[1]->GetObjectName(), "O'HARE");
    // A second expansion sends nothing, and the check after it shows that no further pair of
    // folders was added.
    EXPECT_TRUE(StatementsOf([&] { pTablespace->OnExpanding(); }).empty());
    EXPECT_EQ(Children(pTablespace).size(), 2u);
}

// Fills the dictionary with one object of each kind and checks that every row of the union becomes
// a node of the matching class.
TEST_F(OracleStorageTest, DependentObjectsAreDispatchedByKindWithAUserListedOnce)
{
    OciDictionaryFixture dictionary(standIn);
    dictionary.AddRollbackSegment("RBS1", "SYS", "USERS", "65536", "65536", "2", "121", "ONLINE");
    // APP names USERS twice and would appear twice if the union kept duplicates, SCOTT names it
    // once, and HR does not name it and must be missing.
    dictionary.AddDbaUser("APP", "", "OPEN", "", "USERS", "USERS", "DEFAULT");
    dictionary.AddDbaUser("SCOTT", "", "OPEN", "", "SYSTEM", "USERS", "DEFAULT");
    dictionary.AddDbaUser("HR", "", "OPEN", "", "SYSTEM", "TEMP", "DEFAULT");
    // The helper collects its errors, so one check after the calls covers them together.
    ASSERT_TRUE(dictionary.Errors().IsEmpty()) << dictionary.Errors();
    Sql("INSERT INTO sys.dba_clusters(owner, cluster_name, tablespace_name) VALUES ('APP', 'C1', 'USERS');"
        " INSERT INTO sys.dba_tables(owner, table_name, tablespace_name) VALUES ('APP', 'EMP', 'USERS'),"
        " ('APP', 'OLD', 'HISTORY');"
        " INSERT INTO sys.dba_indexes(owner, index_name, index_type, tablespace_name) VALUES"
        " ('APP', 'PK_EMP', 'NORMAL', 'USERS')");
    const CString tablespace = "USERS";
    auto* pFolder = Insert(new ATreeOracleTablespaceDependenciesRoot(&tablespace), pRoot);
    ASSERT_NE(pFolder, nullptr);
    // Six are RBS1, the users APP and SCOTT, the cluster C1, the table EMP and the index PK_EMP.
    // The table OLD lies in HISTORY and is not counted.
    EXPECT_EQ(Label(pFolder), "Dependent Objects [6]");
    const std::vector<CString> statements = StatementsOf([&] { Expand(pFolder); });
    ASSERT_FALSE(statements.empty());
    // Only the first statement is fixed; what may follow it as the children go in is left open.
    EXPECT_EQ(statements[0], DependenciesUnion("USERS").c_str());

    struct Shown
    {
        std::string cls, label, schema, name;
        // Orders by label alone, which is enough because the expected labels are all different.
        bool operator<(const Shown& o) const { return label < o.label; }
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    for (ATreeElement* pChild : Children(pFolder))
        shown.push_back({pChild->GetClassName().GetString(), Label(pChild).GetString(),
                         pChild->GetSchema().GetString(), pChild->GetObjectName().GetString()});
    // The union has no ORDER BY, so the children are sorted before they are compared, and the
    // expected list below has to be kept in label order.
    std::sort(shown.begin(), shown.end());
    const std::vector<Shown> expected = {
        {"ATreeOracleUser", "APP", "", "APP"},         {"ATreeOracleCluster", "APP.C1", "APP", "C1"},
        {"ATreeOracleTable", "APP.EMP", "APP", "EMP"}, {"ATreeOracleIndex", "APP.PK_EMP", "APP", "PK_EMP"},
        {"ATreeOracleRollback", "RBS1", "", "RBS1"},   {"ATreeOracleUser", "SCOTT", "", "SCOTT"},
    };
    EXPECT_EQ(shown.size(), expected.size());
    // The size check above does not stop the test, so the loop ends at the shorter list and never
    // reads past either one.
    for (size_t i = 0; i < std::min(shown.size(), expected.size()); ++i)
    {
        EXPECT_EQ(shown[i].cls, expected[i].cls) << i;
        EXPECT_EQ(shown[i].label, expected[i].label) << i;
        // Users and rollback segments have no schema, and their labels are the bare name; the
        // others are labelled with owner and name.
        EXPECT_EQ(shown[i].schema, expected[i].schema) << i;
        EXPECT_EQ(shown[i].name, expected[i].name) << i;
    }
    // A segment listed here has no status: the online picture.
    for (ATreeElement* pChild : Children(pFolder))
        if (pChild->GetClassName() == "ATreeOracleRollback")
            EXPECT_EQ(Image(pChild), 66);

    // A copy in a project lists the same objects.
    ATreeElement* pClone = pFolder->Clone(WorkBar()->GetProjectElement(), pFolder->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    // The copy runs its own query, so equal sizes show that it kept the tablespace and a usable
    // connection.
    Expand(pClone);
    EXPECT_EQ(Children(pClone).size(), expected.size());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Follows the files of one tablespace from the list through a status query per file to the label
// and picture.
TEST_F(OracleStorageTest, DataFilesShowTheirRoundedSizesAndTheirStatusPictures)
{
    OciDictionaryFixture dictionary(standIn);
    // The size is given in K and shown in whole MB: 102400 becomes 100, and 1536 is 1.5 MB, which
    // ROUND makes 2.
    dictionary.AddDatafile("USERS", "/u01/users01.dbf", 4, 102400, 0, 0, "NO", "ONLINE", 0);
    dictionary.AddDatafile("USERS", "/u01/users02.dbf", 5, 1536, 0, 0, "NO", "RECOVER", 0);
    dictionary.AddDatafile("USERS", "/u01/o'hare.dbf", 6, 1024, 0, 0, "NO", "OFFLINE", 0);
    // Belongs to another tablespace, so it must be missing from both the count of 4 and the list.
    dictionary.AddDatafile("TOOLS", "/u01/tools01.dbf", 7, 1024, 0, 0, "NO", "ONLINE", 0);
    ASSERT_TRUE(dictionary.Errors().IsEmpty()) << dictionary.Errors();
    // Goes into dba_data_files alone, so the status query, which joins v_$datafile, finds no row
    // for it. Its size is NULL and is shown as 0 MB.
    Sql("INSERT INTO sys.dba_data_files(tablespace_name, file_name, file_id, bytes) VALUES"
        " ('USERS', '/u01/users04.dbf', 8, NULL)");
    const CString schema, tablespace = "USERS";
    auto* pFolder = Insert(new ATreeOracleDataFilesRoot(&schema, &tablespace), pRoot);
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(Label(pFolder), "Data Files [4]");
    const std::vector<CString> statements = StatementsOf([&] { Expand(pFolder); });
    // Expects the file name with its quotes already doubled, as in /u01/o''hare.dbf.
    auto status = [](const char* pszFile)
    {
        return CString(
                   "SELECT v.status FROM   sys.dba_data_files d, sys.v_$datafile v WHERE  d.file_name = '") +
               pszFile + "' AND d.file_name = v.name";
    };
    // The list, then one status statement per file in list order (the index reads nothing here).
    ASSERT_EQ(statements.size(), 5u);
    EXPECT_EQ(statements[0],
              "SELECT file_name,        ROUND((bytes/1024/1024), 0) FROM SYS.DBA_DATA_FILES WHERE "
              "tablespace_name = 'USERS'");
    // The first statement is the list, checked above. The others follow the list's order, which
    // has no ORDER BY, so they are sorted before the comparison.
    std::vector<CString> statuses(statements.begin() + 1, statements.end());
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses, (std::vector<CString>{status("/u01/o''hare.dbf"), status("/u01/users01.dbf"),
                                              status("/u01/users02.dbf"), status("/u01/users04.dbf")}));

    struct Shown
    {
        std::string label;
        int nIcon, nImage;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    for (ATreeElement* pChild : Children(pFolder))
    {
        shown.push_back({Label(pChild).GetString(), pChild->GetIconId(), Image(pChild)});
        // Schema, file and tablespace are stored; the status is not, which is why the copy below
        // starts without one.
        EXPECT_EQ(pChild->GetStoredParameters().GetSize(), 3);
        EXPECT_EQ(pChild->GetStoredStringParameter(2), "USERS") << "its tablespace, for the drop";
    }
    std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.label < b.label; });
    // Offline and recovering files each have their own icon and picture. The file without a status
    // row looks like an online one.
    EXPECT_EQ(shown, (std::vector<Shown>{{"/u01/o'hare.dbf (1 MB)", 5206, 164},
                                         {"/u01/users01.dbf (100 MB)", 282, 65},
                                         {"/u01/users02.dbf (2 MB)", 5205, 163},
                                         {"/u01/users04.dbf (0 MB)", 282, 65}}));

    // A copy has no status: the online picture, whatever the file's state.
    for (ATreeElement* pChild : Children(pFolder))
        if (pChild->GetIconId() == 5205)
        {
            // Only the recovering file, users02.dbf, has icon 5205, so one copy is made, of a file
            // whose picture differs from the online one.
            ATreeElement* pClone = pChild->Clone(WorkBar()->GetProjectElement(), pChild->GetConnection());
            ASSERT_NE(pClone, nullptr);
            WorkBar()->AddElement(pClone, pClone->GetTreeItem());
            EXPECT_EQ(pClone->GetIconId(), 282);
            EXPECT_EQ(Image(pClone), 65);
        }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Needs no rows in the dictionary: New works on a folder that has no files to list.
TEST_F(OracleStorageTest, NewOnTheDataFilesFolderOpensTheDataFileFormInCreateMode)
{
    const CString schema, tablespace = "USERS";
    auto* pFolder = Insert(new ATreeOracleDataFilesRoot(&schema, &tablespace), pRoot);
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(MenuHead(RightClickMenu(pFolder)).back(), "32843 &Insert a new datafile\tAlt+i");
    // Alter mode and syntax both start at values other than the result wanted: the opening is
    // expected with both flags FALSE although alter mode is on, and the syntax has to change from
    // 0 to 2.
    m_pApp->SetAlterMode(TRUE);
    m_pApp->SetNewViewSyntax(0);
    ObservedForms forms;
    pFolder->OnNewObject();
    EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{44, pFolder, FALSE, FALSE}}));
    EXPECT_EQ(m_pApp->GetNewViewSyntax(), 2);
}

// Covers the profile's users folder from expansion to dropping a listed user, then refreshing,
// project loading and a profile without users.
TEST_F(OracleStorageTest, AProfileShowsItsUsersFolderOnceAndItsUsersAreUsers)
{
    OciDictionaryFixture dictionary(standIn);
    // The last argument is the profile: SCOTT has CLERKS and HR has DEFAULT, so the folder counts
    // one user.
    dictionary.AddDbaUser("SCOTT", "", "OPEN", "", "USERS", "TEMP", "CLERKS");
    dictionary.AddDbaUser("HR", "", "OPEN", "", "USERS", "TEMP", "DEFAULT");
    ASSERT_TRUE(dictionary.Errors().IsEmpty()) << dictionary.Errors();
    ATreeOracleProfile* pProfile = Add<ATreeOracleProfile>("CLERKS");
    ASSERT_NE(pProfile, nullptr);
    EXPECT_TRUE(pProfile->HasDummyElement());
    Expand(pProfile);
    // Called again right after the expansion; a single folder must remain.
    pProfile->OnExpanding();
    ASSERT_EQ(Classes(pProfile), (std::vector<std::string>{"ATreeOracleProfileUserRoot"}));
    ATreeElement* pUsers = Children(pProfile)[0];
    EXPECT_EQ(Label(pUsers), "Users [1]");
    EXPECT_EQ(Image(pUsers), 73);
    // The folder carries the profile's name, which its queries use as the filter.
    EXPECT_EQ(pUsers->GetObjectName(), "CLERKS");
    const std::vector<CString> listed = StatementsOf([&] { Expand(pUsers); });
    // Stops the test here when nothing was sent, because the next line reads the first element.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed[0], "SELECT username FROM   sys.dba_users WHERE  profile = 'CLERKS'");
    ASSERT_EQ(Folders(pUsers), (std::vector<std::pair<std::string, int>>{{"SCOTT", 73}}));
    ATreeElement* pScott = Children(pUsers)[0];
    EXPECT_EQ(pScott->GetClassName(), "ATreeOracleUser");
    EXPECT_EQ(pScott->GetSchema(), "");
    // The user, not the profile, goes; then the folder counts again.
    EXPECT_EQ(StatementsOf([&] { EXPECT_TRUE(pScott->OnDropObject()); }),
              (std::vector<CString>{"DROP USER  SCOTT",
                                    "SELECT COUNT(1) FROM   sys.dba_users WHERE  profile = 'CLERKS'"}));

    // A refresh makes the folder again; while a project is read none is made.
    pProfile->RefreshNode();
    EXPECT_EQ(Classes(pProfile), (std::vector<std::string>{"ATreeOracleProfileUserRoot"}));
    ATreeOracleProfile* pRead = Add<ATreeOracleProfile>("EMPTY");
    ASSERT_NE(pRead, nullptr);
    // Set only around the call and switched off at once, since the flag belongs to the work bar
    // and would affect later nodes as well.
    WorkBar()->SetLoadingProject(TRUE);
    pRead->OnExpanding();
    WorkBar()->SetLoadingProject(FALSE);
    EXPECT_TRUE(Children(pRead).empty());
    // The node counts as loaded although no folder was made, so a later expansion would not add
    // one by itself.
    EXPECT_TRUE(pRead->GetChildrenLoaded());
    // A profile that no user has: its folder shows no expand button.
    pRead->SetChildrenLoaded(FALSE);
    pRead->OnExpanding();
    ASSERT_EQ(Children(pRead).size(), 1u);
    // No user has the profile EMPTY, so the count is 0 and the folder gets no placeholder child.
    EXPECT_FALSE(Children(pRead)[0]->HasDummyElement());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
