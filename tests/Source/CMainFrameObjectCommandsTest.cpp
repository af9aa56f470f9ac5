// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's object commands with recording nodes in the started program: the
// commands forwarded to the active node, the drop question of each element type, a refused drop
// keeping its node, clones of a multiple selection removed without asking their nodes, every way of
// removing a clone of each server kind sending nothing to its server, Browser with and without a
// connection, the Save command's state, and the database, project and language commands (Sessions
// and Create database off their kinds, Drop database, Properties, Save, the language check marks,
// stored value and a refused registry write).
#include "CMainFrame.h"

#include "Frames/AChildFrm.h"
#include "Tree/ATreeFile.h"
#include "Tree/AWorkTree.h"
#include "SqlEditor/CSampleView.h"
#include "CStateCmdUI.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Registry/ARegistry.h"
#include "TreeNodeTestSupport.h"

#include "AFakeConnection.h"
#include "AFakeCursor.h"
#include "support/TestSupport.h"

#include "ui/CListBox.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/CommDlg.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A recording node that also records the forwarded operations.
class AOperationsNode : public ARecordingNode
{
public:
    // These operations just leave an event, so a test sees which node a command reached. Events
    // such as "drop" and "delete" come from the base node and go into the same list.
    void OnExecute() override { record("execute"); }
    void OnNewObject() override { record("new"); }
    void OnAlterObject() override { record("alter"); }
    void RefreshNode() override { record("refresh"); }
    void OnProperties() override { record("properties"); }

private:
    void record(const char* what) { Events().push_back(std::string(what) + " " + GetName().GetString()); }
};

// Starts from the tree node fixture's running program and adds the frame, a message box hook that
// records and answers, and helpers that build nodes, send commands and read their state back.
// Tests combine them in the order Node, Select, Command and then check the tree, the events and
// the boxes.
class ObjectCommandsTest : public TreeNodeTest
{
protected:
    void SetUp() override
    {
        TreeNodeTest::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function. Without this check the code
        // below would go on with a program that may not have started.
        if (HasFatalFailure())
            return;
        m_pMain = m_app->GetMainFrame();
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR, UINT nType)
            {
                m_boxes.emplace_back(text);
                // A box with a single OK button gets IDOK; the questions get the answer the test
                // has set, which is Yes by default.
                return (nType & MB_TYPEMASK) == MB_OK ? IDOK : m_nAnswer;
            });
    }
    void TearDown() override
    {
        // The hooks refer to the fixture and to variables of the finished test body, so they are
        // removed before the base class takes the program down.
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        TreeNodeTest::TearDown();
    }
    // Makes and registers a recording node. The connection is set for a node without a parent;
    // below a parent it is ignored.
    AOperationsNode* Node(const char* pszName, ATreeElement* pParent, int nType,
                          AConnection* pConnection = nullptr)
    {
        auto* pNode = new AOperationsNode;
        pNode->SetName(pszName);
        pNode->SetElementType(nType);
        if (pParent == nullptr)
            pNode->SetConnection(pConnection);
        EXPECT_TRUE(pNode->InsertIntoTree(m_pTree, pParent));
        // InsertIntoTree must come first, because it gives the node the tree item under which the
        // work bar registers it.
        m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        return pNode;
    }
    void Select(ATreeElement* pNode)
    {
        // Sets the tree's selection and the work bar's active element together. A null node clears
        // both.
        m_pTree->SelectItem(pNode ? pNode->GetTreeItem() : nullptr);
        m_pWorkBar->SetActiveElement(pNode ? pNode->GetTreeItem() : nullptr);
    }
    void Command(UINT nId)
    {
        // Sets the flag that a node would set on focus, so the command goes through whatever node
        // is active.
        m_pMain->SetCommandEnabled(nId, TRUE);
        m_pMain->SendMessage(WM_COMMAND, nId);
    }
    // The pointer serves as a key for the search, so the question can also be asked about a node
    // that a command has removed.
    bool InTree(ATreeElement* pNode) { return m_pWorkBar->FindElement(pNode) == pNode; }
    // What the update of the command decided: enabled (-1 nothing said) and the check mark.
    struct State
    {
        BOOL m_bEnabled;
        int m_nCheck;
    };
    State Update(UINT nId)
    {
        // A fresh object for each call, so no state is carried over from an earlier update.
        CStateCmdUI state(nId);
        state.DoUpdate(m_pMain, TRUE);
        return {state.m_bEnabled, state.m_nCheck};
    }
    // Reads the registry and not the running program, so it shows what has been stored for the
    // next start. The result is empty when the key cannot be opened.
    static CString StoredLanguage()
    {
        ARegistry registry;
        CString value;
        if (registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ))
            registry.ReadString("Language", value);
        return value;
    }
    std::vector<std::string> EventsAbout(const char* pszVerb)
    {
        std::vector<std::string> events;
        // rfind with position 0 tests the beginning of the text: "drop" finds "drop KEPT" but not
        // "delete GONE".
        for (const std::string& event : ARecordingNode::Events())
            if (event.rfind(pszVerb, 0) == 0)
                events.push_back(event);
        return events;
    }

    CMainFrame* m_pMain = nullptr;
    std::vector<std::string> m_boxes;
    int m_nAnswer = IDYES;
};
} // namespace

