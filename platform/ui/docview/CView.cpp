// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CView — joining the document at creation, painting through OnDraw, activation
// within the frame and the command route to the document (see CView.h); printing is in
// CViewPrint.cpp.
#include "ui/CView.h"

#include "core/Diagnostics.h"
#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "ui/CPaintDC.h"
#include "ui/CScrollBar.h"
#include "ui/CSplitterWnd.h"
#include "core/AfxRes.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
ON_COMMAND_EX(ID_WINDOW_SPLIT, OnSplitCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_SPLIT, OnUpdateSplitCmd)
ON_COMMAND_EX(ID_NEXT_PANE, OnNextPaneCmd)
ON_COMMAND_EX(ID_PREV_PANE, OnNextPaneCmd)
ON_UPDATE_COMMAND_UI(ID_NEXT_PANE, OnUpdateNextPaneMenu)
ON_UPDATE_COMMAND_UI(ID_PREV_PANE, OnUpdateNextPaneMenu)
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = "AfxFrameOrView";
    cs.style |= WS_CLIPSIBLINGS;
    if (cs.style & WS_BORDER)
    {
        cs.style &= ~WS_BORDER;
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
    }
    return CWnd::PreCreateWindow(cs);
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    if (CFrameWnd* pFrame = GetParentFrame())
    {
        if (pFrame->GetActiveView() == this)
            pFrame->SetActiveView(nullptr);
    }
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    delete this;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView* pSender, LPARAM, CObject*)
{
    SOFT_ASSERT(pSender != this, return );
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    if (!bActivate || pActivateView != this)
        return;
    // The active view of the active frame holds the focus.
    CFrameWnd* pFrame = GetParentFrame();
    CFrameWnd* pTop = GetTopLevelFrame();
    if (pFrame && pTop && (pTop == pFrame || pTop->GetActiveFrame() == pFrame))
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    // A click makes this the active view of its frame.
    if (CFrameWnd* pFrame = GetParentFrame())
    {
        if (pFrame->GetActiveView() != this)
            pFrame->SetActiveView(this);
    }
    return nResult;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

// ---- Splitter commands ------------------------------------------------------------------------

CSplitterWnd* PASCAL CView::GetParentSplitter(const CWnd* pWnd, BOOL bAnyState)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return nullptr;
    auto* pSplitter =
        dynamic_cast<CSplitterWnd*>(CWnd::FromHandlePermanent(::GetParent(pWnd->GetSafeHwnd())));
    if (!pSplitter || (!bAnyState && !pSplitter->IsDynamic()))
        return nullptr;
    return pSplitter;
}

BOOL CView::OnSplitCmd(UINT)
{
    CSplitterWnd* pSplitter = GetParentSplitter(this, FALSE);
    return pSplitter && pSplitter->DoKeyboardSplit();
}

void CView::OnUpdateSplitCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetParentSplitter(this, FALSE) != nullptr);
}

BOOL CView::OnNextPaneCmd(UINT nID)
{
    CSplitterWnd* pSplitter = GetParentSplitter(this, TRUE);
    if (!pSplitter)
        return FALSE;
    pSplitter->ActivateNext(nID == ID_PREV_PANE);
    return TRUE;
}

void CView::OnUpdateNextPaneMenu(CCmdUI* pCmdUI)
{
    CSplitterWnd* pSplitter = GetParentSplitter(this, TRUE);
    pCmdUI->Enable(pSplitter && pSplitter->GetRowCount() * pSplitter->GetColumnCount() > 1);
}

CScrollBar* CView::GetScrollBarCtrl(int nBar) const
{
    const DWORD dwStyle = GetStyle();
    if ((nBar == SB_VERT && (dwStyle & WS_VSCROLL)) || (nBar == SB_HORZ && (dwStyle & WS_HSCROLL)))
        return nullptr; // bars of its own
    const HWND hParent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    if (!hParent || !dynamic_cast<CSplitterWnd*>(CWnd::FromHandlePermanent(hParent)))
        return nullptr;
    const int nID = GetDlgCtrlID();
    if (nID < AFX_IDW_PANE_FIRST || nID > AFX_IDW_PANE_LAST)
        return nullptr;
    const int nPane = nID - AFX_IDW_PANE_FIRST;
    const int nBarId =
        nBar == SB_HORZ ? AFX_IDW_HSCROLL_FIRST + nPane % 16 : AFX_IDW_VSCROLL_FIRST + nPane / 16;
    const HWND hBar = ::GetDlgItem(hParent, nBarId);
    return hBar ? dynamic_cast<CScrollBar*>(CWnd::FromHandlePermanent(hBar)) : nullptr;
}
