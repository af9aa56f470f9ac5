// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MDI frames: documents of two templates in child frames, activation with the
// shared menus and the Window menu, next/previous, maximizing and the captions, and the order
// in which a command visits its targets; the extended style a child asks for.
#include "DocViewTestSupport.h"

#include "core/AfxRes.h"
#include "ui/CDC.h"
#include "ui/WinMenu.h"

#include <string>
#include <vector>

namespace
{
CString TextOf(CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return text;
}
} // namespace

TEST_F(DocViewTest, DocumentsOfTwoTemplatesOpenInChildFramesWithTheirTemplatesMenus)
{
    CDocument* pNote = NewDocument(m_pNotes);
    CDocument* pSheet = NewDocument(m_pSheets);
    ASSERT_NE(pNote, nullptr);
    ASSERT_NE(pSheet, nullptr);
    EXPECT_TRUE(pNote->IsKindOf(RUNTIME_CLASS(CNoteDoc)));
    EXPECT_TRUE(pSheet->IsKindOf(RUNTIME_CLASS(CSheetDoc)));
    EXPECT_EQ(pNote->GetTitle(), "Note1");
    EXPECT_EQ(pSheet->GetTitle(), "Sheet1");
    EXPECT_EQ(NewDocument(m_pNotes)->GetTitle(), "Note2");

    // Each document has its own child frame inside the MDI client, with one initial update.
    CMDIChildWnd* pNoteFrame = FrameOf(pNote);
    CMDIChildWnd* pSheetFrame = FrameOf(pSheet);
    ASSERT_NE(pNoteFrame, nullptr);
    ASSERT_NE(pSheetFrame, nullptr);
    EXPECT_EQ(::GetParent(pNoteFrame->m_hWnd), m_pMain->m_hWndMDIClient);
    EXPECT_EQ(pNoteFrame->GetMDIFrame(), m_pMain);
    EXPECT_EQ(ViewOf(pNote)->m_nInitialUpdates, 1);
    EXPECT_EQ(ViewOf(pNote)->GetDocument(), pNote);
    EXPECT_EQ(TextOf(pSheetFrame), "Sheet1");

    // The newest child is active and the main menu is its template's shared menu.
    m_pMain->MDIActivate(pSheetFrame);
    EXPECT_EQ(m_pMain->MDIGetActive(), pSheetFrame);
    EXPECT_EQ(::GetMenu(m_pMain->m_hWnd), m_pSheets->m_hMenuShared);
    EXPECT_EQ(m_pMain->GetActiveDocument(), pSheet);
    m_pMain->MDIActivate(pNoteFrame);
    EXPECT_EQ(m_pMain->MDIGetActive(), pNoteFrame);
    EXPECT_EQ(::GetMenu(m_pMain->m_hWnd), m_pNotes->m_hMenuShared);
    EXPECT_EQ(TextOf(m_pMain), "Note1 - Main");
    EXPECT_GE(ViewOf(pNote)->m_nActivations, 1);
    EXPECT_GE(ViewOf(pSheet)->m_nDeactivations, 1);

    // The Window menu of the shown menu lists the children; the active one is checked.
    EXPECT_EQ(WindowMenuList(), (std::vector<std::string>{"*&1 Note1", "&2 Sheet1", "&3 Note2"}));
}

TEST_F(DocViewTest, AChildKeepsTheExtendedStyleItsPreCreateWindowGave)
{
    CMDIChildWnd* pFrame = FrameOf(NewDocument(m_pNotes));
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetExStyle() & (WS_EX_CONTEXTHELP | WS_EX_MDICHILD),
              WS_EX_CONTEXTHELP | WS_EX_MDICHILD);
}

TEST_F(DocViewTest, ClosingTheLastChildBringsBackTheFramesOwnMenu)
{
    const HMENU hDefault = ::GetMenu(m_pMain->m_hWnd);
    CDocument* pNote = NewDocument(m_pNotes);
    ASSERT_NE(pNote, nullptr);
    EXPECT_EQ(::GetMenu(m_pMain->m_hWnd), m_pNotes->m_hMenuShared);
    FrameOf(pNote)->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_pMain->MDIGetActive(), nullptr);
    EXPECT_EQ(::GetMenu(m_pMain->m_hWnd), hDefault);
    EXPECT_EQ(m_pNotes->GetFirstDocPosition(), nullptr); // the unmodified document went with its frame
    EXPECT_TRUE(::IsMenu(m_pNotes->m_hMenuShared));      // the shared menu outlives its children
    EXPECT_EQ(TextOf(m_pMain), "Main");
}

