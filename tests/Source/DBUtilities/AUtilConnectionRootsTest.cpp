// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's helpers over the work bar's connection roots: connection combos and lists,
// server kinds, removing a node, the server-kind list, choosing a connection with and without
// the chooser, and the catalogue lookups. Roots of every kind are test nodes with fake connections.
#include "DBUtilities/AUtil.h"

#include "Services/AAllElements.h"
#include "Frames/AChildFrm.h"
#include "Frames/AConnectionSwitcher.h"
#include "KnowledgeBase/AForumDateSelector.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/ANameValue.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceStore.h"
#include "WorkBarTestSupport.h"

#include "AFakeConnection.h"

#include "core/CObList.h"
#include "ui/CComboBox.h"
#include "ui/CListBox.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A fake connection with the user and server texts a login leaves.
class TestConnection : public AFakeConnection
{
public:
    TestConnection(int nKind, const char* pszEngine, const char* pszUser, const char* pszServer,
                   int nRootKind)
        : AFakeConnection(nKind, pszEngine)
    {
        // User and server are kept apart from the engine name because the combo items are built
        // from these two texts, as in "scott@orcl".
        m_strUser = pszUser;
        m_strServer = pszServer;
        // The root kind is the element type of the root node (120, 600), not the database kind
        // that goes to the base class (1, 5).
        m_nRootKind = nRootKind;
    }
};

// Runs the program with a main frame and a work bar. The fixture owns the connections and the tree
// nodes hold plain pointers to them, so a connection must outlive its node.
class AUtilConnectionRootsTest : public WorkBarTest
{
protected:
    void SetUp() override
    {
        WorkBarTest::SetUp();
        Start(m_app);
        // Fetched after Start, once the program runs; the tests use the pointer without checking
        // it.
        m_pWorkBar = m_app.GetWorkBarDlg();
    }
    void TearDown() override
    {
        // The hook of the chooser test refers to locals of the test body, which are gone by now,
        // so it is dropped before the windows are destroyed.
        AfxSetModalLoopHook({});
        // The window goes here, while m_connections is still filled: members are destroyed after
        // TearDown.
        if (m_app.GetMainFrame())
            m_app.GetMainFrame()->DestroyWindow();
        WorkBarTest::TearDown();
    }
    // A root of the element type labelled pszLabel with a new connection of the matching kind.
    ATestNode* addRoot(int nType, const char* pszLabel, const char* pszUser = "scott",
                       const char* pszServer = "orcl", const char* pszEngine = nullptr)
    {
        // The database kind follows from the element type, so the two cannot disagree: 120 gives
        // kind 1, 600 gives kind 5.
        const int nKind = CTarvikApp::GetDatabaseTypeOfElement(nType);
        // Without pszEngine the connection takes the display name of its kind. A test passes its
        // own to make the engine name differ from the label or from the preference text.
        m_connections.push_back(std::make_unique<TestConnection>(
            nKind, pszEngine ? pszEngine : static_cast<LPCTSTR>(AAllElements::GetDatabaseDisplayName(nKind)),
            pszUser, pszServer, nType));
        // A null parent makes the node a root. It gets the raw pointer, which stays valid when the
        // vector grows because the connection itself is on the heap.
        return AddNode(*m_pWorkBar, pszLabel, nullptr, m_connections.back().get(), nType);
    }
    // Counts the addRoot calls from 0. Nodes made directly with AddNode have no place here, and
    // the index is not checked.
    AConnection* connection(size_t i) { return m_connections[i].get(); }
    void setStartupDatabase(const char* pszName)
    {
        m_app.GetPreferenceStore()->GetSettings().m_sStartupDatabase = pszName;
    }
    // A plain drop-down list on the main frame, unsorted.
    std::unique_ptr<CComboBox> makeCombo()
    {
        auto pCombo = std::make_unique<CComboBox>();
        // No CBS_SORT, so the items keep the order in which they were added and show the order of
        // the roots. EXPECT is used because an ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(pCombo->Create(WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(0, 0, 200, 200),
                                   m_app.GetMainFrame(), 1000));
        return pCombo;
    }
    // Copies the items in list order into standard strings, so that a whole list is compared in
    // one check and printed when it differs.
    static std::vector<std::string> texts(CComboBox& combo)
    {
        std::vector<std::string> result;
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString text;
            combo.GetLBText(i, text);
            result.push_back(static_cast<LPCTSTR>(text));
        }
        return result;
    }

    CTarvikApp m_app;
    AWorkBarDlg* m_pWorkBar = nullptr;
    // Declared after m_app and so destroyed before it; TearDown has destroyed the main frame by
    // then.
    std::vector<std::unique_ptr<TestConnection>> m_connections;
};

