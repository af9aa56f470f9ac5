// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MDI client on screen (MdiClient_p.h): what the user does to the toolkit's
// sub-windows (the close button, activating by the sub-window, maximizing by its button)
// reaches the child frames as the MDI messages would.
#include "ui/docview/MdiClient_p.h"

#include "ui/window/WindowWidget_p.h"

#include "DocViewTestSupport.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinMenu.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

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

TEST_F(DocViewTest, EverySubWindowShowsTheStylesOwnCaptionIcons)
{
    QMdiSubWindow* first = SubWindowOf(FrameOf(NewDocument(m_pNotes)));
    QMdiSubWindow* second = SubWindowOf(FrameOf(NewDocument(m_pSheets)));
    ASSERT_TRUE(first && second);
    // The window menu's icons: the second window gets the first one's, and they are the pictures
    // the style itself draws.
    const auto* pKeeping = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(pKeeping, nullptr);
    std::unique_ptr<QStyle> own(QStyleFactory::create(pKeeping->baseStyle()->name()));
    ASSERT_NE(own, nullptr);
    const QList<QAction*> firstActions = first->actions();
    const QList<QAction*> secondActions = second->actions();
    ASSERT_EQ(firstActions.size(), secondActions.size());
    int nIcons = 0;
    for (qsizetype i = 0; i < firstActions.size(); ++i)
    {
        const QIcon icon = firstActions[i]->icon();
        EXPECT_EQ(secondActions[i]->icon().cacheKey(), icon.cacheKey()) << i;
        if (icon.isNull())
            continue;
        ++nIcons;
        EXPECT_EQ(secondActions[i]->icon().pixmap(16, 16).toImage(), icon.pixmap(16, 16).toImage()) << i;
    }
    EXPECT_EQ(nIcons, 4); // restore, minimize, maximize, close
    for (QStyle::StandardPixmap sp :
         {QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMenuButton})
    {
        const QIcon kept = second->style()->standardIcon(sp, nullptr, second);
        EXPECT_EQ(kept.cacheKey(), first->style()->standardIcon(sp, nullptr, first).cacheKey()) << sp;
        for (int size : {16, 32})
            EXPECT_EQ(kept.pixmap(size, size).toImage(), own->standardIcon(sp).pixmap(size, size).toImage())
                << sp << " " << size;
    }
}
