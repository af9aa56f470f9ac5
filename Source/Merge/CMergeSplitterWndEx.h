// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CMergeSplitterWndEx, the splitter of the file compare window. A
// horizontal scroll by one column's shared bar moves the panes of every other column to the same
// relative place, so texts of different widths stay side by side. User-interface thread only.
#pragma once

#include "ui/CSplitterWnd.h"

class CMergeSplitterWndEx : public CSplitterWnd
{
    DECLARE_DYNAMIC(CMergeSplitterWndEx)

public:
    CMergeSplitterWndEx() = default;

    // The position the other column's bar takes for the source bar's position: the same share of
    // its own limit, rounded to the nearest.
    static int FollowingPosition(int nSourcePos, int nSourceLimit, int nOtherLimit);

protected:
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()
};
