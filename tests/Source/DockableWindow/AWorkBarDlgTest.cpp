// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the work bar dialog: what its start-up builds and hands over, the element list with
// its lookups, removals and the active node, and what the main frame releases when it goes.
#include "DockableWindow/AWorkBarDlg.h"

#include "Services/AAllElements.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Services/AElementEntry.h"
#include "Connection/AConnection.h"
#include "WorkBarTestSupport.h"

#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/CProgressCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Gives the registered names in list order. The order is part of what the removal test checks,
// since DeleteAllElements goes by it.
std::vector<std::string> names(const AWorkBarDlg& workBar)
{
    std::vector<std::string> result;
    for (AElementEntry* pEntry = workBar.GetElementList(); pEntry; pEntry = pEntry->m_pNext)
        result.emplace_back(pEntry->m_pElement->GetName());
    return result;
}
} // namespace

TEST_F(WorkBarTest, StartupBuildsTheCatalogueClosesTheSplashAndAcceptsDroppedFiles)
{
    CTarvikApp app;
    Start(app);
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    CMainFrame* pFrame = app.GetMainFrame();
    // The cast brings both sides to the same pointer type for the comparison.
    EXPECT_EQ(pWorkBar->GetParent(), static_cast<CWnd*>(pFrame->GetWorkBar()));
    EXPECT_FALSE(app.GetSplash().GetSafeHwnd());
    // The project node heads the tree and the list and is the active node.
    ATreeProject* pProject = pWorkBar->GetProjectElement();
    // An ASSERT, because the next lines read through the head record.
    ASSERT_NE(pWorkBar->GetElementList(), nullptr);
    EXPECT_EQ(pWorkBar->GetElementList()->m_pElement, pProject);
    EXPECT_EQ(pWorkBar->GetElementList()->m_pNext, nullptr);
    EXPECT_EQ(pWorkBar->GetWorkTree()->GetRootItem(), pProject->GetTreeItem());
    EXPECT_STREQ(pWorkBar->GetWorkTree()->GetItemText(pProject->GetTreeItem()), "unnamed project");
    EXPECT_EQ(pProject->GetImage(), 42);
    EXPECT_EQ(pProject->GetParentElement(), nullptr);
    // Read before GetActiveElement is called, since that call takes over the selection and would
    // hide an active pointer that start-up had left unset.
    EXPECT_EQ(pWorkBar->PeekActiveElement(), pProject);
    EXPECT_EQ(pWorkBar->GetActiveElement(), pProject);
    EXPECT_EQ(pProject->IsPrivate(), 0) << "the shipped PrivateProjects is 0";
    EXPECT_TRUE(pWorkBar->IsProjectSaved());
    EXPECT_STREQ(pWorkBar->GetProjectName(), "");
    EXPECT_TRUE(pWorkBar->GetExStyle() & WS_EX_ACCEPTFILES);
    EXPECT_TRUE(pWorkBar->GetWorkTree()->GetExStyle() & WS_EX_ACCEPTFILES);

    // The tab control fills the dialog, and the dialog the inside of the bar, as the bar changes
    // size; the work tree follows the Project page.
    pFrame->GetWorkBar()->SetVertSize(CSize(260, 300));
    pFrame->RecalcLayout();
    CRect rectBar, rectDialog, rectTab, rectTree1, rectTree2;
    pFrame->GetWorkBar()->GetClientRect(&rectBar);
    pWorkBar->GetClientRect(&rectDialog);
    pWorkBar->GetTabCtrl()->GetWindowRect(&rectTab);
    pWorkBar->GetWorkTree()->GetWindowRect(&rectTree1);
    EXPECT_GT(rectDialog.Width(), 200);
    // The dialog may be narrower than the bar, because the bar can keep part of its inside for
    // edges.
    EXPECT_LE(rectDialog.Width(), rectBar.Width());
    // One rectangle is in screen coordinates and the other in client coordinates, so just their
    // sizes can be compared.
    EXPECT_EQ(rectTab.Size(), rectDialog.Size());
    pFrame->GetWorkBar()->SetVertSize(CSize(300, 400));
    pFrame->RecalcLayout();
    pWorkBar->GetWorkTree()->GetWindowRect(&rectTree2);
    // The width has to grow with the bar, while for the height it is enough that it does not
    // shrink.
    EXPECT_GT(rectTree2.Width(), rectTree1.Width());
    EXPECT_GE(rectTree2.Height(), rectTree1.Height());

    // Three pages, the Project page current.
    AWorkBarTab* pTab = pWorkBar->GetTabCtrl();
    // An ASSERT, because the loop and the checks below address pages 0 to 2.
    ASSERT_EQ(pTab->GetPageCount(), 3);
    const char* titles[] = {"Project", "Adaptor templates", "FTP Server"};
    for (int i = 0; i < 3; ++i)
    {
        CString strTitle;
        EXPECT_TRUE(pTab->GetPageTitle(i, strTitle));
        EXPECT_STREQ(strTitle, titles[i]);
    }
    EXPECT_EQ(pTab->GetIconCount(), 3);
    EXPECT_EQ(pTab->GetCurrentPage(), 0);
    EXPECT_EQ(pTab->GetPage(0), static_cast<CWnd*>(pWorkBar->GetProjectPage()));
    EXPECT_TRUE(pWorkBar->GetProjectPage()->IsWindowVisible());
    EXPECT_FALSE(pWorkBar->GetFTPPage()->IsWindowVisible());
    EXPECT_EQ(pWorkBar->GetWorkTree()->GetDlgCtrlID(), 4);
    EXPECT_EQ(pWorkBar->GetTemplatePage()->GetTemplateTree()->GetDlgCtrlID(), 1891);
    EXPECT_EQ(pWorkBar->GetFTPPage()->GetFTPTree()->GetDlgCtrlID(), 1892);
    EXPECT_NE(pWorkBar->GetTemplatePage()->GetTemplateTree()->GetImageList(TVSIL_NORMAL), nullptr);
    EXPECT_NE(pWorkBar->GetFTPPage()->GetFTPTree()->GetImageList(TVSIL_NORMAL), nullptr);
    pWorkBar->ShowFTPPage();
    EXPECT_EQ(pTab->GetCurrentPage(), 2);
    EXPECT_TRUE(pWorkBar->GetFTPPage()->IsWindowVisible());
    pWorkBar->ShowProjectPage();
    EXPECT_EQ(pTab->GetCurrentPage(), 0);

    // Enter and Escape in the work bar close nothing.
    pWorkBar->SendMessage(WM_COMMAND, IDOK, 0);
    pWorkBar->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(pWorkBar->IsWindowVisible());

    CObList& catalogue = app.GetAllElements();
    // The ids run up to 269, but there are fewer entries than ids, because some steps supply an
    // image and no catalogue entry.
    ASSERT_EQ(catalogue.GetCount(), 172);
    std::vector<AAllElements*> entries;
    // GetNext returns the entry at pos and moves pos on; pos becomes null after the last entry.
    for (POSITION pos = catalogue.GetHeadPosition(); pos;)
        entries.push_back(static_cast<AAllElements*>(catalogue.GetNext(pos)));
    // Starts at 1 to compare each entry with the one before it. The strict comparison rules out
    // duplicate ids too, which the search by id further down relies on.
    for (size_t i = 1; i < entries.size(); ++i)
        EXPECT_LT(entries[i - 1]->GetKindId(), entries[i]->GetKindId()) << "step order at " << i;
    struct Row
    {
        int nKind;
        int nDatabaseType;
        // Kinds 257 and 258 carry the same label and database type but are two entries, so a label
        // does not identify a kind.
        const char* pszLabel;
    } rows[] = {
        {0, 1, "Schemas (Oracle)"},          {18, 1, "Columns (Oracle)"},
        {96, 4, "Columns (Interbase)"},      {165, 1, "DBA Jobs (Oracle)"},
        {203, 1, "Systemtriggers (Oracle)"}, {230, 10, "Tables (Sand Searchable Archiver)"},
        {257, 7, "Grants Received (DB2)"},   {258, 7, "Grants Received (DB2)"},
        {269, 11, "Synonyms (NORQ Server)"},
    };
    for (const Row& row : rows)
    {
        const AAllElements* pFound = nullptr;
        for (const AAllElements* pEntry : entries)
            if (pEntry->GetKindId() == row.nKind)
                pFound = pEntry;
        ASSERT_NE(pFound, nullptr) << row.nKind;
        EXPECT_EQ(pFound->GetDatabaseType(), row.nDatabaseType) << row.nKind;
        // GetLabel is not a const method, hence the const_cast on an entry that is merely read.
        EXPECT_STREQ(const_cast<AAllElements*>(pFound)->GetLabel(), row.pszLabel) << row.nKind;
    }
    for (int nKind : {5, 23, 72, 262, 267})
        for (const AAllElements* pEntry : entries)
            EXPECT_NE(pEntry->GetKindId(), nKind) << "an image-only step";

    // The frame that goes takes the catalogue and the work bar with it.
    pFrame->DestroyWindow();
    EXPECT_EQ(app.GetAllElements().GetCount(), 0);
    EXPECT_EQ(app.GetWorkBarDlg(), nullptr);
}

