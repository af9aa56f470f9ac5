// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the stored-unit editors' frame: the editor and the outline bar in the flat splitter,
// the bar's folders, the column rule either side of 170 pixels (also while the frame is still
// being made), the frame's toolbar and its absence, Paste ending at the frame, a failing editor
// view, and "Jump to element" putting the editor's caret on an outline element and its line at
// the editor's top.
#include "SqlEditor/AChildStoredUnitFrame.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"
#include "support/TestSupport.h"

#include "core/AfxRes.h"
#include "ui/CCreateContext.h"
#include "ui/CResourceManager.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// An editor over a buffer of its own; Paste counts when it reaches the view.
class CUnitTestView : public CCrystalTextView
{
    DECLARE_DYNCREATE(CUnitTestView)
public:
    CCrystalTextBuffer* LocateTextBuffer() override { return &m_buffer; }
    CCrystalTextBuffer m_buffer;
};
IMPLEMENT_DYNCREATE(CUnitTestView, CCrystalTextView)

// A view that refuses to be made.
class CFailingView : public CView
{
    DECLARE_DYNCREATE(CFailingView)
public:
    void OnDraw(CDC*) override {}
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(CFailingView, CView)

// A stored-unit frame that is resized before its splitter exists.
class CEarlySizedFrame : public AChildStoredUnitFrame
{
public:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(500, 300));
        return AChildStoredUnitFrame::OnCreateClient(lpcs, pContext);
    }
};

class AChildStoredUnitFrameTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        WritePreferences({{"AlwaysMaximizedViews", "0"}});
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
    }
    void TearDown() override
    {
        if (m_pMain != nullptr)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    // Makes a frame of pFrame's class with a view of pViewClass; the frame when it was made.
    AChildStoredUnitFrame* make(AChildStoredUnitFrame* pFrame,
                                CRuntimeClass* pViewClass = RUNTIME_CLASS(CUnitTestView))
    {
        CCreateContext context;
        context.m_pNewViewClass = pViewClass;
        if (!pFrame->Create(nullptr, "unit", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                            CRect(0, 0, 600, 400), m_pMain, &context))
            return nullptr;
        return pFrame;
    }
    AChildStoredUnitFrame* make()
    {
        return make(
            static_cast<AChildStoredUnitFrame*>(RUNTIME_CLASS(AChildStoredUnitFrame)->CreateObject()));
    }
    // The editor of a new frame, activated as the user's window; null when the frame was not made.
    CUnitTestView* makeActiveEditor(AChildStoredUnitFrame*& pFrame)
    {
        pFrame = make();
        if (pFrame == nullptr)
            return nullptr;
        m_pMain->MDIActivate(pFrame);
        auto* pView = dynamic_cast<CUnitTestView*>(pFrame->GetSplitter().GetPane(0, 0));
        if (pView != nullptr)
        {
            pView->AttachToBuffer(&pView->m_buffer);
            pFrame->SetActiveView(pView);
        }
        return pView;
    }
    // Gives the frame a client area nWidth pixels wide.
    static void setClientWidth(CWnd& frame, int nWidth)
    {
        CRect window;
        CRect client;
        frame.GetWindowRect(&window);
        frame.GetClientRect(&client);
        frame.SetWindowPos(nullptr, 0, 0, nWidth + window.Width() - client.Width(), window.Height(),
                           SWP_NOMOVE | SWP_NOZORDER);
        frame.GetClientRect(&client);
        ASSERT_EQ(client.Width(), nWidth);
    }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
};
} // namespace

TEST_F(AChildStoredUnitFrameTest, EditorLeftOutlineBarRightWithItsTwoFolders)
{
    AChildStoredUnitFrame* pFrame = make();
    ASSERT_NE(pFrame, nullptr);
    CGfxSplitterWnd& splitter = pFrame->GetSplitter();
    EXPECT_TRUE(pFrame->IsSplitterReady());
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_EQ(splitter.GetColumnCount(), 2);
    EXPECT_NE(dynamic_cast<CUnitTestView*>(splitter.GetPane(0, 0)), nullptr);
    EXPECT_EQ(splitter.GetPane(0, 1), &pFrame->GetOutBar());

    CGfxOutBarCtrl& bar = pFrame->GetOutBar();
    EXPECT_EQ(bar.GetBarFlags(), static_cast<DWORD>(0x180));
    EXPECT_EQ(bar.GetOwner(), pFrame);
    ASSERT_EQ(bar.GetFolderCount(), 2);
    EXPECT_STREQ(bar.GetFolderName(0), "Stored unit content");
    EXPECT_STREQ(bar.GetFolderName(1), "Utilities");
    EXPECT_EQ(bar.GetFolderData(1), 1u);
    EXPECT_EQ(bar.GetFolderWindow(0), &pFrame->GetOutlineTree());
    EXPECT_EQ(bar.GetSelectedFolder(), 0);
    EXPECT_EQ(bar.GetFolderAnimationDelay(), 20);
    EXPECT_EQ(bar.GetAnimationInterval(), 200);
    EXPECT_EQ(pFrame->GetOutlineTree().GetDlgCtrlID(), 1010);
    EXPECT_TRUE(pFrame->GetOutlineTree().GetStyle() & WS_VISIBLE);

    bar.SelectFolder(1);
    EXPECT_FALSE(pFrame->GetOutlineTree().GetStyle() & WS_VISIBLE) << "the tree leaves with its folder";
    ASSERT_EQ(bar.GetItemCount(), 1);
    EXPECT_STREQ(bar.GetItemText(0), "PL/SQL Formater");
    EXPECT_EQ(bar.GetItemImage(0), 0);
    EXPECT_EQ(bar.GetItemData(0), 0u);
    bar.SelectFolder(0);
    EXPECT_TRUE(pFrame->GetOutlineTree().GetStyle() & WS_VISIBLE);
}

