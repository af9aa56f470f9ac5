// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CStatusBar — panes, their texts and styles, layout, painting and the idle update
// of the indicators (see CStatusBar.h).
#include "ui/CStatusBar.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CFrameWnd.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
constexpr int kPaneGap = 2;    // between two panes
constexpr int kPaneMargin = 3; // text inset inside a pane's border

// The update request of one status-bar pane.
class CStatusCmdUI : public CCmdUI
{
public:
    CStatusBar* Bar() const { return static_cast<CStatusBar*>(m_pOther); }
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        const UINT nStyle = Bar()->GetPaneStyle(static_cast<int>(m_nIndex)) & ~SBPS_DISABLED;
        Bar()->SetPaneStyle(static_cast<int>(m_nIndex), bOn ? nStyle : (nStyle | SBPS_DISABLED));
    }
    void SetCheck(int nCheck) override
    {
        // A checked pane stands out (popped out).
        const UINT nStyle = Bar()->GetPaneStyle(static_cast<int>(m_nIndex)) & ~SBPS_POPOUT;
        Bar()->SetPaneStyle(static_cast<int>(m_nIndex), nCheck ? (nStyle | SBPS_POPOUT) : nStyle);
    }
    void SetText(LPCTSTR lpszText) override { Bar()->SetPaneText(static_cast<int>(m_nIndex), lpszText); }
};
} // namespace

CStatusBar::CStatusBar()
{
    m_cxLeftBorder = 0;
    m_cxRightBorder = 0;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 0;
}

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID)
{
    SOFT_ASSERT(pParentWnd, return FALSE);
    m_dwStyle = dwStyle & CBRS_ALL;
    const DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD;
    return CWnd::Create(nullptr, nullptr, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    SOFT_ASSERT(nIDCount >= 0, return FALSE);
    m_panes.assign(static_cast<size_t>(nIDCount), Pane());
    m_nCount = nIDCount;
    BOOL bResult = TRUE;
    for (int i = 0; i < nIDCount; ++i)
    {
        Pane& pane = m_panes[i];
        pane.nID = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        if (pane.nID == ID_SEPARATOR)
            continue;
        if (!AfxLoadString(pane.nID, pane.strText))
        {
            TRACE("CStatusBar: no string for indicator %u\n", pane.nID);
            bResult = FALSE;
            continue;
        }
        pane.cxText = static_cast<int>(BarTextExtent(pane.strText).cx);
    }
    if (nIDCount > 0 && m_panes[0].nID == ID_SEPARATOR)
        m_panes[0].nStyle = SBPS_NOBORDERS | SBPS_STRETCH;
    if (m_hWnd)
        Invalidate();
    return bResult;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < m_panes.size(); ++i)
    {
        if (m_panes[i].nID == nIDFind)
            return static_cast<int>(i);
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()), return 0);
    return m_panes[nIndex].nID;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()), return );
    nID = m_panes[nIndex].nID;
    nStyle = m_panes[nIndex].nStyle;
    cxWidth = m_panes[nIndex].cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()), return );
    Pane& pane = m_panes[nIndex];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxText = std::max(cxWidth, 0);
    if (m_hWnd)
        Invalidate();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()), return 0);
    return m_panes[nIndex].nStyle;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()), return );
    if (m_panes[nIndex].nStyle == nStyle)
        return;
    m_panes[nIndex].nStyle = nStyle;
    if (m_hWnd)
        Invalidate();
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    CString strText;
    GetPaneText(nIndex, strText);
    return strText;
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const
{
    rString.Empty();
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()), return );
    rString = m_panes[nIndex].strText;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_panes.size()))
        return FALSE;
    const CString strNew = lpszNewText ? lpszNewText : "";
    Pane& pane = m_panes[nIndex];
    if (pane.strText == strNew)
        return TRUE;
    pane.strText = strNew;
    if (bUpdate && m_hWnd)
    {
        CRect rect;
        GetItemRect(nIndex, &rect);
        InvalidateRect(&rect);
    }
    return TRUE;
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    // The window text is the message pane's text.
    const int nIndex = CommandToIndex(ID_SEPARATOR);
    if (nIndex >= 0)
        SetPaneText(nIndex, reinterpret_cast<LPCTSTR>(lParam));
    return Default();
}

