// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the work tree's moves in the started program: drops into and after project items,
// clones of database objects, roots losing their loaded objects, the move buttons, the
// auto-scroll steps and dropped folders.
#include "Tree/AWorkTree.h"

#include "Tree/ATreeProject.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "DockableWindow/AWorkBarProject.h"
#include "WorkBarTestSupport.h"

#include "ui/CommCtrl.h"
#include "ui/DragDropTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// A database object that leaves a clone of itself under the new parent.
class ACloningNode : public ATestNode
{
public:
    // Ignores the connection and builds a plain ATestNode, so a clone cannot clone itself again
    // through this class. The caller gets the new node, or null if its tree item could not be
    // created.
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection*) override
    {
        auto* pCopy = new ATestNode;
        pCopy->SetName(GetName());
        pCopy->SetClone(TRUE);
        if (!pCopy->Create(GetTreeCtrl(), GetName(), 0, 0, pNewParent))
        {
            // After a failed Create the copy is still held here alone, so it is deleted before
            // null is returned.
            delete pCopy;
            return nullptr;
        }
        return pCopy;
    }
};

class AWorkTreeDropTest : public WorkBarTest
{
protected:
    void SetUp() override
    {
        WorkBarTest::SetUp();
        // The program has to be started first: the work bar, tree and project pointers below are
        // all fetched from it.
        Start(app);
        pWorkBar = app.GetWorkBarDlg();
        pTree = pWorkBar->GetWorkTree();
        pProject = pWorkBar->GetProjectElement();
    }
    void TearDown() override
    {
        // Hooks set by the tests capture local variables by reference, and those are gone by now.
        // The hook is therefore removed before closing the frame could bring up a message box.
        AfxSetMessageBoxHook({});
        if (app.GetMainFrame())
            app.GetMainFrame()->DestroyWindow();
        WorkBarTest::TearDown();
    }
    // Makes a node under pParent and returns it. The tests use type 2 for a folder, 3 for a file,
    // 300 for a database root and 0 for an object below a root. Without pNode a plain ATestNode is
    // used; pass an ACloningNode where the drop has to clone.
    ATreeElement* Add(const char* pszName, ATreeElement* pParent, int nType, ATestNode* pNode = nullptr)
    {
        if (pNode == nullptr)
            pNode = new ATestNode;
        pNode->SetName(pszName);
        pNode->SetElementType(nType);
        EXPECT_TRUE(pNode->Create(pTree, pszName, 0, 0, pParent)) << pszName;
        // Registers the node under its tree item, which exists only after Create; GetElement finds
        // the node by that item later.
        pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        pTree->Expand(pParent->GetTreeItem(), TVE_EXPAND);
        return pNode;
    }
    // Reads the direct children from the tree control itself, in shown order, so comparing the
    // result checks names, count and order at once.
    std::vector<std::string> Children(ATreeElement* pNode)
    {
        std::vector<std::string> names;
        for (HTREEITEM h = pTree->GetChildItem(pNode->GetTreeItem()); h; h = pTree->GetNextSiblingItem(h))
            names.emplace_back(pTree->GetItemText(h).GetString());
        return names;
    }
    CTarvikApp app;
    AWorkBarDlg* pWorkBar = nullptr;
    AWorkTree* pTree = nullptr;
    ATreeProject* pProject = nullptr;
};
} // namespace

