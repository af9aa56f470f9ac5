// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the work tree's drags in the started program, driven with synthetic mouse input:
// item drags moving files, folders and roots and cloning tables, a drag released outside the
// tree, auto-scroll and hover ticks, text dragged in from another program, and the questions of
// dropped files (884) with an unreadable entry.
#include "Tree/AWorkTree.h"

#include "Tree/ATreeProject.h"
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "WorkBarTestSupport.h"

#include "core/WinMemory.h"
#include "ui/COleDataSource.h"
#include "ui/CommCtrl.h"
#include "ui/CommDlg.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/CImageList.h"
#include "ui/DragDropTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A database object that leaves a clone of itself under the new parent.
class ACloningNode : public ATestNode
{
public:
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection*) override
    {
        auto* pCopy = new ATestNode;
        pCopy->SetName(GetName());
        pCopy->SetClone(TRUE);
        if (!pCopy->Create(GetTreeCtrl(), GetName(), 0, 0, pNewParent))
        {
            delete pCopy;
            return nullptr;
        }
        return pCopy;
    }
};

class AWorkTreeDragTest : public WorkBarTest
{
protected:
    void SetUp() override
    {
        WorkBarTest::SetUp();
        Start(app);
        pFrame = app.GetMainFrame();
        pWorkBar = app.GetWorkBarDlg();
        pTree = pWorkBar->GetWorkTree();
        pProject = pWorkBar->GetProjectElement();
        pFrame->ShowWindow(SW_RESTORE);
        pFrame->MoveWindow(0, 0, 900, 600);
        pFrame->GetWorkBar()->SetVertSize(CSize(260, 400));
        pFrame->RecalcLayout();
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        AfxClearCommonDialogAnswers();
        if (pFrame && ::IsWindow(pFrame->GetSafeHwnd()))
            pFrame->DestroyWindow();
        WorkBarTest::TearDown();
    }
    ATreeElement* Add(const char* pszName, ATreeElement* pParent, int nType, ATestNode* pNode = nullptr)
    {
        if (pNode == nullptr)
            pNode = new ATestNode;
        pNode->SetName(pszName);
        pNode->SetElementType(nType);
        EXPECT_TRUE(pNode->Create(pTree, pszName, 0, 0, pParent)) << pszName;
        pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        pTree->Expand(pParent->GetTreeItem(), TVE_EXPAND);
        return pNode;
    }
    std::vector<std::string> Children(ATreeElement* pNode)
    {
        std::vector<std::string> names;
        for (HTREEITEM h = pTree->GetChildItem(pNode->GetTreeItem()); h; h = pTree->GetNextSiblingItem(h))
            names.emplace_back(pTree->GetItemText(h).GetString());
        return names;
    }
    CPoint Centre(ATreeElement* pNode)
    {
        pTree->EnsureVisible(pNode->GetTreeItem());
        CRect rc;
        EXPECT_TRUE(pTree->GetItemRect(pNode->GetTreeItem(), &rc, TRUE)) << pNode->GetName();
        return rc.CenterPoint();
    }
    // Presses the left button on the node and moves the mouse far enough to start a drag.
    void BeginDrag(ATreeElement* pNode, UINT nKeys = 0)
    {
        const CPoint pt = Centre(pNode);
        ASSERT_TRUE(AfxTestMouse(pTree, WM_LBUTTONDOWN, pt.x, pt.y, MK_LBUTTON | nKeys));
        ASSERT_TRUE(AfxTestMouse(pTree, WM_MOUSEMOVE, pt.x + 12, pt.y + 12, MK_LBUTTON | nKeys));
        ASSERT_TRUE(pTree->IsDragging());
    }
    void MoveTo(CPoint pt, UINT nKeys = 0)
    {
        ASSERT_TRUE(AfxTestMouse(pTree, WM_MOUSEMOVE, pt.x, pt.y, MK_LBUTTON | nKeys));
    }
    void Release(CPoint pt, UINT nKeys = 0)
    {
        ASSERT_TRUE(AfxTestMouse(pTree, WM_LBUTTONUP, pt.x, pt.y, nKeys));
    }
    // A whole drag of the node onto the target, as a user makes it.
    void DragOnto(ATreeElement* pNode, ATreeElement* pTarget, UINT nKeys = 0)
    {
        BeginDrag(pNode, nKeys);
        const CPoint pt = Centre(pTarget);
        MoveTo(pt, nKeys);
        EXPECT_EQ(pTree->GetDropTargetItemNow(), pTarget->GetTreeItem());
        Release(pt, nKeys);
        EXPECT_FALSE(pTree->IsDragging());
    }
    CTarvikApp app;
    CMainFrame* pFrame = nullptr;
    AWorkBarDlg* pWorkBar = nullptr;
    AWorkTree* pTree = nullptr;
    ATreeProject* pProject = nullptr;
};

