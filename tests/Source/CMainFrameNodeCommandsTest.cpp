// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's commands on the work tree's nodes: disconnect with the closing of the
// connection's windows, the confirmed node operations, edit active element, the project's folder
// and clone removal, the save-project focus flag and a project named on the command line.
#include "CMainFrame.h"

#include "Frames/AChildFrm.h"
#include "Tree/ATreeFolder.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "DBUtilities/AUtil.h"
#include "Connection/AConnection.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "Windows/ViewContainer.h"
#include "CStateCmdUI.h"
#include "WorkBarTestSupport.h"

#include "core/CObList.h"
#include "ui/CDocument.h"
#include "ui/CListBox.h"
#include "ui/CView.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
// A node that records the operations the commands call and has its own connection texts.
class ARecordingNode : public ATestNode
{
public:
    // The three texts start empty and a test fills the ones its question should show. With m_info4
    // "PostgreSQL" and m_info3 "ann" the disconnect question reads "PostgreSQL ann - (default)".
    CString GetConnectionInfo1() override { return m_info1; }
    CString GetConnectionInfo3() override { return m_info3; }
    CString GetConnectionInfo4() override { return m_info4; }
    // The comma operator records the call first and then yields the return value, so the command
    // goes on as after a successful operation.
    int OnTruncateObject() override { return record("truncate"), 1; }
    BOOL MarkColumnDrop() override { return record("mark"), TRUE; }
    void OnEnableObject() override { record("enable"); }
    void OnDisableObject() override { record("disable"); }
    void OnDropUnusedColumns() override { record("drop unused"); }
    void OnAlterObject() override { record("alter"); }
    void RefreshNode() override { record("refresh"); }

    CString m_info1, m_info3, m_info4;

private:
    // An event is the verb, a blank and the node's tree name, such as "truncate SAL". The list is
    // shared by the nodes, so it also shows the order of calls on different nodes, and a test
    // clears it before the command it checks.
    void record(const char* what) { Events().push_back(std::string(what) + " " + GetName().GetString()); }
};

