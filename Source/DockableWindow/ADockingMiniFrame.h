// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ADockingMiniFrame, the floating frame of the main frame's docking bars. When
// the user resizes it, a lone ADockingBar inside takes the new size as its floating size, so the
// bar follows the frame instead of the frame snapping back to the bar.
#pragma once

#include "ui/CMiniDockFrameWnd.h"

class ADockingBar;

class ADockingMiniFrame : public CMiniDockFrameWnd
{
    DECLARE_DYNCREATE(ADockingMiniFrame)
public:
    ADockingMiniFrame();

protected:
    // The one visible bar inside when it is a docking bar, else null.
    ADockingBar* LoneDockingBar() const;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