// An AChildFrm that can be made in a test.
class TestChildFrame : public AChildFrm
{
public:
    TestChildFrame() = default;
};
} // namespace

TEST_F(AUtilConnectionRootsTest, ComboListsEveryOpenRootAndSelectsByTextOrCurrentNode)
{
    // The blanks are in the user and server, not in the label: the item text is made of those two.
    // For the same reason the " - 1" in the third root's label does not show in its item.
    ATestNode* pOracle = addRoot(120, "Oracle: scott@orcl", "  scott ", " orcl  ");
    addRoot(600, "PostgreSQL: pg@db", "pg", "db");
    addRoot(120, "Oracle: scott@orcl - 1"); // the same user and server again
    AddNode(*m_pWorkBar, "no connection", nullptr, nullptr, 300);
    // Gets no connection of its own, so the null case below has to reach the one of its root.
    ATestNode* pTable = AddNode(*m_pWorkBar, "EMP", pOracle, nullptr, 130);

    auto pCombo = makeCombo();
    pCombo->AddString("stale");
    AUtil util;
    util.FillConnectionCombo(pCombo.get(), "");
    EXPECT_EQ(texts(*pCombo), (std::vector<std::string>{"scott@orcl", "pg@db", "scott@orcl"}))
        << "blanks trimmed, a root without a connection left out, the old items gone";
    EXPECT_EQ(pCombo->GetCurSel(), -1) << "an empty text selects nothing";
    // The item data tells equal items apart: items 0 and 2 both read "scott@orcl" but belong to
    // different connections.
    EXPECT_EQ(pCombo->GetItemDataPtr(1), connection(1));

    util.FillConnectionCombo(pCombo.get(), "scott@orcl");
    EXPECT_EQ(pCombo->GetCurSel(), 0) << "of two equal items the first";
    util.FillConnectionCombo(pCombo.get(), "SCOTT@ORCL");
    EXPECT_EQ(pCombo->GetCurSel(), -1) << "the text must match exactly";

    // A table below the first root is made current, so the null text must lead to item 0 although
    // the node is not a root itself.
    m_pWorkBar->GetWorkTree()->SelectItem(pTable->GetTreeItem());
    util.FillConnectionCombo(pCombo.get(), nullptr);
    EXPECT_EQ(pCombo->GetCurSel(), 0) << "null: the item of the current node's connection";
}

TEST_F(AUtilConnectionRootsTest, BrowseEditToolBarListsTheOpenConnections)
{
    addRoot(120, "Oracle: scott@orcl");
    addRoot(300, "MySql: root@localhost", "root", "localhost");
    // Not deleted here: a frame window deletes itself when its window is destroyed, which happens
    // with its parent, the main frame.
    auto* pFrame = new TestChildFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CRect(0, 0, 400, 300), m_app.GetMainFrame()));
    ASSERT_TRUE(pFrame->CreateBrowseEditToolBar(nullptr));
    CComboBox* pCombo = pFrame->GetConnectionCombo();
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(texts(*pCombo), (std::vector<std::string>{"scott@orcl", "root@localhost"}));
    EXPECT_EQ(pCombo->GetItemDataPtr(1), connection(1));
}

TEST_F(AUtilConnectionRootsTest, ConnectionListNamesEngineAndLabelAfterItsFirstColon)
{
    addRoot(120, "Oracle: scott@orcl");
    // Has two colons. The engine name replaces what stands before the first, and the second stays
    // in the text: "PostgreSQL" and ":pg@db:5432".
    addRoot(600, "PostgreSQL:pg@db:5432", "pg", "db");
    // A colon in first place ends no engine name, so the whole label is kept behind "Interbase:",
    // which gives the two colons in the expected name.
    addRoot(500, ":no engine in the label", "sysdba", "fb", "Interbase");
    AddNode(*m_pWorkBar, "closed", nullptr, nullptr, 700);

    CObList list;
    ANameValue kept;
    // A local object, so deleting the old entries instead of just dropping them would be an error
    // here.
    list.AddTail(&kept); // emptied, not deleted
    AUtil util;
    util.GetConnectionList(list);
    std::vector<std::string> names;
    std::vector<AConnection*> values;
    for (POSITION pos = list.GetHeadPosition(); pos;)
    {
        auto* pRecord = static_cast<ANameValue*>(list.GetNext(pos));
        names.push_back(static_cast<LPCTSTR>(pRecord->GetName()));
        // The record carries the connection pointer as its plain value, so it has to be cast back
        // to be compared.
        values.push_back(reinterpret_cast<AConnection*>(pRecord->GetValue()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Oracle: scott@orcl", "PostgreSQL:pg@db:5432",
                                               "Interbase::no engine in the label"}));
    EXPECT_EQ(values, (std::vector<AConnection*>{connection(0), connection(1), connection(2)}));
    // The records made by GetConnectionList belong to the caller; this deletes them and empties
    // the list. The connections they point to stay with the fixture.
    util.DeleteListObjects(&list);
    EXPECT_TRUE(list.IsEmpty());
    util.DeleteListObjects(nullptr);
}