// Just the setting 0 makes a project public. A text that is no number, such as "yes", and an empty
// value both count as private.
TEST_F(WorkBarTest, ProjectIsPrivateUnlessPrivateProjectsIsZero)
{
    for (const char* pszSetting : {"1", "yes", ""})
    {
        // Written before the app starts, because start-up builds the project node with this
        // setting. Each round therefore needs an app of its own.
        WritePreferences({{"PrivateProjects", pszSetting}});
        CTarvikApp app;
        Start(app);
        EXPECT_EQ(app.GetWorkBarDlg()->GetProjectElement()->IsPrivate(), 1) << pszSetting;
        // The frame goes before the app of this round does, so the next round starts without
        // windows of this one.
        app.GetMainFrame()->DestroyWindow();
    }
}

TEST_F(WorkBarTest, CatalogueBuildMovesTheSplashProgressOverItsSteps)
{
    CTarvikApp app;
    // Start is not called in this test; the splash is created by hand because the build reports
    // its progress there.
    ASSERT_TRUE(app.GetSplash().Create(195));
    // The dialog has no window here. The build gets by without one, as it fills the app's
    // catalogue and moves the app's splash.
    AWorkBarDlg workBar;
    workBar.BuildObjectCatalogue();
    // Start values that cannot be right, so a GetRange that sets nothing is noticed.
    int nLower = -1, nUpper = -1;
    app.GetSplash().GetProgressCtrl()->GetRange(nLower, nUpper);
    EXPECT_EQ(nLower, 0);
    EXPECT_EQ(nUpper, 270);
    // The steps 0 to 269 are 270, but 257 and 258 share one image. That leaves 269 images and a
    // final position of 269, one short of the upper end.
    EXPECT_EQ(app.GetSplash().GetProgressCtrl()->GetPos(), 269) << "one position per image";
    EXPECT_EQ(app.GetAllElements().GetCount(), 172);
    // No main frame exists to release the entries, so the test does it. pos has already moved on
    // when the entry is deleted, and RemoveAll then drops the dangling pointers, since the list
    // does not delete what it holds.
    for (POSITION pos = app.GetAllElements().GetHeadPosition(); pos;)
        delete app.GetAllElements().GetNext(pos);
    app.GetAllElements().RemoveAll();
}