TEST_F(AChildStoredUnitFrameTest, ColumnRuleEitherSideOf170Pixels)
{
    const struct
    {
        int width;
        int editor;
    } cases[] = {{0, 0}, {100, 75}, {170, 127}, {171, 11}, {600, 440}};
    for (const auto& c : cases)
        EXPECT_EQ(AChildStoredUnitFrame::EditorColumnWidth(c.width), c.editor) << c.width;

    AChildStoredUnitFrame* pFrame = make();
    ASSERT_NE(pFrame, nullptr);
    for (const int width : {170, 171, 600})
    {
        setClientWidth(*pFrame, width);
        int cx = 0;
        int cxMin = 0;
        pFrame->GetSplitter().GetColumnInfo(0, cx, cxMin);
        EXPECT_EQ(cx, AChildStoredUnitFrame::EditorColumnWidth(width)) << width;
        EXPECT_EQ(cxMin, 0);
        CRect bar;
        pFrame->GetOutBar().GetWindowRect(&bar);
        // The rest beyond the 4-pixel split bar is the outline bar's.
        EXPECT_EQ(bar.Width(), width - cx - 4) << width;
    }
}

TEST_F(AChildStoredUnitFrameTest, ResizeBeforeTheSplitterExistsTouchesNoColumn)
{
    // A WM_SIZE during creation reached the splitter before it was made (assertion in its sizes).
    AChildStoredUnitFrame* pFrame = make(new CEarlySizedFrame);
    ASSERT_NE(pFrame, nullptr);
    CRect client;
    pFrame->GetClientRect(&client);
    int cx = 0;
    int cxMin = 0;
    pFrame->GetSplitter().GetColumnInfo(0, cx, cxMin);
    EXPECT_EQ(cx, AChildStoredUnitFrame::EditorColumnWidth(client.Width()));
}

TEST_F(AChildStoredUnitFrameTest, FlatSplitterKeepsEightPixelsAboveThePanes)
{
    AChildStoredUnitFrame* pFrame = make();
    ASSERT_NE(pFrame, nullptr);
    CGfxSplitterWnd& splitter = pFrame->GetSplitter();
    // The editor's sunken edge lies outside the pane's place: its client area fills the pane.
    CWnd* pEditor = splitter.GetPane(0, 0);
    CRect editor;
    pEditor->GetClientRect(&editor);
    pEditor->ClientToScreen(&editor);
    splitter.ScreenToClient(&editor);
    EXPECT_EQ(editor.top, 8);
    EXPECT_EQ(editor.left, 0);
    CRect client;
    splitter.GetClientRect(&client);
    EXPECT_EQ(editor.bottom, client.bottom);
}

TEST_F(AChildStoredUnitFrameTest, ToolBar357CarriesSaveObjectAndCancelSql)
{
    AChildStoredUnitFrame* pFrame = make();
    ASSERT_NE(pFrame, nullptr);
    AToolBar& bar = pFrame->GetFrameToolBar();
    ASSERT_NE(bar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(bar.GetItemID(0), 32851u);
    EXPECT_EQ(bar.GetItemID(1), 32912u);
    EXPECT_TRUE(bar.GetBarStyle() & CBRS_TOOLTIPS);
    EXPECT_TRUE(bar.GetBarStyle() & CBRS_FLYBY);
    EXPECT_EQ(bar.GetParent()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_TOP));
}

TEST_F(AChildStoredUnitFrameTest, WithoutTheToolBarResourceTheWindowStillOpens)
{
    CResourceManager::Instance().RemoveAllFolders();
    AChildStoredUnitFrame* pFrame = make();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetFrameToolBar().GetSafeHwnd(), nullptr);
    EXPECT_NE(pFrame->GetSplitter().GetPane(0, 0), nullptr);
}