// A temporary folder of the test's own, removed with it.
struct TempFolder
{
    TempFolder()
    {
        char szTemplate[] = "/tmp/treedragXXXXXX";
        path = mkdtemp(szTemplate) ? std::filesystem::path(szTemplate) : std::filesystem::path();
    }
    ~TempFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace

TEST_F(AWorkTreeDragTest, DrivenDragsMoveFilesFoldersAndRootsAndCloneTables)
{
    ATreeElement* f1 = Add("f1", pProject, 2);
    ATreeElement* f2 = Add("f2", pProject, 2);
    ATreeElement* x = Add("x", pProject, 3);
    ATreeElement* a = Add("a", f1, 3);
    ATreeElement* b = Add("b", f1, 3);
    ATreeElement* c = Add("c", f2, 3);
    ATreeElement* pRoot = Add("root", pProject, 300);
    ATreeElement* pTable = Add("T", pRoot, 0, new ACloningNode);
    pRoot->SetChildrenLoaded(TRUE);

    // While the drag runs: the mouse is captured, the drag image shown and the timers run.
    BeginDrag(b);
    EXPECT_EQ(pTree->GetDraggedItem(), b->GetTreeItem());
    EXPECT_EQ(::GetCapture(), pTree->GetSafeHwnd());
    EXPECT_NE(CImageList::GetDragImage(nullptr, nullptr), nullptr);
    EXPECT_NE(pTree->GetAutoScrollTimer(), 0u);
    const CPoint ptOwnFolder = Centre(f1);
    MoveTo(ptOwnFolder);
    EXPECT_NE(pTree->GetHoverTimer(), 0u) << "restarted by every move of the drag";
    Release(ptOwnFolder);
    EXPECT_EQ(Children(f1), (std::vector<std::string>{"b", "a"})) << "first in its own folder";
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(CImageList::GetDragImage(nullptr, nullptr), nullptr);
    EXPECT_EQ(pTree->GetAutoScrollTimer(), 0u);
    EXPECT_EQ(pTree->GetHoverTimer(), 0u);
    EXPECT_FALSE(app.IsTreeItemDropped());

    DragOnto(b, f2);
    EXPECT_EQ(Children(f2), (std::vector<std::string>{"c", "b"})) << "last in another folder";
    EXPECT_EQ(b->GetParentElement(), f2);

    // A table stays and leaves a clone marked with overlay 1.
    DragOnto(pTable, f1);
    EXPECT_EQ(Children(pRoot), (std::vector<std::string>{"T"}));
    ASSERT_EQ(Children(f1), (std::vector<std::string>{"a", "T"}));
    const HTREEITEM hClone = pTree->GetNextSiblingItem(a->GetTreeItem());
    ATreeElement* pClone = pWorkBar->GetElement(hClone);
    ASSERT_NE(pClone, nullptr);
    EXPECT_TRUE(pClone->IsClone());
    EXPECT_EQ(pTree->GetItemState(hClone, TVIS_OVERLAYMASK), static_cast<UINT>(INDEXTOOVERLAYMASK(1)));

    // A root moved into a folder loses its loaded objects.
    DragOnto(pRoot, f2);
    EXPECT_EQ(Children(f2), (std::vector<std::string>{"c", "b", "root"}));
    EXPECT_EQ(pTree->GetChildItem(pRoot->GetTreeItem()), nullptr);
    EXPECT_FALSE(pRoot->GetChildrenLoaded());

    // A folder dropped on a file lands after it with its whole subtree.
    DragOnto(f2, x);
    EXPECT_EQ(Children(pProject), (std::vector<std::string>{"f1", "x", "f2"}));
    EXPECT_EQ(Children(f2), (std::vector<std::string>{"c", "b", "root"}));
    EXPECT_EQ(pWorkBar->GetElement(c->GetTreeItem()), c);
}

TEST_F(AWorkTreeDragTest, ThreeSelectedFilesDraggedTogetherKeepTheirShownOrder)
{
    ATreeElement* pFolder = Add("f", pProject, 2);
    ATreeElement* a = Add("a", pProject, 3);
    Add("b", pProject, 3);
    ATreeElement* c = Add("c", pProject, 3);
    // A click on a, then Shift held from c on: a to c are selected and c is dragged.
    const CPoint ptA = Centre(a);
    ASSERT_TRUE(AfxTestClick(pTree, ptA.x, ptA.y));
    BeginDrag(c, MK_SHIFT);
    const CPoint pt = Centre(pFolder);
    MoveTo(pt, MK_SHIFT);
    Release(pt, MK_SHIFT);
    EXPECT_EQ(Children(pFolder), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Children(pProject), (std::vector<std::string>{"f"}));
}

TEST_F(AWorkTreeDragTest, ADragReleasedOutsideTheTreeTellsTheApplicationAndMovesNothing)
{
    ATreeElement* pFolder = Add("f", pProject, 2);
    ATreeElement* a = Add("a", pProject, 3);
    app.SetTreeItemDropped(FALSE);
    BeginDrag(a);
    CRect rect;
    pTree->GetClientRect(&rect);
    MoveTo(CPoint(rect.right + 80, rect.top + 10));
    EXPECT_EQ(pTree->GetDropTargetItemNow(), nullptr);
    Release(CPoint(rect.right + 80, rect.top + 10));
    EXPECT_TRUE(app.IsTreeItemDropped());
    EXPECT_EQ(Children(pProject), (std::vector<std::string>{"f", "a"}));
    EXPECT_TRUE(Children(pFolder).empty());
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(AWorkTreeDragTest, AutoScrollTicksScrollAboveAndBelowAndHoverOpensAFolder)
{
    std::vector<ATreeElement*> files;
    for (int i = 0; i < 60; ++i)
    {
        CString strName;
        strName.Format("file%02d", i);
        files.push_back(Add(strName, pProject, 3));
    }
    ATreeElement* pFolder = Add("folder", pProject, 2);
    Add("inner", pFolder, 3);
    pTree->Expand(pFolder->GetTreeItem(), TVE_COLLAPSE);
    ASSERT_GT(pTree->GetScrollLimit(SB_VERT), 0) << "the tree must scroll";

    BeginDrag(files[30]);
    CRect rect;
    pTree->GetClientRect(&rect);
    pTree->ClientToScreen(&rect);
    const int x = rect.CenterPoint().x;

    // 60 pixels below the bottom: 8 steps of SB_BOTTOM, the last shown row becomes the target.
    pTree->SendMessage(WM_VSCROLL, SB_TOP, 0);
    const UINT nTicks = pTree->GetAutoScrollTicks();
    pTree->AutoScrollTick(CPoint(x, rect.bottom + 60));
    EXPECT_EQ(pTree->GetAutoScrollTicks(), nTicks + 1);
    EXPECT_EQ(pTree->GetScrollPos(SB_VERT), pTree->GetScrollLimit(SB_VERT));
    EXPECT_NE(pTree->GetDropTargetItemNow(), nullptr);

    // Near the top edge inside the tree: one line up; far above: to the top, and the item
    // that was shown first becomes the target.
    const int nBottom = pTree->GetScrollPos(SB_VERT);
    pTree->AutoScrollTick(CPoint(x, rect.top + 5));
    EXPECT_EQ(pTree->GetScrollPos(SB_VERT), nBottom - 1);
    const HTREEITEM hFirst = pTree->GetFirstVisibleItem();
    pTree->AutoScrollTick(CPoint(x, rect.top - 60));
    EXPECT_EQ(pTree->GetScrollPos(SB_VERT), 0);
    EXPECT_EQ(pTree->GetDropTargetItemNow(), hFirst);

    // Far beside the tree nothing scrolls.
    pTree->AutoScrollTick(CPoint(rect.right + 200, rect.bottom + 60));
    EXPECT_EQ(pTree->GetScrollPos(SB_VERT), 0);

    // The mouse resting on the collapsed folder: the hover timer opens it once.
    const CPoint ptFolder = Centre(pFolder);
    MoveTo(ptFolder);
    for (int i = 0; i < 2 && pTree->GetHoverTimer(); ++i)
        pTree->SendMessage(WM_TIMER, AWorkTree::kHoverTimer, 0);
    EXPECT_TRUE(pTree->GetItemState(pFolder->GetTreeItem(), TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(pTree->GetHoverTimer(), 0u);
    Release(CPoint(rect.Width() + 300, 5));
}

TEST_F(AWorkTreeDragTest, TextDroppedOnAFolderIsWrittenUnchangedAndAdded)
{
    TempFolder temp;
    ATreeElement* pFolder = Add("f", pProject, 2);
    ATreeElement* pRoot = Add("root", pProject, 300);
    std::unique_ptr<CSampleDoc> pDoc(static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject()));
    ASSERT_EQ(app.GetLastEditorDocument(), pDoc.get());
    ASSERT_TRUE(pTree->HasDropTarget());

    const std::string text = "SELECT 'sm\xC3\xB6rg\xC3\xA5sbord \xE2\x82\xAC'\r\nFROM dual;\n";
    auto source = [&]
    {
        auto pSource = std::make_unique<COleDataSource>();
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        std::memcpy(::GlobalLock(h), text.c_str(), text.size() + 1);
        ::GlobalUnlock(h);
        pSource->CacheGlobalData(CF_TEXT, h);
        return pSource;
    };

    const std::filesystem::path file = temp.path / "x.sql";
    AfxClearCommonDialogRecords();
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {CString(file.string().c_str())});
    auto pText = source();
    const CPoint ptFolder = Centre(pFolder);
    EXPECT_EQ(AfxTestDragIn(*pText, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                            {{pTree, ptFolder.x, ptFolder.y, MK_LBUTTON}}),
              DROPEFFECT_NONE)
        << "the source keeps its text";
    EXPECT_EQ(ReadBytes(file), text);
    EXPECT_EQ(Children(pFolder), (std::vector<std::string>{"x.sql"}));
    const auto records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].request.strFileName, "unknown.sql");
    EXPECT_TRUE(records[0].request.dwFlags & OFN_OVERWRITEPROMPT);

