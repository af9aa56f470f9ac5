// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView, the editor view base.
#include "Editor/CCrystalTextView.h"

#include "Editor/CCrystalTextBuffer.h"
#include "Editor/EditContext.h"

IMPLEMENT_DYNCREATE(CCrystalTextView, CView)

CCrystalTextView::CCrystalTextView() = default;

CCrystalTextView::~CCrystalTextView() = default;

CCrystalTextBuffer* CCrystalTextView::LocateTextBuffer()
{
    return nullptr;
}

void CCrystalTextView::UpdateView(ATextBufferView*, EditContext* pContext, DWORD dwFlags, int)
{
    if (dwFlags & UPDATE_RESET)
    {
        m_ptCursorPos = m_ptSelStart = m_ptSelEnd = CPoint(0, 0);
        return;
    }
    if (pContext)
    {
        pContext->AdjustPoint(m_ptCursorPos);
        pContext->AdjustPoint(m_ptSelStart);
        pContext->AdjustPoint(m_ptSelEnd);
    }
}

void CCrystalTextView::SetCursorPos(const CPoint& ptCursorPos)
{
    m_ptCursorPos = ptCursorPos;
    m_ptSelStart = m_ptSelEnd = ptCursorPos;
}

namespace
{
bool before(const CPoint& a, const CPoint& b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}
} // namespace

void CCrystalTextView::GetSelection(CPoint& ptStart, CPoint& ptEnd) const
{
    if (before(m_ptSelEnd, m_ptSelStart))
    {
        ptStart = m_ptSelEnd;
        ptEnd = m_ptSelStart;
    }
    else
    {
        ptStart = m_ptSelStart;
        ptEnd = m_ptSelEnd;
    }
}

void CCrystalTextView::SetSelection(const CPoint& ptStart, const CPoint& ptEnd)
{
    m_ptSelStart = ptStart;
    m_ptSelEnd = ptEnd;
    m_ptCursorPos = ptEnd;
}

BOOL CCrystalTextView::IsSelection() const
{
    return m_ptSelStart != m_ptSelEnd;
}

void CCrystalTextView::SelectAll()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer || pBuffer->GetLineCount() == 0)
        return;
    const int nLast = pBuffer->GetLineCount() - 1;
    SetSelection(CPoint(0, 0), CPoint(pBuffer->GetLineLength(nLast), nLast));
}

void CCrystalTextView::OnDraw(CDC*) {}