namespace
{
// The pixels of image nImage drawn on a fixed background.
std::vector<COLORREF> Pixels(CWnd* pWnd, CImageList& list, int nImage)
{
    int cx = 0, cy = 0;
    list.GetIconSize(&cx, &cy);
    CClientDC screen(pWnd);
    CDC dc;
    EXPECT_TRUE(dc.CreateCompatibleDC(&screen));
    // Made compatible with the screen and not with dc: a new memory DC holds a monochrome bitmap,
    // and a bitmap compatible with it would lose the colours.
    CBitmap target;
    EXPECT_TRUE(target.CreateCompatibleBitmap(&screen, cx, cy));
    CBitmap* pOld = dc.SelectObject(&target);
    // Gives the bitmap defined contents. The transparent parts of the image let this colour
    // through, so two images that differ just in their masks give different pixels.
    dc.FillSolidRect(0, 0, cx, cy, RGB(1, 2, 3));
    list.Draw(&dc, nImage, CPoint(0, 0), ILD_TRANSPARENT);
    std::vector<COLORREF> pixels;
    // Row by row from the top, so a 20 by 20 image gives 400 values and equal vectors mean equal
    // pictures of equal size.
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    // target is declared after dc and so is destroyed before it. A bitmap still selected into a DC
    // cannot be deleted, so the old one has to go back first.
    dc.SelectObject(pOld);
    return pixels;
}
} // namespace

