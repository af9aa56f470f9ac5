// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's extract run (32846) with recording nodes and generators in the
// started program: scripts in processing order into one script window per connection, an object
// reached twice written once, generators appended during the run last and without duplicates,
// a node that fails and a cancel during the duplicate test writing nothing, a second run
// appended below as one undo step with the user's own editor untouched, the initial password of
// account scripts, and the roots the run uses kept from being disconnected or dropped.
#include "CMainFrame.h"

#include "Frames/AChildFrm.h"
#include "ARecordingDDL.h"
#include "Tree/AWorkTree.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "DDLGenerator/AExtractList.h"
#include "Dialogs/AExtractDDLDlg.h"
#include "Dialogs/AInitialPasswordDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "TreeNodeTestSupport.h"
#include "Windows/ViewContainer.h"

#include "AFakeConnection.h"

#include "core/CObList.h"
#include "core/Registry.h"
#include "core/Threads.h"
#include "ui/CButton.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The fixture plays the user of an extract run. Root, Node and Entry build a tree whose nodes
// queue recording generators, Select or SelectAll marks what to extract, and Extract sends the
// command. Two hooks answer the message boxes and dialogs according to the button members, which a
// test sets before the run. Afterwards the tests read the generators' static records, the script
// windows and the counters.
class ExtractRunTest : public TreeNodeTest
{
protected:
    void SetUp() override
    {
        TreeNodeTest::SetUp();
        if (HasFatalFailure())
            return;
        m_pMain = m_app->GetMainFrame();
        ARecordingDDL::ClearRecords();
        // Options stored by an earlier run would otherwise decide the states with which the dialog
        // opens.
        RegDeleteKey(HKEY_LOCAL_MACHINE, AExtractDDLDlg::kKey);
        AInitialPasswordDlg::Remember(CString());
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR, UINT type)
            {
                m_boxes.emplace_back(text);
                // The mask strips icon and default-button bits. MB_OK with an error icon is 0x10
                // and masks to 0, so it gets IDOK; MB_YESNO with a question icon is 0x24 and masks
                // to 4, so it gets IDYES.
                return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDYES;
            });
        // Stands in for the user in modal dialogs. A dialog of another class passes through
        // unanswered and uncounted.
        AfxSetModalLoopHook(
            [this](CWnd* pWnd)
            {
                if (dynamic_cast<AExtractDDLDlg*>(pWnd))
                {
                    ++m_nOptionDialogs;
                    // Runs before the button is pressed, so the changes a test makes to the
                    // controls are part of what the dialog accepts.
                    if (m_fnOptions)
                        m_fnOptions(pWnd);
                    pWnd->SendMessage(WM_COMMAND, m_nOptionsButton, 0);
                }
                else if (dynamic_cast<AInitialPasswordDlg*>(pWnd))
                {
                    ++m_nPasswordDialogs;
                    pWnd->SetDlgItemText(AInitialPasswordDlg::kPasswordId, m_password.c_str());
                    // The confirmation gets the same text as the password, so the two fields
                    // agree.
                    pWnd->SetDlgItemText(AInitialPasswordDlg::kConfirmId, m_password.c_str());
                    pWnd->SendMessage(WM_COMMAND, m_nPasswordButton, 0);
                }
            });
    }
    void TearDown() override
    {
        // Both hooks hold this fixture's pointer, so they are taken out before it is torn down.
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        TreeNodeTest::TearDown();
    }

    // A connection root of the kind's element type (300: MySQL) with the connection.
    ARecordingNode* Root(const char* pszName, AConnection* pConnection, int nType = 300)
    {
        auto* pNode = new ARecordingNode;
        // Name, type and connection are set before the node enters the tree.
        pNode->SetName(pszName);
        pNode->SetElementType(nType);
        pNode->SetConnection(pConnection);
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(pNode->InsertIntoTree(m_pTree, nullptr));
        m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        return pNode;
    }
    // A node under pParent (on its connection) that queues the generators.
    ARecordingNode* Node(const char* pszName, ATreeElement* pParent,
                         std::vector<ARecordingNode::DDLEntry> ddl = {})
    {
        // The nKind and nOrder of each entry matter only once a run collects them; until then the
        // node merely holds the list.
        ARecordingNode* pNode = Add(pszName, pParent);
        pNode->m_ddl = std::move(ddl);
        return pNode;
    }
    static ARecordingNode::DDLEntry Entry(const char* name, int nKind, int nOrder)
    {
        ARecordingNode::DDLEntry entry;
        entry.owner = "APP";
        entry.name = name;
        entry.nKind = nKind;
        entry.nOrder = nOrder;
        // The name ends up in the script text: Entry("LOW", 303, 10) gives "-- LOW", a line with
        // "/" and an empty last line, which Text() shows as "-- LOW|/|".
        entry.script.Format("-- %s\n/\n", name);
        return entry;
    }
    void Select(ATreeElement* pNode)
    {
        // The tree's caret item and the work bar's active element are separate states, so both are
        // set.
        m_pTree->SelectItem(pNode->GetTreeItem());
        m_pWorkBar->SetActiveElement(pNode->GetTreeItem());
    }
    // Selects the nodes, the first one the active node; they are shown (expanding a node makes
    // it the caret item, so that comes first), as the selection is made of shown items.
    void SelectAll(std::initializer_list<ATreeElement*> nodes)
    {
        for (ATreeElement* pNode : nodes)
            m_pTree->EnsureVisible(pNode->GetTreeItem());
        Select(*nodes.begin());
        // State and mask are the same bit, so the item's other state bits stay as they are.
        for (ATreeElement* pNode : nodes)
            m_pTree->SetItemState(pNode->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
    }
    void Extract()
    {
        m_pMain->SetCommandEnabled(32846, TRUE);
        // The command returns when the run is over, although the scripts are written on another
        // thread; the tests therefore read the results straight after it.
        m_pMain->SendMessage(WM_COMMAND, 32846);
    }
    // The editors flagged as script windows, with their connections.
    std::vector<std::pair<AConnection*, CSampleView*>> ScriptWindows()
    {
        std::vector<std::pair<AConnection*, CSampleView*>> windows;
        // The list holds the containers of all kinds of windows; the output-window flag tells the
        // script windows from the user's editors. An editor pointer is null if the flagged window
        // is no CSampleView, which the tests check where it matters.
        CObList* pList = m_app->GetViewContainerList();
        for (POSITION pos = pList->GetHeadPosition(); pos;)
        {
            auto* pContainer = static_cast<ViewContainer*>(pList->GetNext(pos));
            if (pContainer->IsOutputWindow())
                windows.emplace_back(pContainer->GetConnection(),
                                     dynamic_cast<CSampleView*>(pContainer->GetWindow()));
        }
        return windows;
    }
    // The editor's text, lines joined by "|".
    static std::string Text(CSampleView* pEditor)
    {
        CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer();
        CString text;
        // The range ends after the last character of the last line, so a closing line break shows
        // as a final "|". The buffer needs at least one line, or nLast would be -1.
        const int nLast = pBuffer->GetLineCount() - 1;
        pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, "|");
        return text.GetString();
    }
    static bool Writable(CSampleView* pEditor)
    {
        // A read-only buffer and a disabled window each keep the user from typing, so both must be
        // clear.
        return !pEditor->LocateTextBuffer()->IsReadOnly() && pEditor->IsWindowEnabled();
    }
    // The names the generators wrote, in order.
    static std::vector<std::string> Written()
    {
        std::vector<std::string> names;
        // The recorded names carry the owner: the entry "TOP" appears as "APP.TOP".
        for (const ARecordingDDL::Record& record : ARecordingDDL::Records())
            names.push_back(record.name);
        return names;
    }
    // A browse window of the user's on the root's connection, holding the text.
    CSampleView* UsersEditor(ATreeElement* pRoot, const char* text)
    {
        // The root is selected first, as the new window takes its connection from the selection.
        Select(pRoot);
        EXPECT_TRUE(m_app->OpenBrowseTemplate());
        // The window just opened is the active MDI child. A failed step gives null here, and the
        // callers assert on the result before they go on.
        auto* pFrame = dynamic_cast<AChildFrm*>(m_pMain->MDIGetActive());
        auto* pEditor = pFrame ? dynamic_cast<CSampleView*>(pFrame->GetEditorView()) : nullptr;
        EXPECT_NE(pEditor, nullptr);
        if (pEditor)
            pEditor->ReplaceAllText(text);
        return pEditor;
    }

    CMainFrame* m_pMain = nullptr;
    std::vector<std::string> m_boxes;
    // Empty unless a test wants to change controls in the options dialog.
    std::function<void(CWnd*)> m_fnOptions;
    // A test sets this or the password button to IDCANCEL to play a user who backs out.
    UINT m_nOptionsButton = IDOK;
    UINT m_nPasswordButton = IDOK;
    std::string m_password = "Secret1";
    // The counters show whether a dialog came up at all and how often, which the answers alone
    // would not tell.
    int m_nOptionDialogs = 0;
    int m_nPasswordDialogs = 0;
};
} // namespace