TEST_F(DocViewTest, NextAndPreviousCycleThroughTheChildren)
{
    CMDIChildWnd* pFirst = FrameOf(NewDocument(m_pNotes));
    CMDIChildWnd* pSecond = FrameOf(NewDocument(m_pSheets));
    CMDIChildWnd* pThird = FrameOf(NewDocument(m_pNotes));
    ASSERT_TRUE(pFirst && pSecond && pThird);
    EXPECT_EQ(m_pMain->MDIGetActive(), pThird);
    m_pMain->MDINext();
    EXPECT_EQ(m_pMain->MDIGetActive(), pFirst); // past the last comes the first
    m_pMain->MDINext();
    EXPECT_EQ(m_pMain->MDIGetActive(), pSecond);
    m_pMain->MDIPrev();
    m_pMain->MDIPrev();
    EXPECT_EQ(m_pMain->MDIGetActive(), pThird);
    // The Window menu's entries activate their child.
    m_pMain->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD + 1, 0);
    EXPECT_EQ(m_pMain->MDIGetActive(), pSecond);
}

TEST_F(DocViewTest, AMaximizedChildLendsTheMainCaptionItsTitleAndNewChildrenOpenMaximized)
{
    CMDIChildWnd* pFirst = FrameOf(NewDocument(m_pNotes));
    ASSERT_NE(pFirst, nullptr);
    m_pMain->MDIMaximize(pFirst);
    BOOL bMaximized = FALSE;
    EXPECT_EQ(m_pMain->MDIGetActive(&bMaximized), pFirst);
    EXPECT_TRUE(bMaximized);
    EXPECT_TRUE(pFirst->IsZoomed());
    EXPECT_TRUE(pFirst->GetStyle() & WS_MAXIMIZE);
    m_pMain->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ(TextOf(m_pMain), "Main - [Note1]");

    CMDIChildWnd* pSecond = FrameOf(NewDocument(m_pSheets));
    ASSERT_NE(pSecond, nullptr);
    EXPECT_TRUE(pSecond->IsZoomed());
    m_pMain->MDIRestore(pSecond);
    EXPECT_FALSE(pSecond->IsZoomed());
    EXPECT_FALSE(pSecond->GetStyle() & WS_MAXIMIZE);
}

TEST_F(DocViewTest, TilingPlacesTheChildrenSideBySide)
{
    CMDIChildWnd* pFirst = FrameOf(NewDocument(m_pNotes));
    CMDIChildWnd* pSecond = FrameOf(NewDocument(m_pNotes));
    ASSERT_TRUE(pFirst && pSecond);
    RECT client;
    ::GetClientRect(m_pMain->m_hWndMDIClient, &client);
    m_pMain->MDITile(MDITILE_VERTICAL);
    CRect first;
    CRect second;
    pFirst->GetWindowRect(&first);
    pSecond->GetWindowRect(&second);
    EXPECT_EQ(first.Height(), second.Height());
    EXPECT_LE(first.right, second.left);
    EXPECT_NEAR(first.Width() + second.Width(), client.right, 2);
}

TEST_F(DocViewTest, ACommandVisitsViewDocumentChildFrameApplicationThenTheMainFrame)
{
    CDocument* pNote = NewDocument(m_pNotes);
    ASSERT_NE(pNote, nullptr);
    struct Case
    {
        const char* id;
        std::vector<std::string> take;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"nobody takes it", {}, {"view", "document", "child", "app", "main", "app"}},
        {"the view takes it", {"view"}, {"view"}},
        {"the document takes it", {"document"}, {"view", "document"}},
        {"the child frame takes it", {"child"}, {"view", "document", "child"}},
        {"the main frame takes it", {"main"}, {"view", "document", "child", "app", "main"}},
    };
    for (const Case& c : cases)
    {
        RouteLog() = CommandLog{};
        RouteLog().take = c.take;
        m_pMain->SendMessage(WM_COMMAND, ID_DV_ROUTE, 0);
        EXPECT_EQ(RouteLog().seen, c.seen) << c.id;
    }
    // Without an active child the main frame and the application remain.
    FrameOf(pNote)->SendMessage(WM_CLOSE);
    RouteLog() = CommandLog{};
    m_pMain->SendMessage(WM_COMMAND, ID_DV_ROUTE, 0);
    EXPECT_EQ(RouteLog().seen, (std::vector<std::string>{"main", "app"}));
}

