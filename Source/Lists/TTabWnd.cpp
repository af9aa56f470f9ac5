// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window tabs: TTabWnd, the tab window of a splitter pane (see TTabWnd.h): filling from pane
// data, layout, the self-drawn strip, switching and the click notification.
#include "Lists/TTabWnd.h"

#include "EditController/APaneData.h"
#include "Services/ATarvikAppServices.h"
#include "Lists/AListGridView.h"
#include "TabView/TTabItem.h"

#include "core/Diagnostics.h"
#include "ui/CCreateContext.h"
#include "ui/CFrameWnd.h"
#include "ui/CPaintDC.h"
#include "ui/CSplitterWnd.h"
#include "ui/CView.h"
#include "ui/SystemMetrics.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(TTabWnd, CWnd)

BEGIN_MESSAGE_MAP(TTabWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONUP()
ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

TTabWnd::TTabWnd()
{
    m_brushBlack.CreateSolidBrush(RGB(0, 0, 0));
    m_brushFace.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
    m_penHighlight.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    m_penHighlight2.CreatePen(PS_SOLID, 2, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    m_penBlack.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_penFace.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNFACE));
    m_penShadow.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    m_penShadow2.CreatePen(PS_SOLID, 2, ::GetSysColor(COLOR_BTNSHADOW));
}

TTabWnd::~TTabWnd()
{
    for (TTabItem* pItem : m_tabs)
        delete pItem;
}

BOOL TTabWnd::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID, void* pContext)
{
    SOFT_ASSERT(pParentWnd != nullptr, return FALSE);
    if (!CWnd::Create(nullptr, lpszWindowName, dwStyle & ~static_cast<DWORD>(WS_BORDER), rect, pParentWnd,
                      nID, pContext))
        return FALSE;
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(pParentWnd))
    {
        pFrame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
        pFrame->RecalcLayout();
    }
    RecalcLayout(-1, -1);
    return TRUE;
}

int TTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    NONCLIENTMETRICS metrics{};
    metrics.cbSize = sizeof(metrics);
    if (::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        m_font.CreateFontIndirect(&metrics.lfStatusFont);
    return 0;
}

void TTabWnd::OnDestroy()
{
    for (TTabItem* pItem : m_tabs)
        delete pItem;
    m_tabs.clear();
    CWnd::OnDestroy();
}

// ---- Filling -------------------------------------------------------------------------------------

void TTabWnd::AddPaneViews(int nFirstKind, TTabWnd* pTarget, CCreateContext* pContext,
                           AListGridView* pListView)
{
    m_pNotifyWnd = pListView;
    APaneData* pPaneData = pListView != nullptr ? pListView->GetPaneData() : nullptr;
    if (pPaneData == nullptr || pTarget == nullptr)
        return;
    for (int i = 0;; ++i)
    {
        auto* pSub = dynamic_cast<APaneData*>(pPaneData->GetSubItem(i));
        if (pSub == nullptr)
            break;
        pSub->SetLink(pPaneData->GetLink());
        // A sub-pane runs on the connection of the pane above it.
        pSub->SetConnection(pPaneData->GetConnection());
        const int nKind = i == 0 ? nFirstKind : pSub->GetViewKind();
        switch (nKind)
        {
        case 1:
            if (ATarvikAppServices* pApp = TarvikApp())
                pApp->SetPaneData(pSub);
            pSub->SetState(0);
            pTarget->AddView(pSub->GetTitle(), RUNTIME_CLASS(AListGridView), pContext);
            break;
        case 2:
            pTarget->AddView(pSub->GetTitle(), CRuntimeClass::FromName("AGraficControllerView"), pContext);
            break;
        case 4:
            pTarget->AddView(pSub->GetTitle(), CRuntimeClass::FromName("ADBAToolBoxEditView"), pContext);
            break;
        default:
            break;
        }
    }
}

