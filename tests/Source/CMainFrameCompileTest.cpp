// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's batch compile (32856 Compile, 1182 Compile with dependencies) in the
// started program against the stand-in OCI and its record of statements: a node's objects read
// by the dictionary query of its element type and compiled last line first, the confirmation's
// filters, dependents found along chains and listed once, cancels while the list is read and
// while compiling, failing queries, names holding a quote, the summary's counts, the commands on
// other connections, and end to end from the work tree's menu of two selected nodes.
#include "CMainFrame.h"

#include "AOracle/ATreeOracleStoredCode.h"
#include "AOracle/ATreeOracleProcedureRoot.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "AOracle/OracleTreeTest.h"
#include "Dialogs/AMessage.h"
#include "Tree/AOracleCompileConfirmDlg.h"
#include "Source/CStateCmdUI.h"

#include "ui/CListBox.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
class BatchCompileTest : public OracleSchemaNodeTest
{
protected:
    void SetUp() override
    {
        OracleSchemaNodeTest::SetUp();
        // A failed assertion in the base returns only from the base's SetUp, so it is checked here
        // before the main window is used.
        if (HasFatalFailure())
            return;
        // The tests search the output bar's text, so it is shown and starts empty.
        Main()->ShowOutputBar(TRUE);
        Main()->ClearOutput();
    }
    // An object of the dictionary.
    void Object(const char* pszOwner, const char* pszName, const char* pszType,
                const char* pszStatus = "VALID")
    {
        // Adds one row to the dictionary table the list query reads. The status matters only where
        // a test uses the "only invalid" switches; the other tests take the default.
        Sql(CString("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES (") +
            Literal(pszOwner) + ", " + Literal(pszName) + ", " + Literal(pszType) + ", " +
            Literal(pszStatus) + ")");
    }
    // owner.name of the type depends on the referenced object.
    void Depends(const char* pszOwner, const char* pszName, const char* pszType, const char* pszRefOwner,
                 const char* pszRefName, const char* pszRefType)
    {
        // One row is one edge, from the dependent to what it needs: V with PK as reference makes V
        // turn up when PK's dependents are asked for. The dependents query joins all_objects for
        // the status, so the dependent needs an Object row as well.
        Sql(CString("INSERT INTO sys.all_dependencies(owner, name, type, referenced_owner, referenced_name, "
                    "referenced_type) VALUES (") +
            Literal(pszOwner) + ", " + Literal(pszName) + ", " + Literal(pszType) + ", " +
            Literal(pszRefOwner) + ", " + Literal(pszRefName) + ", " + Literal(pszRefType) + ")");
    }
    // Doubles each quote and puts the text between quotes, as SQL literals require: IT'S becomes
    // 'IT''S'.
    static CString Literal(const char* psz)
    {
        CString text(psz);
        text.Replace("'", "''");
        return "'" + text + "'";
    }
    // Selects the nodes in the work tree, the first one the active node.
    void SelectNodes(std::initializer_list<ATreeElement*> nodes)
    {
        // Brings the nodes into view first, then makes the first one active, and only then adds
        // the selected state to all of them, so the final selection holds the whole list. The list
        // must not be empty, as its first element is read without a check.
        for (ATreeElement* pNode : nodes)
            Tree()->EnsureVisible(pNode->GetTreeItem());
        Tree()->SelectItem((*nodes.begin())->GetTreeItem());
        for (ATreeElement* pNode : nodes)
            Tree()->SetItemState(pNode->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
    }
    // Runs the command with the confirmation answered: the switches clicked, then OK.
    void Compile(UINT nCommand, std::initializer_list<int> clicks = {})
    {
        m_nDialogs = 0;
        // An initializer_list does not own its elements, so they are copied into a vector that the
        // hook can hold by value.
        std::vector<int> buttons(clicks);
        AfxSetModalLoopHook(
            [this, buttons](CWnd* pWnd)
            {
                // Other modal windows pass through uncounted, so m_nDialogs is the number of
                // confirmations alone.
                if (dynamic_cast<AOracleCompileConfirmDlg*>(pWnd) == nullptr)
                    return;
                ++m_nDialogs;
                // BM_CLICK flips a switch from the state the dialog opened with; it does not set a
                // fixed value. The clicks have to come before OK closes the dialog.
                for (int nButton : buttons)
                    pWnd->SendDlgItemMessage(nButton, BM_CLICK);
                pWnd->SendMessage(WM_COMMAND, IDOK, 0);
            });
        // Cleared just before the command, so Statements() holds what this run sent and nothing
        // from the setup.
        standIn.ClearRecord();
        // Forced on whatever nCommand is, so that a disabled state left by an earlier update
        // cannot hide the handler. Where the command does not apply, the handler itself has to
        // refuse.
        Main()->SetCommandEnabled(32856, TRUE);
        // Returns when the whole run is over, so callers can read the results at once and the hook
        // can be removed.
        Main()->SendMessage(WM_COMMAND, nCommand);
        AfxSetModalLoopHook({});
    }
    // The compile statements that ran, trimmed.
    std::vector<std::string> Compiles()
    {
        std::vector<std::string> compiles;
        // Taken by value because Trim changes the string in place. ALTER SESSION sets up the
        // connection and compiles nothing, so it is left out.
        for (CString statement : standIn.Statements())
            if (statement.Find("ALTER ") == 0 && statement.Find("ALTER SESSION") != 0)
                compiles.emplace_back(statement.Trim().GetString());
        return compiles;
    }
    // The statements that ran and start with the text.
    std::vector<CString> StatementsStartingWith(const char* pszStart)
    {
        // The start is compared exactly, blanks included: the list query begins "SELECT owner,"
        // with one blank, the dependents query "SELECT  d.owner" with two, and so the two can be
        // told apart.
        std::vector<CString> found;
        for (const CString& statement : standIn.Statements())
            if (statement.Find(pszStart) == 0)
                found.push_back(statement);
        return found;
    }
    // The closing line appears when a run gets to its end; the tests use its absence to recognise
    // a cancelled or failed one.
    bool HasSummary() { return Output().Find("compilation ended") != -1; }
    // The picture of the run's progress window; 0 without the window or its picture.
    static LRESULT ProgressIcon()
    {
        // The window is found by its class among the top-level windows because the run hands out
        // no pointer to it. The callback cannot capture, so the result goes back through lParam.
        AMessage* pProgress = nullptr;
        ::EnumWindows(
            [](HWND hWnd, LPARAM lParam) -> BOOL
            {
                // FromHandlePermanent returns only objects that already exist for a handle and
                // makes no temporary ones, so the cast sees the real class.
                if (auto* p = dynamic_cast<AMessage*>(CWnd::FromHandlePermanent(hWnd)))
                    *reinterpret_cast<AMessage**>(lParam) = p;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&pProgress));
        CWnd* pIcon = pProgress ? pProgress->GetDlgItem(AMessage::kIconId) : nullptr;
        return pIcon ? pIcon->SendMessage(STM_GETICON) : 0;
    }
    ATreeOracleProcedure* Procedure(const char* pszName) { return AddNode<ATreeOracleProcedure>(pszName); }
    // A folder of the schema APP.
    template <class T> T* Folder(const char* pszLabel)
    {
        const CString owner = "APP";
        // Puts the folder below the schema node. The result is null when the insertion fails, and
        // callers assert on it before use.
        T* pFolder = Insert(new T(&owner), pSchema);
        if (pFolder)
            pFolder->SetName(pszLabel);
        return pFolder;
    }

    int m_nDialogs = 0;
};
} // namespace