// Runs the commands against a started program: SetUp starts it, add() and select() build the
// tree's state, command() sends the menu command, and the message box hook answers and records the
// questions. A test then compares the boxes, the node events, the open windows and the output
// text.
class NodeCommandsTest : public WorkBarTest
{
protected:
    void SetUp() override
    {
        WorkBarTest::SetUp();
        Start(m_app);
        // The frame and the work bar are fetched after Start, which gets them ready.
        m_pFrame = m_app.GetMainFrame();
        m_pWorkBar = m_app.GetWorkBarDlg();
        m_pFrame->GetPreferenceStore()->GetSettings().m_sShowTimeInOutput = "0";
        m_pWorkBar->GetWorkTree()->SelectItem(nullptr);
        // Cleared after the start and the change of selection, so that nothing recorded by them
        // counts in a test's expectations.
        ATestNode::Events().clear();
        // The hook captures the fixture itself, so TearDown has to take it out before the fixture
        // goes away.
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR, UINT type)
            {
                m_boxes.emplace_back(text);
                // The question with Yes, No and Cancel has its own answer. A test can so say Yes
                // to the disconnect and still cancel the save that follows from it.
                if ((type & MB_TYPEMASK) == MB_YESNOCANCEL)
                    return m_nSaveAnswer;
                return (type & MB_TYPEMASK) == MB_OK ? IDOK : m_nAnswer;
            });
    }
    void TearDown() override
    {
        // Both hooks go first: they hold pointers to the fixture and to local variables of the
        // test body, which has already ended here.
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        // The pointer is null when SetUp stopped early, and the window may already be gone, so
        // both are checked.
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        WorkBarTest::TearDown();
    }
    // Makes a node, inserts it in the tree and registers it with the work bar. The connection is
    // used for a node without a parent; with a parent the argument is ignored.
    ARecordingNode* add(const char* name, ARecordingNode* parent, AConnection* connection, int type)
    {
        // The tests do not delete the node. Once a command has removed it, they use the pointer as
        // a key for FindElement and do not read through it.
        auto* node = new ARecordingNode;
        node->SetName(name);
        node->SetElementType(type);
        if (parent == nullptr)
            node->SetConnection(connection);
        // Create has to come before AddElement, which is given the tree item made here. A failure
        // is reported with EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(node->Create(m_pWorkBar->GetWorkTree(), name, 0, 0, parent));
        m_pWorkBar->AddElement(node, node->GetTreeItem());
        return node;
    }
    void select(ATreeElement* node)
    {
        // The tree's selection and the work bar's active element are set separately, so that a
        // command finds the same node whichever of the two it asks.
        m_pWorkBar->GetWorkTree()->SelectItem(node->GetTreeItem());
        m_pWorkBar->SetActiveElement(node->GetTreeItem());
    }
    void addToSelection(ATreeElement* node)
    {
        // Only the selected bit is in the mask. The active element stays the one given to
        // select(), and the earlier selected nodes stay selected.
        m_pWorkBar->GetWorkTree()->SetItemState(node->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
    }
    // Opens a source window while the node is selected: the window works on its connection.
    CFrameWnd* openWindowOn(ATreeElement* node)
    {
        // The selection stays on this node afterwards. A test that opens windows on several nodes
        // must select its target again before it sends a command.
        select(node);
        EXPECT_TRUE(m_app.OpenProcedureTemplate());
        return m_pFrame->MDIGetActive();
    }
    // The open frame windows that work on the connection.
    size_t windowsOf(AConnection* connection)
    {
        // A frame can be the parent of several containers' windows, so the frames are collected in
        // a set and each counts once.
        std::set<CWnd*> frames;
        CObList* list = m_app.GetViewContainerList();
        // GetNext moves the position on before it returns the element. An empty list gives a null
        // head position and the count is 0.
        for (POSITION pos = list->GetHeadPosition(); pos;)
        {
            auto* container = static_cast<ViewContainer*>(list->GetNext(pos));
            // A container whose window no longer has a handle is passed over, so a closed window
            // does not count as open.
            if (container->GetConnection() == connection && container->GetWindow()->GetSafeHwnd())
                frames.insert(container->GetWindow()->GetParentFrame());
        }
        return frames.size();
    }
    CString output() { return m_pFrame->GetOutputBar()->GetMessageText(); }
    // The command as a menu sends it: the nodes that allow it have set its flag on focus.
    void command(UINT id)
    {
        m_pFrame->SetCommandEnabled(id, TRUE);
        // SendMessage returns after the command has been handled, including its questions and
        // dialogs, so a test can check the results on the next line.
        m_pFrame->SendMessage(WM_COMMAND, id);
    }

    // The test framework makes a new fixture object for each test, so each one starts its own
    // program and begins with empty lists and default answers.
    CTarvikApp m_app;
    CMainFrame* m_pFrame = nullptr;
    AWorkBarDlg* m_pWorkBar = nullptr;
    // The texts of the boxes in the order they appeared. A test that sends several commands clears
    // it in between when it checks the count.
    std::vector<CString> m_boxes;
    int m_nAnswer = IDYES;
    int m_nSaveAnswer = IDNO; // the save question of a modified document
};

// Presses OK in the confirmation dialog after removing the lines that contain one of the texts.
void confirmWithout(int* shown, std::vector<std::string> removed)
{
    // The lambda runs later, when a command opens the dialog, so it keeps its own copy of the
    // texts. The counter is held by pointer and must live until the command has returned.
    AfxSetModalLoopHook(
        [shown, removed](CWnd* dialog)
        {
            ++*shown;
            auto* list = static_cast<CListBox*>(dialog->GetDlgItem(1087));
            // Index -1 addresses all lines of a list box with multiple selection. Clearing them
            // first means that just the lines matched below are removed.
            list->SetSel(-1, FALSE);
            for (int i = 0; i < list->GetCount(); ++i)
            {
                CString text;
                list->GetText(i, text);
                // A line matches when it contains the text anywhere, so "b.sql" also finds it
                // behind the operation word and a path.
                for (const std::string& r : removed)
                    if (std::string(text.GetString()).find(r) != std::string::npos)
                        list->SetSel(i, TRUE);
            }
            // With no texts the button is not pressed and all lines are confirmed. Otherwise the
            // message is built as a real click sends it: the control's id and the notification in
            // wParam, its window handle in lParam.
            if (!removed.empty())
                dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1000, BN_CLICKED),
                                    reinterpret_cast<LPARAM>(dialog->GetDlgItem(1000)->GetSafeHwnd()));
            dialog->SendMessage(WM_COMMAND, IDOK, 0);
        });
}
} // namespace