TEST_F(AUtilConnectionRootsTest, OpenServerKindsLeaveOutArchiverAndNorqRoots)
{
    AUtil util;
    EXPECT_EQ(util.CountOpenServerKinds(), 0);
    addRoot(120, "Oracle: a");
    addRoot(120, "Oracle: b");
    addRoot(1200, "NORQ Server: c");
    // Three open roots count as one: the two Oracle roots share a kind and the NORQ root is left
    // out.
    EXPECT_EQ(util.CountOpenServerKinds(), 1);
    addRoot(1100, "Sand Searchable Archiver: d");
    EXPECT_EQ(util.CountOpenServerKinds(), 1);
    // Eight more kinds, one root each; with Oracle that makes 9.
    for (int nType : {300, 400, 500, 600, 700, 800, 900, 1000})
        addRoot(nType, "root");
    EXPECT_EQ(util.CountOpenServerKinds(), 9);
    AddNode(*m_pWorkBar, "closed", nullptr, nullptr, 300);
    EXPECT_EQ(util.CountOpenServerKinds(), 9) << "a root without a connection is not open";
}

TEST_F(AUtilConnectionRootsTest, ConnectionOfKindKeepsTheCurrentKindOrSelectsARoot)
{
    ATestNode* pOracle = addRoot(120, "Oracle: a");
    ATestNode* pPostgres = addRoot(600, "PostgreSQL: b");
    AUtil util;
    // A wanted kind of -1 means that any will do, and a result of -1 that no root fits. In {140,
    // 5, 5, pPostgres} the element is of kind 1 but 5 is wanted, so the PostgreSQL root is
    // selected and 5 returned.
    struct Case
    {
        int nElementType;
        int nWanted;
        int nResult;
        ATestNode* pSelected; // the node made current; null when the selection stays
    } const cases[] = {
        {140, -1, 1, nullptr},  // an Oracle column: its own kind at once
        {601, 5, 5, nullptr},   // the wanted kind is the node's
        {140, 5, 5, pPostgres}, // another kind wanted: the first root of it
        {0, -1, 1, pOracle},    // no kind: the first root
        {0, 2, -1, nullptr},    // no MySQL root
    };
    for (const Case& c : cases)
    {
        // Cleared for each case, so that a node selected by an earlier one cannot satisfy the
        // check below.
        m_pWorkBar->GetWorkTree()->SelectItem(nullptr);
        EXPECT_EQ(util.SelectConnectionOfKind(c.nElementType, c.nWanted), c.nResult)
            << c.nElementType << "/" << c.nWanted;
        if (c.pSelected)
        {
            EXPECT_EQ(m_pWorkBar->GetWorkTree()->GetSelectedItem(), c.pSelected->GetTreeItem());
            // The work bar's active element has to follow the tree's selection, so both are
            // compared.
            EXPECT_EQ(m_pWorkBar->PeekActiveElement(), c.pSelected);
        }
    }
}

TEST_F(AUtilConnectionRootsTest, RemovingANodeMarksTheProjectUnsaved)
{
    ATestNode* pRoot = addRoot(120, "Oracle: a");
    AddNode(*m_pWorkBar, "EMP", pRoot);
    // Set after the nodes are added, so that the removal alone can account for the unsaved mark.
    m_pWorkBar->SetProjectSaved(TRUE);
    AUtil().RemoveElement(pRoot);
    EXPECT_EQ(m_pWorkBar->FindElementEntry(pRoot), nullptr);
    EXPECT_FALSE(m_pWorkBar->IsProjectSaved());
    CString title;
    m_app.GetMainFrame()->GetWindowText(title);
    EXPECT_NE(title.Find(" *]"), -1) << static_cast<LPCTSTR>(title);
}

TEST_F(AUtilConnectionRootsTest, ServerKindListWithAndWithoutTheNoneRow)
{
    for (BOOL bWithNone : {FALSE, TRUE})
    {
        OracleIconListBox list;
        ASSERT_TRUE(
            list.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), m_app.GetMainFrame(), 1001));
        AUtil().FillServerKindList(&list, bWithNone);
        ASSERT_EQ(list.GetCount(), bWithNone ? 12 : 11);
        EXPECT_EQ(list.ReadItemText(0), bWithNone ? "<none>" : "Oracle");
        EXPECT_EQ(list.ReadItemText(list.GetCount() - 1), "NORQ Server");
        EXPECT_EQ(list.GetItemImage(0), bWithNone ? 79 : 23);
        EXPECT_EQ(list.GetItemImage(list.GetCount() - 1), 263);
        EXPECT_EQ(list.GetCurSel(), bWithNone ? 0 : -1) << bWithNone;
    }
}

