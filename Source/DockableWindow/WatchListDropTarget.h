// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: WatchListDropTarget, the drop target of the watch bar's list: it takes text
// (plain text from other programs, the program's own drag text, format 128) and hands a dropped
// one to the list as a new watch entry. Copy with Ctrl on entering, else move; copy while
// dragging over and for the scroll answer. User-interface thread.
#pragma once

#include "core/CString.h"
#include "ui/COleDropTarget.h"

class WatchListCtrl;

class WatchListDropTarget : public COleDropTarget
{
public:
    explicit WatchListDropTarget(WatchListCtrl* pList);
    ~WatchListDropTarget() override;

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

    // TRUE when the data holds text the list takes.
    static BOOL HasText(COleDataObject* pDataObject);
    // The dropped text (the program's own format first, then plain text); FALSE without one.
    static BOOL ReadText(COleDataObject* pDataObject, CString& text);

private:
    WatchListCtrl* m_pList; // not owned
};