TEST_F(ExtractRunTest, ScriptsGoInProcessingOrderToOneScriptWindowPerConnection)
{
    // Connections of no kind: the script windows' result views take their clones as logged in.
    AFakeConnection first, second;
    ARecordingNode* pRoot = Root("shop", &first);
    ARecordingNode* pOther = Root("stock", &second);
    ARecordingNode* pTables = Node("Tables", pRoot, {Entry("LOW", 303, 10), Entry("TOP", 303, 30)});
    ARecordingNode* pViews = Node("Views", pRoot, {Entry("MIDDLE", 303, 20), Entry("TOP", 303, 30)});
    // Five generators are queued. TOP occurs twice on the first connection and once on the second;
    // the pair collapses to one, so four scripts are written.
    ARecordingNode* pElsewhere = Node("Tables", pOther, {Entry("TOP", 303, 30)});
    SelectAll({pTables, pViews, pElsewhere});
    m_fnOptions = [](CWnd* pDialog)
    { static_cast<CButton*>(pDialog->GetDlgItem(1522))->SendMessage(BM_CLICK, 0, 0); }; // indexes on
    Extract();

    EXPECT_EQ(m_nOptionDialogs, 1);
    // Larger orders come first across both connections, so the two TOP scripts of order 30 precede
    // 20 and 10.
    EXPECT_EQ(Written(), (std::vector<std::string>{"APP.TOP", "APP.TOP", "APP.MIDDLE", "APP.LOW"}))
        << "30, 20, 10; TOP once per connection";
    for (const ARecordingDDL::Record& record : ARecordingDDL::Records())
    {
        EXPECT_EQ(record.options, "11110010001") << "the dialog's states, in its order";
        EXPECT_NE(record.dwThread, GetCurrentThreadId()) << "written on a worker";
        EXPECT_EQ(record.password, "") << "no account script: no password";
    }
    const auto windows = ScriptWindows();
    ASSERT_EQ(windows.size(), 2u);
    for (const auto& [pConnection, pEditor] : windows)
    {
        ASSERT_NE(pEditor, nullptr);
        // The windows may come in either order, so the expected text is chosen by the connection.
        EXPECT_EQ(Text(pEditor), pConnection == &first ? "-- TOP|/|-- MIDDLE|/|-- LOW|/|" : "-- TOP|/|");
        EXPECT_TRUE(Writable(pEditor)) << "editable and enabled again once the run ended";
    }
    EXPECT_EQ(m_app->GetExtractList()->GetCount(), 0);
    // Counts generator objects still in existence; the one dropped as a duplicate must be gone as
    // well.
    EXPECT_EQ(ARecordingDDL::Alive(), 0) << "every generator deleted";
    EXPECT_FALSE(m_pMain->IsExtractRunning());
    // The message is evaluated only if the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
}

