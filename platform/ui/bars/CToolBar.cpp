// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CToolBar — buttons, their layout and images, clicks, drop-downs and the idle
// update (see CToolBar.h). The TB_ messages are in CToolBarMessages.cpp.
#include "ui/CToolBar.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"
#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceScript.h"
#include "ui/SystemMetrics.h"
#include "ui/bars/ToolTipPopup_p.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_CANCELMODE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

namespace
{
constexpr int kSeparatorWidth = 8;
constexpr int kDropDownArrow = 13; // width of the arrow part of a drop-down button

// The update request of one toolbar button.
class CToolCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        auto* pToolBar = static_cast<CToolBar*>(m_pOther);
        UINT nStyle = pToolBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
        if (!bOn)
            nStyle = (nStyle | TBBS_DISABLED) & ~TBBS_PRESSED;
        pToolBar->SetButtonStyle(static_cast<int>(m_nIndex), nStyle);
    }
    void SetCheck(int nCheck) override
    {
        auto* pToolBar = static_cast<CToolBar*>(m_pOther);
        UINT nStyle =
            pToolBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1)
            nStyle |= TBBS_CHECKED;
        else if (nCheck == 2)
            nStyle |= TBBS_INDETERMINATE;
        // A button with a check state is a check box, whatever it was made as.
        pToolBar->SetButtonStyle(static_cast<int>(m_nIndex), nStyle | TBBS_CHECKBOX);
    }
    void SetText(LPCTSTR) override
    {
        // Toolbar buttons keep their texts.
    }
};
} // namespace

CToolBar::CToolBar()
{
    m_cxLeftBorder = 2;
    m_cxRightBorder = 2;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 2;
}

CToolBar::~CToolBar() = default;

BOOL CToolBar::PreCreateWindow(CREATESTRUCT& cs)
{
    return CControlBar::PreCreateWindow(cs);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle,
                    CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    SOFT_ASSERT(pParentWnd, return FALSE);
    SetBorders(rcBorders);
    m_dwStyle = dwStyle & CBRS_ALL;
    m_dwCtrlStyle = dwCtrlStyle & 0xFFFF;
    const DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | (dwCtrlStyle & 0xFFFF) | WS_CHILD;
    if (!CWnd::Create(nullptr, nullptr, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    SetBarStyleHelper(m_dwStyle);
    return TRUE;
}

CToolBarCtrl& CToolBar::GetToolBarCtrl() const
{
    // The toolbar window is the control; CToolBarCtrl adds no data, only the TB_ messages.
    return ControlAlias(m_toolBarCtrl);
}

// ---- Buttons -------------------------------------------------------------------------------------

BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    CResourceScript::ToolBar resource;
    if (!AfxFindToolBarResource(lpszResourceName, resource))
    {
        TRACE("CToolBar: no TOOLBAR resource\n");
        return FALSE;
    }
    if (!SetButtons(resource.items.data(), static_cast<int>(resource.items.size())))
        return FALSE;
    SetSizes(CSize(resource.cx + 7, resource.cy + 7), CSize(resource.cx, resource.cy));
    if (!LoadBitmap(lpszResourceName))
        TRACE("CToolBar: the toolbar's bitmap is missing; its buttons have no images\n");
    return TRUE;
}

BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(lpszResourceName))
        return FALSE;
    return SetBitmap(static_cast<HBITMAP>(bitmap.Detach()));
}

BOOL CToolBar::SetBitmap(HBITMAP hbmImageWell)
{
    CBitmap bitmap;
    if (!hbmImageWell || !bitmap.Attach(hbmImageWell))
        return FALSE;
    m_imageWell.DeleteImageList();
    // Light grey is the background of classic toolbar images.
    if (!m_imageWell.Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR24 | ILC_MASK, 0, 4) ||
        m_imageWell.Add(&bitmap, RGB(192, 192, 192)) < 0)
        return FALSE;
    m_hImageList = m_imageWell.GetSafeHandle();
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    SOFT_ASSERT(nIDCount >= 0, return FALSE);
    m_buttons.clear();
    int iImage = 0;
    for (int i = 0; i < nIDCount; ++i)
    {
        Button button;
        button.tb.fsState = TBSTATE_ENABLED;
        const UINT nID = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        button.tb.idCommand = static_cast<int>(nID);
        if (nID == ID_SEPARATOR)
        {
            button.tb.fsStyle = TBSTYLE_SEP;
            button.tb.iBitmap = kSeparatorWidth;
        }
        else
            button.tb.iBitmap = iImage++;
        m_buttons.push_back(button);
    }
    m_nCount = nIDCount;
    InvalidateLayout();
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    InvalidateLayout();
}

