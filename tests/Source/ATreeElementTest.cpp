// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tree-node base in the running program's work tree: counts in labels, the
// placeholder child, cancelling an expansion, clone marks and labels, the tree filter on
// insertion, sorting of children and the items' appearance.
#include "Tree/ATreeElement.h"

#include "AFakeConnection.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "Tree/ATreeFilterElementClass.h"
#include "TreeNodeTestSupport.h"

#include "core/StringTable.h"
#include "ui/CImageList.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The settings are returned by reference, so an assignment in a test changes what the running
// program reads next.
APreferenceSettings& Settings(CTarvikApp& app)
{
    return app.GetPreferenceStore()->GetSettings();
}

// This builds a result of one column with a row for each name, in the order given. The fake
// returns them in that order, so the tests can tell fetching order from sorting.
AFakeResult Names(std::initializer_list<const char*> names)
{
    std::vector<std::vector<CString>> rows;
    for (const char* pszName : names)
        rows.push_back({pszName});
    return AFakeResult::Rows({"NAME"}, rows);
}

// A string table whose string 359 reads otherwise (the others are missing).
BOOL OtherPlaceholderLoader(UINT nID, CString& rString)
{
    // Other numbers answer FALSE, which means that the string is missing, not empty.
    if (nID != 359)
        return FALSE;
    rString = "Loading";
    return TRUE;
}
} // namespace

// ---- Counts and placeholder ----

TEST_F(TreeNodeTest, CountsAppearInTheLabelAndFollowCheckChild)
{
    // The last argument of Add is the number of children the node reports: 0 here leaves the label
    // bare, 3 below makes it "TABLES [3]".
    ARecordingNode* pEmpty = Add("TABLES", nullptr, 0, 0);
    EXPECT_STREQ(Text(pEmpty->GetTreeItem()), "TABLES") << "no children: no count";
    EXPECT_FALSE(pEmpty->IsCountable()) << "InsertIntoTree counts only announced children";
    pEmpty->addCount(0);
    EXPECT_STREQ(Text(pEmpty->GetTreeItem()), "TABLES");
    EXPECT_TRUE(pEmpty->IsCountable()) << "a count of 0 still makes the node countable";

    ARecordingNode* pNode = Add("TABLES", nullptr, 0, 3);
    // The cases below reuse this node, and it must be countable for them: a node that is not keeps
    // its label whatever the count, as the next test shows.
    ASSERT_STREQ(Text(pNode->GetTreeItem()), "TABLES [3]");
    EXPECT_TRUE(pNode->IsCountable());

    // Only a number in brackets at the very end is taken as the count. "dbo.[Order Details] [2]"
    // with 0 loses " [2]" and nothing else, and "[T]" with 4 gains a second pair of brackets.
    struct Case
    {
        const char* pszLabel;
        int nCount;
        const char* pszExpected;
    } cases[] = {
        {"TABLES [3]", 0, "TABLES"},
        {"TABLES [3]", 5, "TABLES [5]"},
        {"TABLES", 2, "TABLES [2]"},
        {"TABLES", 0, "TABLES"},
        {"TABLES [3]", -1, "TABLES [3]"}, // unknown: left alone
        // A bracketed name keeps its brackets; only the count changes.
        {"dbo.[Order Details]", 2, "dbo.[Order Details] [2]"},
        {"dbo.[Order Details] [2]", 0, "dbo.[Order Details]"},
        {"[T]", 4, "[T] [4]"},
    };
    for (const Case& c : cases)
    {
        // The label is written straight to the item, so each case starts from its own text and not
        // from the result of the one before.
        m_pTree->SetItemText(pNode->GetTreeItem(), c.pszLabel);
        pNode->m_nChildCount = c.nCount;
        pNode->refreshCount(pNode);
        EXPECT_STREQ(Text(pNode->GetTreeItem()), c.pszExpected) << c.pszLabel << " with " << c.nCount;
    }
}

