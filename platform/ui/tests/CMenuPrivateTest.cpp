// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of menus on screen (CMenu_p.h): the QMenuBar and QMenu made from the menu model, popups
// that refill from the model after their WM_INITMENUPOPUP, the chosen command reported, and a
// popup shown and answered, and the bar of a real window. Includes the private header on purpose: it is the
// contract with the window classes, which build their menu bar through it.
#include "ui/window/CMenu_p.h"

#include "ui/CBitmap.h"
#include "ui/CMenu.h"
#include "ui/SystemMetrics.h"
#include "ui/app/QtApplication_p.h"
#include "ui/window/WindowWidget_p.h"

#include "WindowTestSupport.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// &File { &New\tCtrl+N (1, default), separator, &Toolbar (2, checked), Mode (3, radio),
// Recent (popup, grayed) { One (11) }, Locked (4, grayed) }, &Help (9) straight on the bar.
class CMenuPrivateTest : public testing::Test
{
protected:
    void SetUp() override
    {
        tarvik::ui::EnsureApplication();
        m_bar.CreateMenu();
        HMENU hFile = ::CreatePopupMenu();
        ::AppendMenu(hFile, MF_STRING | MF_DEFAULT, 1, "&New\tCtrl+N");
        ::AppendMenu(hFile, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hFile, MF_STRING | MF_CHECKED, 2, "&Toolbar");
        ::AppendMenu(hFile, MF_STRING, 3, "Mode");
        ::CheckMenuRadioItem(hFile, 3, 3, 3, MF_BYCOMMAND);
        HMENU hRecent = ::CreatePopupMenu();
        ::AppendMenu(hRecent, MF_STRING, 11, "One");
        ::AppendMenu(hFile, MF_POPUP | MF_GRAYED, reinterpret_cast<UINT_PTR>(hRecent), "Recent");
        ::AppendMenu(hFile, MF_STRING | MF_GRAYED, 4, "Locked");
        m_bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
        m_bar.AppendMenu(MF_STRING, 9, "&Help");

        m_callbacks.initPopup = [this](HMENU hPopup, UINT nIndex) { m_inits.emplace_back(hPopup, nIndex); };
        m_callbacks.command = [this](UINT nID) { m_commands.push_back(nID); };
    }

    CMenu m_bar;
    tarvik::ui::MenuCallbacks m_callbacks;
    std::vector<std::pair<HMENU, UINT>> m_inits;
    std::vector<UINT> m_commands;
};

TEST_F(CMenuPrivateTest, MenuBarShowsTheModel)
{
    QMenuBar bar;
    tarvik::ui::FillMenuBar(&bar, m_bar, m_callbacks);
    QList<QAction*> top = bar.actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "&File");
    ASSERT_NE(top[0]->menu(), nullptr);
    EXPECT_EQ(top[1]->text(), "&Help");
    EXPECT_EQ(top[1]->menu(), nullptr);

    QList<QAction*> file = top[0]->menu()->actions();
    ASSERT_EQ(file.size(), 6);
    EXPECT_EQ(file[0]->text(), "&New\tCtrl+N"); // Qt shows the part after the TAB right-aligned
    EXPECT_TRUE(file[0]->font().bold());
    EXPECT_TRUE(file[0]->shortcut().isEmpty()); // shortcuts belong to the accelerator table
    EXPECT_TRUE(file[1]->isSeparator());
    EXPECT_TRUE(file[2]->isCheckable() && file[2]->isChecked());
    EXPECT_EQ(file[2]->actionGroup(), nullptr);
    ASSERT_NE(file[3]->actionGroup(), nullptr); // radio bullet
    EXPECT_TRUE(file[3]->actionGroup()->isExclusive() && file[3]->isChecked());
    ASSERT_NE(file[4]->menu(), nullptr);
    EXPECT_FALSE(file[4]->isEnabled());
    EXPECT_EQ(file[4]->menu()->actions().size(), 1);
    EXPECT_FALSE(file[5]->isEnabled());

    file[0]->trigger();
    top[1]->trigger();
    EXPECT_EQ(m_commands, (std::vector<UINT>{1, 9}));
}