// The selected node stands for its kind and owner, not for itself alone: selecting P2 compiles P1
// and P3 too, while F1 (another type) and HR.P9 (another owner) stay out. The query sorts P1, P2,
// P3, and the list is worked off from its end, hence P3 first.
TEST_F(BatchCompileTest, AProcedureNodeCompilesEveryProcedureOfItsOwnerLastNameFirst)
{
    for (const char* pszName : {"P2", "P1", "P3"})
        Object("APP", pszName, "PROCEDURE");
    Object("APP", "F1", "FUNCTION");
    Object("HR", "P9", "PROCEDURE");
    ATreeOracleProcedure* pNode = Procedure("P2");
    SelectNodes({pNode});
    // The commands are off while the run goes on.
    BOOL bCompileEnabled = TRUE, bDependentsEnabled = TRUE;
    LRESULT progressIcon = 0;
    // Runs when the first row of the list query arrives, so the run is under way and its progress
    // window open. The values are stored and checked after the run.
    standIn.SetRowHook("SELECT owner,*", 1,
                       [&]
                       {
                           progressIcon = ProgressIcon();
                           // Asks for the state through a command update, the same question a menu
                           // or toolbar puts to the frame.
                           CStateCmdUI compile(32856), dependents(1182);
                           compile.DoUpdate(Main(), TRUE);
                           dependents.DoUpdate(Main(), TRUE);
                           bCompileEnabled = compile.m_bEnabled;
                           bDependentsEnabled = dependents.m_bEnabled;
                       });
    Compile(32856);
    EXPECT_EQ(m_nDialogs, 1);
    EXPECT_FALSE(bCompileEnabled);
    EXPECT_FALSE(bDependentsEnabled);
    EXPECT_NE(progressIcon, 0) << "the progress window shows its picture while the list is read";
    const std::vector<CString> lists = StatementsStartingWith("SELECT owner,");
    ASSERT_EQ(lists.size(), 1u);
    // Compares the statement to the character, tabs and runs of blanks included, so a change in
    // its layout shows up here.
    EXPECT_STREQ(lists[0],
                 "SELECT owner, \t    object_name, \t\tstatus,         object_type FROM   sys.all_objects a "
                 "WHERE  owner = 'APP' AND    object_type = 'PROCEDURE' ORDER BY object_name");
    EXPECT_EQ(Compiles(),
              (std::vector<std::string>{"ALTER PROCEDURE APP.P3 COMPILE", "ALTER PROCEDURE APP.P2 COMPILE",
                                        "ALTER PROCEDURE APP.P1 COMPILE"}));
    EXPECT_TRUE(StatementsStartingWith("SELECT  d.owner").empty()) << "dependents mode off";
    const CString output = Output();
    EXPECT_NE(output.Find("Prepare dependent objects for compiling ...."), -1) << output;
    EXPECT_NE(output.Find("3 objects compiled, 0 objects contains errors ... compilation ended"), -1)
        << output;
    EXPECT_LT(output.Find("Prepare dependent"), output.Find("compilation ended"));
    // Running flag and progress bar must both be released at the end, or the commands would stay
    // disabled.
    EXPECT_FALSE(Main()->IsCompileRunning());
    EXPECT_FALSE(Main()->GetStatusBar()->IsProgressActive());
}

