// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's debugger switch (32910) and explain plan (32854) in the started
// program against the stand-in OCI: the session's PL/SQL debug setting and the self check, the
// refusal while a debug session runs, a failing self check, DEBUG in the next compile, the
// toolbar buttons' check states, and the explain-plan answers for nodes of other servers.
#include "CMainFrame.h"

#include "AOracle/OracleTreeTest.h"
#include "AOracle/ATreeOracleStoredCode.h"
#include "Kernel/AOracleConnection.h"
#include "Source/ATestNode.h"
#include "Source/CStateCmdUI.h"

#include "ui/CToolBarCtrl.h"
#include "ui/UiTestHooks.h"

#include <string>
#include <vector>

namespace
{
class DebuggerSwitchTest : public OracleSchemaNodeTest
{
protected:
    void SetUp() override
    {
        OracleSchemaNodeTest::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so it is tested
        // here before pRoot is used.
        if (HasFatalFailure())
            return;
        Tree()->SelectItem(pRoot->GetTreeItem());
        Main()->SetDebuggerEnabled(TRUE);
        // Boxes shown during set-up must not count in the tests' checks of this list.
        boxes.clear();
    }
    // The cast gives null when the root's connection is of another class; callers use the result
    // unchecked.
    AOracleConnection* Connection() { return dynamic_cast<AOracleConnection*>(pRoot->GetConnection()); }
    void SwitchDebugger()
    {
        standIn.ClearRecord();
        // SendMessage returns after the handler has run, so the record can be read at once.
        Main()->SendMessage(WM_COMMAND, 32910);
    }
    // The statements that ran, without the compile-error reads.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent;
        // Each statement is taken by value because Trim changes the string in place. Find gives 0
        // for text that begins with the compile-error read and -1 or a later position for other
        // text, which is kept.
        for (CString statement : standIn.Statements())
            if (statement.Find("SELECT OWNER, NAME, TYPE") != 0)
                sent.emplace_back(statement.Trim().GetString());
        return sent;
    }
    BOOL ButtonChecked(UINT nID)
    {
        // Asks the toolbar control itself, so a frame flag that never reached the button is
        // noticed.
        return Main()->GetToolBar(CMainFrame::kToolsToolBar)->GetToolBarCtrl().IsButtonChecked(nID);
    }
};

// Compared as a whole with the trimmed statement, so the runs of blanks inside it count. Bind :1
// becomes 1 when the check passes and 0 when it raises.
const char* const kSelfCheck =
    "BEGIN    DBMS_DEBUG.SELF_CHECK;    :1 := 1; EXCEPTION    WHEN OTHERS THEN       :1 := 0; END;";
} // namespace

TEST_F(DebuggerSwitchTest, SwitchedOnItChecksTheDebugPackageAndTheNextCompileAddsDebug)
{
    Script("statement BEGIN DBMS_DEBUG.SELF_CHECK*\nout 1 1\n");
    SwitchDebugger();
    // The vector comparison also fixes the order: the session setting first, the self check
    // second.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ALTER SESSION SET PLSQL_DEBUG = true", kSelfCheck}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    EXPECT_TRUE(Main()->GetCompileDebug());
    EXPECT_TRUE(Connection()->GetPlsqlDebug());
    EXPECT_TRUE(ButtonChecked(32910));

    // The next compile of the batch compile adds DEBUG.
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'P1', "
        "'PROCEDURE', "
        "'VALID')");
    auto* pProcedure = AddNode<ATreeOracleProcedure>("P1");
    ASSERT_NE(pProcedure, nullptr);
    Tree()->SelectItem(pProcedure->GetTreeItem());
    // Answers the dialogs of the compile command with OK; without the hook nothing here would
    // press a button.
    AfxSetModalLoopHook([](CWnd* pWnd) { pWnd->SendMessage(WM_COMMAND, IDOK, 0); });
    standIn.ClearRecord();
    Main()->SetCompileEnabled(TRUE);
    Main()->SendMessage(WM_COMMAND, 32856);
    AfxSetModalLoopHook({});
    std::vector<std::string> compiles;
    // Other statements of the compile run are skipped; rfind with position 0 is a test for the
    // prefix.
    for (const std::string& statement : Sent())
        if (statement.rfind("ALTER ", 0) == 0)
            compiles.push_back(statement);
    EXPECT_EQ(compiles, (std::vector<std::string>{"ALTER PROCEDURE APP.P1 COMPILE DEBUG"}));

    // Off again: the session's setting goes back, nothing is checked.
    Tree()->SelectItem(pRoot->GetTreeItem());
    Main()->SetDebuggerEnabled(TRUE);
    SwitchDebugger();
    // Switching off sends a single statement, without another self check.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ALTER SESSION SET PLSQL_DEBUG = false"}));
    EXPECT_FALSE(Main()->GetCompileDebug());
    EXPECT_FALSE(Connection()->GetPlsqlDebug());
    EXPECT_FALSE(ButtonChecked(32910));
}