TTabItem* TTabWnd::AddView(LPCTSTR lpszLabel, CRuntimeClass* pViewClass, CCreateContext* pContext)
{
    if (pViewClass == nullptr || pContext == nullptr)
        return nullptr;
    CObject* pObject = pViewClass->CreateObject();
    auto* pWnd = dynamic_cast<CWnd*>(pObject);
    if (pWnd == nullptr)
    {
        delete pObject;
        return nullptr;
    }
    CWnd* pParent = GetParent();
    const bool bInSplitter = dynamic_cast<CSplitterWnd*>(pParent) != nullptr;
    DWORD dwStyle = WS_CHILD | WS_VISIBLE;
    if (!bInSplitter)
        dwStyle |= WS_BORDER;
    CRect client;
    GetClientRect(&client);
    const CRect rect(0, 32, client.right, client.bottom);
    if (!pWnd->Create(nullptr, nullptr, dwStyle, rect, this, TTABWND_FIRST_VIEW_ID + GetTabCount(), pContext))
    {
        TRACE("Warning: couldn't create client area for tab view\n");
        return nullptr; // a failed view deletes itself with its window
    }
    if (auto* pList = dynamic_cast<AListGridView*>(pWnd))
        pList->OnInitialUpdate();
    TTabItem* pItem = AddTab(pWnd, lpszLabel);
    if (GetTabCount() == 1)
    {
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(pParent))
        {
            if (auto* pView = dynamic_cast<CView*>(pWnd))
                pFrame->SetActiveView(pView);
        }
        else if (auto* pSplitter = dynamic_cast<CSplitterWnd*>(pParent))
            pSplitter->SetActivePane(0, 0, pWnd);
    }
    else
    {
        pWnd->EnableWindow(FALSE);
        pWnd->ShowWindow(SW_HIDE);
    }
    return pItem;
}

TTabItem* TTabWnd::AddSplitterTab(LPCTSTR lpszLabel, int nRows, int nCols, CSplitterWnd* pSplitter, UINT nID)
{
    if (pSplitter == nullptr || !pSplitter->CreateStatic(this, nRows, nCols, WS_CHILD | WS_VISIBLE, nID))
    {
        TRACE("Warning: couldn't create client area for tab view\n");
        return nullptr;
    }
    TTabItem* pItem = AddTab(pSplitter, lpszLabel);
    if (GetTabCount() > 1)
    {
        pSplitter->EnableWindow(FALSE);
        pSplitter->ShowWindow(SW_HIDE);
    }
    return pItem;
}

TTabItem* TTabWnd::AddTab(CWnd* pWnd, LPCTSTR lpszLabel)
{
    auto* pItem = new TTabItem(this, pWnd, lpszLabel);
    m_tabs.push_back(pItem);
    RecalcLayout(-1, -1);
    return pItem;
}

CWnd* TTabWnd::GetTabWnd(int nTab) const
{
    if (nTab < 0 || nTab >= GetTabCount())
        return nullptr;
    CWnd* pWnd = m_tabs[static_cast<size_t>(nTab)]->m_pWnd;
    return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr ? pWnd : nullptr;
}

// ---- Layout --------------------------------------------------------------------------------------

void TTabWnd::RecalcLayout(int cx, int cy)
{
    CWnd* pParent = GetParent();
    if (GetSafeHwnd() == nullptr || pParent == nullptr)
        return;
    CRect space;
    pParent->GetClientRect(&space);
    if (auto* pSplitter = dynamic_cast<CSplitterWnd*>(pParent))
    {
        // The splitter sizes this pane; the pane is the space the tab windows share.
        if (!m_bInLayout)
        {
            m_bInLayout = TRUE;
            pSplitter->RecalcLayout();
            m_bInLayout = FALSE;
        }
        GetClientRect(&space);
    }
    else if (dynamic_cast<CFrameWnd*>(pParent) != nullptr)
    {
        m_bInLayout = TRUE;
        pParent->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &space, &space);
        MoveWindow(&space, TRUE);
        m_bInLayout = FALSE;
    }
    m_bInLayout = TRUE;
    const int w = space.Width();
    const int h = space.Height();
    for (TTabItem* pItem : m_tabs)
    {
        if (pItem->m_pWnd == nullptr || pItem->m_pWnd->GetSafeHwnd() == nullptr)
            continue;
        if (cx == -1 && cy == -1)
        {
            if (m_nTabPos == 0)
                pItem->m_pWnd->MoveWindow(1, 31, w - 2, h - 32, TRUE);
            else
                pItem->m_pWnd->MoveWindow(1, 0, w - 2, h - 30, TRUE);
        }
        else if (m_nTabPos == 0)
            pItem->m_pWnd->MoveWindow(1, 31, cx, cy - 32, TRUE);
        else
            pItem->m_pWnd->MoveWindow(1, 0, cx, cy - 30, TRUE);
    }
    m_bInLayout = FALSE;
}

void TTabWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout(cx, cy);
}

LRESULT TTabWnd::OnSizeParent(WPARAM, LPARAM)
{
    if (!m_bInLayout)
        RecalcLayout(-1, -1);
    return 0;
}

// ---- Painting ------------------------------------------------------------------------------------

BOOL TTabWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    if (m_nTabPos == 0)
        pDC->FillSolidRect(0, 0, client.right, 30, ::GetSysColor(COLOR_BTNFACE));
    else
        pDC->FillSolidRect(0, client.bottom - 33, client.right, 33, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void TTabWnd::InvalidateTabs()
{
    CRect client;
    GetClientRect(&client);
    CRect band = m_nTabPos == 0 ? CRect(0, 0, 32000, 30) : CRect(0, client.bottom - 30, 32000, client.bottom);
    InvalidateRect(&band, TRUE);
}

int TTabWnd::DrawTab(CDC* pDC, TTabItem* pItem, int x, int nBottom, int nRight, bool bSelected)
{
    CString strLabel;
    pItem->m_caption.GetWindowText(strLabel);
    CFont* pOldFont = m_font.GetSafeHandle() != nullptr ? pDC->SelectObject(&m_font) : nullptr;
    const CSize text = pDC->GetTextExtent(strLabel);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
    const int w = std::min(text.cx + 10, 200);
    const bool bTop = m_nTabPos == 0;
    const int y0 = bTop ? 6 : nBottom - 26;
    const auto line = [&](CPen& pen, int x1, int y1, int x2, int y2)
    {
        CPen* pOld = pDC->SelectObject(&pen);
        pDC->MoveTo(x1, y1);
        pDC->LineTo(x2, y2);
        pDC->SelectObject(pOld);
    };
    if (bSelected && bTop)
    {
        CPen* pOld = pDC->SelectObject(&m_penBlack);
        pDC->MoveTo(x, y0 + 19);
        pDC->LineTo(x, y0);
        pDC->LineTo(x + w + 5, y0);
        pDC->LineTo(x + w + 5, y0 + 20);
        pDC->SelectObject(&m_penHighlight2);
        pDC->MoveTo(x + 2, y0 + 19);
        pDC->LineTo(x + 2, y0 + 2);
        pDC->LineTo(x + w + 2, y0 + 2);
        pDC->SelectObject(pOld);
        line(m_penShadow2, x + w + 4, y0 + 2, x + w + 4, y0 + 19);
        line(m_penFace, x - 1, y0 + 20, x + w + 6, y0 + 20);
        line(m_penFace, x - 1, y0 + 21, x + w + 6, y0 + 21);
        line(m_penBlack, 0, y0 + 19, x, y0 + 19);
        line(m_penBlack, x + w + 7, y0 + 19, nRight, y0 + 19);
        if (x > 0)
            line(m_penHighlight2, 0, y0 + 21, x, y0 + 21);
        line(m_penHighlight2, x + w + 6, y0 + 21, nRight, y0 + 21);
        pDC->FillRect(CRect(x + 3, y0 + 3, x + 3 + w, y0 + 23), &m_brushFace);
    }
    else if (bSelected)
    {
        CPen* pOld = pDC->SelectObject(&m_penBlack);
        pDC->MoveTo(x, y0);
        pDC->LineTo(x, y0 + 20);
        pDC->LineTo(x + w + 5, y0 + 20);
        pDC->LineTo(x + w + 5, y0);
        pDC->SelectObject(pOld);
        line(m_penHighlight2, x + 2, y0, x + 2, y0 + 19);
        line(m_penShadow2, x + 2, y0 + 19, x + w + 2, y0 + 19);
        line(m_penShadow2, x + w + 4, y0, x + w + 4, y0 + 19);
        line(m_penBlack, 0, y0, x, y0);
        line(m_penBlack, x + w + 6, y0, nRight, y0);
        if (x > 0)
            line(m_penShadow, 0, y0 - 1, x, y0 - 1);
        line(m_penShadow, x + w + 4, y0 - 1, nRight, y0 - 1);
        pDC->FillRect(CRect(x + 3, y0, x + 3 + w, y0 + 18), &m_brushFace);
    }
    else
    {
        const int h = bTop ? 20 : 21;
        pDC->FrameRect(CRect(x, y0, x + w + 6, y0 + h), &m_brushBlack);
        if (bTop)
        {
            line(m_penHighlight, x + 1, y0 + 1, x + 1, y0 + 19);
            line(m_penHighlight, x + 1, y0 + 1, x + w + 4, y0 + 1);
            line(m_penShadow, x + w + 4, y0 + 1, x + w + 4, y0 + 19);
            pDC->FillRect(CRect(x + 2, y0 + 2, x + 4 + w, y0 + 19), &m_brushFace);
        }
        else
        {
            line(m_penShadow, x + 1, y0 + 19, x + w + 4, y0 + 19);
            line(m_penShadow, x + w + 4, y0, x + w + 4, y0 + 19);
            pDC->FillRect(CRect(x + 1, y0 + 1, x + 3 + w, y0 + 18), &m_brushFace);
        }
    }
    if (m_font.GetSafeHandle() != nullptr)
        pItem->m_caption.SetFont(&m_font, FALSE);
    const int nTextY = bTop ? y0 + (20 - text.cy) / 2 + 1 : y0 + (20 - text.cy) / 2;
    pItem->m_caption.MoveWindow(x + 3, nTextY, w, text.cy, TRUE);
    return w + 6;
}

void TTabWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int r = client.right;
    const int b = client.bottom;
    if (m_nTabPos == 0)
    {
        dc.Draw3dRect(0, 30, r, b - 30, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.Draw3dRect(1, 31, r - 2, b - 32, RGB(0, 0, 0), ::GetSysColor(COLOR_3DLIGHT));
        if (dynamic_cast<CFrameWnd*>(GetParent()) != nullptr)
            dc.DrawEdge(&client, EDGE_ETCHED, BF_TOP);
    }
    else
    {
        dc.Draw3dRect(0, 0, r, b - 29, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.Draw3dRect(1, 1, r - 2, b - 31, RGB(0, 0, 0), ::GetSysColor(COLOR_3DLIGHT));
        if (dynamic_cast<CFrameWnd*>(GetParent()) != nullptr)
            dc.DrawEdge(&client, EDGE_ETCHED, BF_BOTTOM);
    }
    int x = 0;
    for (int i = 0; i < GetTabCount(); ++i)
    {
        TTabItem* pItem = m_tabs[static_cast<size_t>(i)];
        pItem->m_nLeft = x;
        x += DrawTab(&dc, pItem, x, b, r, i == m_nCurTab);
        pItem->m_nRight = x;
    }
}

// ---- Hit test, switching, clicks -----------------------------------------------------------------

int TTabWnd::HitTest(CPoint point)
{
    return HitTest(point.x, point.y);
}

int TTabWnd::HitTest(int x, int y)
{
    CRect client;
    GetClientRect(&client);
    const int h = client.Height();
    const bool bInBand = m_nTabPos == 0 ? (y >= 6 && y <= 26) : (y >= h - 26 && y <= h - 6);
    if (!bInBand)
        return -1;
    for (int i = 0; i < GetTabCount(); ++i)
    {
        const TTabItem* pItem = m_tabs[static_cast<size_t>(i)];
        if (x >= pItem->m_nLeft && x <= pItem->m_nRight)
            return i;
    }
    return -1;
}

BOOL TTabWnd::CanSwitchTab(CWnd*, CWnd*)
{
    return TRUE;
}

void TTabWnd::OnTabSwitched(CWnd*, CWnd*) {}

BOOL TTabWnd::SwitchTab(int nTab, BOOL bActivate, BOOL bForce)
{
    if (nTab < 0 || nTab >= GetTabCount())
        return FALSE;
    if (nTab == m_nCurTab && !bForce)
        return TRUE;
    CWnd* pOld = m_nCurTab >= 0 && m_nCurTab < GetTabCount() ? m_tabs[static_cast<size_t>(m_nCurTab)]->m_pWnd
                                                             : nullptr;
    CWnd* pNew = m_tabs[static_cast<size_t>(nTab)]->m_pWnd;
    if (!CanSwitchTab(pOld, pNew))
        return FALSE;
    if (pOld != nullptr && pOld->GetSafeHwnd() != nullptr)
    {
        pOld->EnableWindow(FALSE);
        pOld->ShowWindow(SW_HIDE);
    }
    if (pNew != nullptr && pNew->GetSafeHwnd() != nullptr)
    {
        pNew->EnableWindow(TRUE);
        pNew->ShowWindow(SW_SHOW);
        pNew->SetFocus();
    }
    m_nCurTab = nTab;
    InvalidateTabs();
    OnTabSwitched(pOld, pNew);
    if (bActivate)
    {
        for (CWnd* pAncestor = GetParent(); pAncestor != nullptr; pAncestor = pAncestor->GetParent())
        {
            if (auto* pFrame = dynamic_cast<CFrameWnd*>(pAncestor))
            {
                ActivateTabView(pFrame, pNew);
                break;
            }
        }
    }
    return TRUE;
}

BOOL TTabWnd::ActivateTabView(CFrameWnd* pFrame, CWnd* pWnd)
{
    if (pFrame == nullptr || pWnd == nullptr)
        return FALSE;
    if (auto* pView = dynamic_cast<CView*>(pWnd))
    {
        pFrame->SetActiveView(pView, TRUE);
        return TRUE;
    }
    if (auto* pTab = dynamic_cast<TTabWnd*>(pWnd))
        return ActivateTabView(pFrame, pTab->GetTabWnd(pTab->GetCurSel()));
    auto* pSplitter = dynamic_cast<CSplitterWnd*>(pWnd);
    if (pSplitter == nullptr)
        return FALSE;
    CWnd* pPane = pSplitter->GetActivePane();
    if (pPane == nullptr)
    {
        for (int row = 0; row < pSplitter->GetRowCount() && pPane == nullptr; ++row)
        {
            for (int col = 0; col < pSplitter->GetColumnCount(); ++col)
            {
                CWnd* pCandidate = pSplitter->GetPane(row, col);
                if (pCandidate != nullptr && pCandidate->IsWindowEnabled() &&
                    ActivateTabView(pFrame, pCandidate))
                {
                    pPane = pCandidate;
                    break;
                }
            }
        }
        if (pPane == nullptr)
            pPane = pSplitter->GetPane(0, 0);
    }
    if (auto* pView = dynamic_cast<CView*>(pPane))
        pFrame->SetActiveView(pView, TRUE);
    return FALSE;
}

void TTabWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    const HWND hWnd = m_hWnd;
    SwitchTab(HitTest(point), TRUE, FALSE);
    if (m_pNotifyWnd != nullptr && m_pNotifyWnd->GetSafeHwnd() != nullptr && ::IsWindow(hWnd))
    {
        NMHDR nmhdr{};
        nmhdr.hwndFrom = m_hWnd;
        nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        nmhdr.code = static_cast<UINT>(TTN_TABCLICKED);
        m_pNotifyWnd->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nmhdr));
    }
    if (::IsWindow(hWnd))
        CWnd::OnLButtonUp(nFlags, point);
}