TEST_F(ObjectCommandsTest, ExecuteAddAlterAndRefreshGoToTheActiveNode)
{
    AOperationsNode* pNode = Node("EMP", nullptr, 128);
    Select(pNode);
    // Cleared after Select, so that events caused by the selection do not count.
    ARecordingNode::Events().clear();
    // The ids are sent in the order of the expected events: execute, new, alter, refresh.
    for (UINT nId : {32840u, 32843u, 32844u, 32848u})
        Command(nId);
    EXPECT_EQ(ARecordingNode::Events(),
              (std::vector<std::string>{"execute EMP", "new EMP", "alter EMP", "refresh EMP"}));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ObjectCommandsTest, DropAsksTheQuestionOfTheNodesElementType)
{
    struct Case
    {
        const char* id;
        int nType;
        const char* schema;
        const char* object;
        const char* question;
    };
    // The first six roots are asked about as connection elements. The types 800 and 1000 are asked
    // about by object name although they are roots too. Schema and object are joined with a dot,
    // "APP.EMP", and a missing part leaves no dot behind: "APP" or "orders".
    const Case cases[] = {
        {"oracle root", 120, "", "", "Are you sure, you want to remove the connection element ?"},
        {"mysql root", 300, "", "", "Are you sure, you want to remove the connection element ?"},
        {"velocis root", 400, "", "", "Are you sure, you want to remove the connection element ?"},
        {"interbase root", 500, "", "", "Are you sure, you want to remove the connection element ?"},
        {"postgresql root", 600, "", "", "Are you sure, you want to remove the connection element ?"},
        {"sql server root", 700, "", "", "Are you sure, you want to remove the connection element ?"},
        {"db2 root", 800, "", "SAMPLE", "Would you like to drop the object SAMPLE ?"},
        {"sand root", 1000, "", "SALES", "Would you like to drop the object SALES ?"},
        {"schema and object", 128, "APP", "EMP", "Would you like to drop the object APP.EMP ?"},
        {"schema only", 122, "APP", "", "Would you like to drop the object APP ?"},
        {"object only", 303, "", "orders", "Would you like to drop the object orders ?"},
    };
    for (const Case& c : cases)
    {
        AOperationsNode* pNode = Node(c.id, nullptr, c.nType);
        pNode->SetSchema(c.schema);
        pNode->SetObjectName(c.object);
        Select(pNode);
        m_boxes.clear();
        // No keeps the node, so the test can check the question without changing the tree. The
        // answer also holds for the file further down.
        m_nAnswer = IDNO;
        ARecordingNode::Events().clear();
        Command(32845);
        ASSERT_EQ(m_boxes.size(), 1u) << c.id;
        EXPECT_EQ(m_boxes[0], c.question) << c.id;
        EXPECT_TRUE(EventsAbout("drop").empty()) << c.id << ": No drops nothing";
        EXPECT_TRUE(InTree(pNode)) << c.id;
    }

    // A file of the project is asked about with its path.
    Select(m_pWorkBar->GetProjectElement());
    m_pWorkBar->AddFile("/tmp/scripts/emp.sql");
    ATreeElement* pFile = nullptr;
    // Walks the direct children of the project and keeps the last file node. The recording nodes
    // of the loop above are passed over by the cast.
    for (HTREEITEM h = m_pTree->GetChildItem(m_pWorkBar->GetProjectElement()->GetTreeItem()); h;
         h = m_pTree->GetNextSiblingItem(h))
        if (auto* p = dynamic_cast<ATreeFile*>(m_pWorkBar->GetElement(h)))
            pFile = p;
    ASSERT_NE(pFile, nullptr);
    Select(pFile);
    m_boxes.clear();
    Command(32845);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Would you like to remove the file /tmp/scripts/emp.sql from the project ?");
}