void CToolBar::SetHeight(int cyHeight)
{
    m_cyHeight = cyHeight;
    InvalidateLayout();
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        if (static_cast<UINT>(m_buttons[i].tb.idCommand) == nIDFind)
            return static_cast<int>(i);
    }
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_buttons.size()), return 0);
    return static_cast<UINT>(m_buttons[nIndex].tb.idCommand);
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    SOFT_ASSERT(lpRect, return );
    ::SetRectEmpty(lpRect);
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_buttons.size()), return );
    EnsureRects();
    *lpRect = m_rects[nIndex];
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_buttons.size()), return 0);
    const TBBUTTON& tb = m_buttons[nIndex].tb;
    return MAKELONG(tb.fsStyle, tb.fsState ^ TBSTATE_ENABLED);
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_buttons.size()), return );
    TBBUTTON& tb = m_buttons[nIndex].tb;
    const BYTE fsStyle = static_cast<BYTE>(LOWORD(nStyle));
    const BYTE fsState = static_cast<BYTE>(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    if (tb.fsStyle == fsStyle && tb.fsState == fsState)
        return;
    const bool bLayout = ((tb.fsStyle ^ fsStyle) & (TBSTYLE_SEP | TBSTYLE_DROPDOWN)) ||
                         ((tb.fsState ^ fsState) & (TBSTATE_HIDDEN | TBSTATE_WRAP));
    // A separator that becomes a button keeps its image number, as the button had.
    tb.fsStyle = fsStyle;
    tb.fsState = fsState;
    if (bLayout)
        InvalidateLayout();
    else if (m_hWnd)
    {
        CRect rect;
        GetItemRect(nIndex, &rect);
        InvalidateRect(&rect);
    }
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_buttons.size()), return );
    nID = static_cast<UINT>(m_buttons[nIndex].tb.idCommand);
    nStyle = GetButtonStyle(nIndex);
    iImage = m_buttons[nIndex].tb.iBitmap;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_buttons.size()), return );
    TBBUTTON& tb = m_buttons[nIndex].tb;
    tb.idCommand = static_cast<int>(nID);
    tb.iBitmap = iImage;
    tb.fsStyle = static_cast<BYTE>(LOWORD(nStyle));
    tb.fsState = static_cast<BYTE>(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    InvalidateLayout();
}

BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_buttons.size()), return FALSE);
    m_buttons[nIndex].strText = lpszText ? lpszText : "";
    InvalidateLayout();
    return TRUE;
}

CString CToolBar::GetButtonText(int nIndex) const
{
    CString strText;
    GetButtonText(nIndex, strText);
    return strText;
}

void CToolBar::GetButtonText(int nIndex, CString& rString) const
{
    rString.Empty();
    SOFT_ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_buttons.size()), return );
    rString = m_buttons[nIndex].strText;
}

CString CToolBar::GetButtonTipText(int nIndex) const
{
    CString strTip;
    if (nIndex < 0 || nIndex >= static_cast<int>(m_buttons.size()) ||
        (m_buttons[nIndex].tb.fsStyle & TBSTYLE_SEP))
        return strTip;
    CString strFull;
    if (AfxLoadString(static_cast<UINT>(m_buttons[nIndex].tb.idCommand), strFull))
    {
        const int nl = strFull.Find('\n');
        if (nl >= 0)
            strTip = strFull.Mid(nl + 1);
    }
    return strTip;
}