// An item's bitmap (MIIM_BITMAP) is its icon; ModifyMenu makes a new item without one, and a
// bitmap deleted by its owner leaves the item without an icon instead of a dangling picture.
TEST_F(CMenuPrivateTest, ItemBitmapIsShownAsTheItemIcon)
{
    HMENU hFile = ::GetSubMenu(m_bar, 0);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(16, 16, 1, 32, nullptr));
    std::vector<DWORD> red(16 * 16, 0x00FF0000); // B, G, R, X bytes: pure red
    bitmap.SetBitmapBits(DWORD(red.size() * 4), red.data());
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    info.hbmpItem = static_cast<HBITMAP>(bitmap.GetSafeHandle());
    ASSERT_TRUE(::SetMenuItemInfo(hFile, 1, FALSE, &info));
    ASSERT_TRUE(::SetMenuItemInfo(hFile, 3, FALSE, &info));
    MENUITEMINFO read = {};
    read.cbSize = sizeof(read);
    read.fMask = MIIM_BITMAP;
    ASSERT_TRUE(::GetMenuItemInfo(hFile, 1, FALSE, &read));
    EXPECT_EQ(read.hbmpItem, info.hbmpItem);
    ::ModifyMenu(hFile, 3, MF_BYCOMMAND | MF_STRING, 3, "Mode");

    QMenu menu;
    tarvik::ui::FillPopupMenu(&menu, hFile, m_callbacks);
    QList<QAction*> items = menu.actions();
    ASSERT_FALSE(items[0]->icon().isNull());
    EXPECT_EQ(items[0]->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(255, 0, 0));
    EXPECT_TRUE(items[2]->icon().isNull());
    EXPECT_TRUE(items[3]->icon().isNull()) << "a modified item starts without a bitmap";

    bitmap.DeleteObject();
    tarvik::ui::FillPopupMenu(&menu, hFile, m_callbacks);
    EXPECT_TRUE(menu.actions()[0]->icon().isNull());
}

TEST_F(CMenuPrivateTest, AnItemPictureShowsTheMenuWhereItHasTheSystemMenuColour)
{
    // A picture composed for the menu: a red dot on the system menu colour.
    const COLORREF colour = ::GetSysColor(COLOR_MENU);
    const DWORD menuPixel =
        (DWORD(GetRValue(colour)) << 16) | (DWORD(GetGValue(colour)) << 8) | GetBValue(colour);
    std::vector<DWORD> pixels(16 * 16, menuPixel);
    pixels[8 * 16 + 8] = 0x00FF0000;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(16, 16, 1, 32, pixels.data()));
    HMENU hFile = ::GetSubMenu(m_bar, 0);
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    info.hbmpItem = static_cast<HBITMAP>(bitmap.GetSafeHandle());
    ASSERT_TRUE(::SetMenuItemInfo(hFile, 1, FALSE, &info));
    QMenu menu;
    tarvik::ui::FillPopupMenu(&menu, hFile, m_callbacks);
    const QImage icon =
        menu.actions()[0]->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(icon.pixelColor(8, 8), QColor(255, 0, 0));
    EXPECT_EQ(icon.pixelColor(2, 2).alpha(), 0) << "the menu colour lets the menu show through";
}

TEST_F(CMenuPrivateTest, OpeningAPopupRefillsItAfterItsInit)
{
    QMenuBar bar;
    tarvik::ui::FillMenuBar(&bar, m_bar, m_callbacks);
    QMenu* pFile = bar.actions()[0]->menu();
    HMENU hFile = ::GetSubMenu(m_bar, 0);
    // What an update handler or a list of recent files does while the popup opens.
    m_callbacks.initPopup = [&](HMENU hPopup, UINT nIndex)
    {
        m_inits.emplace_back(hPopup, nIndex);
        ::EnableMenuItem(hPopup, 4, MF_ENABLED);
        ::AppendMenu(hPopup, MF_STRING, 5, "Added");
    };
    tarvik::ui::FillMenuBar(&bar, m_bar, m_callbacks); // DrawMenuBar
    pFile = bar.actions()[0]->menu();
    emit pFile->aboutToShow();
    ASSERT_EQ(m_inits.size(), 1u);
    EXPECT_EQ(m_inits[0], std::make_pair(hFile, 0u));
    QList<QAction*> file = pFile->actions();
    ASSERT_EQ(file.size(), 7);
    EXPECT_TRUE(file[5]->isEnabled());
    EXPECT_EQ(file[6]->text(), "Added");
    file[6]->trigger();
    EXPECT_EQ(m_commands, std::vector<UINT>{5});

    ::DestroyMenu(m_bar.Detach());
    tarvik::ui::FillMenuBar(&bar, m_bar, m_callbacks);
    EXPECT_TRUE(bar.actions().isEmpty());
}