TEST_F(AWorkTreeDropTest, FileGoesFirstIntoItsOwnFolderAndLastIntoAnother)
{
    ATreeElement* f1 = Add("f1", pProject, 2);
    ATreeElement* f2 = Add("f2", pProject, 2);
    Add("a", f1, 3);
    ATreeElement* b = Add("b", f1, 3);
    Add("c", f2, 3);

    // Within its own folder the file goes to the front: a, b becomes b, a.
    pTree->DropItem(b->GetTreeItem(), f1->GetTreeItem());
    EXPECT_EQ(Children(f1), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(pWorkBar->GetElement(b->GetTreeItem()), b) << "the node moved with its item";

    // In another folder it goes to the end: f2 held c and now holds c, b, while f1 keeps a.
    pTree->DropItem(b->GetTreeItem(), f2->GetTreeItem());
    EXPECT_EQ(Children(f1), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Children(f2), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(b->GetParentElement(), f2);
    EXPECT_EQ(pTree->GetSelectedItem(), b->GetTreeItem());
}

TEST_F(AWorkTreeDropTest, TableDroppedOnAFolderStaysAndLeavesAMarkedClone)
{
    ATreeElement* pRoot = Add("root", pProject, 300);
    ATreeElement* pTable = Add("T", pRoot, 0, new ACloningNode);
    ATreeElement* pFolder = Add("f", pProject, 2);

    pTree->DropItem(pTable->GetTreeItem(), pFolder->GetTreeItem());
    EXPECT_EQ(Children(pRoot), (std::vector<std::string>{"T"})) << "the table stays";
    ASSERT_EQ(Children(pFolder), (std::vector<std::string>{"T"}));
    HTREEITEM hClone = pTree->GetChildItem(pFolder->GetTreeItem());
    ATreeElement* pClone = pWorkBar->GetElement(hClone);
    ASSERT_NE(pClone, nullptr);
    EXPECT_TRUE(pClone->IsClone());

    // A table dropped on another database object: nothing happens.
    ATreeElement* pOther = Add("U", pRoot, 0);
    // The source can clone itself, so it is the target, a plain object of type 0, that makes this
    // drop do nothing.
    pTree->DropItem(pTable->GetTreeItem(), pOther->GetTreeItem());
    EXPECT_EQ(Children(pRoot), (std::vector<std::string>{"T", "U"}));
}

TEST_F(AWorkTreeDropTest, RootMovedIntoAFolderLosesItsLoadedObjects)
{
    ATreeElement* pRoot = Add("root", pProject, 300);
    ATreeElement* pTable = Add("T", pRoot, 0);
    // Add placed the table by hand, so the loaded flag is set here as well; otherwise the check
    // that the move clears it would prove nothing.
    pRoot->SetChildrenLoaded(TRUE);
    ATreeElement* pFolder = Add("f", pProject, 2);
    ATestNode::Events().clear();

    pTree->DropItem(pRoot->GetTreeItem(), pFolder->GetTreeItem());
    EXPECT_EQ(Children(pFolder), (std::vector<std::string>{"root"}));
    EXPECT_EQ(pRoot->GetParentElement(), pFolder);
    EXPECT_EQ(pTree->GetChildItem(pRoot->GetTreeItem()), nullptr);
    EXPECT_FALSE(pRoot->GetChildrenLoaded()) << "read again on the next expansion";
    // The drop took the table out of the tree, so pTable serves only as a value to search for and
    // must not be dereferenced any more.
    EXPECT_EQ(pWorkBar->FindElement(pTable), nullptr) << "the loaded table is gone";
}

TEST_F(AWorkTreeDropTest, FolderDroppedOnAFileLandsAfterItWithItsSubtree)
{
    ATreeElement* pFile = Add("x", pProject, 3);
    ATreeElement* pFolder = Add("f", pProject, 2);
    ATreeElement* pSub = Add("sub", pFolder, 2);
    ATreeElement* pDeep = Add("deep", pSub, 3);
    Add("y", pProject, 3);

    // The folder already stands right after x, so the project's order stays x, f, y. The checks
    // that follow look for lost or doubled items and for the two levels below the folder.
    pTree->DropItem(pFolder->GetTreeItem(), pFile->GetTreeItem());
    EXPECT_EQ(Children(pProject), (std::vector<std::string>{"x", "f", "y"}));
    EXPECT_EQ(Children(pFolder), (std::vector<std::string>{"sub"}));
    EXPECT_EQ(Children(pSub), (std::vector<std::string>{"deep"}));
    EXPECT_EQ(pWorkBar->GetElement(pDeep->GetTreeItem()), pDeep);
    EXPECT_EQ(pDeep->GetParentElement(), pSub);
}

TEST_F(AWorkTreeDropTest, SelectedFilesArriveInTheirShownOrder)
{
    ATreeElement* pFolder = Add("f", pProject, 2);
    ATreeElement* a = Add("a", pProject, 3);
    ATreeElement* b = Add("b", pProject, 3);
    ATreeElement* c = Add("c", pProject, 3);
    // SelectItem comes first and makes c the current item; a and b are then added through their
    // state alone. The selection is thus made in the order c, a, b, while the files must arrive as
    // a, b, c.
    pTree->SelectItem(c->GetTreeItem());
    pTree->SetItemState(a->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
    pTree->SetItemState(b->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);

    pTree->MoveSelectedItems(c->GetTreeItem(), pFolder->GetTreeItem());
    EXPECT_EQ(Children(pFolder), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Children(pProject), (std::vector<std::string>{"f"}));
}

TEST_F(AWorkTreeDropTest, MoveButtonsAtTheirEdges)
{
    // The page's move methods take no item: they act on the tree's selection, so each step selects
    // its item first or relies on the one moved before.
    AWorkBarProject* pPage = pWorkBar->GetProjectPage();
    ATreeElement* pFolder = Add("f", pProject, 2);
    ATreeElement* a = Add("a", pFolder, 3);
    ATreeElement* b = Add("b", pFolder, 3);

    // The first child of a folder cannot move up.
    pTree->SelectItem(a->GetTreeItem());
    pPage->MoveUp();
    EXPECT_EQ(Children(pFolder), (std::vector<std::string>{"a", "b"}));

    // The second child moves out, directly after the folder.
    pTree->SelectItem(b->GetTreeItem());
    pPage->MoveUp();
    EXPECT_EQ(Children(pFolder), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Children(pProject), (std::vector<std::string>{"f", "b"}));
    EXPECT_EQ(pTree->GetSelectedItem(), b->GetTreeItem());

    // No folder follows: move in does nothing; move down past the last sibling neither.
    pPage->MoveIn();
    pPage->MoveDown();
    EXPECT_EQ(Children(pProject), (std::vector<std::string>{"f", "b"}));

    // Down past the folder, then into nothing; up twice lands in the project first.
    pTree->SelectItem(a->GetTreeItem());
    // MoveOut puts a at the end, after b, whereas MoveUp above put b directly after the folder.
    pPage->MoveOut();
    EXPECT_EQ(Children(pProject), (std::vector<std::string>{"f", "b", "a"}));
    pTree->SelectItem(b->GetTreeItem());
    // From f, b, a the file b passes over the folder as a whole and does not enter it: b, f, a.
    pPage->MoveUp();
    EXPECT_EQ(Children(pProject), (std::vector<std::string>{"b", "f", "a"}));
    // Now a folder directly follows b, so MoveIn has a target, and b becomes the only child of the
    // folder emptied above.
    pPage->MoveIn();
    EXPECT_EQ(Children(pFolder), (std::vector<std::string>{"b"}));
}

// VerticalScrollStep is static and works on plain numbers, so this test needs neither the fixture
// nor a started program.
TEST(AWorkTreeScrollTest, StepsAndCodesAboveAndBelowTheTree)
{
    struct Case
    {
        int y;
        int nSteps;
        UINT nCode;
    };
    // Tree from 100 to 400 (screen), scrolled somewhere in the middle.
    const Case cases[] = {
        {200, 0, 0},           {140, 1, SB_LINEUP}, {100, 1, SB_LINEUP},   {95, 2, SB_LINEUP},
        {80, 4, SB_PAGEUP},    {60, 6, SB_TOP},     {360, 1, SB_LINEDOWN}, {405, 2, SB_LINEDOWN},
        {420, 4, SB_PAGEDOWN}, {460, 8, SB_BOTTOM},
    };
    // The step count grows with the distance from the edge. Inside the tree, 140 and 360 are 40
    // from an edge and give one line. Outside, 20 above (80) gives 4 page steps, 40 above (60)
    // gives 6 of SB_TOP and 60 below (460) gives 8 of SB_BOTTOM.
    for (const Case& c : cases)
    {
        const AWorkTree::ScrollStep step = AWorkTree::VerticalScrollStep(c.y, 100, 400, FALSE, FALSE);
        EXPECT_EQ(step.nSteps, c.nSteps) << c.y;
        // With zero steps the code has no meaning and is not compared.
        if (c.nSteps)
            EXPECT_EQ(step.nCode, c.nCode) << c.y;
    }
    // The same positions gave 6 and 8 steps in the table; the flag for the end already reached
    // turns them into 0.
    EXPECT_EQ(AWorkTree::VerticalScrollStep(60, 100, 400, TRUE, FALSE).nSteps, 0) << "already at the top";
    EXPECT_EQ(AWorkTree::VerticalScrollStep(460, 100, 400, FALSE, TRUE).nSteps, 0) << "already at the end";
}

TEST_F(AWorkTreeDropTest, DroppedFolderSkipsLinkLoopsAndAsksBeforeDatabaseNodes)
{
    // A link back to the folder itself recursed without end before.
    char szTemplate[] = "/tmp/treedropXXXXXX";
    // mkdtemp writes the final name into the buffer, so it must be a writable array, and dir may
    // be built only afterwards.
    ASSERT_NE(mkdtemp(szTemplate), nullptr);
    const std::filesystem::path dir(szTemplate);
    std::filesystem::create_directory(dir / "sub");
    std::ofstream(dir / "sub" / "one.sql") << "select 1";
    // Following this link would lead from dir/sub/loop back to dir and so on without end.
    std::filesystem::create_directory_symlink(dir, dir / "sub" / "loop");

    // Dropped on a database node: question 883; No adds nothing.
    ATreeElement* pRoot = Add("root", pProject, 300);
    // AddDroppedPaths gets only the paths, so the place of the drop is set beforehand, both as the
    // tree's selection and as the work bar's active element.
    pTree->SelectItem(pRoot->GetTreeItem());
    pWorkBar->SetActiveElement(pRoot->GetTreeItem());
    std::vector<std::string> questions;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return IDNO;
        });
    pTree->AddDroppedPaths({CString(dir.string().c_str())});
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("You can only add file to the main project"), std::string::npos);
    EXPECT_EQ(Children(pProject), (std::vector<std::string>{"root"}));

    // Yes: the folder goes to the project with its content, the link left out.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDYES; });
    // The same path is dropped again with the root still active; only the answer differs, so the
    // new child is due to Yes alone.
    pTree->AddDroppedPaths({CString(dir.string().c_str())});
    ASSERT_EQ(Children(pProject).size(), 2u);
    HTREEITEM hFolder = pTree->GetNextSiblingItem(pRoot->GetTreeItem());
    ATreeElement* pFolder = pWorkBar->GetElement(hFolder);
    ASSERT_NE(pFolder, nullptr);
    ASSERT_EQ(Children(pFolder).size(), 1u);
    ATreeElement* pSub = pWorkBar->GetElement(pTree->GetChildItem(hFolder));
    ASSERT_NE(pSub, nullptr);
    // The directory on disk holds two entries, one.sql and the link, so a count of 1 shows that
    // the link was skipped.
    EXPECT_EQ(Children(pSub).size(), 1u) << "one.sql only";
    // remove_all deletes a symbolic link itself and does not follow it, so the loop does no harm
    // here.
    std::filesystem::remove_all(dir);
}