TEST_F(BatchCompileTest, TheConfirmationsSwitchesFilterTheRows)
{
    Object("APP", "V1", "VIEW");
    Object("APP", "V2", "VIEW", "INVALID");
    Object("SYS", "DBMS_A", "PACKAGE");
    Object("SYS", "DBMS_B", "PACKAGE BODY", "INVALID");
    ATreeElement* pViews = Folder<ATreeOracleViewRoot>("Views");
    ASSERT_NE(pViews, nullptr);
    ATreeOracleSchema* pSys = AddSchemaNode(pRoot, "SYS");
    ASSERT_NE(pSys, nullptr);
    struct Case
    {
        const char* pszId;
        ATreeElement* pNode;
        std::vector<int> clicks;
        std::vector<std::string> compiles;
    };
    // Each case gives the node, the switches to click and the expected statements. Switch 1395
    // keeps only invalid objects; 280 lets system objects in, without which the two SYS packages
    // yield nothing. Specification and body are separate objects, so DBMS_B's body compiles with
    // BODY and DBMS_A with SPECIFICATION. Last name first again puts V2 before V1 and DBMS_B
    // before DBMS_A.
    const Case cases[] = {
        {"all views", pViews, {}, {"ALTER VIEW APP.V2 COMPILE", "ALTER VIEW APP.V1 COMPILE"}},
        {"only invalid views", pViews, {1395}, {"ALTER VIEW APP.V2 COMPILE"}},
        {"a schema of SYS without system objects", pSys, {}, {}},
        {"a schema of SYS with them",
         pSys,
         {280},
         {"ALTER PACKAGE SYS.DBMS_B COMPILE  BODY", "ALTER PACKAGE SYS.DBMS_A COMPILE  SPECIFICATION"}},
        {"only the invalid ones of SYS", pSys, {280, 1395}, {"ALTER PACKAGE SYS.DBMS_B COMPILE  BODY"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszId);
        SelectNodes({c.pNode});
        // Without clearing, the summary of an earlier case could satisfy the search below.
        Main()->ClearOutput();
        m_nDialogs = 0;
        // The last case clicks 280 although the one before did so too. Its result holds only if
        // the dialog opens with the same presets each time, since a remembered switch would be
        // turned off by the click.
        std::vector<int> clicks = c.clicks;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                // Counts whatever modal window comes up, unlike the hook in Compile, so a count of
                // 1 also rules out an unexpected second window.
                ++m_nDialogs;
                for (int nButton : clicks)
                    pWnd->SendDlgItemMessage(nButton, BM_CLICK);
                pWnd->SendMessage(WM_COMMAND, IDOK, 0);
            });
        standIn.ClearRecord();
        Main()->SendMessage(WM_COMMAND, 32856);
        AfxSetModalLoopHook({});
        EXPECT_EQ(m_nDialogs, 1);
        EXPECT_EQ(Compiles(), c.compiles);
        CString summary;
        // The number comes from the expected list, so the SYS case without system objects must
        // report 0 objects and still print its summary.
        summary.Format("%d objects compiled, 0 objects contains errors", static_cast<int>(c.compiles.size()));
        EXPECT_NE(Output().Find(summary), -1) << Output();
    }
}

