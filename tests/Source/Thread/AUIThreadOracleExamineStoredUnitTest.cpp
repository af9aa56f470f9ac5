// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the stored-unit examination worker: a pass after an edit rebuilds the outline with the
// former selection and collapsed branches, an unchanged text asks for no pass, the last line's
// items are there, a worker without an editor or an outline tree ends its pass at once, the view
// can end the worker while passes are queued, and ExamineOracleSource fills a tree directly.
#include "SqlEditor/AUIThreadOracleExamineStoredUnit.h"

#include "SqlEditor/AChildStoredUnitFrame.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/Controls/AOracleStoredUnitTreeCtrl.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"
#include "Grammars/OracleOutline.h"
#include "support/TestSupport.h"

#include "ui/CCreateContext.h"
#include "ui/UiTestHooks.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// An editor over a buffer of its own.
class CExaminedUnitView : public CCrystalTextView
{
    DECLARE_DYNCREATE(CExaminedUnitView)
public:
    CCrystalTextBuffer* LocateTextBuffer() override { return &m_buffer; }
    CCrystalTextBuffer m_buffer;
};
IMPLEMENT_DYNCREATE(CExaminedUnitView, CCrystalTextView)

using K = AOracleStoredUnitTreeCtrl;

const char* const kUnit = "PROCEDURE a IS\n"
                          "  x NUMBER;\n"
                          "BEGIN\n"
                          "  NULL;\n"
                          "END;\n"
                          "PROCEDURE b IS\n"
                          "  last_var NUMBER;";

class AUIThreadOracleExamineStoredUnitTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        WritePreferences({{"AlwaysMaximizedViews", "0"}});
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        m_pFrame = static_cast<AChildStoredUnitFrame*>(RUNTIME_CLASS(AChildStoredUnitFrame)->CreateObject());
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CExaminedUnitView);
        ASSERT_TRUE(m_pFrame->Create(nullptr, "unit", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                     CRect(0, 0, 600, 400), m_pMain, &context));
        m_pView = dynamic_cast<CExaminedUnitView*>(m_pFrame->GetSplitter().GetPane(0, 0));
        ASSERT_NE(m_pView, nullptr);
    }
    void TearDown() override
    {
        if (m_pWorker)
        {
            m_pWorker->WaitUntilDone();
            m_pWorker.reset();
        }
        if (m_pMain != nullptr)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    void SetText(const char* pszText)
    {
        CString text(pszText);
        ASSERT_TRUE(m_pView->m_buffer.SetText(text));
    }
    // A started worker for the frame's view, as the view's initial update makes it.
    void Start()
    {
        m_pWorker = std::make_unique<AUIThreadOracleExamineStoredUnit>();
        m_pWorker->Prepare(m_pView, m_pFrame);
        ASSERT_TRUE(m_pWorker->CreateThread());
    }
    AOracleStoredUnitTreeCtrl& Tree() { return m_pFrame->GetOutlineTree(); }
    // The record of the item of that name and kind, or null.
    AOracleStoredUnitClass* Record(const char* pszName, int nKind)
    {
        return Tree().FindElement(Tree().FindNearestItem(pszName, nKind, 0, FALSE));
    }
    HTREEITEM Child(HTREEITEM hParent, const char* pszText)
    {
        for (HTREEITEM h = Tree().GetChildItem(hParent); h != nullptr; h = Tree().GetNextSiblingItem(h))
            if (Tree().GetItemText(h) == pszText)
                return h;
        return nullptr;
    }
    bool Expanded(HTREEITEM hItem)
    {
        return (Tree().GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    AChildStoredUnitFrame* m_pFrame = nullptr;
    CExaminedUnitView* m_pView = nullptr;
    std::unique_ptr<AUIThreadOracleExamineStoredUnit> m_pWorker;
};
} // namespace

TEST_F(AUIThreadOracleExamineStoredUnitTest, PassAfterAnEditKeepsSelectionAndCollapsedBranches)
{
    SetText(kUnit);
    Start();
    m_pWorker->RequestPass();
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return Record("b", K::kProcedure) != nullptr; }, INFINITE));
    // The last line was examined: its variable is there although no line follows it.
    AOracleStoredUnitClass* pLast = Record("last_var", K::kVariable);
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast->GetLine(), 7);

    // The user collapses the variables of a and selects b.
    HTREEITEM hVariables = Child(Record("a", K::kProcedure)->GetTreeItem(), "Variables");
    ASSERT_NE(hVariables, nullptr);
    Tree().Expand(hVariables, TVE_COLLAPSE);
    Tree().FindElement(hVariables)->SetExpanded(FALSE);
    Tree().SelectItem(Record("b", K::kProcedure)->GetTreeItem());

    // The timer finds the same text: no pass.
    EXPECT_FALSE(m_pWorker->RequestPassIfChanged());
    EXPECT_EQ(m_pWorker->GetPassCount(), 1);

    // An edit moves everything one line down; the next tick asks for a pass.
    int nEndLine = 0;
    int nEndChar = 0;
    ASSERT_TRUE(m_pView->m_buffer.InsertText(nullptr, 0, 0, "-- changed\n", nEndLine, nEndChar));
    EXPECT_TRUE(m_pWorker->RequestPassIfChanged());
    ASSERT_TRUE(AfxPumpTestEventsUntil(
        [&]
        {
            AOracleStoredUnitClass* pB = Record("b", K::kProcedure);
            return pB != nullptr && pB->GetLine() == 7;
        },
        INFINITE));
    EXPECT_EQ(m_pWorker->GetPassCount(), 2);
    AOracleStoredUnitClass* pSelected = Tree().FindElement(Tree().GetSelectedItem());
    ASSERT_NE(pSelected, nullptr);
    EXPECT_STREQ(pSelected->GetName(), "b");
    EXPECT_EQ(pSelected->GetLine(), 7);
    HTREEITEM hA = Record("a", K::kProcedure)->GetTreeItem();
    EXPECT_FALSE(Expanded(Child(hA, "Variables"))) << "collapsed by the user";
    EXPECT_TRUE(Expanded(hA));
    EXPECT_EQ(Record("last_var", K::kVariable)->GetLine(), 8);
    EXPECT_FALSE(m_pWorker->RequestPassIfChanged());
}