TEST_F(AWorkTreeDropTest, ADroppedPathLongerThan260CharactersIsTakenWhole)
{
    // Dropped paths were cut at 260 characters, so a file in a deep folder was never found.
    char szTemplate[] = "/tmp/treedropXXXXXX";
    ASSERT_NE(mkdtemp(szTemplate), nullptr);
    const std::filesystem::path root(szTemplate);
    std::filesystem::path dir = root;
    // Six folder names of 50 characters, each with a separator, add 306 characters. With 19 for
    // the root and 9 for the file name the path has 334, while each single name stays short enough
    // for the file system.
    for (int i = 0; i < 6; ++i)
        dir /= std::string(50, static_cast<char>('a' + i));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "deep.sql";
    std::ofstream(file) << "select 1";
    ASSERT_GT(file.string().size(), 300u);

    pTree->SelectItem(pProject->GetTreeItem());
    pWorkBar->SetActiveElement(pProject->GetTreeItem());
    const size_t nBefore = Children(pProject).size();
    // The window has to accept files before the simulated drop can reach it.
    pTree->DragAcceptFiles(TRUE);
    ASSERT_TRUE(AfxTestDropFiles(pTree, 5, 5, {CString(file.string().c_str())}));
    // The file need not be in the tree when the drop call returns, so events are pumped until the
    // project has one more child than before.
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return Children(pProject).size() == nBefore + 1; }, INFINITE));
    EXPECT_EQ(Children(pProject).back(), "deep.sql");
    std::filesystem::remove_all(root);
}
