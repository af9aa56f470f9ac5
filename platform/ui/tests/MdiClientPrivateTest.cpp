// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MDI client on screen (MdiClient_p.h): what the user does to the toolkit's
// sub-windows (the close button, activating by the sub-window, maximizing by its button)
// reaches the child frames as the MDI messages would.
#include "ui/docview/MdiClient_p.h"

#include "ui/window/WindowWidget_p.h"

#include "DocViewTestSupport.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace
{
QMdiSubWindow* SubWindowOf(CWnd* pFrame)
{
    tarvik::ui::WindowWidget* w = tarvik::ui::WindowWidget::FromHandle(pFrame->GetSafeHwnd());
    return w ? qobject_cast<QMdiSubWindow*>(w->outerFrame.data()) : nullptr;
}
} // namespace

TEST_F(DocViewTest, TheSubWindowsCloseButtonClosesTheChildThroughItsDocument)
{
    CDocument* pDoc = NewDocument(m_pNotes);
    ASSERT_NE(pDoc, nullptr);
    const HWND hFrame = FrameOf(pDoc)->m_hWnd;
    QMdiSubWindow* sub = SubWindowOf(FrameOf(pDoc));
    ASSERT_NE(sub, nullptr);
    // A modified document asks first; Cancel keeps the window.
    pDoc->SetModifiedFlag();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDCANCEL; });
    sub->close();
    AfxPumpTestEvents(10);
    EXPECT_TRUE(::IsWindow(hFrame));
    EXPECT_TRUE(sub->isVisible());
    // No: the window and the document go.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
    QPointer<QMdiSubWindow> watch(sub);
    sub->close();
    AfxPumpTestEvents(10);
    EXPECT_FALSE(::IsWindow(hFrame));
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 0);
    EXPECT_EQ(m_pMain->MDIGetActive(), nullptr);
}

TEST_F(DocViewTest, ActivatingAndMaximizingASubWindowIsSeenByTheFrames)
{
    CMDIChildWnd* pFirst = FrameOf(NewDocument(m_pNotes));
    CMDIChildWnd* pSecond = FrameOf(NewDocument(m_pSheets));
    ASSERT_TRUE(pFirst && pSecond);
    QMdiSubWindow* first = SubWindowOf(pFirst);
    ASSERT_NE(first, nullptr);
    first->mdiArea()->setActiveSubWindow(first);
    EXPECT_EQ(m_pMain->MDIGetActive(), pFirst);
    EXPECT_EQ(::GetMenu(m_pMain->m_hWnd), m_pNotes->m_hMenuShared);
    first->showMaximized();
    EXPECT_TRUE(pFirst->GetStyle() & WS_MAXIMIZE);
    EXPECT_TRUE(pFirst->IsZoomed());
    CString title;
    m_pMain->GetWindowText(title);
    EXPECT_EQ(title, "Main - [Note1]");
}