TEST_F(TreeNodeTest, ShowCountZeroLeavesTheNodeNotCountableForGood)
{
    // The setting has to be off before the node is added, because the insertion decides whether
    // the node is countable.
    Settings(*m_app).m_sShowCount = "0";
    ARecordingNode* pNode = Add("VIEWS", nullptr, 0, 7);
    EXPECT_STREQ(Text(pNode->GetTreeItem()), "VIEWS");
    EXPECT_FALSE(pNode->IsCountable());
    EXPECT_TRUE(pNode->HasDummyElement()) << "the children are still announced";

    Settings(*m_app).m_sShowCount = "1";
    // With the setting on again the count of 7 could be shown, but refreshCount respects the
    // decision made at insertion.
    pNode->refreshCount(pNode);
    EXPECT_STREQ(Text(pNode->GetTreeItem()), "VIEWS") << "not countable: no count later either";
}

TEST_F(TreeNodeTest, PlaceholderChildCarriesTheLoadingTextAndImage44)
{
    ARecordingNode* pNode = Add("TABLES", nullptr, 0, 2);
    ASSERT_TRUE(pNode->HasDummyElement());
    const HTREEITEM hDummy = m_pTree->GetChildItem(pNode->GetTreeItem());
    EXPECT_EQ(hDummy, pNode->GetDummyItem());
    EXPECT_STREQ(Text(hDummy), "Error loading tree element ") << "string 359 and one blank";
    int nImage = -1, nSelected = -1;
    m_pTree->GetItemImage(hDummy, nImage, nSelected);
    EXPECT_EQ(nImage, 44);
    // The normal and the selected image are the same, so the placeholder keeps its picture when it
    // is selected.
    EXPECT_EQ(nSelected, 44);

    pNode->DeleteDummyElement();
    EXPECT_FALSE(pNode->HasDummyElement());
    EXPECT_EQ(m_pTree->GetChildItem(pNode->GetTreeItem()), nullptr);
    pNode->DeleteDummyElement(); // twice is harmless

    // The text is kept from node to node only while the string table stays the same.
    const AFX_STRING_LOADER pfnPrevious = AfxSetStringLoader(OtherPlaceholderLoader);
    // The other string table is in force only during this call. The label below still reads
    // "Loading ", so the text is fixed while the node is being added.
    ARecordingNode* pOther = Add("VIEWS", nullptr, 0, 2);
    // The loader is put back before the assertions, since a failing ASSERT would leave the
    // function with the replaced table still in place.
    AfxSetStringLoader(pfnPrevious);
    ASSERT_TRUE(pOther->HasDummyElement());
    EXPECT_STREQ(Text(pOther->GetDummyItem()), "Loading ");
    // With the first table back, the normal text must return; a text kept from pOther would show
    // here as "Loading ".
    ARecordingNode* pThird = Add("INDEXES", nullptr, 0, 2);
    EXPECT_STREQ(Text(pThird->GetDummyItem()), "Error loading tree element ");
}

// ---- Expansion ----