// ---- Layout --------------------------------------------------------------------------------------

CSize CToolBar::ButtonSize(int nIndex, BOOL bHorz) const
{
    const TBBUTTON& tb = m_buttons[nIndex].tb;
    if (tb.fsState & TBSTATE_HIDDEN)
        return CSize(0, 0);
    if (tb.fsStyle & TBSTYLE_SEP)
    {
        // A separator's image number is its width; across a vertical bar it is a line.
        const int cx = tb.iBitmap > 0 ? tb.iBitmap : kSeparatorWidth;
        return bHorz ? CSize(cx, m_sizeButton.cy) : CSize(m_sizeButton.cx, kSeparatorWidth);
    }
    CSize size = m_sizeButton;
    bool bText = false;
    for (const Button& button : m_buttons)
        bText = bText || !button.strText.IsEmpty();
    if (bText)
    {
        // Texts go under the images, and every button is as wide as the widest text.
        int cxText = 0;
        int cyText = 0;
        for (const Button& button : m_buttons)
        {
            const CSize sizeText = BarTextExtent(button.strText.IsEmpty() ? CString("X") : button.strText);
            cxText = std::max<int>(cxText, sizeText.cx);
            cyText = std::max<int>(cyText, sizeText.cy);
        }
        size.cx = std::max<int>(size.cx, cxText + 8);
        size.cy += cyText + 2;
    }
    if ((tb.fsStyle & TBSTYLE_DROPDOWN) && (m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS))
        size.cx += kDropDownArrow;
    return size;
}

CSize CToolBar::LayoutButtons(int nMaxLength, BOOL bHorz, std::vector<CRect>* pRects) const
{
    CRect rectInside(0, 0, 0, 0);
    CalcInsideRect(rectInside, bHorz);
    const CPoint origin(rectInside.left, rectInside.top);
    if (pRects)
        pRects->assign(m_buttons.size(), CRect(0, 0, 0, 0));
    int nAlong = 0;  // position along the current line
    int nAcross = 0; // position of the current line
    int nLine = 0;   // thickness of the current line
    int nLongest = 0;
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        const CSize size = ButtonSize(static_cast<int>(i), bHorz);
        if (size.cx == 0 && size.cy == 0)
            continue;
        const int cxAlong = bHorz ? size.cx : size.cy;
        const int cyAcross = bHorz ? size.cy : size.cx;
        const bool bWrapped = (m_buttons[i].tb.fsState & TBSTATE_WRAP) != 0;
        if (nAlong > 0 && (nAlong + cxAlong > nMaxLength || bWrapped))
        {
            nAcross += nLine;
            nAlong = 0;
            nLine = 0;
        }
        if (pRects)
        {
            (*pRects)[i] = bHorz ? CRect(nAlong, nAcross, nAlong + size.cx, nAcross + size.cy)
                                 : CRect(nAcross, nAlong, nAcross + size.cx, nAlong + size.cy);
            (*pRects)[i].OffsetRect(origin);
        }
        nAlong += cxAlong;
        nLine = std::max(nLine, cyAcross);
        nLongest = std::max(nLongest, nAlong);
    }
    nAcross += nLine;
    if (m_cyHeight > 0 && bHorz)
        nAcross = std::max(nAcross, m_cyHeight + rectInside.Height());
    return bHorz ? CSize(nLongest - rectInside.Width(), nAcross - rectInside.Height())
                 : CSize(nAcross - rectInside.Width(), nLongest - rectInside.Height());
}

void CToolBar::InvalidateLayout()
{
    m_bRectsValid = false;
    if (m_hWnd)
        Invalidate();
}

