// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: COleDropTarget, what a window needs to take data dragged onto it from any window
// of this or another program. Derive, override the OnDrag.../OnDrop calls and Register for a
// window. Points are client coordinates of that window, key states MK_ bits (MK_LBUTTON,
// MK_SHIFT, MK_CONTROL, MK_ALT ...). Called on the user-interface thread. No Qt.
//
// Order of calls during one drag over the window: OnDragScroll, then OnDragEnter unless the
// scroll answer has DROPEFFECT_SCROLL; on each move OnDragScroll, then OnDragOver unless the
// scroll answer has DROPEFFECT_SCROLL; then either OnDragLeave (the drag went elsewhere, was
// cancelled, or the last answer was DROPEFFECT_NONE), or the drop: OnDragOver once more for the
// effect, OnDropEx, and OnDrop unless OnDropEx answered something other than (DROPEFFECT)-1; a
// drop answered FALSE or DROPEFFECT_NONE becomes OnDragLeave. An effect the source does not
// allow becomes the other of copy and move when that one is allowed, else DROPEFFECT_NONE.
#pragma once

#include "core/CCmdTarget.h"
#include "core/CPoint.h"
#include "ui/OleDragDrop.h"

class CWnd;
class COleDataObject;
class OleDropTargetPrivate;

class COleDropTarget : public CCmdTarget
{
public:
    COleDropTarget();
    ~COleDropTarget() override; // revokes

    // Makes this the drop target of the window; FALSE when pWnd has no window or this target is
    // registered already.
    BOOL Register(CWnd* pWnd);
    // Stops serving the window (nothing when not registered).
    virtual void Revoke();

    // The effect the data would have at the point (DROPEFFECT_NONE here).
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    // The data was dropped; TRUE when it was taken (FALSE here).
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // Drop with the list of allowed effects; (DROPEFFECT)-1 (here) hands the drop to OnDrop.
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    // DROPEFFECT_NONE here: the window does not scroll by itself during a drag.
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

    // The window served; null when not registered.
    HWND GetRegisteredWindow() const;

private:
    OleDropTargetPrivate* d = nullptr;
};