TEST_F(TreeNodeTest, FolderExpansionReadsItsChildrenOnceAndRefreshReadsThemAgain)
{
    AFakeConnection connection;
    connection.AddResult("SELECT NAME FROM CHILDREN", Names({"EMP", "DEPT", "BONUS"}));
    ARecordingFolderNode* pFolder = AddFolder("Tables", nullptr, &connection);
    ASSERT_TRUE(pFolder->HasDummyElement()) << "an unknown count still gives an expand button";
    m_pTree->SelectItem(pFolder->GetTreeItem());
    // The folder has to be the active element before the expansion, so that the check after the
    // refresh can show that it still is.
    ASSERT_EQ(m_pWorkBar->GetActiveElement(), pFolder);

    pFolder->OnExpanding();
    EXPECT_TRUE(pFolder->GetChildrenLoaded());
    EXPECT_FALSE(pFolder->HasDummyElement());
    std::vector<std::string> children;
    for (HTREEITEM h = m_pTree->GetChildItem(pFolder->GetTreeItem()); h; h = m_pTree->GetNextSiblingItem(h))
    {
        children.emplace_back(Text(h));
        ATreeElement* pChild = m_pWorkBar->GetElement(h);
        ASSERT_NE(pChild, nullptr) << "every child is registered";
        EXPECT_EQ(pChild->GetConnection(), &connection) << "children work on the folder's connection";
    }
    EXPECT_EQ(children, (std::vector<std::string>{"EMP", "DEPT", "BONUS"})) << "no filter: fetch order";
    pFolder->OnExpanding();
    // The counter stays at 3, the three names of the first read.
    EXPECT_EQ(pFolder->m_nRowsRead, 3) << "loaded children are not read again";

    // The log is shared by the recording nodes and already holds events from before, so it is
    // emptied for an exact comparison.
    ARecordingNode::Events().clear();
    pFolder->RefreshNode();
    // The children go in tree order, each disconnected before it is deleted, and all of them are
    // gone before the folder is expanded again. Expanding first would mix old and new children.
    EXPECT_EQ(ARecordingNode::Events(),
              (std::vector<std::string>{"disconnect EMP", "delete EMP", "disconnect DEPT", "delete DEPT",
                                        "disconnect BONUS", "delete BONUS", "expand Tables"}));
    // The value is 3 and not 6, because the counter starts over with a new read; the "expand
    // Tables" event above shows that there was one.
    EXPECT_EQ(pFolder->m_nRowsRead, 3) << "read again";
    EXPECT_TRUE(pFolder->GetChildrenLoaded());
    EXPECT_EQ(m_pWorkBar->PeekActiveElement(), pFolder);
    // Deleting the children and reading them again must not move the selection away from the
    // folder.
    EXPECT_EQ(m_pTree->GetSelectedItem(), pFolder->GetTreeItem());
}

TEST_F(TreeNodeTest, EscapeAnsweredYesStopsTheReadAndLeavesTheCancelPlaceholder)
{
    AFakeConnection connection;
    connection.AddResult("SELECT NAME FROM CHILDREN", Names({"A", "B", "C"}));
    ARecordingFolderNode* pFolder = AddFolder("Tables", nullptr, &connection);
    m_pTree->SelectItem(pFolder->GetTreeItem());
    // The result is not needed; the call makes the work bar take the newly selected folder as its
    // active element.
    m_pWorkBar->GetActiveElement();
    std::vector<CString> questions;
    // The hook keeps the question's text and answers yes. It captures a local variable, so it must
    // not be called after this test has ended.
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return IDYES;
        });
    ASSERT_TRUE(::PostMessage(m_pTree->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0));
    // Earlier events are dropped, so a "close" found below can only come from this read.
    connection.ClearRecord();
    pFolder->OnExpanding();

    ASSERT_EQ(questions.size(), 1u);
    EXPECT_STREQ(questions[0], "Are you sure, that you want to interrupt the expand request ?");
    // The queue is checked before a row is handled, so a key posted before the expansion stops it
    // with no row read.
    EXPECT_EQ(pFolder->m_nRowsRead, 0) << "the first row already finds the key";
    EXPECT_TRUE(pFolder->GetChildrenLoaded());
    ASSERT_TRUE(pFolder->HasDummyElement());
    EXPECT_STREQ(Text(pFolder->GetDummyItem()),
                 "Error loading tree element  - Expand has been canceled by user !!!");
    const std::vector<CString> events = connection.Events();
    // The read ended early, with rows still to fetch, and the cursor must be closed on that path
    // too.
    EXPECT_NE(std::find(events.begin(), events.end(), CString("close")), events.end())
        << "the cursor was closed";

    // A refresh reads again; the cancel placeholder goes with the old children.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    // The first expansion used up the Escape key, so the refresh finds nothing to stop it and
    // reads all three rows.
    pFolder->RefreshNode();
    EXPECT_EQ(pFolder->m_nRowsRead, 3);
    EXPECT_FALSE(pFolder->HasDummyElement());
}