void CToolBar::EnsureRects() const
{
    if (m_bRectsValid && m_rects.size() == m_buttons.size())
        return;
    auto* pThis = const_cast<CToolBar*>(this);
    const BOOL bHorz = !(m_dwStyle & CBRS_ORIENT_VERT) || (m_dwStyle & CBRS_ORIENT_HORZ);
    int nMax = 32767;
    if (IsFloating() && m_hWnd)
    {
        // A floating toolbar wraps its buttons into its own width.
        CRect rectClient;
        GetClientRect(&rectClient);
        CRect rectInside(rectClient);
        CalcInsideRect(rectInside, bHorz);
        nMax = std::max<int>(bHorz ? rectInside.Width() : rectInside.Height(), 1);
    }
    LayoutButtons(nMax, bHorz, &pThis->m_rects);
    pThis->m_bRectsValid = true;
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = LayoutButtons(32767, bHorz, nullptr);
    if (bStretch && bHorz)
        size.cx = 32767;
    else if (bStretch)
        size.cy = 32767;
    return size;
}

CSize CToolBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    if (dwMode & (LM_HORZDOCK | LM_VERTDOCK))
        return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZDOCK) != 0);
    const BOOL bHorz = (dwMode & LM_HORZ) != 0;
    if (dwMode & LM_MRUWIDTH)
        nLength = static_cast<int>(m_nMRUWidth);
    if (nLength <= 0)
        nLength = 32767;
    CRect rectInside(0, 0, 0, 0);
    CalcInsideRect(rectInside, bHorz);
    const int nInside = std::max<int>(nLength + (bHorz ? rectInside.Width() : rectInside.Height()), 1);
    CSize size = LayoutButtons(nInside, bHorz, nullptr);
    if (dwMode & LM_COMMIT)
        m_nMRUWidth = static_cast<UINT>(bHorz ? size.cx : size.cy);
    m_bRectsValid = false;
    return size;
}

void CToolBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    m_bRectsValid = false;
    Invalidate();
}

// ---- Idle update ---------------------------------------------------------------------------------

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_buttons.size());
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        if (m_buttons[i].tb.fsStyle & TBSTYLE_SEP)
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = static_cast<UINT>(m_buttons[i].tb.idCommand);
        // A button the mouse holds keeps its state until it is let go.
        if (static_cast<int>(i) == m_nPressed)
            continue;
        state.m_bEnableChanged = FALSE;
        state.m_bContinueRouting = FALSE;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    UpdateChildControls(pTarget, bDisableIfNoHndler);
}

// ---- Painting ------------------------------------------------------------------------------------

void CToolBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    EnsureRects();
    pDC->SelectStockObject(DEFAULT_GUI_FONT);
    pDC->SetBkMode(TRANSPARENT);
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        if (!m_rects[i].IsRectEmpty())
            DrawButton(pDC, static_cast<int>(i), m_rects[i]);
    }
}