// The search goes level by level. F brings J, P and PK; J brings Q; PK brings P again, which is
// already listed, and V. The list is then F, J, P, PK, Q, V, and compiling runs from its end, so
// dependents come before what they depend on.
TEST_F(BatchCompileTest, DependentsAlongTwoPathsAreListedOnceAndUnknownKindsCountAsErrors)
{
    Object("APP", "F", "FUNCTION");
    Object("APP", "PK", "PACKAGE");
    Object("APP", "V", "VIEW");
    Object("APP", "P", "PROCEDURE");
    Object("APP", "J", "JAVA CLASS");
    Object("APP", "Q", "PROCEDURE");
    Depends("APP", "PK", "PACKAGE", "APP", "F", "FUNCTION");
    Depends("APP", "V", "VIEW", "APP", "PK", "PACKAGE");
    Depends("APP", "P", "PROCEDURE", "APP", "F", "FUNCTION");
    Depends("APP", "P", "PROCEDURE", "APP", "PK", "PACKAGE");
    Depends("APP", "J", "JAVA CLASS", "APP", "F", "FUNCTION");
    Depends("APP", "Q", "PROCEDURE", "APP", "J", "JAVA CLASS");
    // P fails on the server: it counts with the errors.
    Script("statement ALTER PROCEDURE APP.P COMPILE*\nerror 4045 ORA-04045: errors during recompilation\n");
    SelectNodes({AddNode<ATreeOracleFunction>("F")});
    Compile(1182);
    EXPECT_EQ(m_nDialogs, 1);
    // F, then its dependents J, P, PK by name, Q through J, V through PK; P once.
    EXPECT_EQ(Compiles(),
              (std::vector<std::string>{"ALTER VIEW APP.V COMPILE", "ALTER PROCEDURE APP.Q COMPILE",
                                        "ALTER PACKAGE APP.PK COMPILE  SPECIFICATION",
                                        "ALTER PROCEDURE APP.P COMPILE", "ALTER FUNCTION APP.F COMPILE"}))
        << FirstBox();
    const std::vector<CString> dependents = StatementsStartingWith("SELECT  d.owner");
    // One query for each of the six listed objects, P included once although two paths lead to it.
    ASSERT_EQ(dependents.size(), 6u);
    EXPECT_STREQ(
        dependents[0],
        "SELECT  d.owner,         d.name,         d.type,         a.status FROM    sys.all_dependencies d,  "
        "       sys.all_objects a WHERE   d.referenced_owner = 'APP' AND     d.referenced_name  = 'F' AND  "
        "   d.referenced_type  = 'FUNCTION' AND     d.referenced_name != 'NULLE' AND     d.referenced_type "
        "!= 'NON-EXISTENT' AND     d.owner = a.OWNER AND     d.name  = a.OBJECT_NAME AND     d.type = "
        "a.OBJECT_TYPE ORDER BY owner, name");
    // J comes second in the list. It gets no compile statement but is still searched for
    // dependents, which is how Q is found.
    EXPECT_NE(dependents[1].Find("d.referenced_type  = 'JAVA CLASS'"), -1) << dependents[1];
    // Six objects were worked off, and two count as errors: J, whose kind has no statement, and P,
    // which the server refused.
    EXPECT_NE(Output().Find("6 objects compiled, 2 objects contains errors ... compilation ended"), -1)
        << Output();
}