TEST_F(AUIThreadOracleExamineStoredUnitTest, WithoutEditorOrOutlineTreeAPassEndsAtOnce)
{
    SetText(kUnit);
    const struct
    {
        const char* id;
        CCrystalTextView* pView;
        AChildStoredUnitFrame* pFrame;
    } cases[] = {{"no editor", nullptr, m_pFrame}, {"no frame", m_pView, nullptr}};
    for (const auto& c : cases)
    {
        AUIThreadOracleExamineStoredUnit worker; // not started: the pass runs here
        worker.Prepare(c.pView, c.pFrame);
        worker.RequestPass();
        EXPECT_EQ(worker.Examine(), 1) << c.id;
        EXPECT_EQ(worker.IsDone(), 1) << c.id;
        EXPECT_EQ(worker.IsBusy(), 0) << c.id;
        EXPECT_EQ(worker.GetPassCount(), 0) << c.id;
    }
    EXPECT_EQ(Tree().GetRecordCount(), 0);

    // A second 1077 for one request finds nothing left to examine.
    AUIThreadOracleExamineStoredUnit worker;
    worker.Prepare(m_pView, m_pFrame);
    worker.RequestPass();
    EXPECT_EQ(worker.Examine(), 0);
    EXPECT_EQ(worker.Examine(), 1);
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return Tree().GetRecordCount() > 0; }, INFINITE));
}

TEST_F(AUIThreadOracleExamineStoredUnitTest, TheViewEndsItsWorkerWithoutServingIt)
{
    // The user-interface thread does not pump while it waits for the worker's end: a pass
    // that needed it would never end.
    SetText(kUnit);
    Start();
    for (int i = 0; i < 5; ++i)
        m_pWorker->RequestPass();
    m_pWorker->WaitUntilDone();
    EXPECT_EQ(m_pWorker->IsBusy(), 0);
    EXPECT_GE(m_pWorker->GetPassCount(), 1);
    m_pWorker.reset();
    // The outline the worker left is applied when the window's thread gets to it.
    ASSERT_TRUE(
        AfxPumpTestEventsUntil([&] { return Record("last_var", K::kVariable) != nullptr; }, INFINITE));
}

TEST_F(AUIThreadOracleExamineStoredUnitTest, ExamineOracleSourceFillsTheTreeDirectly)
{
    Tree().ApplyOutline({{1, 1, "old", K::kProcedure}, {-1, -1, "", -1}});
    ExamineOracleSource(&Tree(), "DECLARE\n  z NUMBER;\nBEGIN\n  NULL;\nEND;\n");
    HTREEITEM hBlock = Tree().GetRootItem();
    ASSERT_NE(hBlock, nullptr);
    EXPECT_STREQ(Tree().GetItemText(hBlock), "anonymous block");
    EXPECT_EQ(Tree().GetNextSiblingItem(hBlock), nullptr) << "the former items are gone";
    HTREEITEM hVariables = Child(hBlock, "Variables");
    ASSERT_NE(hVariables, nullptr);
    EXPECT_NE(Child(hVariables, "z"), nullptr);
    EXPECT_TRUE(Expanded(hBlock));
    EXPECT_EQ(Tree().GetRecordCount(), 4) << "block, variable, end marker and the folder";
}
