// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tabbed child frame: the 150-tab limit, each frame's own context and labels, a form
// frame's pages from string ids, a tab's view made on first selection, and "Save object" reaching
// the form of tab 0.
#include "Forms/ATabChildFrm.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "support/TestSupport.h"

#include "core/AfxRes.h"
#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CView.h"
#include "ui/MessageBoxTestHooks.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Both values are global because the code that changes them has no link to the test object: the
// message hook captures nothing, and the views are made by the frame from their runtime class.
// SetUp resets them.
std::vector<std::string> g_messages;
int g_saves = 0;

// A minimal view for the tabs. It must support dynamic creation, since the frame is given only the
// class and makes the object itself. Its handler for 32851 just counts, which shows whether the
// save command arrived.
class CTabTestView : public CView
{
    DECLARE_DYNCREATE(CTabTestView)
public:
    // CView leaves OnDraw pure, so an empty body is needed before the class can be created.
    void OnDraw(CDC*) override {}

protected:
    afx_msg void OnSaveObject() { ++g_saves; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTabTestView, CView)
BEGIN_MESSAGE_MAP(CTabTestView, CView)
ON_COMMAND(32851, OnSaveObject)
END_MESSAGE_MAP()

class CTabTestDocument : public CDocument
{
};

// Starts the program's environment first, then catches message boxes. The hook answers IDOK, so
// the message about the tab limit is recorded and does not wait for a user.
class ATabChildFrmTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        g_messages.clear();
        g_saves = 0;
        AfxSetMessageBoxHook(
            [](LPCTSTR text, LPCTSTR, UINT)
            {
                g_messages.emplace_back(text);
                return IDOK;
            });
    }
    // Adds tabs named "Page 0", "Page 1" and so on. The label variable ends with each pass, so the
    // frame must hold the text itself for the labels to be readable later.
    static void addTabs(ATabChildFrm& frame, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            CString label;
            label.Format("Page %d", i);
            frame.AddTab(label, RUNTIME_CLASS(CTabTestView));
        }
    }
};
} // namespace

// Tries the limit from both sides. A refused frame must give no context at all, and not one cut to
// 150 tabs.
TEST_F(ATabChildFrmTest, AtMost150TabsAreAccepted)
{
    const struct
    {
        int tabs;
        bool accepted;
    } cases[] = {{1, true}, {150, true}, {151, false}};
    for (const auto& c : cases)
    {
        // Each row must see only its own messages, or the exact count of one would depend on the
        // order of the rows.
        g_messages.clear();
        ATabChildFrm frame;
        EXPECT_TRUE(frame.IsTabChildFrame());
        addTabs(frame, c.tabs);
        frame.InitializeTabs("Table", 1, 0);
        // Starts with a value that is neither null nor usable, so the check for null proves that
        // GetTabContext wrote to it. It is compared but not followed until then.
        ATabContext* pContext = reinterpret_cast<ATabContext*>(1);
        frame.GetTabContext(&pContext);
        if (!c.accepted)
        {
            EXPECT_EQ(pContext, nullptr) << c.tabs;
            ASSERT_EQ(g_messages.size(), 1u) << c.tabs;
            EXPECT_EQ(g_messages[0], "TarvikSQL only supports 150 Tab for one document");
            // Without a context there is nothing further to compare for this row.
            continue;
        }
        EXPECT_TRUE(g_messages.empty()) << c.tabs;
        ASSERT_NE(pContext, nullptr) << c.tabs;
        EXPECT_EQ(pContext->nGroupCount, 1);
        EXPECT_EQ(pContext->nCurrentGroup, 0);
        EXPECT_EQ(pContext->nTabStyle, 1);
        EXPECT_EQ(pContext->nTabPosition, 0);
        const ATabGroup& group = pContext->pGroups[0];
        EXPECT_EQ(group.nTabCount, c.tabs);
        CString last;
        // The last tab is where a wrong array size would show first: with 150 tabs it has index
        // 149 and is called "Page 149".
        last.Format("Page %d", c.tabs - 1);
        EXPECT_STREQ(group.ppLabels[c.tabs - 1], last);
        EXPECT_EQ(group.ppViewClasses[c.tabs - 1], RUNTIME_CLASS(CTabTestView));
        EXPECT_STREQ(group.pszTitle, "Table");
    }
}