// Switch 1394 keeps only invalid dependents and 279 admits those of system schemas. F is valid yet
// compiled in both runs, because the switches filter the dependents and not the starting object.
TEST_F(BatchCompileTest, OnlyInvalidDependentsAndSystemDependentsFollowTheirSwitches)
{
    Object("APP", "F", "FUNCTION");
    Object("APP", "V1", "VIEW", "INVALID");
    Object("APP", "V2", "VIEW");
    Object("SYS", "S", "VIEW", "INVALID");
    Object("APP", "W", "VIEW", "INVALID");
    Depends("APP", "V1", "VIEW", "APP", "F", "FUNCTION");
    Depends("APP", "V2", "VIEW", "APP", "F", "FUNCTION");
    Depends("SYS", "S", "VIEW", "APP", "F", "FUNCTION");
    Depends("APP", "W", "VIEW", "SYS", "S", "VIEW");
    SelectNodes({AddNode<ATreeOracleFunction>("F")});
    // W is invalid and belongs to APP but is missing here: it hangs on SYS.S alone, and a
    // dependent filtered out is not followed further. With 279 in the second run S enters the list
    // and brings W along.
    Compile(1182, {1394});
    EXPECT_EQ(Compiles(),
              (std::vector<std::string>{"ALTER VIEW APP.V1 COMPILE", "ALTER FUNCTION APP.F COMPILE"}));
    Compile(1182, {1394, 279});
    EXPECT_EQ(Compiles(),
              (std::vector<std::string>{"ALTER VIEW APP.W COMPILE", "ALTER VIEW SYS.S COMPILE",
                                        "ALTER VIEW APP.V1 COMPILE", "ALTER FUNCTION APP.F COMPILE"}));
}

TEST_F(BatchCompileTest, ACancelWhileTheListIsReadCompilesNothing)
{
    Object("APP", "P1", "PROCEDURE");
    Object("APP", "F1", "FUNCTION");
    ATreeOracleProcedure* pProcedure = Procedure("P1");
    ATreeOracleFunction* pFunction = AddNode<ATreeOracleFunction>("F1");
    SelectNodes({pProcedure, pFunction});
    // Cancels at the first row of the first node's list. Two nodes are selected so that a run
    // ignoring the cancel would show up as a second list query.
    standIn.SetRowHook("SELECT owner,*", 1, [this] { m_pApp->RequestCancel(); });
    Compile(32856);
    EXPECT_EQ(m_nDialogs, 1);
    EXPECT_EQ(StatementsStartingWith("SELECT owner,").size(), 1u) << "the second node is not read";
    EXPECT_TRUE(Compiles().empty());
    EXPECT_FALSE(HasSummary()) << Output();
    // A cancelled run takes an early way out and must still release the progress bar.
    EXPECT_FALSE(Main()->GetStatusBar()->IsProgressActive());
}

