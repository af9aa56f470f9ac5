// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the error list's records, drawing and double click (see CErrorView.h).
#include "Adaptor/CErrorView.h"

#include "Adaptor/CBasicEditWnd.h"
#include "basic/BasicApi.h"

#include "ui/CDC.h"
#include "ui/WindowMessageMacros.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CErrorView, CScrollView)

BEGIN_MESSAGE_MAP(CErrorView, CScrollView)
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CErrorView::CErrorView()
{
    m_font.CreatePointFont(100, "Courier New");
}

CErrorView::~CErrorView()
{
    for (BasicErrorRecord* pRecord : m_records)
        std::free(pRecord);
}

void CErrorView::AddError(BasicErrorRecord* pRecord)
{
    if (!pRecord)
        return;
    m_records.push_back(pRecord);
    const int nLength = static_cast<int>(strnlen(pRecord->szText, sizeof(pRecord->szText)));
    if (nLength > m_nTextWidth)
        m_nTextWidth = nLength;
    UpdateScrollSizes();
    if (GetSafeHwnd())
        UpdateWindow();
}

void CErrorView::Clear()
{
    for (BasicErrorRecord* pRecord : m_records)
        std::free(pRecord);
    m_records.clear();
    m_nTextWidth = 0;
    UpdateScrollSizes();
    if (GetSafeHwnd())
        UpdateWindow();
}

void CErrorView::UpdateScrollSizes()
{
    if (!GetSafeHwnd())
        return;
    SetScrollSizes(MM_TEXT, CSize(m_nTextWidth * m_nCharWidth, GetErrorCount() * m_nLineHeight));
    Invalidate();
}

void CErrorView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(0, 0));
}

void CErrorView::OnDraw(CDC* pDC)
{
    CFont* pOld = pDC->SelectObject(&m_font);
    if (m_nLineHeight == 0)
    {
        const CSize size = pDC->GetTextExtent("0", 1);
        m_nLineHeight = size.cy;
        m_nCharWidth = size.cx;
        UpdateScrollSizes();
    }
    for (int n = 0; n < GetErrorCount(); ++n)
        pDC->TextOut(0, n * m_nLineHeight, CString(m_records[static_cast<size_t>(n)]->szText));
    pDC->SelectObject(pOld);
}

int CErrorView::RowFromPoint(CPoint point) const
{
    if (m_nLineHeight <= 0)
        return -1;
    const CPoint scroll = GetScrollPosition();
    const int nRow = (point.y + scroll.y) / m_nLineHeight;
    return nRow >= 0 && nRow < GetErrorCount() ? nRow : -1;
}

void CErrorView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int nRow = RowFromPoint(point);
    if (nRow >= 0)
    {
        CWnd* pSplitter = GetParent();
        if (auto* pFrame = dynamic_cast<CBasicEditWnd*>(pSplitter ? pSplitter->GetParent() : nullptr))
            pFrame->GoToErrorLine(m_records[static_cast<size_t>(nRow)]->nLine);
    }
    CScrollView::OnLButtonDblClk(nFlags, point);
}