// ---- Layout --------------------------------------------------------------------------------------

int CStatusBar::TextHeight() const
{
    return static_cast<int>(BarTextExtent(CString("Xg")).cy);
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    size.cy += TextHeight() + 2 * kPaneMargin;
    if (!bStretch)
    {
        size.cx = 0;
        for (const Pane& pane : m_panes)
            size.cx += pane.cxText + 2 * kPaneMargin + kPaneGap;
    }
    return size;
}

std::vector<CRect> CStatusBar::PaneRects() const
{
    std::vector<CRect> rects(m_panes.size());
    CRect rectInside;
    GetClientRect(&rectInside);
    CalcInsideRect(rectInside, TRUE);
    int cxFixed = 0;
    int nStretch = 0;
    for (const Pane& pane : m_panes)
    {
        cxFixed += pane.cxText + 2 * kPaneMargin + kPaneGap;
        nStretch += (pane.nStyle & SBPS_STRETCH) != 0;
    }
    // The room left over goes to the stretching panes; without one the panes stay left.
    const int cxExtra = std::max<int>(rectInside.Width() - cxFixed, 0);
    int x = rectInside.left;
    int nStretchSeen = 0;
    for (size_t i = 0; i < m_panes.size(); ++i)
    {
        int cx = m_panes[i].cxText + 2 * kPaneMargin;
        if ((m_panes[i].nStyle & SBPS_STRETCH) && nStretch > 0)
        {
            cx += cxExtra / nStretch + (++nStretchSeen == nStretch ? cxExtra % nStretch : 0);
        }
        rects[i] = CRect(x, rectInside.top, x + cx, rectInside.bottom);
        x += cx + kPaneGap;
    }
    return rects;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    SOFT_ASSERT(lpRect, return );
    ::SetRectEmpty(lpRect);
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()), return );
    *lpRect = PaneRects()[nIndex];
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    Invalidate();
}

// ---- Update and painting -------------------------------------------------------------------------

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_panes.size());
    for (size_t i = 0; i < m_panes.size(); ++i)
    {
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = m_panes[i].nID;
        state.m_bEnableChanged = FALSE;
        state.m_bContinueRouting = FALSE;
        // Indicators without a handler stay enabled: a text pane is never greyed by default.
        state.DoUpdate(pTarget, FALSE);
    }
    (void)bDisableIfNoHndler;
}

void CStatusBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    pDC->SelectStockObject(DEFAULT_GUI_FONT);
    pDC->SetBkMode(TRANSPARENT);
    const std::vector<CRect> rects = PaneRects();
    for (size_t i = 0; i < m_panes.size(); ++i)
        DrawPane(pDC, static_cast<int>(i), rects[i]);
}

void CStatusBar::DrawPane(CDC* pDC, int nIndex, const CRect& rect)
{
    const Pane& pane = m_panes[nIndex];
    if (!(pane.nStyle & SBPS_NOBORDERS))
    {
        const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
        const COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
        if (pane.nStyle & SBPS_POPOUT)
            pDC->Draw3dRect(&rect, clrHilite, clrShadow);
        else
            pDC->Draw3dRect(&rect, clrShadow, clrHilite);
    }
    if (pane.nStyle & SBPS_OWNERDRAW)
    {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_STATIC;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
        dis.itemID = static_cast<UINT>(nIndex);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = m_hWnd;
        dis.hDC = pDC->GetSafeHdc();
        dis.rcItem = rect;
        dis.itemData = 0;
        DrawItem(&dis);
        return;
    }
    // A disabled pane is an indicator whose state is off: it shows nothing.
    if (pane.nStyle & SBPS_DISABLED)
        return;
    CRect rectText(rect);
    rectText.DeflateRect(kPaneMargin, 1);
    pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    pDC->DrawText(pane.strText, &rectText,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CStatusBar::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // By default the owner draws the pane.
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_DRAWITEM, static_cast<WPARAM>(GetDlgCtrlID()),
                            reinterpret_cast<LPARAM>(lpDrawItemStruct));
}