TEST_F(ExtractRunTest, GeneratorsAppendedDuringTheRunComeLastWithoutDuplicates)
{
    AFakeConnection connection;
    ARecordingNode* pRoot = Root("shop", &connection);
    ARecordingNode::DDLEntry table = Entry("ORDERS", 303, 100);
    // Called with the running generator. The objects put in m_appends pass to the run, which
    // deletes them too, as the Alive() check at the end shows.
    table.fnPrepare = [&connection](ARecordingDDL& generator)
    {
        // As a table queues its indexes: one the schema queued already, and one new.
        generator.m_appends.push_back(
            new ARecordingDDL(&connection, "APP", "ORDERS.PK", 307, 50, "-- ORDERS.PK\n/\n"));
        generator.m_appends.push_back(
            new ARecordingDDL(&connection, "APP", "ORDERS.BY_DATE", 307, 50, "-- ORDERS.BY_DATE\n/\n"));
    };
    // Queued are ORDERS (100), ORDERS.PK (50) and V (10). The appended ORDERS.PK matches a queued
    // one and is dropped. ORDERS.BY_DATE has order 50 but still follows V, because appended
    // generators are not sorted in among those already queued.
    ARecordingNode* pSchema = Node("APP", pRoot, {table, Entry("ORDERS.PK", 307, 50), Entry("V", 1004, 10)});
    Select(pSchema);
    Extract();
    EXPECT_EQ(Written(),
              (std::vector<std::string>{"APP.ORDERS", "APP.ORDERS.PK", "APP.V", "APP.ORDERS.BY_DATE"}));
    const auto windows = ScriptWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(Text(windows[0].second), "-- ORDERS|/|-- ORDERS.PK|/|-- V|/|-- ORDERS.BY_DATE|/|");
    EXPECT_EQ(ARecordingDDL::Alive(), 0);
}