TEST_F(BatchCompileTest, ACancelWhileCompilingKeepsWhatWasCompiled)
{
    for (const char* pszName : {"P1", "P2", "P3"})
        Object("APP", pszName, "PROCEDURE");
    // The first compile leaves an error behind; while it is read, the user cancels.
    Script("statement ALTER PROCEDURE APP.P3 COMPILE*\nerrors APP|P3|PROCEDURE|1|1|PLS-00103: a mistake\n");
    // P3 is compiled first. The error left by the script makes the run read the error table, and
    // the cancel comes with that query's first row, between P3 and P2. P3's statement has run by
    // then; P2 and P1 must not follow.
    standIn.SetRowHook("SELECT OWNER, NAME, TYPE, SEQUENCE*", 1, [this] { m_pApp->RequestCancel(); });
    SelectNodes({Procedure("P1")});
    Compile(32856);
    EXPECT_EQ(Compiles(), (std::vector<std::string>{"ALTER PROCEDURE APP.P3 COMPILE"}));
    EXPECT_FALSE(HasSummary()) << Output();
    EXPECT_FALSE(Main()->GetStatusBar()->IsProgressActive());
    EXPECT_FALSE(Main()->IsCompileRunning());
}

TEST_F(BatchCompileTest, TheRootIsNotDisconnectedWhileTheRunUsesItsConnection)
{
    // Disconnect while the list was read deleted the connection the run went on compiling on.
    for (const char* pszName : {"P1", "P2"})
        Object("APP", pszName, "PROCEDURE");
    SelectNodes({Procedure("P1")});
    // Questions are answered Yes.
    AfxSetMessageBoxHook(
        [this](LPCTSTR lpszText, LPCTSTR, UINT nType)
        {
            // With Yes as the answer a disconnect question would go through, so the refusal has to
            // come from the check for a running compile and not from a No given here.
            boxes.emplace_back(lpszText);
            return (nType & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
        });
    boxes.clear();
    standIn.SetRowHook("SELECT owner,*", 1,
                       [this]
                       {
                           // The user reaches the root's Disconnect between the run's steps.
                           Tree()->SelectItem(pRoot->GetTreeItem());
                           // Disconnect works on the selected node, so the root is selected first;
                           // the command is then enabled by hand in the middle of the run.
                           Main()->SetCommandEnabled(32852, TRUE);
                           Main()->SendMessage(WM_COMMAND, 32852);
                       });
    Compile(32856);
    // Exactly one box, and it must be the refusal. The root stays in the tree and both procedures
    // are compiled, so the attempt did not disturb the run.
    ASSERT_EQ(boxes.size(), 1u) << "no disconnect question";
    EXPECT_EQ(boxes[0], "A running compile uses this connection. Disconnect it when the compile has ended.");
    EXPECT_EQ(WorkBar()->FindElement(pRoot), pRoot);
    EXPECT_EQ(Compiles(),
              (std::vector<std::string>{"ALTER PROCEDURE APP.P2 COMPILE", "ALTER PROCEDURE APP.P1 COMPILE"}));
    EXPECT_TRUE(HasSummary()) << Output();
    // The block has to end with the run; the second half then disconnects the same root, with the
    // ordinary question answered Yes.
    EXPECT_FALSE(Main()->IsConnectionInCompile(pRoot->GetConnection())) << "free again once the run ended";

    // Once the run has ended the root disconnects as ever.
    boxes.clear();
    Tree()->SelectItem(pRoot->GetTreeItem());
    Main()->SetCommandEnabled(32852, TRUE);
    Main()->SendMessage(WM_COMMAND, 32852);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].find("Are you sure that you want to disconnect from the database"), 0u) << boxes[0];
    EXPECT_EQ(WorkBar()->FindElement(pRoot), nullptr);
    // The node has left the tree, so the fixture's pointer is cleared before anything later can
    // use it.
    pRoot = nullptr;
}