TEST_F(TreeNodeTest, EscapeAnsweredNoGoesOnAndTheKeyIsGone)
{
    AFakeConnection connection;
    connection.AddResult("SELECT NAME FROM CHILDREN", Names({"A", "B", "C", "D"}));
    ARecordingFolderNode* pFolder = AddFolder("Tables", nullptr, &connection);
    m_pTree->SelectItem(pFolder->GetTreeItem());
    m_pWorkBar->GetActiveElement();
    int nQuestions = 0;
    AfxSetMessageBoxHook(
        [&](LPCTSTR, LPCTSTR, UINT)
        {
            ++nQuestions;
            return IDNO;
        });
    ASSERT_TRUE(::PostMessage(m_pTree->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0));
    pFolder->OnExpanding();
    // Four rows are read but the question comes once, because the key is taken from the queue when
    // it is found. A key left there would ask again at the next row.
    EXPECT_EQ(nQuestions, 1);
    EXPECT_EQ(pFolder->m_nRowsRead, 4);
    EXPECT_FALSE(pFolder->HasDummyElement());
    MSG msg;
    // The filter covers key presses of the tree window alone and leaves the queue as it is; no
    // such message may remain.
    EXPECT_FALSE(::PeekMessage(&msg, m_pTree->GetSafeHwnd(), WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
}

TEST_F(TreeNodeTest, ExpansionLeavesOtherQueuedMessagesQueued)
{
    // Regression: the expansion took one queued message per fetched row, whatever it was, so
    // clicks and keys made during a long read were lost.
    AFakeConnection connection;
    connection.AddResult("SELECT NAME FROM CHILDREN", Names({"A", "B", "C"}));
    ARecordingFolderNode* pFolder = AddFolder("Tables", nullptr, &connection);
    m_pTree->SelectItem(pFolder->GetTreeItem());
    m_pWorkBar->GetActiveElement();
    const HWND hTree = m_pTree->GetSafeHwnd();
    const HWND hFrame = m_app->GetMainFrame()->GetSafeHwnd();
    // The three messages differ in what could get them lost: a click in the tree, a key in the
    // tree that is not Escape, and a message to another window.
    ASSERT_TRUE(::PostMessage(hTree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)));
    ASSERT_TRUE(::PostMessage(hTree, WM_KEYDOWN, 'A', 0));
    ASSERT_TRUE(::PostMessage(hFrame, WM_APP + 7, 1, 2));
    pFolder->OnExpanding();
    EXPECT_EQ(pFolder->m_nRowsRead, 3);
    MSG msg;
    // The same value as lower and upper bound limits the search to that one message, so each of
    // the three is looked for on its own.
    EXPECT_TRUE(::PeekMessage(&msg, hTree, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    // The next line reads msg, so the test must stop here if no key press was found.
    ASSERT_TRUE(::PeekMessage(&msg, hTree, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('A'));
    EXPECT_TRUE(::PeekMessage(&msg, hFrame, WM_APP + 7, WM_APP + 7, PM_REMOVE));
}

// ---- Clones ----

TEST_F(TreeNodeTest, CloneLabelFollowsClonesSchemaAndClonesConnection)
{
    AFakeConnection connection;
    *connection.GetUserText() = "scott";
    *connection.GetServerText() = "orcl";
    // The schema part is "SCOTT: " with its colon and the connection part is "scott@orcl". Schema
    // alone therefore gives "(SCOTT: )", and with neither part the brackets are left out as well.
    struct Case
    {
        const char* pszSchemaPref;
        const char* pszConnectionPref;
        const char* pszSchema;
        const char* pszExpected;
    } cases[] = {
        {"1", "1", "SCOTT", "EMP (SCOTT: scott@orcl)"},
        {"1", "0", "SCOTT", "EMP (SCOTT: )"},
        {"0", "1", "SCOTT", "EMP (scott@orcl)"},
        {"0", "0", "SCOTT", "EMP"},
        {"1", "1", "", "EMP (scott@orcl)"}, // no schema: the connection part alone
        {"1", "0", "", "EMP"},
    };
    ARecordingNode* pRoot = Add("root", nullptr);
    pRoot->SetConnection(&connection);
    // The mark is set on the parent only; the nodes inserted below take it over.
    pRoot->SetClone(TRUE);
    for (const Case& c : cases)
    {
        Settings(*m_app).m_sClonesSchema = c.pszSchemaPref;
        Settings(*m_app).m_sClonesConnection = c.pszConnectionPref;
        // The node is built by hand here because its schema must be set before InsertIntoTree,
        // which makes the label.
        auto* pNode = new ARecordingNode;
        pNode->SetName("EMP");
        pNode->SetSchema(c.pszSchema);
        ASSERT_TRUE(pNode->InsertIntoTree(m_pTree, pRoot));
        m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        EXPECT_TRUE(pNode->IsClone()) << "a child of a clone is a clone";
        EXPECT_STREQ(Text(pNode->GetTreeItem()), c.pszExpected)
            << "ClonesSchema " << c.pszSchemaPref << ", ClonesConnection " << c.pszConnectionPref;
        // Overlay 1 marks a clone. Overlay 2, further down, replaces it when the clone is marked
        // as unconnected.
        EXPECT_EQ(m_pTree->GetItemState(pNode->GetTreeItem(), TVIS_OVERLAYMASK), UINT(INDEXTOOVERLAYMASK(1)));
        EXPECT_TRUE(pNode->AllowsMultiSelectCommand(ATreeElement::kMultiRemoveFromProject));
    }

    // Without a connection the label stays as it is, the overlay is still set.
    Settings(*m_app).m_sClonesSchema = "1";
    Settings(*m_app).m_sClonesConnection = "1";
    // This parent gets no connection, and neither does its child, so there is nothing to build a
    // suffix from even with both settings on.
    ARecordingNode* pProjectClone = Add("loose", nullptr);
    pProjectClone->SetClone(TRUE);
    ARecordingNode* pChild = Add("CHILD", pProjectClone);
    EXPECT_STREQ(Text(pChild->GetTreeItem()), "CHILD");
    EXPECT_EQ(m_pTree->GetItemState(pChild->GetTreeItem(), TVIS_OVERLAYMASK), UINT(INDEXTOOVERLAYMASK(1)));
    pChild->MarkCloneUnconnected();
    EXPECT_EQ(m_pTree->GetItemState(pChild->GetTreeItem(), TVIS_OVERLAYMASK), UINT(INDEXTOOVERLAYMASK(2)));
}

TEST_F(TreeNodeTest, InsertingBelowANodeMarksTheProjectModifiedExceptWhileReadingAProject)
{
    ARecordingNode* pRoot = Add("root", nullptr);
    EXPECT_TRUE(m_pWorkBar->IsProjectSaved()) << "a top-level node leaves the project alone";
    // While the loading mark is set, an insertion restores what the file already holds and is no
    // change by the user.
    m_pWorkBar->SetLoadingProject(TRUE);
    Add("read from the file", pRoot);
    EXPECT_TRUE(m_pWorkBar->IsProjectSaved());
    m_pWorkBar->SetLoadingProject(FALSE);
    Add("new", pRoot);
    EXPECT_FALSE(m_pWorkBar->IsProjectSaved());
    CString strTitle;
    m_app->GetMainFrame()->GetWindowText(strTitle);
    // The frame's title carries the unsaved sign " *]" as well, so the change must reach the
    // window and not just the flag.
    EXPECT_NE(std::string(strTitle).find(" *]"), std::string::npos) << strTitle;
}

// ---- Filter on insertion ----

TEST_F(TreeNodeTest, FilterRefusalsNameTheirReasonInTheTrace)
{
    // Tracing is switched on through the command line, with the program's name as first word. The
    // refusal reasons are read from this trace, so it must be active before the first insertion.
    m_app->ProcessShellCommand({"tarvik", "TRACE"});
    ASSERT_TRUE(m_app->IsTraceActive());
    constexpr int kTables = 18; // a kind of the catalogue
    ATreeFilterElementClass* pEntry = AddEntry(kTables);
    // The percent sign stands for any ending, an empty one included, so "EMP" itself passes and
    // "DEPT" does not.
    AddRestriction(pEntry, "EMP%");
    pEntry->SetValidInvalid(ATreeFilterElementClass::kValidOnly);

    // Rule 2 refuses a node known to be invalid (EMPX), rule 1 one known to be valid (EMPY), and
    // rule 3 lets both through. A node whose validity is not known passes rule 2, since it cannot
    // be judged yet.
    struct Case
    {
        const char* pszName;
        BOOL bValidKnown;
        BOOL bValid;
        int nRule;
        const char* pszReason; // null: shown
    } cases[] = {
        {"DEPT", FALSE, TRUE, 2, "IsElementNameResticted"},
        {"emp", FALSE, TRUE, 2, "IsElementNameResticted"}, // the name is compared as it stands
        {"EMP", FALSE, FALSE, 2, nullptr},                 // validity not known yet
        {"EMPX", TRUE, FALSE, 2, "FilterElementValid"},
        {"EMPY", TRUE, TRUE, 1, "FilterElementInValid"},
        {"EMPZ", TRUE, TRUE, 3, nullptr},
        {"EMPW", TRUE, FALSE, 3, nullptr},
    };
    for (const Case& c : cases)
    {
        pEntry->SetValidInvalid(c.nRule);
        auto* pNode = new ARecordingNode;
        pNode->SetName(c.pszName);
        // The image number is what connects a node with its filter entry; with another number
        // these rules would not touch it.
        pNode->m_nNodeImage = kTables;
        pNode->SetValidKnown(c.bValidKnown);
        pNode->SetValidFlag(c.bValid);
        const BOOL bInserted = pNode->InsertIntoTree(m_pTree, nullptr);
        EXPECT_EQ(bInserted, c.pszReason == nullptr) << c.pszName;
        if (bInserted)
            m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        else
        {
            // A refused node never gets an item, so it cannot be registered with the work bar, and
            // the test still owns it and deletes it.
            EXPECT_EQ(pNode->GetTreeItem(), nullptr) << c.pszName;
            const std::string trace = TraceText();
            const std::string line = std::string("Return ATreeElement::Create ") + c.pszReason;
            EXPECT_NE(trace.rfind(line), std::string::npos) << c.pszName;
            delete pNode;
        }
    }

    // HideNode refuses the kind, folder nodes included.
    pEntry->SetHideNode(TRUE);
    // The name fits the restriction and the node is a folder, so hiding the whole kind is the one
    // reason left for refusing it.
    auto* pFolder = new ARecordingNode;
    pFolder->SetName("EMP");
    pFolder->m_nNodeImage = kTables;
    pFolder->SetRootElement(TRUE);
    EXPECT_FALSE(pFolder->InsertIntoTree(m_pTree, nullptr));
    EXPECT_NE(TraceText().find("Return ATreeElement::Create GetHideNode"), std::string::npos);
    delete pFolder;
}

TEST_F(TreeNodeTest, FolderNodesIgnoreNameAndValidRulesAndTwoEntriesBothApply)
{
    constexpr int kKind = 18;
    // Two entries for the same kind do not replace each other; a node must pass both. "AX" fits
    // "A%" and "%X", while "AB" and "BX" each fail one of them.
    ATreeFilterElementClass* pFirst = AddEntry(kKind);
    AddRestriction(pFirst, "A%");
    pFirst->SetValidInvalid(ATreeFilterElementClass::kValidOnly);
    ATreeFilterElementClass* pSecond = AddEntry(kKind);
    AddRestriction(pSecond, "%X");

    auto insert = [&](const char* pszName, BOOL bFolder, BOOL bValid)
    {
        auto* pNode = new ARecordingNode;
        pNode->SetName(pszName);
        pNode->m_nNodeImage = kKind;
        pNode->SetRootElement(bFolder);
        pNode->SetValidKnown(TRUE);
        pNode->SetValidFlag(bValid);
        const BOOL bInserted = pNode->InsertIntoTree(m_pTree, nullptr);
        // An inserted node is registered with the work bar; a refused one belongs to nobody else
        // and is deleted here. The caller therefore gets only the answer, never a pointer.
        if (bInserted)
            m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        else
            delete pNode;
        return bInserted;
    };
    EXPECT_TRUE(insert("AX", FALSE, TRUE));
    EXPECT_FALSE(insert("AB", FALSE, TRUE)) << "passes the first entry, fails the second";
    EXPECT_FALSE(insert("BX", FALSE, TRUE)) << "passes the second entry, fails the first";
    EXPECT_FALSE(insert("AX", FALSE, FALSE)) << "invalid, valid objects only";
    EXPECT_TRUE(insert("Tables", TRUE, FALSE)) << "a folder node passes names and validity";
    // One restriction with alternatives lets either through.
    pSecond->RemoveAllRestrictions();
    // The second entry's "%X" has been removed above, as it would refuse "AQ". That name fits
    // "A%", and of the new alternatives it fits "%Q", though not "B%".
    AddRestriction(pFirst, "B%||%Q");
    EXPECT_TRUE(insert("AQ", FALSE, TRUE));
}

TEST_F(TreeNodeTest, ImageMissingFromTheCatalogueIsNeverFiltered)
{
    constexpr int kImageOnly = 72; // an image of the tree without a catalogue kind
    // TRUE asks for the kind to be hidden, the strongest rule. It has no effect for an image
    // number that the catalogue of kinds does not know.
    AddEntry(kImageOnly, TRUE);
    AddEntry(kImageOnly + 1, TRUE);
    EXPECT_NE(Add("shown", nullptr, kImageOnly), nullptr);
    // While the filter is not active, nothing is refused either.
    AddEntry(18, TRUE);
    // This is the counter-check: 18 is a known kind, so the same entry does refuse the node.
    EXPECT_EQ(Add("hidden", nullptr, 18), nullptr);
    // The switch is reached through a local object, yet it governs the insertions of the work
    // tree, so the state behind it is shared.
    ATreeFilterClass filter;
    filter.SetFilterActive(FALSE);
    EXPECT_NE(Add("shown again", nullptr, 18), nullptr);
    // The shared switch is turned on again, or the filter would stay off after this test.
    filter.SetFilterActive(TRUE);
}

// ---- Sorting ----

TEST_F(TreeNodeTest, SortChildrenMovesWholeItemsInByteOrder)
{
    constexpr int kFolderKind = 20;
    // The children are added in neither ascending nor descending order, so both sorts below have
    // something to move. Alpha alone has image 58, which shows later whether images travel with
    // their items.
    ARecordingNode* pFolder = Add("Folder", nullptr, kFolderKind);
    ARecordingNode* pDelta = Add("delta", pFolder, 34);
    ARecordingNode* pAlpha = Add("Alpha", pFolder, 58);
    ARecordingNode* pCharlie = Add("charlie", pFolder, 34);
    ARecordingNode* pBravo = Add("Bravo", pFolder, 34);
    ARecordingNode* pGrandchild = Add("loaded grandchild", pAlpha);
    // The item data, the bold state and the grandchild are markers that a sort moving only the
    // texts would lose.
    m_pTree->SetItemData(pAlpha->GetTreeItem(), 4711);
    m_pTree->SetItemState(pDelta->GetTreeItem(), TVIS_BOLD, TVIS_BOLD);
    pFolder->SetChildrenLoaded(TRUE);

    auto order = [&]()
    {
        std::vector<std::string> names;
        for (HTREEITEM h = m_pTree->GetChildItem(pFolder->GetTreeItem()); h;
             h = m_pTree->GetNextSiblingItem(h))
        {
            names.emplace_back(Text(h));
            // Text and node are compared for each item, because a sort that swaps labels but not
            // nodes would still give the right list of names.
            EXPECT_STREQ(m_pWorkBar->GetElement(h)->GetName(), Text(h)) << "node and item stay together";
        }
        return names;
    };
    // Sorting is a choice made in the filter, so without an entry for the folder's kind the call
    // does nothing and answers FALSE.
    EXPECT_FALSE(pFolder->SortChildren(pFolder, TRUE)) << "no filter entry for the kind";
    ATreeFilterElementClass* pEntry = AddEntry(kFolderKind);
    pEntry->SetSortedByName(TRUE);
    EXPECT_TRUE(pFolder->SortChildren(pFolder, TRUE));
    // Bytes are compared, so the capitals A and B come before the small c and d; an order that
    // ignores case would give the same list here, so this alone does not tell them apart.
    EXPECT_EQ(order(), (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta"}))
        << "upper case first";

    // Everything of an item moves with it.
    int nImage = 0, nSelected = 0;
    m_pTree->GetItemImage(pAlpha->GetTreeItem(), nImage, nSelected);
    EXPECT_EQ(nImage, 58);
    EXPECT_EQ(m_pTree->GetItemData(pAlpha->GetTreeItem()), DWORD_PTR(4711));
    EXPECT_EQ(m_pTree->GetItemState(pDelta->GetTreeItem(), TVIS_BOLD), UINT(TVIS_BOLD));
    // Alpha's subtree must still hang below Alpha, wherever the item now stands.
    EXPECT_EQ(m_pTree->GetParentItem(pGrandchild->GetTreeItem()), pAlpha->GetTreeItem());
    EXPECT_EQ(m_pWorkBar->PeekActiveElement(), pFolder);

    pEntry->SetSortAscending(FALSE);
    // With FALSE the call goes by the kind of the node it is made on, 34 here, and not by the
    // folder's kind 20. That kind has no entry yet, so nothing is sorted.
    EXPECT_TRUE(pCharlie->SortChildren(pFolder, FALSE) == FALSE) << "the child's own kind has no entry";
    EXPECT_TRUE(pFolder->SortChildren(pFolder, TRUE));
    // Descending is the exact reverse, with the small letters first.
    EXPECT_EQ(order(), (std::vector<std::string>{"delta", "charlie", "Bravo", "Alpha"}));
    (void)pBravo;

    // A child's call sorts its parent's children when its kind has the entry.
    ATreeFilterElementClass* pChildEntry = AddEntry(34);
    // The new entry is left at its default direction. The list turns from descending back to
    // ascending, so the child's entry decides and not the folder's, which is still set to
    // descending.
    pChildEntry->SetSortedByName(TRUE);
    EXPECT_TRUE(pCharlie->SortChildren(pFolder, FALSE));
    EXPECT_EQ(order(), (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta"}));

    // An item without a node leaves the order alone.
    m_pTree->InsertItem("stray item", pFolder->GetTreeItem());
    // The stray item has no registered node, and the sort refuses the whole list when it meets
    // one.
    EXPECT_FALSE(pFolder->SortChildren(pFolder, TRUE));
}

// ---- Appearance ----

TEST_F(TreeNodeTest, UnsavedAndInvalidMarksAreKeptByTheWorkTree)
{
    ARecordingNode* pNode = Add("EMP", nullptr);
    LOGFONT lf = {};
    // FALSE and the colour -1 both mean that the item has no appearance of its own yet.
    EXPECT_FALSE(m_pTree->GetItemFont(pNode->GetTreeItem(), &lf));
    EXPECT_EQ(m_pTree->GetItemColor(pNode->GetTreeItem()), COLORREF(-1));

    pNode->SetUnsaved(TRUE);
    ASSERT_TRUE(m_pTree->GetItemFont(pNode->GetTreeItem(), &lf));
    EXPECT_TRUE(lf.lfItalic);
    EXPECT_FALSE(lf.lfUnderline);
    EXPECT_EQ(m_pTree->GetItemColor(pNode->GetTreeItem()), COLORREF(-1)) << "a font alone sets no colour";
    pNode->SetUnsaved(FALSE);
    // Taking the mark back does not remove the item's font; it keeps one of its own that is no
    // longer italic.
    ASSERT_TRUE(m_pTree->GetItemFont(pNode->GetTreeItem(), &lf));
    EXPECT_FALSE(lf.lfItalic);

    pNode->SetValid(FALSE);
    EXPECT_EQ(m_pTree->GetItemColor(pNode->GetTreeItem()), RGB(255, 0, 0));
    pNode->SetValid(TRUE);
    // In the same way a valid node gets black as its own colour and does not go back to -1.
    EXPECT_EQ(m_pTree->GetItemColor(pNode->GetTreeItem()), RGB(0, 0, 0));
}