void CToolBar::DrawButton(CDC* pDC, int nIndex, const CRect& rect)
{
    const TBBUTTON& tb = m_buttons[nIndex].tb;
    const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    if (tb.fsStyle & TBSTYLE_SEP)
    {
        // A separator that hosts a control shows nothing of its own.
        if (tb.iBitmap > kSeparatorWidth)
            return;
        const CPoint center = rect.CenterPoint();
        // Across the line of buttons: upright in a horizontal bar, flat in a vertical one.
        if (rect.Height() >= rect.Width())
            pDC->Draw3dRect(center.x - 1, rect.top + 2, 2, rect.Height() - 4, clrShadow, clrHilite);
        else
            pDC->Draw3dRect(rect.left + 2, center.y - 1, rect.Width() - 4, 2, clrShadow, clrHilite);
        return;
    }
    const bool bEnabled = (tb.fsState & TBSTATE_ENABLED) != 0;
    const bool bChecked = (tb.fsState & TBSTATE_CHECKED) != 0;
    const bool bPressed = (tb.fsState & TBSTATE_PRESSED) != 0 || (nIndex == m_nPressed && m_bPressedInside);
    const bool bHot = nIndex == m_nHot && bEnabled;
    const bool bFlat = (m_dwCtrlStyle & TBSTYLE_FLAT) != 0;
    if (bChecked && !bPressed)
        pDC->FillSolidRect(rect.left + 1, rect.top + 1, rect.Width() - 2, rect.Height() - 2, clrHilite);
    if (bPressed || bChecked)
        pDC->Draw3dRect(&rect, clrShadow, clrHilite);
    else if (bHot || !bFlat)
        pDC->Draw3dRect(&rect, clrHilite, clrShadow);

    CRect rectFace(rect);
    const bool bArrow = (tb.fsStyle & TBSTYLE_DROPDOWN) && (m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS);
    if (bArrow)
    {
        rectFace.right -= kDropDownArrow;
        const int x = rectFace.right + kDropDownArrow / 2 - 3;
        const int y = rect.CenterPoint().y - 1;
        const COLORREF clrArrow = ::GetSysColor(bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
        for (int row = 0; row < 3; ++row)
            pDC->FillSolidRect(x + row, y + row, 5 - 2 * row, 1, clrArrow);
        if (bHot)
            pDC->FillSolidRect(rectFace.right, rect.top + 2, 1, rect.Height() - 4, clrShadow);
    }
    const int nShift = (bPressed || bChecked) ? 1 : 0;
    HIMAGELIST hList = m_hImageList;
    if (bHot && m_hHotImageList)
        hList = m_hHotImageList;
    if (!bEnabled && m_hDisabledImageList)
        hList = m_hDisabledImageList;
    if (CImageList* pList = hList ? CImageList::FromHandle(hList) : nullptr)
    {
        int cx = 0;
        int cy = 0;
        pList->GetIconSize(&cx, &cy);
        const CPoint pt(rectFace.left + (rectFace.Width() - cx) / 2 + nShift,
                        rectFace.top + (m_sizeButton.cy - cy) / 2 + nShift);
        if (bEnabled || m_hDisabledImageList)
            pList->Draw(pDC, tb.iBitmap, pt, ILD_TRANSPARENT);
        else
            pList->DrawEx(pDC, tb.iBitmap, pt, CSize(cx, cy), CLR_NONE, ::GetSysColor(COLOR_BTNFACE),
                          ILD_BLEND50);
    }
    const CString& strText = m_buttons[nIndex].strText;
    if (!strText.IsEmpty())
    {
        CRect rectText(rectFace.left, rectFace.top + m_sizeButton.cy - 3, rectFace.right, rectFace.bottom);
        rectText.OffsetRect(nShift, nShift);
        pDC->SetTextColor(::GetSysColor(bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        pDC->DrawText(strText, &rectText, DT_CENTER | DT_TOP | DT_SINGLELINE);
    }
}

// ---- Mouse ---------------------------------------------------------------------------------------

int CToolBar::HitTest(CPoint point) const
{
    EnsureRects();
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        if (m_rects[i].PtInRect(point))
            return (m_buttons[i].tb.fsStyle & TBSTYLE_SEP) ? -1 : static_cast<int>(i);
    }
    return -1;
}

bool CToolBar::InDropDownArrow(int nIndex, CPoint point) const
{
    const TBBUTTON& tb = m_buttons[nIndex].tb;
    if (!(tb.fsStyle & TBSTYLE_DROPDOWN))
        return false;
    // Without a separate arrow the whole button drops down.
    if (!(m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS))
        return true;
    return point.x >= m_rects[nIndex].right - kDropDownArrow;
}

void CToolBar::SetHot(int nIndex)
{
    if (nIndex == m_nHot && (nIndex >= 0 || !m_bFlyby))
        return;
    const int nOld = m_nHot;
    m_nHot = nIndex;
    for (int i : {nOld, nIndex})
    {
        if (i >= 0 && i < static_cast<int>(m_rects.size()))
            InvalidateRect(&m_rects[i]);
    }
    CFrameWnd* pFrame = GetDockingFrame();
    if (nIndex >= 0)
    {
        if ((m_dwStyle & CBRS_FLYBY) && pFrame)
        {
            pFrame->SetMessageText(static_cast<UINT>(m_buttons[nIndex].tb.idCommand));
            m_bFlyby = true;
        }
        if (m_dwStyle & CBRS_TOOLTIPS)
        {
            const CString strTip = GetButtonTipText(nIndex);
            CRect rect = m_rects[nIndex];
            ClientToScreen(&rect);
            if (!strTip.IsEmpty())
                tarvik::ui::ToolTipPopup::Show(m_hWnd, strTip, CPoint(rect.left, rect.bottom + 2));
            else
                tarvik::ui::ToolTipPopup::Hide();
        }
        // Asked last: the leave may arrive while this runs, and must find the state complete.
        TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&tme);
    }
    else
    {
        if (m_bFlyby && pFrame)
            pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
        m_bFlyby = false;
        tarvik::ui::ToolTipPopup::Hide();
    }
}

void CToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    const int nHit = HitTest(point);
    if (m_nPressed >= 0)
    {
        const bool bInside = nHit == m_nPressed;
        if (bInside != m_bPressedInside)
        {
            m_bPressedInside = bInside;
            InvalidateRect(&m_rects[m_nPressed]);
        }
        return;
    }
    SetHot(nHit);
    CControlBar::OnMouseMove(nFlags, point);
}

