// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: CBottomRightSplitter, a static splitter whose panes after the first keep their
// sizes when the window is resized, so the first (top or left) pane takes the difference. The
// script editor frame nests two of them: the error row below and the variables column at right.
#pragma once

#include "ui/CSplitterWnd.h"

class CBottomRightSplitter : public CSplitterWnd
{
    DECLARE_DYNAMIC(CBottomRightSplitter)
public:
    CBottomRightSplitter() = default;

    // Rows, then columns: the panes after the first keep their current size (a negative one
    // counts as 0) and the first gets the rest; then the standard layout places them.
    virtual void RecalcBottomRightLayout();

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void KeepTrailingSizes(std::vector<CRowColInfo>& info, int nTotal, int nBar);
};
