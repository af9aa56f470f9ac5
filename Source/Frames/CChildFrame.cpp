// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CChildFrame, the editor frame with the dynamic 2 x 2 splitter.
#include "Frames/CChildFrame.h"

IMPLEMENT_DYNCREATE(CChildFrame, AChildFrm)

BEGIN_MESSAGE_MAP(CChildFrame, AChildFrm)
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    return AChildFrm::PreCreateWindow(cs);
}

BOOL CChildFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    return m_wndSplitter.Create(this, 2, 2, CSize(30, 30), pContext,
                                WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT,
                                AFX_IDW_PANE_FIRST);
}

void CChildFrame::OnMouseMove(UINT, CPoint)
{
    Default();
}