TEST_F(DocViewTest, TheActiveChildsAcceleratorsSendTheirCommandsThroughTheRoute)
{
    CDocument* pNote = NewDocument(m_pNotes);
    ASSERT_NE(pNote, nullptr);
    RouteLog().take = {"view"};
    MSG msg = {ViewOf(pNote)->m_hWnd, WM_KEYDOWN, 'R', 0, 0, {0, 0}};
    // Ctrl is not held: no accelerator matches.
    EXPECT_FALSE(m_pMain->PreTranslateMessage(&msg));
    ASSERT_TRUE(AfxTestKeyPress(ViewOf(pNote), "Ctrl+R"));
    AfxPumpTestEventsUntil([] { return !RouteLog().seen.empty(); }, INFINITE);
    EXPECT_EQ(RouteLog().seen, (std::vector<std::string>{"view"}));
}

namespace
{
// Takes over the MDI client the way the program's window manager does: paints the empty
// area and hears right clicks on it, and counts the children made and destroyed through it.
class CClientWatcher : public CWnd
{
public:
    int nRightClicks = 0;
    int nCreated = 0;
    int nDestroyed = 0;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        CRect rect;
        GetClientRect(&rect);
        pDC->FillSolidRect(&rect, RGB(0, 128, 0));
        return TRUE;
    }
    afx_msg void OnRButtonDown(UINT, CPoint) { ++nRightClicks; }
    afx_msg LRESULT OnMDICreate(WPARAM, LPARAM)
    {
        ++nCreated;
        return Default();
    }
    afx_msg LRESULT OnMDIDestroy(WPARAM, LPARAM)
    {
        ++nDestroyed;
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CClientWatcher, CWnd)
ON_WM_ERASEBKGND()
ON_WM_RBUTTONDOWN()
ON_MESSAGE(WM_MDICREATE, OnMDICreate)
ON_MESSAGE(WM_MDIDESTROY, OnMDIDestroy)
END_MESSAGE_MAP()
} // namespace

TEST_F(DocViewTest, ASubclassedMDIClientPaintsTheEmptyAreaAndSeesItsMessages)
{
    CClientWatcher watcher;
    ASSERT_TRUE(watcher.SubclassWindow(m_pMain->m_hWndMDIClient));
    watcher.Invalidate();
    CDocument* pNote = NewDocument(m_pNotes);
    ASSERT_NE(pNote, nullptr);
    FrameOf(pNote)->MoveWindow(0, 0, 100, 80);
    EXPECT_EQ(watcher.nCreated, 1);

    CRect client;
    watcher.GetClientRect(&client);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&watcher, image));
    EXPECT_EQ(image.At(client.right - 5, client.bottom - 5), RGB(0, 128, 0)); // no child there
    EXPECT_NE(image.At(50, 50), RGB(0, 128, 0));                              // the child covers this

    ASSERT_TRUE(AfxTestMouse(&watcher, WM_RBUTTONDOWN, client.right - 5, client.bottom - 5, MK_RBUTTON));
    AfxPumpTestEventsUntil([&] { return watcher.nRightClicks > 0; }, INFINITE);
    EXPECT_EQ(watcher.nRightClicks, 1);

    FrameOf(pNote)->SendMessage(WM_CLOSE);
    EXPECT_EQ(watcher.nDestroyed, 1);
    watcher.UnsubclassWindow();
}

TEST_F(DocViewTest, ClickingIntoAnInactiveChildsViewActivatesThatChild)
{
    CDocument* pFirst = NewDocument(m_pNotes);
    CDocument* pSecond = NewDocument(m_pSheets);
    ASSERT_TRUE(pFirst && pSecond);
    m_pMain->MDITile(MDITILE_VERTICAL);
    ASSERT_EQ(m_pMain->MDIGetActive(), FrameOf(pSecond));
    ASSERT_TRUE(AfxTestClick(ViewOf(pFirst), 10, 10));
    AfxPumpTestEventsUntil([&] { return m_pMain->MDIGetActive() == FrameOf(pFirst); }, INFINITE);
    EXPECT_EQ(m_pMain->MDIGetActive(), FrameOf(pFirst));
    EXPECT_EQ(FrameOf(pFirst)->GetActiveView(), ViewOf(pFirst));
    EXPECT_EQ(::GetMenu(m_pMain->m_hWnd), m_pNotes->m_hMenuShared);
}