TEST_F(ExtractRunTest, ANodeThatFailsStopsTheRunBeforeAnyScript)
{
    AFakeConnection connection;
    ARecordingNode* pRoot = Root("shop", &connection);
    ARecordingNode* pGood = Node("Tables", pRoot, {Entry("T", 303, 10)});
    ARecordingNode* pBad = Node("Views", pRoot, {Entry("V", 1004, 10)});
    // Makes this node report failure when its turn to be read comes; its entry V must not be
    // written either.
    pBad->m_bExtractResult = FALSE;
    ARecordingNode* pLater = Node("Users", pRoot, {Entry("U", 310, 25)});
    SelectAll({pGood, pBad, pLater});
    // Building and selecting the nodes may log events as well, so the log starts empty right
    // before the run.
    ARecordingNode::Events().clear();
    Extract();
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(ScriptWindows().empty());
    EXPECT_EQ(ARecordingDDL::Alive(), 0) << "the collected generators are deleted unrun";
    // Users queues an entry of kind 310, which asks for a password in a run that gets that far;
    // this run ends earlier.
    EXPECT_EQ(m_nPasswordDialogs, 0);
    std::vector<std::string> extracted;
    for (const std::string& event : ARecordingNode::Events())
        if (event.rfind("extract ", 0) == 0)
            extracted.push_back(event);
    // The nodes are read in selection order, and Users after the failing node is not read any
    // more.
    EXPECT_EQ(extracted, (std::vector<std::string>{"extract Tables", "extract Views"}));

    // Cancel in the options dialog does nothing at all.
    m_nOptionsButton = IDCANCEL;
    ARecordingNode::Events().clear();
    Extract();
    // Without an accepted options dialog no node is touched.
    EXPECT_TRUE(ARecordingNode::Events().empty());
}

TEST_F(ExtractRunTest, CancelDuringTheDuplicateTestWritesNothingAndLeavesEditorsWritable)
{
    AFakeConnection connection;
    ARecordingNode* pRoot = Root("shop", &connection);
    // Opened before the run, so the test can show that a cancelled run leaves this editor's text
    // and its writable state alone.
    CSampleView* pMine = UsersEditor(pRoot, "SELECT 1");
    ASSERT_NE(pMine, nullptr);
    // Two equal entries give the duplicate test something to compare.
    ARecordingNode* pTables = Node("Tables", pRoot, {Entry("T", 303, 10), Entry("T", 303, 10)});
    // The cancel request arrives while the node is read, so the duplicate test is the first to see it.
    pTables->m_fnOnExtract = [this] { m_app->RequestCancel(); };
    Select(pTables);
    Extract();
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(ScriptWindows().empty());
    EXPECT_EQ(Text(pMine), "SELECT 1");
    EXPECT_TRUE(Writable(pMine));
    // A cancelled run must delete what it has collected, duplicates included.
    EXPECT_EQ(ARecordingDDL::Alive(), 0);
}

TEST_F(ExtractRunTest, ASecondRunIsAppendedBelowAsOneUndoStepAndTheUsersEditorStaysAsItWas)
{
    AFakeConnection connection;
    ARecordingNode* pRoot = Root("shop", &connection);
    CSampleView* pMine = UsersEditor(pRoot, "SELECT 1");
    ASSERT_NE(pMine, nullptr);
    ARecordingNode* pTable = Node("T", pRoot, {Entry("FIRST", 303, 10)});
    Select(pTable);
    Extract();
    auto windows = ScriptWindows();
    ASSERT_EQ(windows.size(), 1u);
    CSampleView* pScripts = windows[0].second;
    // Both windows belong to the same connection, so the connection alone must not decide where
    // scripts go.
    ASSERT_NE(pScripts, pMine) << "never the user's own editor";
    EXPECT_EQ(Text(pScripts), "-- FIRST|/|");
    pScripts->AppendText("-- a note of the user's"); // what the window holds stays

    // Replaces the node's entries, so the second run does not write FIRST again. SECOND (10) comes
    // before THIRD (5).
    pTable->m_ddl = {Entry("SECOND", 303, 10), Entry("THIRD", 303, 5)};
    Select(pTable);
    Extract();
    windows = ScriptWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].second, pScripts) << "the script window is used again";
    // The note has no line break at its end, yet the appended scripts begin on a line of their
    // own.
    EXPECT_EQ(Text(pScripts), "-- FIRST|/|-- a note of the user's|-- SECOND|/|-- THIRD|/|");
    CPoint caret;
    // One undo must remove both SECOND and THIRD; a step per script would leave SECOND in the
    // text.
    ASSERT_TRUE(pScripts->LocateTextBuffer()->Undo(caret));
    EXPECT_EQ(Text(pScripts), "-- FIRST|/|-- a note of the user's") << "the second run was one undo step";
    // The next undo takes back the note alone, so the run did not merge with the edit before it.
    ASSERT_TRUE(pScripts->LocateTextBuffer()->Undo(caret));
    EXPECT_EQ(Text(pScripts), "-- FIRST|/|") << "the user's note, not joined to the run";
    EXPECT_EQ(Text(pMine), "SELECT 1");
    EXPECT_TRUE(Writable(pMine));
}