LRESULT CToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    if (m_nPressed < 0)
        SetHot(-1);
    return 0;
}

void CToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int nHit = HitTest(point);
    if (nHit < 0 || !(m_buttons[nHit].tb.fsState & TBSTATE_ENABLED))
    {
        CControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    tarvik::ui::ToolTipPopup::Hide();
    if (InDropDownArrow(nHit, point))
    {
        SendDropDown(nHit);
        return;
    }
    m_nPressed = nHit;
    m_bPressedInside = true;
    SetCapture();
    InvalidateRect(&m_rects[nHit]);
}

void CToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A double click on a button is two clicks; on the background it toggles docking.
    if (HitTest(point) >= 0)
        OnLButtonDown(nFlags, point);
    else
        CControlBar::OnLButtonDblClk(nFlags, point);
}

void CToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nPressed < 0)
    {
        CControlBar::OnLButtonUp(nFlags, point);
        return;
    }
    const int nIndex = m_nPressed;
    const bool bClick = HitTest(point) == nIndex;
    m_nPressed = -1;
    m_bPressedInside = false;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    InvalidateRect(&m_rects[nIndex]);
    if (bClick)
        ClickButton(nIndex);
}

void CToolBar::OnCancelMode()
{
    if (m_nPressed >= 0)
    {
        InvalidateRect(&m_rects[m_nPressed]);
        m_nPressed = -1;
        m_bPressedInside = false;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    SetHot(-1);
    CControlBar::OnCancelMode();
}

void CToolBar::ClickButton(int nIndex)
{
    TBBUTTON& tb = m_buttons[nIndex].tb;
    if (tb.fsStyle & TBSTYLE_CHECK)
    {
        if ((tb.fsStyle & TBSTYLE_GROUP) == 0)
            tb.fsState ^= TBSTATE_CHECKED;
        else if (!(tb.fsState & TBSTATE_CHECKED))
        {
            // One button of a check group is down: the neighbours of the group come up.
            for (int i = nIndex - 1;
                 i >= 0 && (m_buttons[i].tb.fsStyle & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP; --i)
                m_buttons[i].tb.fsState &= ~TBSTATE_CHECKED;
            for (size_t i = nIndex + 1;
                 i < m_buttons.size() && (m_buttons[i].tb.fsStyle & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP;
                 ++i)
                m_buttons[i].tb.fsState &= ~TBSTATE_CHECKED;
            tb.fsState |= TBSTATE_CHECKED;
        }
        Invalidate();
    }
    CWnd* pOwner = GetOwner();
    if (pOwner)
        pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(tb.idCommand, BN_CLICKED),
                            reinterpret_cast<LPARAM>(m_hWnd));
}

void CToolBar::SendDropDown(int nIndex)
{
    NMTOOLBAR nm{};
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    nm.hdr.code = TBN_DROPDOWN;
    nm.iItem = m_buttons[nIndex].tb.idCommand;
    nm.tbButton = m_buttons[nIndex].tb;
    nm.rcButton = m_rects[nIndex];
    CWnd* pOwner = GetOwner();
    if (pOwner)
        pOwner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&nm));
}