// Fails the run at its two reading stages. An error in the list query shows the server's text; one
// in the dependents query shows a message of the command's own. In both cases no object is
// compiled, no summary is printed and one box appears, not several.
TEST_F(BatchCompileTest, FailingQueriesEndTheCommandWithTheirErrors)
{
    Object("APP", "P1", "PROCEDURE");
    SelectNodes({Procedure("P1")});
    Script("query SELECT owner,*\nerror 942 ORA-00942: table or view does not exist\n");
    boxes.clear();
    Compile(32856);
    EXPECT_TRUE(Compiles().empty());
    EXPECT_FALSE(HasSummary());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("ORA-00942"), std::string::npos) << boxes[0];

    Script("query SELECT d.owner*\nerror 942 ORA-00942: table or view does not exist\n");
    boxes.clear();
    Compile(1182);
    EXPECT_TRUE(Compiles().empty());
    EXPECT_FALSE(HasSummary());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].find("There is a mistake in compiling multiple objects."), 0u) << boxes[0];
}

// A quote in a name needs two treatments. Inside a literal it is doubled, as in 'O''NEIL'; as an
// identifier in ALTER the name goes between double quotes with the quote left single, as in
// "O'NEIL". V needs neither and stays bare.
TEST_F(BatchCompileTest, NamesHoldingAQuoteReachTheServerIntact)
{
    Object("O'NEIL", "IT'S", "PROCEDURE");
    Object("O'NEIL", "V", "VIEW");
    Depends("O'NEIL", "V", "VIEW", "O'NEIL", "IT'S", "PROCEDURE");
    ATreeOracleSchema* pSchemaNode = AddSchemaNode(pRoot, "O'NEIL");
    ASSERT_NE(pSchemaNode, nullptr);
    SelectNodes({AddNode<ATreeOracleProcedure>("IT'S", "O'NEIL", pSchemaNode)});
    Compile(1182);
    const std::vector<CString> lists = StatementsStartingWith("SELECT owner,");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_NE(lists[0].Find("owner = 'O''NEIL' AND"), -1) << lists[0];
    const std::vector<CString> dependents = StatementsStartingWith("SELECT  d.owner");
    ASSERT_FALSE(dependents.empty());
    EXPECT_NE(dependents[0].Find("d.referenced_owner = 'O''NEIL' AND     d.referenced_name  = 'IT''S'"), -1)
        << dependents[0];
    EXPECT_EQ(Compiles(), (std::vector<std::string>{"ALTER VIEW \"O'NEIL\".V COMPILE",
                                                    "ALTER PROCEDURE \"O'NEIL\".\"IT'S\" COMPILE"}))
        << FirstBox();
    EXPECT_NE(Output().Find("2 objects compiled, 0 objects contains errors"), -1) << Output();
}

TEST_F(BatchCompileTest, TheCommandsActOnlyOnAnOracleConnection)
{
    SelectNodes({WorkBar()->GetProjectElement()});
    CStateCmdUI dependents(1182);
    dependents.DoUpdate(Main(), TRUE);
    EXPECT_EQ(dependents.m_bEnabled, FALSE) << "offered only where it can act";
    // Sent although the update has just disabled the dependents command: the handlers too must do
    // nothing on a node without an Oracle connection, down to sending no statement at all.
    Compile(32856);
    Compile(1182);
    EXPECT_EQ(m_nDialogs, 0);
    EXPECT_TRUE(standIn.Statements().empty());
}