// The active element is a folder below the connection's root, not the root itself. The command has
// to answer with a message and leave the folder, its root and the output as they were.
TEST_F(NodeCommandsTest, DisconnectOfAFolderIsRefusedAndChangesNothing)
{
    AConnection connection;
    ARecordingNode* root = add("db", nullptr, &connection, 300);
    ARecordingNode* folder = add("Tables", root, nullptr, 2);
    select(folder);
    command(32852);
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back(), "Unknown database. Can not disconnect the active database.");
    EXPECT_EQ(m_pWorkBar->FindElement(folder), folder);
    EXPECT_EQ(m_pWorkBar->FindElement(root), root);
    EXPECT_TRUE(ATestNode::Events().empty());
    EXPECT_EQ(output().Find("disconnected"), -1);
}

TEST_F(NodeCommandsTest, DisconnectClosesOnlyTheWindowsOfItsConnection)
{
    AConnection first, second;
    ARecordingNode* root = add("pg", nullptr, &first, 300);
    root->m_info4 = "PostgreSQL";
    root->m_info3 = "ann";
    ARecordingNode* other = add("maria", nullptr, &second, 400);
    // The clone has the same connection as root but no parent, so it cannot disappear merely as a
    // child of the removed node.
    ARecordingNode* clone = add("pg clone", nullptr, &first, 300);
    clone->SetClone(TRUE);
    // Several windows on one connection make the command close windows while the container list it
    // works from gets shorter.
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(openWindowOn(root), nullptr);
    CFrameWnd* kept = openWindowOn(other);
    ASSERT_EQ(windowsOf(&first), 3u);

    // The last window was opened on the other node, which is still selected, so the node to
    // disconnect is selected again.
    select(root);
    command(32852);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0],
              "Are you sure that you want to disconnect from the database PostgreSQL ann - (default) ?");
    // All three windows of the first connection are gone, while the single one of the second is
    // still counted and its frame is still a window.
    EXPECT_EQ(windowsOf(&first), 0u);
    EXPECT_EQ(windowsOf(&second), 1u);
    EXPECT_TRUE(::IsWindow(kept->GetSafeHwnd()));
    EXPECT_EQ(m_pWorkBar->FindElement(root), nullptr);
    EXPECT_EQ(m_pWorkBar->FindElement(clone), nullptr) << "its clones go with it";
    EXPECT_EQ(m_pWorkBar->FindElement(other), other);
    EXPECT_NE(output().Find("Database pg has been disconnected"), -1) << output().GetString();
}

TEST_F(NodeCommandsTest, ARefusedCloseOrANoKeepsTheConnection)
{
    AConnection connection;
    ARecordingNode* root = add("pg", nullptr, &connection, 300);
    ASSERT_NE(openWindowOn(root), nullptr);
    // Of the two windows on the connection the second gets a lock that refuses its closing; the
    // first one can close.
    auto* locked = dynamic_cast<AChildFrm*>(openWindowOn(root));
    ASSERT_NE(locked, nullptr);
    locked->SetCloseLockMessage(381); // "unnamed project"

    select(root);
    m_nAnswer = IDNO;
    command(32852);
    // Nothing is closed before the question has been answered with Yes, so both windows are still
    // counted.
    EXPECT_EQ(windowsOf(&connection), 2u) << "No closes nothing";

    m_nAnswer = IDYES;
    m_boxes.clear();
    command(32852); // used to walk the list for ever
    EXPECT_TRUE(::IsWindow(locked->GetSafeHwnd()));
    EXPECT_EQ(m_pWorkBar->FindElement(root), root);
    EXPECT_EQ(root->GetConnection(), &connection);
    // Box 0 is the disconnect question and box 1 the refusal of the locked window. A second
    // refusal message would make the count 3.
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1], "unnamed project") << "the lock's message";
    EXPECT_EQ(output().Find("disconnected"), -1);
    EXPECT_TRUE(ATestNode::Events().empty());
    locked->SetCloseLockMessage(0);
}