TEST_F(CMenuPrivateTest, ShownPopupReportsTheChosenItem)
{
    HMENU hFile = ::GetSubMenu(m_bar, 0);
    // A user who picks "Toolbar" as soon as the menu is up; the second timer only makes sure the
    // test can never hang on the menu.
    QTimer::singleShot(0,
                       []
                       {
                           if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                           {
                               for (QAction* pAction : pMenu->actions())
                                   if (pAction->text() == "&Toolbar")
                                       pAction->trigger();
                               pMenu->close();
                           }
                       });
    QTimer::singleShot(5000,
                       []
                       {
                           if (QWidget* pPopup = QApplication::activePopupWidget())
                               pPopup->close();
                       });
    EXPECT_EQ(
        tarvik::ui::ExecPopupMenu(hFile, TPM_RIGHTALIGN | TPM_BOTTOMALIGN, 300, 300, m_callbacks, nullptr),
        2u);
    EXPECT_TRUE(m_commands.empty()); // the choice is returned, not sent
}

class WindowMenuBarTest : public UiTest
{
};

TEST_F(WindowMenuBarTest, BarOfAWindowNotifiesItAndPostsTheCommand)
{
    CRecorderWnd frame;
    ASSERT_TRUE(frame.CreateTop(300, 200));
    frame.Watch({WM_INITMENUPOPUP, WM_COMMAND});
    CMenu bar;
    bar.CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, 1, "&New");
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ASSERT_TRUE(frame.SetMenu(&bar));

    tarvik::ui::WindowWidget* pWidget = tarvik::ui::WindowWidget::FromHandle(frame.GetSafeHwnd());
    ASSERT_NE(pWidget, nullptr);
    auto* pBar = pWidget->findChild<QMenuBar*>();
    ASSERT_NE(pBar, nullptr);
    EXPECT_FALSE(pBar->isNativeMenuBar());
    QMenu* pFile = pBar->actions().at(0)->menu();
    ASSERT_NE(pFile, nullptr);

    emit pFile->aboutToShow();
    const Received* pInit = frame.Last(WM_INITMENUPOPUP);
    ASSERT_NE(pInit, nullptr);
    EXPECT_EQ(reinterpret_cast<HMENU>(pInit->wParam), hFile);
    EXPECT_EQ(pInit->lParam, 0);

    pFile->actions().at(0)->trigger();
    EXPECT_EQ(frame.Count(WM_COMMAND), 0); // posted, as menus do
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return frame.Count(WM_COMMAND) > 0; }, 1000));
    EXPECT_EQ(frame.Last(WM_COMMAND)->wParam, MAKEWPARAM(1, 0));
}
TEST_F(WindowMenuBarTest, RedrawsOfOneBurstRebuildTheBarOnceBackInTheEventLoop)
{
    CRecorderWnd frame;
    ASSERT_TRUE(frame.CreateTop(300, 200));
    CMenu bar;
    bar.CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, 1, "&New");
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ASSERT_TRUE(frame.SetMenu(&bar));
    auto* pBar = tarvik::ui::WindowWidget::FromHandle(frame.GetSafeHwnd())->findChild<QMenuBar*>();
    ASSERT_NE(pBar, nullptr);
    ASSERT_EQ(pBar->actions().size(), 1);
    QAction* pFirst = pBar->actions().at(0);
    // Nothing changed: the bar keeps its very actions.
    frame.DrawMenuBar();
    EXPECT_TRUE(AfxPumpTestEventsUntil([] { return true; }, 1000));
    ASSERT_EQ(pBar->actions().size(), 1);
    EXPECT_EQ(pBar->actions().at(0), pFirst);
    // Changed and redrawn twice: the bar shows it once the event loop has run.
    bar.AppendMenu(MF_STRING, 9, "&Help");
    frame.DrawMenuBar();
    frame.DrawMenuBar();
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return pBar->actions().size() == 2; }, 1000));
    EXPECT_EQ(pBar->actions().at(1)->text(), "&Help");
}
} // namespace