TEST_F(ObjectCommandsTest, ADropTheNodeRefusesKeepsItAndOneItAllowsRemovesIt)
{
    AOperationsNode* pKept = Node("KEPT", nullptr, 128);
    pKept->SetObjectName("KEPT");
    // The node records the drop and then reports failure, as when the server refuses the
    // statement.
    pKept->m_bDropResult = FALSE;
    AOperationsNode* pGone = Node("GONE", nullptr, 128);
    pGone->SetObjectName("GONE");
    ARecordingNode::Events().clear();
    Select(pKept);
    Command(32845);
    EXPECT_TRUE(InTree(pKept));
    Select(pGone);
    Command(32845);
    EXPECT_FALSE(InTree(pGone));
    EXPECT_EQ(EventsAbout("drop"), (std::vector<std::string>{"drop KEPT", "drop GONE"}));
    // Both nodes are asked to drop, but "delete" follows only for the one that agreed: a refused
    // drop must not take the node out of the project.
    EXPECT_EQ(EventsAbout("delete"), std::vector<std::string>{"delete GONE"});
}

TEST_F(ObjectCommandsTest, AMultipleDropRemovesClonesWithoutAskingThemAndDropsTheOthers)
{
    AOperationsNode* pClone = Node("CLONE", nullptr, 128);
    pClone->SetClone(TRUE);
    AOperationsNode* pObject = Node("OBJECT", nullptr, 128);
    AOperationsNode* pRefusing = Node("REFUSING", nullptr, 128);
    pRefusing->m_bDropResult = FALSE;
    // The active node is a real object and not a clone, so the dialog's lines begin with "Drop
    // object: ", also for the clone in the selection.
    Select(pObject);
    for (ATreeElement* pNode : {static_cast<ATreeElement*>(pClone), static_cast<ATreeElement*>(pRefusing)})
        m_pTree->SetItemState(pNode->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
    // The confirmation's lines, each led by the operation word.
    std::vector<std::string> lines;
    AfxSetModalLoopHook(
        [&](CWnd* pDialog)
        {
            // The lines are read before OK is sent, since the dialog is finished afterwards.
            lines = ConfirmationLines(pDialog);
            pDialog->SendMessage(WM_COMMAND, IDOK, 0);
        });
    ARecordingNode::Events().clear();
    Command(32845);
    ASSERT_EQ(lines.size(), 3u) << "one confirmation of the three nodes";
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind("Drop object: ", 0), 0u) << line;
    EXPECT_TRUE(m_boxes.empty()) << "no single question";
    EXPECT_FALSE(InTree(pClone));
    EXPECT_FALSE(InTree(pObject));
    // The refusal of one node keeps that node and does not stop the removal of the others.
    EXPECT_TRUE(InTree(pRefusing));
    EXPECT_EQ(EventsAbout("drop"), (std::vector<std::string>{"drop OBJECT", "drop REFUSING"}))
        << "the clone's node is not asked";
}