TEST_F(DebuggerSwitchTest, AFailingSelfCheckShows793AndLeavesTheModeOff)
{
    Script("statement BEGIN DBMS_DEBUG.SELF_CHECK*\nout 1 0\n");
    SwitchDebugger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].find("Self check of debugger returns an invalid communication test."), 0u) << boxes[0];
    EXPECT_FALSE(Main()->GetCompileDebug());
    EXPECT_FALSE(ButtonChecked(32910));
    CStateCmdUI state(32910);
    // Runs the frame's update handler, so the check state is tested apart from the toolbar's.
    state.DoUpdate(Main(), TRUE);
    EXPECT_EQ(state.m_nCheck, 0);
    // The setting is altered before the self check runs, so a failure leaves it true while the
    // compile mode stays off.
    EXPECT_TRUE(Connection()->GetPlsqlDebug()) << "the session's setting stays switched";
}

TEST_F(DebuggerSwitchTest, WhileADebugSessionRunsTheModeCannotBeSwitchedOff)
{
    Script("statement BEGIN DBMS_DEBUG.SELF_CHECK*\nout 1 1\n");
    SwitchDebugger();
    ASSERT_TRUE(Main()->GetCompileDebug());
    Main()->SetDebuggerRunning(TRUE);
    // The button is disabled meanwhile; a switch that reaches the frame all the same is refused.
    CStateCmdUI state(32910);
    state.DoUpdate(Main(), TRUE);
    EXPECT_EQ(state.m_bEnabled, FALSE);
    standIn.ClearRecord();
    // Calls the handler directly, as the command is disabled at this point.
    Main()->OnDebuggerOnOff();
    // Reset before the first assertion that could leave the test early with the flag still set.
    Main()->SetDebuggerRunning(FALSE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].find("You can not deactivate the debugger while its is running."), 0u) << boxes[0];
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_TRUE(Main()->GetCompileDebug());
    EXPECT_TRUE(Connection()->GetPlsqlDebug());
}

TEST_F(DebuggerSwitchTest, OnANodeWithoutAnOracleConnectionNothingSwitches)
{
    // The project element stands for a node without an Oracle connection.
    Tree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    Main()->SetDebuggerEnabled(TRUE);
    SwitchDebugger();
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_FALSE(Main()->GetCompileDebug());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(DebuggerSwitchTest, TheProfilerButtonFollowsTheToggle)
{
    Main()->SendMessage(WM_COMMAND, 32909);
    EXPECT_TRUE(Main()->IsProfilerOn());
    EXPECT_TRUE(ButtonChecked(32909));
    Main()->SendMessage(WM_COMMAND, 32909);
    EXPECT_FALSE(ButtonChecked(32909));
}

TEST_F(DebuggerSwitchTest, ExplainPlanAnswersForTheServerKindOfTheNode)
{
    struct Case
    {
        int nElementType; // -1: the project node
        const char* pszAnswer;
    };
    // Element types 300, 400 and 500 have answers of their own; 600 and the project node share the
    // one about a missing connection.
    const Case cases[] = {
        {300, "Explainplan for MySQL not implemented yet."},
        {400, "Explainplan for Birdstep RDM(Velocis) not implemented yet."},
        {500, "Explainplan for Interbase not implemented yet."},
        {600, "Select a tree element in the navigation tree that has a valid connection to a database."},
        {-1, "Select a tree element in the navigation tree that has a valid connection to a database."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nElementType);
        ATreeElement* pNode = WorkBar()->GetProjectElement();
        if (c.nElementType > 0)
        {
            auto* pTest = new ATestNode;
            pTest->SetName("node");
            pTest->SetElementType(c.nElementType);
            ASSERT_TRUE(pTest->Create(Tree(), "node", 0, 0, nullptr));
            WorkBar()->AddElement(pTest, pTest->GetTreeItem());
            pNode = pTest;
        }
        Tree()->SelectItem(pNode->GetTreeItem());
        Main()->SetExplainPlanEnabled(TRUE);
        // Emptied for each case, so the expected count stays one.
        boxes.clear();
        Main()->SendMessage(WM_COMMAND, 32854);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].find(c.pszAnswer), 0u) << boxes[0];
        // No explain form may have been opened beside the message.
        EXPECT_EQ(m_pApp->GetFormElement(), nullptr);
    }
}
