// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the owner of a modal box and the box presented before its loop starts (see
// ModalBox_p.h).
#include "ui/dialog/ModalBox_p.h"

#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/WindowFunctions.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarvik::ui
{
namespace
{
bool isShown(HWND hWnd)
{
    return hWnd && ::IsWindow(hWnd) && ::IsWindowVisible(hWnd);
}

HWND topLevelOf(HWND hWnd)
{
    while (hWnd && ::IsWindow(hWnd) && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    return hWnd && ::IsWindow(hWnd) ? hWnd : nullptr;
}

HWND mainWindow()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain ? pMain->GetSafeHwnd() : nullptr;
}

// A shown window of the program kept on top (a splash, a title tip) that lies over rc.
bool coveredByTopmost(const QWidget* box, const QRect& rc)
{
    for (QWidget* w : QApplication::topLevelWidgets())
    {
        if (w != box && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint) &&
            w->frameGeometry().intersects(rc))
            return true;
    }
    return false;
}

// Closes the open popup menus: while one is open it holds the pointer and the keyboard.
void closePopups(const QWidget* box)
{
    for (int n = 0; n < 16; ++n)
    {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup || popup == box)
            return;
        popup->close();
    }
}

// Moves a box that lies off every screen into the middle of its owner, or of the screen.
void bringOntoScreen(QWidget* box)
{
    const QRect rc = box->frameGeometry();
    for (QScreen* screen : QGuiApplication::screens())
    {
        if (screen->availableGeometry().intersects(rc))
            return;
    }
    QRect area;
    if (QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (QScreen* primary = QGuiApplication::primaryScreen())
        area = primary->availableGeometry();
    if (area.isValid())
        box->move(area.center() - QPoint(rc.width() / 2, rc.height() / 2));
}
} // namespace

HWND ModalBoxOwner(HWND hWndOwner)
{
    const HWND hTop = topLevelOf(hWndOwner);
    if (isShown(hTop))
        return hTop;
    const HWND hActive = ::GetActiveWindow();
    const HWND hMain = mainWindow();
    // Without an owner the box goes over the window in use; instead of a hidden one, over the
    // program's main window.
    const HWND first = hWndOwner ? hMain : hActive;
    const HWND second = hWndOwner ? hActive : hMain;
    if (isShown(first))
        return first;
    return isShown(second) ? second : nullptr;
}

QWidget* DialogParent(HWND hWndOwner)
{
    WindowWidget* pOwner = WindowWidget::FromHandle(ModalBoxOwner(hWndOwner));
    return pOwner ? pOwner->window() : nullptr;
}

ModalOwnership::ModalOwnership(HWND hWndOwner)
{
    if (!hWndOwner)
        hWndOwner = mainWindow();
    m_hWndOwner = topLevelOf(hWndOwner);
    m_hWndOver = ModalBoxOwner(hWndOwner);
    m_bEnableOwner = m_hWndOwner && ::IsWindowEnabled(m_hWndOwner);
    if (m_bEnableOwner)
        ::EnableWindow(m_hWndOwner, FALSE);
    m_bEnableOver = m_hWndOver && m_hWndOver != m_hWndOwner && ::IsWindowEnabled(m_hWndOver);
    if (m_bEnableOver)
        ::EnableWindow(m_hWndOver, FALSE);
}

void ModalOwnership::End(HWND hWndBox)
{
    if (m_bEnableOver && ::IsWindow(m_hWndOver))
        ::EnableWindow(m_hWndOver, TRUE);
    if (m_bEnableOwner && ::IsWindow(m_hWndOwner))
        ::EnableWindow(m_hWndOwner, TRUE);
    if (m_hWndOver && ::IsWindow(m_hWndOver) && (!hWndBox || ::GetActiveWindow() == hWndBox))
        ::SetActiveWindow(m_hWndOver);
}

void PresentModalBox(QWidget* box)
{
    if (!box)
        return;
    closePopups(box);
    // The mouse belongs to the box now, not to a window that took it (a title tip).
    if (const HWND hCapture = ::GetCapture())
    {
        WindowWidget* pCapture = WindowWidget::FromHandle(hCapture);
        if (!pCapture || pCapture->window() != box->window())
            ::ReleaseCapture();
    }
    QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible() && owner->isMinimized())
        owner->showNormal();
    if (!(box->windowFlags() & Qt::WindowStaysOnTopHint) && coveredByTopmost(box, box->frameGeometry()))
    {
        // A changed flag takes the box off the screen; it is shown again below.
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    if (!box->isVisible() || box->isMinimized())
        box->showNormal();
    bringOntoScreen(box);
    box->raise();
    box->activateWindow();
}

int ExecModalBox(QDialog& box)
{
    // Modal over the whole program from the moment it shows, as exec makes it.
    if (box.windowModality() == Qt::NonModal)
        box.setWindowModality(Qt::ApplicationModal);
    box.show();
    PresentModalBox(&box);
    return box.exec();
}
} // namespace tarvik::ui