    // On a database node: information 1477 and nothing else.
    std::vector<std::string> texts;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            texts.emplace_back(lpszText);
            return IDOK;
        });
    auto pAgain = source();
    const CPoint ptRoot = Centre(pRoot);
    AfxTestDragIn(*pAgain, DROPEFFECT_COPY, {{pTree, ptRoot.x, ptRoot.y, MK_LBUTTON}});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "You can only drag and drop text to a project or a folder element.");
    EXPECT_EQ(AfxGetCommonDialogRecords().size(), 1u) << "no prompt";

    // Cancelled prompt: nothing is written or added.
    AfxQueueCommonDialogCancel(AFX_DLG_SAVE);
    auto pThird = source();
    AfxTestDragIn(*pThird, DROPEFFECT_COPY, {{pTree, ptFolder.x, ptFolder.y, MK_LBUTTON}});
    EXPECT_EQ(Children(pFolder), (std::vector<std::string>{"x.sql"}));
}

TEST_F(AWorkTreeDragTest, EscapeBetweenDroppedPathsAsks884AndAnUnreadableEntryBecomesAFolder)
{
    TempFolder temp;
    std::ofstream(temp.path / "one.sql") << "1";
    std::ofstream(temp.path / "two.sql") << "2";
    std::filesystem::create_directory(temp.path / "dir");
    // A link to nothing cannot be opened as a file: it becomes an empty project folder.
    std::filesystem::create_symlink(temp.path / "missing", temp.path / "dir" / "gone.sql");
    pTree->SelectItem(pProject->GetTreeItem());
    pWorkBar->SetActiveElement(pProject->GetTreeItem());

    std::vector<std::string> questions;
    int nAnswer = IDYES;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return nAnswer;
        });
    const std::vector<CString> paths = {CString((temp.path / "one.sql").string().c_str()),
                                        CString((temp.path / "two.sql").string().c_str())};
    // Yes: the drop stops before the first path.
    app.RequestCancel();
    pTree->AddDroppedPaths(paths);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Are you sure, you want to interrupt the drag&drop operation ?");
    EXPECT_TRUE(Children(pProject).empty());

    // No: it goes on with every path.
    nAnswer = IDNO;
    app.RequestCancel();
    pTree->AddDroppedPaths(paths);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(Children(pProject), (std::vector<std::string>{"one.sql", "two.sql"}));

    const CString strDir((temp.path / "dir").string().c_str());
    pTree->AddDroppedPaths({strDir});
    ASSERT_EQ(Children(pProject).size(), 3u);
    ATreeElement* pDir = pWorkBar->GetElement(
        pTree->GetNextSiblingItem(pTree->GetNextSiblingItem(pTree->GetChildItem(pProject->GetTreeItem()))));
    ASSERT_NE(pDir, nullptr);
    ASSERT_EQ(Children(pDir).size(), 1u);
    ATreeElement* pGone = pWorkBar->GetElement(pTree->GetChildItem(pDir->GetTreeItem()));
    ASSERT_NE(pGone, nullptr);
    EXPECT_EQ(pGone->GetElementType(), 2) << "a project folder";
    EXPECT_TRUE(Children(pGone).empty());
}

TEST_F(AWorkTreeDragTest, TextDroppedAfterTheLastEditorDocumentWentAsksNothing)
{
    // The application kept a pointer to a deleted editor document, which the next text drop used.
    ATreeElement* pFolder = Add("f", pProject, 2);
    delete static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
    EXPECT_EQ(app.GetLastEditorDocument(), nullptr);
    COleDataSource source;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, 9);
    std::memcpy(::GlobalLock(h), "select 1", 9);
    ::GlobalUnlock(h);
    source.CacheGlobalData(CF_TEXT, h);
    AfxClearCommonDialogRecords();
    const CPoint pt = Centre(pFolder);
    AfxTestDragIn(source, DROPEFFECT_COPY, {{pTree, pt.x, pt.y, MK_LBUTTON}});
    EXPECT_TRUE(AfxGetCommonDialogRecords().empty()) << "no editor document: no prompt";
    EXPECT_TRUE(Children(pFolder).empty());
}
