// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the bottom-right splitter's layout (see CBottomRightSplitter.h).
#include "Adaptor/CBottomRightSplitter.h"

#include "ui/WindowMessageMacros.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CBottomRightSplitter, CSplitterWnd)

BEGIN_MESSAGE_MAP(CBottomRightSplitter, CSplitterWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

void CBottomRightSplitter::KeepTrailingSizes(std::vector<CRowColInfo>& info, int nTotal, int nBar)
{
    if (info.empty())
        return;
    int nSum = 0;
    for (size_t i = info.size() - 1; i >= 1; --i)
    {
        CRowColInfo& pane = info[i];
        pane.nCurSize = std::max(pane.nCurSize, 0);
        pane.nIdealSize = pane.nCurSize;
        nSum += pane.nCurSize + nBar;
    }
    info[0].nCurSize = info[0].nIdealSize = std::max(nTotal - nSum, 0);
}

void CBottomRightSplitter::RecalcBottomRightLayout()
{
    CRect inside;
    GetInsideRect(inside);
    KeepTrailingSizes(m_rowInfo, inside.Height(), m_cySplitterGap);
    KeepTrailingSizes(m_colInfo, inside.Width(), m_cxSplitterGap);
    CSplitterWnd::RecalcLayout();
}

void CBottomRightSplitter::OnSize(UINT nType, int cx, int cy)
{
    if (nType == SIZE_MINIMIZED || cx <= 0 || cy <= 0 || m_nRows == 0 || m_nCols == 0)
    {
        CWnd::OnSize(nType, cx, cy);
        return;
    }
    CWnd::OnSize(nType, cx, cy);
    RecalcBottomRightLayout();
}