TEST_F(ExtractRunTest, AnAccountScriptAsksForTheInitialPasswordOnceAndTheRunForgetsIt)
{
    AFakeConnection connection;
    ARecordingNode* pRoot = Root("shop", &connection);
    // ann and bob share order 25 and keep their queue order, while T with 100 goes before them.
    ARecordingNode* pUsers =
        Node("Users", pRoot, {Entry("ann", 310, 25), Entry("T", 303, 100), Entry("bob", 310, 25)});
    Select(pUsers);
    Extract();
    EXPECT_EQ(m_nPasswordDialogs, 1);
    EXPECT_EQ(Written(), (std::vector<std::string>{"APP.T", "APP.ann", "APP.bob"}));
    // T is written first and is no account script, yet its record holds the password too. The
    // question was therefore answered before any script was written.
    for (const ARecordingDDL::Record& record : ARecordingDDL::Records())
        EXPECT_EQ(record.password, "Secret1") << record.name << ": asked before the first script";
    // The generators share this password, so it must be gone after the run or a later one could
    // use it.
    EXPECT_EQ(ADDLGenerator::GetInitialPassword(), "");
    EXPECT_EQ(AInitialPasswordDlg::ReadRemembered(), "") << "not remembered unless asked to";

    // Cancel in the password dialog ends the run before any script.
    ARecordingDDL::ClearRecords();
    m_nPasswordButton = IDCANCEL;
    Select(pUsers);
    Extract();
    // The count runs on from the first part: one dialog there, one here.
    EXPECT_EQ(m_nPasswordDialogs, 2);
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(ARecordingDDL::Alive(), 0);

    // A run without account scripts does not ask.
    pUsers->m_ddl = {Entry("T", 303, 100)};
    Select(pUsers);
    Extract();
    // Still two, so the run with the table alone asked nothing.
    EXPECT_EQ(m_nPasswordDialogs, 2);
    EXPECT_EQ(Written(), std::vector<std::string>{"APP.T"});
}

TEST_F(ExtractRunTest, TheRootOfAConnectionTheRunUsesIsNeitherDisconnectedNorDropped)
{
    AFakeConnection connection;
    ARecordingNode* pRoot = Root("shop", &connection);
    ARecordingNode* pTables = Node("Tables", pRoot, {Entry("T", 303, 10)});
    // The references captured here stay valid because the callback runs inside Extract().
    pTables->m_fnOnExtract = [&]
    {
        // The user reaches the root's commands while the node is read.
        Select(pRoot);
        // Both commands are enabled by hand, so the refusal comes from their handlers and not from
        // a disabled command.
        m_pMain->SetCommandEnabled(32852, TRUE);
        m_pMain->SendMessage(WM_COMMAND, 32852);
        m_pMain->SetCommandEnabled(32845, TRUE);
        m_pMain->SendMessage(WM_COMMAND, 32845);
    };
    // The callback moves the selection to the root during the run; the run itself starts from
    // Tables.
    Select(pTables);
    ARecordingNode::Events().clear();
    Extract();
    const std::string refused = "The running DDL extract uses this connection.";
    // One box for each of the two commands.
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[0].find(refused), 0u) << m_boxes[0];
    EXPECT_EQ(m_boxes[1].find(refused), 0u) << m_boxes[1];
    // The root is still registered, so it was not dropped.
    EXPECT_EQ(m_pWorkBar->FindElement(pRoot), pRoot);
    for (const std::string& event : ARecordingNode::Events())
        EXPECT_NE(event, "disconnect shop");
    // The refused commands do not disturb the run, which goes on to write its script.
    EXPECT_EQ(Written(), std::vector<std::string>{"APP.T"});
    EXPECT_FALSE(m_pMain->IsConnectionInExtract(&connection)) << "free again once the run ended";
}