TEST_F(ObjectCommandsTest, BrowserOpensTheSelectOfTheNodesObjectAndNeedsAConnection)
{
    AOperationsNode* pLoose = Node("LOOSE", nullptr, 128);
    pLoose->SetSchema("APP");
    pLoose->SetObjectName("EMP");
    // This node has a schema and an object but no connection, so the missing connection is what
    // keeps the window from opening.
    Select(pLoose);
    CMDIChildWnd* pBefore = m_pMain->MDIGetActive();
    Command(32837);
    EXPECT_EQ(m_pMain->MDIGetActive(), pBefore) << "nothing without a connection";
    EXPECT_EQ(m_app->GetFormElement(), nullptr);

    AFakeConnection connection(DBKIND_MYSQL, "MySQL");
    AOperationsNode* pRoot = Node("shop", nullptr, 300, &connection);
    // The table has no connection of its own in the call; Browser has to reach the one of its
    // root.
    AOperationsNode* pTable = Node("EMP", pRoot, 303);
    pTable->SetSchema("shop");
    pTable->SetObjectName("EMP");
    Select(pTable);
    m_app->SetRunNextResult(FALSE); // the fake connection runs nothing: the window only shows the statement
    Command(32837);
    auto* pFrame = dynamic_cast<AChildFrm*>(m_pMain->MDIGetActive());
    ASSERT_NE(pFrame, nullptr);
    ASSERT_NE(static_cast<CMDIChildWnd*>(pFrame), pBefore);
    auto* pEditor = dynamic_cast<CSampleView*>(pFrame->GetEditorView());
    ASSERT_NE(pEditor, nullptr);
    CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer();
    CString text;
    // Takes the whole buffer, from the first character to the end of the last line, with "|"
    // between lines. A second line would show up in the comparison.
    pBuffer->GetTextRange(0, 0, pBuffer->GetLineCount() - 1,
                          pBuffer->GetLineLength(pBuffer->GetLineCount() - 1), text, "|");
    EXPECT_EQ(text, "SELECT * FROM shop.EMP");
}

TEST_F(ObjectCommandsTest, SaveFollowsTheWorkTreesSaveFlag)
{
    CStateCmdUI off(ID_FILE_SAVE);
    off.DoUpdate(m_pMain, TRUE);
    // The state is compared with "not FALSE" because an update that says nothing leaves -1.
    EXPECT_NE(off.m_bEnabled, FALSE) << "the framework's default stands";
    m_pTree->SetSaveEnabled(TRUE);
    CStateCmdUI on(ID_FILE_SAVE);
    on.DoUpdate(m_pMain, TRUE);
    EXPECT_EQ(on.m_bEnabled, TRUE);
    // Switched off again, so the flag does not stay set in the tree.
    m_pTree->SetSaveEnabled(FALSE);
}