// Goes through the tree's context menu instead of sending the command directly, so the selection,
// the menu chosen for it and the dialog's list are covered together.
TEST_F(BatchCompileTest, EndToEndTwoProceduresCompiledWithTheirDependentsFromTheTreeMenu)
{
    Object("APP", "P1", "PROCEDURE");
    Object("APP", "P2", "PROCEDURE", "INVALID");
    Object("APP", "V", "VIEW", "INVALID");
    Depends("APP", "V", "VIEW", "APP", "P2", "PROCEDURE");
    ATreeElement* pProcedures = Folder<ATreeOracleProcedureRoot>("Procedures");
    ASSERT_NE(pProcedures, nullptr);
    ATreeOracleProcedure* pFirst = AddNode<ATreeOracleProcedure>("P1", "APP", pProcedures);
    ATreeOracleProcedure* pSecond = AddNode<ATreeOracleProcedure>("P2", "APP", pProcedures);
    SelectNodes({pFirst, pSecond});
    std::vector<std::string> lines;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (dynamic_cast<AOracleCompileConfirmDlg*>(pWnd) == nullptr)
                return;
            // The list is read before OK, while the control still exists. It names the selected
            // nodes, not the objects that will be compiled.
            auto* pList = static_cast<CListBox*>(pWnd->GetDlgItem(1087));
            for (int i = 0; pList && i < pList->GetCount(); ++i)
            {
                CString text;
                pList->GetText(i, text);
                lines.emplace_back(text.GetString());
            }
            // Turns dependents mode on by hand, since 32856 opens the dialog with it off; the last
            // part checks that 1182 presets it.
            pWnd->SendDlgItemMessage(1091, BM_CLICK);
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    // The node clicked last keeps the selection of both; its menu is the one of several nodes.
    std::vector<std::string> menu;
    // The callback sees the menu while it is open and returns the command to choose, so its lines
    // have to be copied there.
    RightClick(pFirst,
               [&](HMENU hMenu) -> UINT
               {
                   menu = WorkBarTest::MenuLines(hMenu);
                   return 32856;
               });
    AfxSetModalLoopHook({});
    EXPECT_EQ(Entry(menu, 32856), "32856 &Compile objects") << ::testing::PrintToString(menu);
    EXPECT_EQ(lines, (std::vector<std::string>{"Compile object: APP.P1", "Compile object: APP.P2"}));
    // Each node lists both procedures of its owner, without a duplicate check; the view
    // depending on P2 is found once.
    EXPECT_EQ(Compiles(),
              (std::vector<std::string>{"ALTER VIEW APP.V COMPILE", "ALTER PROCEDURE APP.P2 COMPILE",
                                        "ALTER PROCEDURE APP.P1 COMPILE", "ALTER PROCEDURE APP.P2 COMPILE",
                                        "ALTER PROCEDURE APP.P1 COMPILE"}));
    // Two nodes with two procedures each make four entries, P1, P2, P1, P2, and V is the fifth.
    // From the end that gives V, P2, P1, P2, P1.
    EXPECT_NE(Output().Find("5 objects compiled, 0 objects contains errors ... compilation ended"), -1)
        << Output();

    // One node alone: its own menu's Compile procedure and dependencies, dependents mode preset.
    Tree()->SelectItem(pSecond->GetTreeItem());
    // Going over the other node makes this a real change of selection and leaves P1 selected
    // alone, which the menu for a single node needs.
    Tree()->SelectItem(pFirst->GetTreeItem());
    Main()->ClearOutput();
    standIn.ClearRecord();
    BOOL bDependentsPreset = FALSE;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            // Reads the switch without clicking it, so the value is the one the command set.
            bDependentsPreset = pWnd->IsDlgButtonChecked(1091);
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    RightClick(pFirst,
               [&](HMENU hMenu) -> UINT
               {
                   menu = WorkBarTest::MenuLines(hMenu);
                   return 1182;
               });
    AfxSetModalLoopHook({});
    EXPECT_EQ(Entry(menu, 1182), "1182 Compile procedure and &dependencies");
    EXPECT_TRUE(bDependentsPreset);
    // A single node lists P1 and P2 once. V still comes in through P2, although P1 is the node
    // selected, which makes three objects.
    EXPECT_EQ(Compiles(),
              (std::vector<std::string>{"ALTER VIEW APP.V COMPILE", "ALTER PROCEDURE APP.P2 COMPILE",
                                        "ALTER PROCEDURE APP.P1 COMPILE"}));
    EXPECT_NE(Output().Find("3 objects compiled, 0 objects contains errors ... compilation ended"), -1)
        << Output();
}
