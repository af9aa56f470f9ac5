// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: COleDropTarget, registration and the default answers of the drop calls.
#include "ui/COleDropTarget.h"

#include "ui/CWnd.h"
#include "ui/shell/OleDragDrop_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowWidget_p.h"

// Ties a drop target to one window and supplies default answers that refuse every drop. Register
// creates the private object d, whose presence means registered; Revoke and the destructor delete
// it. Derived classes override the On... calls to accept data.
COleDropTarget::COleDropTarget() = default;

COleDropTarget::~COleDropTarget()
{
    delete d; // not Revoke: a derived class's override must not run from here
    d = nullptr;
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    TARVIK_ON_UI_THREAD(Register(pWnd));
    const HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    // Refuses a second registration of this object, a handle without a window widget, and a window
    // that already has a target.
    if (d || !tarvik::ui::WindowWidget::FromHandle(hWnd) || OleDropTargetPrivate::ForWindow(hWnd))
        return FALSE;
    d = new OleDropTargetPrivate(this, nullptr, hWnd);
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (!tarvik::ui::UiThread::IsUiThread())
    {
        tarvik::ui::CallOnUiThread(
            [this]()
            {
                Revoke();
                return 0;
            });
        // The work was done by the nested call on the user-interface thread, so d must not be
        // touched again here.
        return;
    }
    delete d;
    d = nullptr;
}

HWND COleDropTarget::GetRegisteredWindow() const
{
    return d ? d->hwnd : nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint)
{
    // The value -1 is no drop effect; in MFC it means that OnDropEx did not handle the drop and
    // OnDrop is to be asked.
    return static_cast<DROPEFFECT>(-1);
}

void COleDropTarget::OnDragLeave(CWnd*) {}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}