// A selection of several roots goes through the confirmation dialog instead of the message box.
// The roots have different element types and connections, so the removal cannot rest on one of
// them.
TEST_F(NodeCommandsTest, ThreeSelectedRootsAreConfirmedOnce)
{
    AConnection a, b, c;
    ARecordingNode* roots[] = {add("one", nullptr, &a, 300), add("two", nullptr, &b, 400),
                               add("three", nullptr, &c, 120)};
    select(roots[0]);
    addToSelection(roots[1]);
    addToSelection(roots[2]);
    int dialogs = 0;
    // No texts to remove, so the dialog is confirmed with all three lines.
    confirmWithout(&dialogs, {});
    command(32852);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(m_boxes.empty()) << "no question per root";
    for (const char* name : {"one", "two", "three"})
        EXPECT_NE(output().Find(CString("Database ") + name + " has been disconnected"), -1) << name;
    for (ARecordingNode* root : roots)
        EXPECT_EQ(m_pWorkBar->FindElement(root), nullptr);
}

// Runs each command twice, with Yes and with No, and compares the question and the events with the
// table. The last row has no question and is therefore run once.
TEST_F(NodeCommandsTest, SingleNodeQuestionsAndOperations)
{
    AConnection connection;
    ARecordingNode* root = add("db", nullptr, &connection, 300);
    ARecordingNode* table = add("EMP", root, nullptr, 101);
    // The column sits two levels below its table, and marking it refreshes that table: "refresh
    // EMP" is expected, not a refresh of "Columns".
    ARecordingNode* columns = add("Columns", table, nullptr, 2);
    ARecordingNode* column = add("SAL", columns, nullptr, 102);
    // The truncate question names the object, while the events use the tree name. Both are "SAL"
    // here.
    column->SetObjectName("SAL");
    select(column);
    struct Case
    {
        UINT id;
        const char* question; // null: asks nothing
        std::vector<std::string> events;
    } cases[] = {
        {8870, "Are you sure, you want to truncate the object SAL ?", {"truncate SAL"}},
        {32937, "Are you sure you want to mark the active column as unused ?", {"mark SAL", "refresh EMP"}},
        {32938, "Are you sure you want to enable the active object ?", {"enable SAL"}},
        {32939, "Are you sure you want to disable the active object ?", {"disable SAL"}},
        {32941, nullptr, {"drop unused SAL"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        m_boxes.clear();
        ATestNode::Events().clear();
        m_nAnswer = IDYES;
        command(c.id);
        if (c.question)
        {
            ASSERT_EQ(m_boxes.size(), 1u);
            EXPECT_EQ(m_boxes[0], c.question);
        }
        else
            EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(ATestNode::Events(), c.events);
        if (c.question)
        {
            ATestNode::Events().clear();
            m_nAnswer = IDNO;
            command(c.id);
            // After No a refresh of the table is still accepted, since it changes nothing in the
            // node. "mark SAL" in the list would fail the check.
            EXPECT_TRUE(ATestNode::Events().empty() ||
                        ATestNode::Events() == std::vector<std::string>{"refresh EMP"})
                << "No does nothing to the node";
        }
    }
}

TEST_F(NodeCommandsTest, MarkUnusedOnASelectionDropsTheMarkedItems)
{
    AConnection connection;
    ARecordingNode* root = add("db", nullptr, &connection, 300);
    ARecordingNode* table = add("EMP", root, nullptr, 101);
    ARecordingNode* columns = add("Columns", table, nullptr, 2);
    ARecordingNode* sal = add("SAL", columns, nullptr, 102);
    ARecordingNode* comm = add("COMM", columns, nullptr, 102);
    select(sal);
    addToSelection(comm);
    int dialogs = 0;
    confirmWithout(&dialogs, {});
    command(32937);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(m_boxes.empty());
    // The refresh is checked as the last event, so it has to follow the work on both columns. The
    // order of the two columns is left open.
    EXPECT_EQ(ATestNode::Events().back(), "refresh EMP");
    // A null first child means that the folder "Columns" is empty: both marked columns have left
    // the tree.
    EXPECT_EQ(m_pWorkBar->GetWorkTree()->GetChildItem(columns->GetTreeItem()), nullptr);
}

TEST_F(NodeCommandsTest, EditActiveElementOpensExactlyTheFilesLeftInTheConfirmation)
{
    ARecordingNode* folder = add("Scripts", nullptr, nullptr, 2);
    select(folder);
    command(32853);
    EXPECT_TRUE(ATestNode::Events().empty()) << "a folder is not opened";

    ARecordingNode* a = add("a.sql", folder, nullptr, 3);
    ARecordingNode* b = add("b.sql", folder, nullptr, 3);
    ARecordingNode* c = add("c.sql", folder, nullptr, 3);
    select(a);
    command(32853);
    EXPECT_EQ(ATestNode::Events(), std::vector<std::string>{"alter a.sql"});

    ATestNode::Events().clear();
    // a.sql is still selected and active from the single run above, so the selection now has three
    // files.
    addToSelection(b);
    addToSelection(c);
    int dialogs = 0;
    // Takes b.sql out of the dialog's list before OK, which leaves a.sql and c.sql to be opened.
    confirmWithout(&dialogs, {"b.sql"});
    command(32853);
    EXPECT_EQ(dialogs, 1);
    std::vector<std::string> events = ATestNode::Events();
    // Sorted because the test does not fix the order in which the files of a selection are opened.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"alter a.sql", "alter c.sql"}));
}

TEST_F(NodeCommandsTest, DeleteFolderAndRemoveClone)
{
    ARecordingNode* folder = add("Scripts", nullptr, nullptr, 2);
    add("a.sql", folder, nullptr, 3);
    ARecordingNode* file = add("b.sql", nullptr, nullptr, 3);
    // Set to saved after the nodes were added, so that the unsaved state checked below can be put
    // down to the folder's removal.
    m_pWorkBar->SetProjectSaved(TRUE);

    select(file);
    command(32945);
    // The folder question also appears for a file. Yes then has no effect, because the element is
    // not a folder.
    EXPECT_EQ(m_boxes.back(), "Are you sure, that you want to remove the folder from the project ?");
    EXPECT_EQ(m_pWorkBar->FindElement(file), file) << "not a folder";

    select(folder);
    m_nAnswer = IDNO;
    command(32945);
    EXPECT_EQ(m_pWorkBar->FindElement(folder), folder);
    m_nAnswer = IDYES;
    command(32945);
    EXPECT_EQ(m_pWorkBar->FindElement(folder), nullptr);
    EXPECT_FALSE(m_pWorkBar->IsProjectSaved());

    AConnection connection;
    ARecordingNode* clone = add("clone", nullptr, &connection, 300);
    clone->SetClone(TRUE);
    select(clone);
    m_boxes.clear();
    command(1143);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Are you sure that you want to remove the clone object from the project ?");
    EXPECT_EQ(m_pWorkBar->FindElement(clone), nullptr);
}

// Asks the frame for the state of the two commands and expects a plain "disabled". The edit
// command afterwards shows that the frame does not disable everything.
TEST_F(NodeCommandsTest, TheFrameDisablesTheEditorsOwnCommands)
{
    for (UINT id : {8837u, 8838u})
    {
        CStateCmdUI state(id);
        state.DoUpdate(m_pFrame, TRUE);
        EXPECT_EQ(state.m_bEnabled, FALSE) << id;
    }
    CStateCmdUI edit(32853);
    edit.DoUpdate(m_pFrame, TRUE);
    EXPECT_EQ(edit.m_bEnabled, TRUE);
}

TEST_F(NodeCommandsTest, SaveProjectPutsTheFocusFlagBackAndTheCommandLineOpensAProject)
{
    char folder[] = "/tmp/tarvik-project-XXXXXX";
    // mkdtemp writes the final name over the X characters, so the folder has to be a writable
    // array and not a pointer to a literal.
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const CString path = CString(folder) + "/demo.all";
    auto* scripts = new ATreeFolder;
    scripts->SetName("Scripts");
    ASSERT_TRUE(scripts->InsertIntoTree(m_pWorkBar->GetWorkTree(), m_pWorkBar->GetProjectElement()));
    m_pWorkBar->AddElement(scripts, scripts->GetTreeItem());
    m_pWorkBar->SetProjectName(path);
    m_pWorkBar->SetProjectFileFlag(1);
    // The flag is off before the command, so finding it on afterwards would show that saving had
    // left it set.
    m_pFrame->SetWorkBarFocused(FALSE);
    command(8721);
    EXPECT_FALSE(m_pFrame->IsWorkBarFocused()) << "later document saves save documents again";
    ASSERT_TRUE(m_pWorkBar->IsProjectSaved());

    // Empties the project and its name, so the name and the "Scripts" folder found below must come
    // from the file opened through the command line.
    m_pWorkBar->NewProject();
    ASSERT_TRUE(m_pWorkBar->GetProjectName().IsEmpty());
    m_app.ProcessShellCommand({"tarvik", "OPEN", path});
    EXPECT_EQ(m_pWorkBar->GetProjectName(), path);
    HTREEITEM root = m_pWorkBar->GetWorkTree()->GetRootItem();
    HTREEITEM child = root ? m_pWorkBar->GetWorkTree()->GetChildItem(root) : nullptr;
    ASSERT_NE(child, nullptr);
    // The child's text proves that the contents were read, not just that the project's name was
    // set.
    EXPECT_EQ(m_pWorkBar->GetWorkTree()->GetItemText(child), "Scripts");
    std::filesystem::remove_all(folder);
}

TEST_F(NodeCommandsTest, NewProjectOnASavedProjectAsksNothingAndClosesTheConnectionsWindows)
{
    AConnection connection;
    auto* root = new ARecordingNode;
    root->SetName("pg");
    root->SetElementType(300);
    root->SetConnection(&connection);
    // Placed below the project element with its own connection. add() cannot do this, as it
    // ignores the connection of a node with a parent.
    ASSERT_TRUE(root->Create(m_pWorkBar->GetWorkTree(), "pg", 0, 0, m_pWorkBar->GetProjectElement()));
    m_pWorkBar->AddElement(root, root->GetTreeItem());
    ASSERT_NE(openWindowOn(root), nullptr);
    // Marked as saved last, because adding the node may count as a change and a changed project
    // could bring up the save question.
    m_pWorkBar->SetProjectSaved(TRUE);
    command(8720);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(windowsOf(&connection), 0u);
    EXPECT_EQ(m_pWorkBar->FindElement(root), nullptr);
    // The root is fetched again after the command, since the old tree items need not have survived
    // the new project.
    const HTREEITEM hRoot = m_pWorkBar->GetWorkTree()->GetRootItem();
    EXPECT_EQ(m_pWorkBar->GetWorkTree()->GetChildItem(hRoot), nullptr);
    EXPECT_EQ(m_pWorkBar->GetWorkTree()->GetItemText(hRoot), "unnamed project");
}

TEST_F(NodeCommandsTest, MergeAndOpenProjectPromptsClearTheirFlagsWhenCancelled)
{
    ARecordingNode* kept = add("kept", nullptr, nullptr, 2);
    struct Case
    {
        UINT id;
        // A null title means that the title is not checked for this command.
        const char* title;
    } cases[] = {{8722, "Merge projects"}, {8723, nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        AfxClearCommonDialogRecords();
        // The queued Cancel answers the file dialog that the command opens. The record count below
        // then shows that exactly one dialog was asked for.
        AfxQueueCommonDialogCancel(AFX_DLG_OPEN);
        command(c.id);
        const auto records = AfxGetCommonDialogRecords();
        ASSERT_EQ(records.size(), 1u);
        if (c.title)
            EXPECT_EQ(std::string(records[0].request.strTitle.GetString()), c.title);
        EXPECT_FALSE(m_pFrame->IsMergeProjectMode());
        EXPECT_FALSE(m_pFrame->IsOpenProjectMode());
        EXPECT_EQ(m_pWorkBar->FindElement(kept), kept) << "the project is unchanged";
    }
    // Answers left in the queue would be taken by the dialogs of a later test.
    AfxClearCommonDialogAnswers();
}

TEST_F(NodeCommandsTest, RecentEntriesOpenTheirOwnValues)
{
    char folder[] = "/tmp/tarvik-recent-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    AUtil util;
    std::vector<CString> files;
    // f1.sql is stored first and f10.sql last, so f10.sql becomes entry 1 and f1.sql, files[0],
    // moves down to entry 10.
    for (int i = 1; i <= 10; ++i)
    {
        CString path;
        path.Format("%s/f%d.sql", folder, i);
        FILE* f = fopen(path, "w");
        ASSERT_NE(f, nullptr);
        fclose(f);
        files.push_back(path);
        util.StoreRecentFile(path); // the last stored is number 1
    }
    ASSERT_EQ(util.GetRecentFile(10), files[0]);
    // Opens entry 10, the oldest one. A mix-up of entry and command would open another of the ten
    // files.
    command(8715);
    CMDIChildWnd* child = m_pFrame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->GetActiveDocument(), nullptr);
    EXPECT_EQ(child->GetActiveDocument()->GetPathName(), files[0]);

    // A recent project opens as the project.
    const CString project = CString(folder) + "/recent.all";
    m_pWorkBar->SetProjectName(project);
    m_pWorkBar->SetProjectFileFlag(1);
    // The project file must exist before it can be opened as a recent one. NewProject then clears
    // the name, so the check below cannot pass on the old one.
    ASSERT_EQ(m_pWorkBar->SaveProject(), 1);
    m_pWorkBar->NewProject();
    util.StoreRecentProject(project);
    command(8759);
    EXPECT_EQ(m_pWorkBar->GetProjectName(), project);
    std::filesystem::remove_all(folder);
}

TEST_F(NodeCommandsTest, ColumnSelectionToggledInOneEditorHoldsInTheOther)
{
    char folder[] = "/tmp/tarvik-columns-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    std::vector<CView*> views;
    for (const char* name : {"/one.sql", "/two.sql"})
    {
        const CString path = CString(folder) + name;
        FILE* f = fopen(path, "w");
        ASSERT_NE(f, nullptr);
        fclose(f);
        ASSERT_TRUE(AUtil().OpenFile(path, FALSE));
        views.push_back(m_pFrame->MDIGetActive()->GetActiveView());
        ASSERT_NE(views.back(), nullptr);
    }
    // The mode belongs to the frame class and not to an editor, so it is set to a known start
    // before the toggling.
    CMainFrame::SetColumnSelectionMode(FALSE);
    // Sent to the view itself, because the frame reports this command as disabled.
    views[0]->SendMessage(WM_COMMAND, 8838);
    CStateCmdUI other(8838);
    other.DoUpdate(views[1], FALSE);
    EXPECT_EQ(other.m_nCheck, 1) << "switched on in the other editor too";
    EXPECT_EQ(other.m_bEnabled, TRUE);
    // The second toggle comes from the other editor and must switch off what the first one
    // switched on: the check mark goes from 1 to 0.
    views[1]->SendMessage(WM_COMMAND, 8838);
    CStateCmdUI first(8838);
    first.DoUpdate(views[0], FALSE);
    EXPECT_EQ(first.m_nCheck, 0);
    std::filesystem::remove_all(folder);
}

TEST_F(NodeCommandsTest, ACancelledSaveKeepsTheConnectionAndItsWindows)
{
    AConnection connection;
    ARecordingNode* root = add("pg", nullptr, &connection, 300);
    CFrameWnd* plain = openWindowOn(root);
    CFrameWnd* edited = openWindowOn(root);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(edited, nullptr);
    // Only the second window has a changed document, so one save question is enough to stop the
    // disconnect.
    edited->GetActiveDocument()->SetModifiedFlag(TRUE);
    select(root);
    // The disconnect itself is still answered with Yes through m_nAnswer; just the save question
    // is cancelled.
    m_nSaveAnswer = IDCANCEL;
    command(32852);
    EXPECT_TRUE(::IsWindow(edited->GetSafeHwnd()));
    EXPECT_EQ(m_pWorkBar->FindElement(root), root);
    EXPECT_EQ(output().Find("disconnected"), -1);

    // No discards the changes and lets the window close, so the same command now runs to its end.
    m_nSaveAnswer = IDNO;
    command(32852);
    EXPECT_EQ(windowsOf(&connection), 0u);
    EXPECT_EQ(m_pWorkBar->FindElement(root), nullptr);
}