TEST_F(AChildStoredUnitFrameTest, AnEditorViewThatCannotBeMadeAbandonsTheFrame)
{
    auto* pFrame = static_cast<AChildStoredUnitFrame*>(RUNTIME_CLASS(AChildStoredUnitFrame)->CreateObject());
    EXPECT_EQ(make(pFrame, RUNTIME_CLASS(CFailingView)), nullptr);
}

TEST_F(AChildStoredUnitFrameTest, PasteReachingTheFrameEndsThere)
{
    AChildStoredUnitFrame* pFrame = make();
    ASSERT_NE(pFrame, nullptr);
    pFrame->SetActiveView(nullptr);
    EXPECT_TRUE(pFrame->OnCmdMsg(ID_EDIT_PASTE, CN_COMMAND, nullptr, nullptr));
}

TEST_F(AChildStoredUnitFrameTest, JumpToElementPutsTheCaretOnTheElement)
{
    AChildStoredUnitFrame* pFrame = nullptr;
    CUnitTestView* pView = makeActiveEditor(pFrame);
    ASSERT_NE(pView, nullptr);
    CString text = "PACKAGE BODY p IS\n  PROCEDURE a IS x NUMBER; BEGIN NULL; END;\n  gone NUMBER;\nEND;";
    ASSERT_TRUE(pView->m_buffer.SetText(text));

    AOracleStoredUnitTreeCtrl& tree = pFrame->GetOutlineTree();
    tree.AddItem(2, 3, "a", AOracleStoredUnitTreeCtrl::kProcedure);
    tree.AddItem(2, 19, "x", AOracleStoredUnitTreeCtrl::kVariable);
    tree.AddItem(-1, -1, "", -1);
    tree.AddItem(3, 9, "renamed", AOracleStoredUnitTreeCtrl::kVariable);
    tree.BuildTree(nullptr, nullptr);

    const struct
    {
        const char* name;
        int kind;
        CPoint caret;
    } cases[] = {
        {"a", AOracleStoredUnitTreeCtrl::kProcedure, CPoint(12, 1)},     // the name after the column
        {"x", AOracleStoredUnitTreeCtrl::kVariable, CPoint(17, 1)},      // the name just before the column
        {"renamed", AOracleStoredUnitTreeCtrl::kVariable, CPoint(0, 2)}, // no longer in its line
    };
    for (const auto& c : cases)
    {
        pView->SetCursorPos(CPoint(3, 3));
        HTREEITEM hItem = tree.FindNearestItem(c.name, c.kind, 0, FALSE);
        ASSERT_NE(hItem, nullptr) << c.name;
        tree.GoToElement(hItem);
        EXPECT_EQ(pView->GetCursorPos(), c.caret) << c.name;
    }

    // A group folder has no line: the caret stays.
    pView->SetCursorPos(CPoint(3, 3));
    tree.GoToElement(
        tree.GetParentItem(tree.FindNearestItem("x", AOracleStoredUnitTreeCtrl::kVariable, 0, FALSE)));
    EXPECT_EQ(pView->GetCursorPos(), CPoint(3, 3));
}

TEST_F(AChildStoredUnitFrameTest, JumpToElementScrollsTheElementsLineToTheTop)
{
    // The caret went to an element far down the unit while the editor kept showing its first
    // lines.
    AChildStoredUnitFrame* pFrame = nullptr;
    CUnitTestView* pView = makeActiveEditor(pFrame);
    ASSERT_NE(pView, nullptr);
    CString text = "PACKAGE BODY p IS\n";
    for (int i = 1; i < 300; ++i)
    {
        CString line;
        line.Format("  v%d NUMBER;\n", i);
        text += line;
    }
    text += "END;";
    ASSERT_TRUE(pView->m_buffer.SetText(text));
    ASSERT_LT(pView->GetVisibleLines(), 100);

    AOracleStoredUnitTreeCtrl& tree = pFrame->GetOutlineTree();
    tree.AddItem(251, 3, "v250", AOracleStoredUnitTreeCtrl::kVariable);
    tree.AddItem(6, 3, "v5", AOracleStoredUnitTreeCtrl::kVariable);
    tree.BuildTree(nullptr, nullptr);
    const struct
    {
        const char* name;
        int line;
    } cases[] = {{"v250", 250}, {"v5", 5}}; // down, then back up
    for (const auto& c : cases)
    {
        HTREEITEM hItem = tree.FindNearestItem(c.name, AOracleStoredUnitTreeCtrl::kVariable, 0, FALSE);
        ASSERT_NE(hItem, nullptr) << c.name;
        tree.GoToElement(hItem);
        EXPECT_EQ(pView->GetCursorPos(), CPoint(2, c.line)) << c.name;
        EXPECT_EQ(pView->GetTopLine(), c.line) << c.name;
        EXPECT_FALSE(pView->IsSelection()) << c.name;
    }
}