TEST_F(ObjectCommandsTest, AMultipleDropFromACloneIsARemoval)
{
    AOperationsNode* pClone = Node("CLONE", nullptr, 128);
    pClone->SetClone(TRUE);
    AOperationsNode* pOther = Node("OTHER", nullptr, 128);
    // Here the clone is the active node. That makes the whole operation a removal, and the lines
    // begin with "Remove file/clone: " although OTHER is an ordinary object.
    Select(pClone);
    m_pTree->SetItemState(pOther->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
    std::string first;
    AfxSetModalLoopHook(
        [&](CWnd* pDialog)
        {
            CString line;
            static_cast<CListBox*>(pDialog->GetDlgItem(1087))->GetText(0, line);
            first = line.GetString();
            // Cancel ends the dialog after its first line has been read, and both nodes must still
            // be in the tree.
            pDialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    Command(32845);
    EXPECT_EQ(first.rfind("Remove file/clone: ", 0), 0u) << first;
    EXPECT_TRUE(InTree(pClone)) << "Cancel removes nothing";
    EXPECT_TRUE(InTree(pOther));
}

// Removing a clone dropped its object: an Oracle sequence's clone asked "Would you like to drop
// the object APP.SEQ1 ?" and sent DROP SEQUENCE. Every way a clone of any kind leaves the project
// leaves the object on the server.
TEST_F(ObjectCommandsTest, EveryWayOfRemovingACloneOfEveryKindLeavesItsObjectOnTheServer)
{
    struct Kind
    {
        const char* pszClass; // an object node of the kind, made as a project file makes it
        int nKind;
        std::vector<const char*> parameters;
    };
    // The parameters are in the order the class expects them. In each row the second one is the
    // object's name, which is also used as the node's name below.
    const Kind kinds[] = {
        {"ATreeOracleSequence", DBKIND_ORACLE, {"APP", "SEQ1"}},
        {"ATreeMySqlTable", DBKIND_MYSQL, {"shop", "orders"}},
        {"ATreeVelocisUser", DBKIND_VELOCIS, {"shop", "bob"}},
        {"ATreeInterbaseTable", DBKIND_INTERBASE, {"", "CUSTOMER", "0"}},
        {"ATreePostgreSQLTable", DBKIND_POSTGRESQL, {"public", "orders", "10"}},
        {"ATreeMSSQLTable", DBKIND_MSSQL, {"shop", "orders", "dbo"}},
        {"ATreeDB2Table", DBKIND_DB2, {"SHOP", "ORDERS"}},
        {"ATreeIngresTable", DBKIND_INGRES, {"DEMODB", "orders", "bob"}},
        {"ATreeAnalyticTable", DBKIND_ANALYTIC, {"SALES", "ORDERS"}},
        {"ATreeArchiverTable", DBKIND_ARCHIVER, {"SALES", "ORDERS", "1"}},
        {"ATreeNORQTable", DBKIND_NORQ, {"public", "orders"}},
    };
    struct Path
    {
        const char* pszName;
        UINT nCommand;
        bool bSelection; // two clones selected
    };
    // Two commands, each with one clone and with a selection of two, give four ways for each kind.
    const Path paths[] = {{"Drop object", 32845, false},
                          {"Remove files/clones", 32925, false},
                          {"Drop objects of a selection", 32845, true},
                          {"Remove files/clones of a selection", 32925, true}};
    std::vector<std::string> confirmation;
    // Used by the ways with a selection. A single clone is asked about in a message box, which the
    // fixture's hook answers with Yes.
    AfxSetModalLoopHook(
        [&](CWnd* pDialog)
        {
            confirmation = ConfirmationLines(pDialog);
            pDialog->SendMessage(WM_COMMAND, IDOK, 0);
        });
    // Whatever a node sends reaches the fake connection of its kind.
    const AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(AFakeCursor::ForFakeConnections);
    // The project node keeps the connection of the last clone made under it.
    std::vector<std::unique_ptr<AFakeConnection>> connections;
    const HTREEITEM hProject = m_pWorkBar->GetProjectElement()->GetTreeItem();
    for (const Kind& kind : kinds)
    {
        // Held through pointers, so a connection keeps its address while the vector grows.
        connections.push_back(std::make_unique<AFakeConnection>(kind.nKind, kind.pszClass));
        AFakeConnection& connection = *connections.back();
        AOperationsNode* pRoot = Node("ROOT", nullptr, 128, &connection);
        ATreeElement* pObject = AUtil().CreateElementByClassName(kind.pszClass);
        ASSERT_NE(pObject, nullptr) << kind.pszClass;
        CStringArray parameters;
        for (const char* pszParameter : kind.parameters)
            parameters.Add(pszParameter);
        // The parameters go in before the node is inserted, so it has its schema and name when it
        // enters the tree.
        pObject->InitializeClass(&parameters);
        pObject->SetName(kind.parameters[1]);
        ASSERT_TRUE(pObject->InsertIntoTree(m_pTree, pRoot)) << kind.pszClass;
        m_pWorkBar->AddElement(pObject, pObject->GetTreeItem());
        for (const Path& path : paths)
        {
            const std::string id = std::string(kind.pszClass) + ", " + path.pszName;
            // Dragged onto the project, as a user makes a clone.
            std::vector<ATreeElement*> clones;
            for (int i = 0; i < (path.bSelection ? 2 : 1); ++i)
            {
                m_pTree->DropItem(pObject->GetTreeItem(), hProject);
                // DropItem leaves the new clone selected, which is how the test gets hold of it.
                // The next line makes sure that it is a clone and not the dragged object.
                ATreeElement* pClone = m_pWorkBar->GetElement(m_pTree->GetSelectedItem());
                ASSERT_TRUE(pClone && pClone != pObject && pClone->IsClone()) << id;
                clones.push_back(pClone);
            }
            Select(clones[0]);
            if (path.bSelection)
                m_pTree->SetItemState(clones[1]->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
            // Cleared after the clones have been made, so any statement recorded from here on was
            // sent by the removal.
            connection.ClearRecord();
            m_boxes.clear();
            confirmation.clear();
            Command(path.nCommand);
            for (ATreeElement* pClone : clones)
                EXPECT_FALSE(InTree(pClone)) << id;
            EXPECT_TRUE(InTree(pObject)) << id;
            // The first text is read just when the check fails, because the message is not
            // evaluated otherwise. Then the list has at least one entry.
            EXPECT_TRUE(connection.ExecutedTexts().empty()) << id << ": " << connection.ExecutedTexts()[0];
            if (path.bSelection)
            {
                // Two clones give two lines, and no message box may come on top of the dialog.
                EXPECT_EQ(confirmation.size(), 2u) << id;
                for (const std::string& line : confirmation)
                    EXPECT_EQ(line.rfind("Remove file/clone: ", 0), 0u) << id << ": " << line;
                EXPECT_TRUE(m_boxes.empty()) << id;
            }
            else
                EXPECT_EQ(m_boxes,
                          std::vector<std::string>{
                              "Are you sure that you want to remove the clone object from the project ?"})
                    << id;
        }
        // The object goes before its root, so each kind begins with a project free of the nodes of
        // the one before.
        m_pWorkBar->RemoveElement(pObject, TRUE, FALSE);
        m_pWorkBar->RemoveElement(pRoot, TRUE, FALSE);
    }
    // The fake connections end with this test, so the project node must give up its pointer to the
    // last one first.
    m_pWorkBar->GetProjectElement()->SetConnection(nullptr);
    AUtilSetCursorFactoryForTest(previous);
}

TEST_F(ObjectCommandsTest, AddFilesPutsEveryChosenFileUnderTheActiveNodeInTheDialogsOrder)
{
    const std::string b = tarvik::test::SettingsFolder() + "/b.sql",
                      a = tarvik::test::SettingsFolder() + "/a.sql";
    ASSERT_TRUE(tarvik::test::WriteFile(b, "SELECT 2"));
    ASSERT_TRUE(tarvik::test::WriteFile(a, "SELECT 1"));
    Select(m_pWorkBar->GetProjectElement());
    AfxClearCommonDialogRecords();
    // The queue holds b.sql before a.sql. Sorting by name would turn them round, so the comparison
    // at the end shows that the dialog's order is kept.
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {b.c_str(), a.c_str()});
    Command(32831);
    const std::vector<AFX_COMMONDIALOG_RECORD> records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    // Without this flag the dialog could return just one file.
    EXPECT_TRUE(records[0].request.dwFlags & OFN_ALLOWMULTISELECT);
    std::vector<std::string> files;
    for (HTREEITEM h = m_pTree->GetChildItem(m_pWorkBar->GetProjectElement()->GetTreeItem()); h;
         h = m_pTree->GetNextSiblingItem(h))
        if (auto* pFile = dynamic_cast<ATreeFile*>(m_pWorkBar->GetElement(h)))
            files.emplace_back(pFile->GetFilePath().GetString());
    EXPECT_EQ(files, (std::vector<std::string>{b, a}));
}

TEST_F(ObjectCommandsTest, SessionsAndCreateDatabaseOnAnotherKindDoNothing)
{
    AFakeConnection postgres(DBKIND_POSTGRESQL, "PostgreSQL");
    Select(Node("pg", nullptr, 600, &postgres));
    CMDIChildWnd* pBefore = m_pMain->MDIGetActive();
    BOOL bDialog = FALSE;
    AfxSetModalLoopHook(
        [&bDialog](CWnd* pWnd)
        {
            bDialog = TRUE;
            // Cancel closes a dialog that should not have come, so the test ends with a failed
            // check instead of waiting.
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    Command(32934);
    Command(32929);
    EXPECT_EQ(m_pMain->MDIGetActive(), pBefore) << "no session window for PostgreSQL";
    EXPECT_FALSE(bDialog) << "no create dialog off MySQL";
    // An empty record shows that neither command reached the connection.
    EXPECT_TRUE(postgres.Events().empty());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ObjectCommandsTest, DropDatabaseRemovesTheNodeAfterYesAndPropertiesReachTheActiveNode)
{
    AFakeConnection mysql(DBKIND_MYSQL, "MySQL");
    AOperationsNode* pRoot = Node("server", nullptr, 300, &mysql);
    AOperationsNode* pDatabase = Node("shop", pRoot, 302);
    pDatabase->SetObjectName("shop");
    Select(pDatabase);
    ARecordingNode::Events().clear();
    // Properties asks nothing, so the single box counted after the next command is the drop
    // question.
    Command(8822);
    EXPECT_EQ(ARecordingNode::Events(), (std::vector<std::string>{"properties shop"}));

    ARecordingNode::Events().clear();
    Command(32930);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("shop"), std::string::npos) << m_boxes[0];
    // The node has to be asked before it leaves the tree; its parent, the server, stays.
    EXPECT_EQ(EventsAbout("drop"), (std::vector<std::string>{"drop shop"}));
    EXPECT_EQ(m_pWorkBar->FindElement(pDatabase), nullptr) << "the dropped database's node went";
    EXPECT_EQ(m_pWorkBar->FindElement(pRoot), pRoot);
}

TEST_F(ObjectCommandsTest, SaveSavesTheProjectWhenNoViewTakesIt)
{
    const CString path = CString(tarvik::test::SettingsFolder().c_str()) + "/saved.all";
    m_pWorkBar->SetProjectName(path);
    m_pWorkBar->SetProjectFileFlag(1);
    // The file must not exist yet, otherwise finding it after the command would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(path.GetString()));
    Command(32857);
    EXPECT_TRUE(m_pWorkBar->IsProjectSaved());
    EXPECT_TRUE(std::filesystem::exists(path.GetString()));
    EXPECT_NE(Update(8874).m_bEnabled, FALSE) << "syntax-file management is always enabled";
}

TEST_F(ObjectCommandsTest, LanguageCommandsStoreTheChoiceForTheNextStart)
{
    m_app->SetLanguage("ENGLISH");
    // The language in use has the check mark and is disabled, so it cannot be chosen again; the
    // other one is free to choose.
    EXPECT_EQ(Update(32944).m_nCheck, 1);
    EXPECT_EQ(Update(32944).m_bEnabled, FALSE);
    EXPECT_EQ(Update(32943).m_nCheck, 0);
    EXPECT_EQ(Update(32943).m_bEnabled, TRUE);

    Command(32943);
    EXPECT_EQ(StoredLanguage(), "GERMAN");
    EXPECT_EQ(m_boxes, (std::vector<std::string>{
                           "The new language will be activated after the next start of TarvikSQL."}));
    // The menu follows the stored choice at once, although the texts change with the next start.
    EXPECT_EQ(Update(32943).m_nCheck, 1);
    EXPECT_EQ(Update(32943).m_bEnabled, FALSE);
    EXPECT_EQ(Update(32944).m_nCheck, 0);
    CString menuText;
    // The text is loaded after the change to German and is still English, so the resources of the
    // running program have not been exchanged.
    ASSERT_TRUE(menuText.LoadString(32944));
    EXPECT_EQ(menuText, "Select the english language.") << "the running program keeps its texts";

    m_boxes.clear();
    Command(32944);
    // Choosing English again writes it back, and both the registry and the program report it.
    EXPECT_EQ(StoredLanguage(), "ENGLISH");
    EXPECT_EQ(m_app->GetLanguage(), "ENGLISH");
}

TEST_F(ObjectCommandsTest, ARefusedRegistryWriteIsReportedAndChangesNothing)
{
    // A damaged store refuses every write under its root.
    m_app->SetLanguage("ENGLISH");
    const std::string store = tarvik::test::SettingsFolder() + "/HKEY_LOCAL_MACHINE.reg";
    // The temporary stream is closed at the end of this statement, so the damaged contents are on
    // disk before the command tries to write.
    std::ofstream(store, std::ios::trunc) << "not a registry file\n";
    Command(32943);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("could not be stored"), std::string::npos) << m_boxes[0];
    // The program's language and the check mark stay with English, because the choice takes effect
    // only when it could be stored.
    EXPECT_EQ(m_app->GetLanguage(), "ENGLISH");
    EXPECT_EQ(Update(32944).m_nCheck, 1);
}