TEST_F(ATabChildFrmTest, TwoFramesKeepTheirOwnContexts)
{
    ATabChildFrm first;
    ATabChildFrm second;
    // The frames differ in the number of tabs, labels, title, style and position, and their setup
    // calls are mixed. Storage shared between them would therefore show up in at least one
    // comparison below.
    first.AddTab("Columns", RUNTIME_CLASS(CTabTestView));
    first.AddTab("Show DDL", RUNTIME_CLASS(CView));
    second.AddTab("General", RUNTIME_CLASS(CTabTestView));
    first.InitializeTabs("first", 1, 0);
    second.InitializeTabs("second", 0, 1);
    ATabContext* pFirst = nullptr;
    ATabContext* pSecond = nullptr;
    first.GetTabContext(&pFirst);
    second.GetTabContext(&pSecond);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pFirst, pSecond);
    EXPECT_EQ(pFirst->pGroups[0].nTabCount, 2);
    EXPECT_STREQ(pFirst->pGroups[0].ppLabels[1], "Show DDL");
    EXPECT_STREQ(pFirst->pGroups[0].pszTitle, "first");
    EXPECT_EQ(pSecond->pGroups[0].nTabCount, 1);
    EXPECT_STREQ(pSecond->pGroups[0].ppLabels[0], "General");
    EXPECT_EQ(pSecond->nTabStyle, 0);
    EXPECT_EQ(pSecond->nTabPosition, 1);
}

TEST_F(ATabChildFrmTest, AFormFramesPagesComeFromStringIdsWithShowDDLLast)
{
    ATabChildFrm frame;
    // Each pair gives the string id of a label and the view class of its page; the last argument
    // is the string id of the title. Two pairs must produce three tabs, because the frame adds
    // "Show DDL" itself.
    frame.InitializeFormTabs({{1284, RUNTIME_CLASS(CTabTestView)}, {1281, RUNTIME_CLASS(CView)}}, 1279);
    ATabContext* pContext = nullptr;
    frame.GetTabContext(&pContext);
    ASSERT_NE(pContext, nullptr);
    EXPECT_EQ(pContext->nTabStyle, 1);
    EXPECT_EQ(pContext->nTabPosition, 0);
    const ATabGroup& group = pContext->pGroups[0];
    ASSERT_EQ(group.nTabCount, 3);
    EXPECT_STREQ(group.ppLabels[0], "Checkconstraintdata");
    EXPECT_STREQ(group.ppLabels[1], "Checkcondition");
    EXPECT_STREQ(group.ppLabels[2], "Show DDL");
    EXPECT_EQ(group.ppViewClasses[0], RUNTIME_CLASS(CTabTestView));
    EXPECT_EQ(group.ppViewClasses[1], RUNTIME_CLASS(CView));
    EXPECT_STREQ(group.pszTitle, "Check constraint");
}

TEST_F(ATabChildFrmTest, TabViewsAreMadeOnFirstSelectionAndSaveGoesToTabZero)
{
    // A whole program is started here, because the frame must be created as a child of the real
    // main window.
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pMain = app.GetMainFrame();
    auto* pDoc = new CTabTestDocument;
    // On the heap, because a frame object deletes itself once its window is destroyed, which
    // happens with the main window at the end.
    auto* pFrame = new ATabChildFrm;
    addTabs(*pFrame, 3);
    // The tabs have to be complete before Create, which already builds the view of tab 0 from
    // them.
    pFrame->InitializeTabs("three", 1, 0);
    CCreateContext context;
    // Carries the document to the views. The frame has to keep it beyond Create, since tab 2 gets
    // its view later and must still be attached to the same document.
    context.m_pCurrentDoc = pDoc;
    ASSERT_TRUE(pFrame->Create(nullptr, "tabs", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CRect(0, 0, 400, 300), pMain, &context));
    EXPECT_EQ(pFrame->GetTabCount(), 3);
    ASSERT_NE(pFrame->GetTabView(0), nullptr) << "tab 0 is shown at once";
    EXPECT_EQ(pFrame->GetTabView(1), nullptr);
    EXPECT_EQ(pFrame->GetTabView(2), nullptr);
    // Index 3 is past the last tab and gives null, just like a tab whose view has not been made
    // yet.
    EXPECT_EQ(pFrame->GetTabView(3), nullptr);

    ASSERT_TRUE(pFrame->SelectTab(2));
    CView* pTwo = pFrame->GetTabView(2);
    ASSERT_NE(pTwo, nullptr);
    EXPECT_EQ(pTwo->GetDocument(), pDoc);
    EXPECT_EQ(pFrame->GetTabView(1), nullptr);
    // The view of tab 0 is hidden but kept, so its content survives the change of tab.
    EXPECT_FALSE(pFrame->GetTabView(0)->IsWindowVisible());
    // Going away and back must show the existing view of tab 2 again; a new one would lose what
    // had been entered.
    ASSERT_TRUE(pFrame->SelectTab(0));
    ASSERT_TRUE(pFrame->SelectTab(2));
    EXPECT_EQ(pFrame->GetTabView(2), pTwo) << "made once";
    EXPECT_FALSE(pFrame->SelectTab(3));

    // Sent to the frame while tab 2 is active. The count of one shows that the command was handled
    // once and not by both existing views.
    pFrame->SendMessage(WM_COMMAND, 32851);
    EXPECT_EQ(g_saves, 1) << "the form of tab 0 saves while tab 2 is active";
    pMain->DestroyWindow();
}
