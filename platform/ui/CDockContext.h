// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDockContext, the docking memory of one control bar: where it was docked and
// where it floated last, so that a double click on its gripper or caption puts it back there.
// Made by CControlBar::EnableDocking, owned by the bar. No Qt.
#pragma once

#include "core/WinTypes.h"
#include "ui/CWnd.h"

class CControlBar;
class CFrameWnd;

class CDockContext
{
public:
    explicit CDockContext(CControlBar* pBar);
    virtual ~CDockContext() = default;

    // Floats a docked bar at its last floating place; docks a floating bar where it was docked
    // last (the first allowed side when it never was).
    virtual void ToggleDocking();
    // A drag of the bar that ended at screen point pt: near a side of the frame's client area
    // that the bar may dock on, the bar docks there at that point; elsewhere it floats there.
    virtual void EndDrag(CPoint pt);

    CControlBar* m_pBar;
    CFrameWnd* m_pDockSite;
    UINT m_uMRUDockID = 0;       // the dock bar the bar was docked in last (0: never docked)
    CRect m_rectMRUDockPos;      // its window rectangle there, in screen coordinates
    DWORD m_dwMRUFloatStyle = 0; // the CBRS_ALIGN_ style it had while floating
    CPoint m_ptMRUFloatPos;      // screen point of its last floating frame
    BOOL m_bEverFloated = FALSE;
};