TEST_F(WorkBarTest, ImageListsHoldTheStepIconsWithKinds257And258SharingOne)
{
    CTarvikApp app;
    Start(app);
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    CImageList* pTree = pWorkBar->GetImageList();
    CImageList* pSmall = pWorkBar->GetSmallImageList();
    // The rows below address images up to 268, so a wrong count ends the test here.
    ASSERT_EQ(pTree->GetImageCount(), 269);
    ASSERT_EQ(pSmall->GetImageCount(), 269);
    int cx = 0, cy = 0;
    pTree->GetIconSize(&cx, &cy);
    EXPECT_EQ(CSize(cx, cy), CSize(20, 20));
    pSmall->GetIconSize(&cx, &cy);
    EXPECT_EQ(CSize(cx, cy), CSize(16, 16));
    EXPECT_EQ(pSmall->GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(pWorkBar->GetWorkTree()->GetImageList(TVSIL_NORMAL), pTree);

    // Each step's icon at its image: the kind itself up to 257, one less from 259 on.
    EXPECT_EQ(AWorkBarDlg::GetStepIconId(258), AWorkBarDlg::GetStepIconId(257));
    struct Row
    {
        int nImage;
        // The shift starts behind the shared image: step 258 has no image of its own and shows
        // 257, step 259 shows 258, and so on to step 269 at image 268.
        int nStep;
    } rows[] = {{0, 0},     {42, 42},   {43, 43},   {44, 44},   {56, 56},   {72, 72},   {79, 79},
                {130, 130}, {131, 131}, {256, 256}, {257, 257}, {257, 258}, {258, 259}, {268, 269}};
    // Filled in the order of the rows, so the indexes used after the loop are row numbers. A row
    // inserted further up would move them.
    std::vector<std::vector<COLORREF>> seen;
    for (const Row& row : rows)
    {
        // The expected picture is made from the icon itself in a list of the same image size. Icon
        // and list image are then scaled and drawn the same way and can be compared pixel by
        // pixel.
        CImageList reference;
        ASSERT_TRUE(reference.Create(20, 20, ILC_COLOR24 | ILC_MASK, 1, 1));
        HICON hIcon = app.LoadIcon(AWorkBarDlg::GetStepIconId(row.nStep));
        ASSERT_NE(hIcon, nullptr) << row.nStep;
        reference.Add(hIcon);
        const std::vector<COLORREF> expected = Pixels(pWorkBar, reference, 0);
        EXPECT_EQ(Pixels(pWorkBar, *pTree, row.nImage), expected)
            << "image " << row.nImage << ", step " << row.nStep;
        seen.push_back(expected);
        // Uses the same icon handle again, now brought to 16 by 16, so both lists are checked
        // against one source.
        CImageList small;
        ASSERT_TRUE(small.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
        small.Add(hIcon);
        EXPECT_EQ(Pixels(pWorkBar, *pSmall, row.nImage), Pixels(pWorkBar, small, 0))
            << "small image " << row.nImage << ", step " << row.nStep;
    }
    // The pictures differ from each other (the shared one apart).
    EXPECT_NE(seen[9], seen[10]);
    // Rows 9, 10 and 12 are steps 256, 257 and 259. Row 11 is left out because step 258 shows the
    // same picture as row 10.
    EXPECT_NE(seen[10], seen[12]);
    EXPECT_NE(seen[5], seen[6]) << "the two clone overlays";
    app.GetMainFrame()->DestroyWindow();
}

TEST_F(WorkBarTest, FindElementByConnectionTakesTheFirstNodeOfTheType)
{
    CTarvikApp app;
    Start(app);
    AWorkBarDlg& workBar = *app.GetWorkBarDlg();
    // They are never opened; the lookup works on their addresses. The frame is destroyed at the
    // end of the test while they still exist, so no node outlasts its connection.
    AConnection oracle, mysql, other;
    ATestNode* pOracleRoot = AddNode(workBar, "oracle", nullptr, &oracle, 120);
    // Added without a connection of its own, yet found under the Oracle connection below: a child
    // takes the one of its parent. The same goes for "views", which is of the same type but
    // registered later and so not returned.
    ATestNode* pTables = AddNode(workBar, "tables", pOracleRoot, nullptr, 121);
    ATestNode* pViews = AddNode(workBar, "views", pOracleRoot, nullptr, 121);
    ATestNode* pMySqlRoot = AddNode(workBar, "mysql", nullptr, &mysql, 300);
    // Has neither a parent nor a connection. It is there for the last row: a null connection must
    // find nothing, even with a node of the right type that has none.
    AddNode(workBar, "project file", nullptr, nullptr, 3);
    (void)pViews;
    struct Case
    {
        const char* pszId;
        AConnection* pConnection;
        // A type of -1 accepts any type, so the first node on the connection is returned, which is
        // the root here.
        int nType;
        ATreeElement* pExpected;
    } cases[] = {
        {"any type", &oracle, -1, pOracleRoot},
        {"first of a type", &oracle, 121, pTables},
        {"type of another connection", &mysql, 121, nullptr},
        {"other connection", &mysql, -1, pMySqlRoot},
        {"unused connection", &other, -1, nullptr},
        {"null connection", nullptr, -1, nullptr},
        {"null connection, type", nullptr, 3, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(workBar.FindElementByConnection(c.pConnection, c.nType), c.pExpected) << c.pszId;
    app.GetMainFrame()->DestroyWindow();
}

// The tree is "root" with "loaded" (holding "grandchild"), "unloaded" and a placeholder, and next
// to it "other" with "kept". The loaded flag of a node decides whether a removal goes into its
// children.
TEST_F(WorkBarTest, RemoveElementTakesLoadedDescendantsBeforeTheNode)
{
    CTarvikApp app;
    Start(app);
    AWorkBarDlg& workBar = *app.GetWorkBarDlg();
    AWorkTree& tree = *workBar.GetWorkTree();
    ATestNode* pRoot = AddNode(workBar, "root", nullptr);
    ATestNode* pLoaded = AddNode(workBar, "loaded", pRoot);
    AddNode(workBar, "grandchild", pLoaded);
    ATestNode* pUnloaded = AddNode(workBar, "unloaded", pRoot);
    // Placeholders are tree items without a record. They disappear with the removal but log
    // nothing.
    tree.InsertItem("placeholder", pUnloaded->GetTreeItem());
    tree.InsertItem("placeholder", pRoot->GetTreeItem());
    // "unloaded" and "other" are left without the flag on purpose. "unloaded" still goes, because
    // it is a child of a loaded node.
    pRoot->SetChildrenLoaded(TRUE);
    pLoaded->SetChildrenLoaded(TRUE);
    ATestNode* pOther = AddNode(workBar, "other", nullptr);
    ATestNode* pKept = AddNode(workBar, "kept", pOther);

    // The active node may go too; it must not be handed out afterwards.
    tree.SelectItem(pLoaded->GetTreeItem());
    ASSERT_EQ(workBar.GetActiveElement(), pLoaded);
    // With FALSE as second argument the node itself stays and just what is below it goes. Children
    // go before their parent: "grandchild", "loaded", "unloaded".
    workBar.RemoveElement(pRoot, FALSE, FALSE);
    EXPECT_EQ(ATestNode::Events(),
              (std::vector<std::string>{"disconnect grandchild", "delete grandchild", "disconnect loaded",
                                        "delete loaded", "disconnect unloaded", "delete unloaded"}));
    EXPECT_EQ(names(workBar), (std::vector<std::string>{"unnamed project", "root", "other", "kept"}));
    EXPECT_EQ(tree.GetChildItem(pRoot->GetTreeItem()), nullptr);
    // The project, "root", "other" and "kept" are left; both placeholders are gone as well.
    EXPECT_EQ(tree.GetCount(), 4u);
    // The tree moved its selection off the deleted items; the active node followed it to a node
    // that still exists.
    ASSERT_NE(tree.GetSelectedItem(), nullptr);
    EXPECT_EQ(workBar.PeekActiveElement(), workBar.GetElement(tree.GetSelectedItem()));

    // Children that were never loaded stay where they are.
    ATestNode::Events().clear();
    workBar.RemoveElement(pOther, FALSE, FALSE);
    EXPECT_TRUE(ATestNode::Events().empty());
    EXPECT_EQ(tree.GetChildItem(pOther->GetTreeItem()), pKept->GetTreeItem());

    // With TRUE the node goes too. Its children were removed above, so it is the only one to log.
    workBar.RemoveElement(pRoot, TRUE, FALSE);
    EXPECT_EQ(ATestNode::Events(), (std::vector<std::string>{"disconnect root", "delete root"}));
    // "other" was added without a parent and stands beside the project at the top level; with
    // "root" gone it follows the project directly.
    EXPECT_EQ(tree.GetNextSiblingItem(tree.GetRootItem()), pOther->GetTreeItem())
        << "the item went with the node";
    EXPECT_EQ(tree.GetCount(), 3u);
    EXPECT_EQ(names(workBar), (std::vector<std::string>{"unnamed project", "other", "kept"}));

    // At the end every node goes in registration order.
    ATestNode::Events().clear();
    // Goes by the list and not by the tree, so the parent "other" goes before its child "kept",
    // the reverse of RemoveElement.
    workBar.DeleteAllElements();
    EXPECT_EQ(workBar.GetElementList(), nullptr);
    EXPECT_EQ(workBar.PeekActiveElement(), workBar.GetProjectElement()) << "the project node stays";
    EXPECT_EQ(ATestNode::Events(), (std::vector<std::string>{"disconnect other", "delete other",
                                                             "disconnect kept", "delete kept"}));
    app.GetMainFrame()->DestroyWindow();
}

// The active pointer and the tree's selection are two separate states. GetActiveElement brings the
// pointer back to the selection, SetActiveElement moves the pointer alone, and PeekActiveElement
// changes neither.
TEST_F(WorkBarTest, ActiveNodeFollowsTheSelectionAndSetActiveOnlyMovesThePointer)
{
    CTarvikApp app;
    Start(app);
    AWorkBarDlg& workBar = *app.GetWorkBarDlg();
    ATestNode* pFirst = AddNode(workBar, "first", nullptr);
    ATestNode* pSecond = AddNode(workBar, "second", nullptr);
    workBar.GetWorkTree()->SelectItem(pFirst->GetTreeItem());
    EXPECT_EQ(workBar.GetActiveElement(), pFirst);
    EXPECT_EQ(workBar.GetActiveElement(), pFirst);
    EXPECT_EQ(pFirst->m_nClicks, 2) << "each call runs the node's click";

    // Takes a tree item and looks up its record. It does not select the item and does not run the
    // node's click.
    workBar.SetActiveElement(pSecond->GetTreeItem());
    EXPECT_EQ(workBar.PeekActiveElement(), pSecond);
    EXPECT_EQ(workBar.GetWorkTree()->GetSelectedItem(), pFirst->GetTreeItem()) << "not selected";
    EXPECT_EQ(pSecond->m_nClicks, 0);
    // Every node here was registered with a tree item, so the search for a null item finds nothing
    // and the pointer stays.
    workBar.SetActiveElement(nullptr);
    EXPECT_EQ(workBar.PeekActiveElement(), pSecond) << "no record has that item";
    EXPECT_EQ(workBar.GetActiveElement(), pFirst) << "the selection wins again";
    app.GetMainFrame()->DestroyWindow();
}

TEST_F(WorkBarTest, ResetProjectForgetsNameFileAndUnsavedState)
{
    CTarvikApp app;
    Start(app);
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    // All three values are moved away from their start values first, so each check below shows
    // that the reset did something.
    pWorkBar->SetProjectName("/p/demo.all");
    pWorkBar->SetProjectFileFlag(1);
    pWorkBar->SetProjectSaved(FALSE);
    pWorkBar->ResetProject();
    EXPECT_STREQ(pWorkBar->GetProjectName(), "");
    EXPECT_EQ(pWorkBar->GetProjectFileFlag(), 0);
    EXPECT_TRUE(pWorkBar->IsProjectSaved());
    app.GetMainFrame()->DestroyWindow();
}