TEST_F(AUtilConnectionRootsTest, ChoosingAConnectionWithoutAndWithTheChooser)
{
    int nChooserRuns = 0;
    int nChooserLine = -1; // the line the chooser picks; -1 cancels
    // Answers the dialog in place of a user. The locals are captured by reference, so a later
    // change of nChooserLine changes the next answer, and nChooserRuns shows whether a dialog came
    // up at all.
    AfxSetModalLoopHook(
        [&](CWnd* pDialog)
        {
            ++nChooserRuns;
            auto* pList = static_cast<CListBox*>(pDialog->GetDlgItem(1087));
            // Without a line to pick, or without the list, the dialog is cancelled, so it ends
            // either way.
            if (nChooserLine >= 0 && pList)
            {
                pList->SetCurSel(nChooserLine);
                pDialog->SendMessage(WM_COMMAND, IDOK, 0);
            }
            else
                pDialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    AUtil util;
    setStartupDatabase("Oracle");

    // No connection: the chooser asks; cancelled, nothing.
    EXPECT_EQ(util.PickConnection(TRUE), nullptr);
    EXPECT_EQ(util.GetConnectionOrAsk(), nullptr);
    // One run for both calls: PickConnection just returns null and leaves the asking to
    // GetConnectionOrAsk.
    EXPECT_EQ(nChooserRuns, 1);

    // One connection, not of the preferred kind: taken without asking.
    addRoot(300, "MySql: root@localhost", "root", "localhost");
    EXPECT_EQ(util.GetConnectionOrAsk(), connection(0));
    EXPECT_EQ(nChooserRuns, 1);

    // One preferred among others: that one.
    addRoot(120, "Oracle: a");
    EXPECT_EQ(util.GetConnectionOrAsk(), connection(1));
    EXPECT_EQ(util.PickConnection(TRUE), connection(1));

    // Two preferred: the chooser; with fall-back the last preferred one.
    addRoot(120, "Oracle: b");
    EXPECT_EQ(util.PickConnection(FALSE), nullptr);
    // Connections 1 and 2 are both Oracle; the later one is taken.
    EXPECT_EQ(util.PickConnection(TRUE), connection(2));
    nChooserLine = 0;
    EXPECT_EQ(util.GetConnectionOrAsk(), connection(0)) << "the first line of the chooser";
    EXPECT_EQ(nChooserRuns, 2);

    // No preferred kind: with fall-back the last connection of the list.
    setStartupDatabase("PostgreSQL");
    // The last one is an Oracle connection: this fall-back does not look at the kind.
    EXPECT_EQ(util.PickConnection(TRUE), connection(2));
    EXPECT_EQ(util.PickConnection(FALSE), nullptr);
}

TEST_F(AUtilConnectionRootsTest, MySqlConnectionsArePreferredByTheirKind)
{
    // The row text is "MySql", the connection's engine name "MySQL": the kind decides.
    setStartupDatabase("MySql");
    addRoot(120, "Oracle: a");
    addRoot(300, "MySQL: root@localhost", "root", "localhost", "MySQL");
    // FALSE matters here. The MySQL connection is also the last of the list, so with fall-back it
    // would be returned even if the preference matched nothing.
    EXPECT_EQ(AUtil().PickConnection(FALSE), connection(1));
}

TEST_F(AUtilConnectionRootsTest, CatalogueLookupsByKindIdAndLabel)
{
    AUtil util;
    AAllElements* pFirst = static_cast<AAllElements*>(m_app.GetAllElements().GetHead());
    ASSERT_NE(pFirst, nullptr);
    // The result is the catalogue's own entry, not a copy, so the pointers are compared.
    EXPECT_EQ(util.FindObjectKind(pFirst->GetKindId()), pFirst);
    EXPECT_EQ(util.FindObjectKind(-12345), nullptr);
    EXPECT_EQ(util.FindObjectKindByLabel(pFirst->GetLabel()), pFirst);
    CString lower = pFirst->GetLabel();
    lower.MakeLower();
    // A label without capitals equals its lower-case form and would rightly be found, so the check
    // is skipped for it.
    if (lower != pFirst->GetLabel())
        EXPECT_EQ(util.FindObjectKindByLabel(lower), nullptr) << "the label's case counts";
    EXPECT_EQ(util.FindObjectKindByLabel("no such kind"), nullptr);
}
