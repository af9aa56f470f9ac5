// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CControlBar — style, layout share, idle update, painting and the docking state of
// every control bar (see CControlBar.h).
#include "ui/CControlBar.h"

#include "core/AfxRes.h"
#include "core/Diagnostics.h"
#include "ui/CDC.h"
#include "ui/CDockBar.h"
#include "ui/CDockContext.h"
#include "ui/CFrameWnd.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinControls.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Supplies what control bars have in common: their place in the frame's layout, idle updates of
// their controls, painting, and the links used for docking. In a layout, WM_SIZEPARENT carries one
// shared structure from bar to bar; a bar cuts its strip off the remaining rectangle and leaves
// the rest to the next. m_dwStyle holds the CBRS_ bits, apart from the window style, and decides
// edges, gripper and alignment for layout and painting alike. m_pDockSite and m_pDockBar point to
// a frame and a dock bar the object does not own, and OnDestroy undoes both links; m_pDockContext
// is owned.
IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_LBUTTONDBLCLK()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace
{
// One shadow line and one highlight line. DrawBorders places these with fixed offsets of 1 and 2,
// so a new width needs changes there as well.
constexpr int kBorder = 2;  // width of a CBRS_BORDER_ edge
// DrawGripper paints 3 pixels after a gap of 2, which leaves 2 before the contents: 2 + 3 + 2 = 7.
constexpr int kGripper = 7; // room the gripper takes from the bar's length

bool isClass(HWND hWnd, const char* lpszClass)
{
    // Zero-filled, so a failed GetClassName compares as an empty name and matches no class asked
    // for here.
    char szClass[64] = {};
    ::GetClassName(hWnd, szClass, sizeof szClass);
    return ::strcmp(szClass, lpszClass) == 0;
}

// The update request of one control on a bar (a dialog bar's controls, controls on separators).
class CControlCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        // Set even if the state stays the same, because it records that a handler has made a
        // choice.
        m_bEnableChanged = TRUE;
        HWND hWnd = m_pOther->GetSafeHwnd();
        // A control that loses the enabled state while it has the focus hands the focus on.
        if (!bOn && ::GetFocus() == hWnd)
            ::SetFocus(::GetParent(hWnd));
        // Idle updates come often, so the window is touched only when its state really changes.
        // Both sides are brought to TRUE or FALSE before they are compared.
        if (static_cast<BOOL>(::IsWindowEnabled(hWnd)) != (bOn ? TRUE : FALSE))
            ::EnableWindow(hWnd, bOn);
    }
    void SetCheck(int nCheck) override
    {
        HWND hWnd = m_pOther->GetSafeHwnd();
        // BM_SETCHECK is a message for buttons, so controls of other classes are left alone.
        if (isClass(hWnd, "Button"))
            ::SendMessage(hWnd, BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
    }
    void SetText(LPCTSTR lpszText) override
    {
        CString strOld;
        m_pOther->GetWindowText(strOld);
        // Setting an unchanged text would redraw the control at idle time for nothing. A null text
        // compares as empty.
        if (strOld != (lpszText ? lpszText : ""))
            m_pOther->SetWindowText(lpszText);
    }
};
} // namespace

CControlBar::CControlBar() = default;

CControlBar::~CControlBar()
{
    // Destroyed here, while the object is still a control bar, so that OnDestroy takes the bar
    // out of its frame and dock bar.
    if (m_hWnd)
    {
        m_bAutoDelete = FALSE; // this object is going already
        DestroyWindow();
    }
    // Created by EnableDocking and owned by the bar. Deleting null is harmless for a bar that was
    // never dockable.
    delete m_pDockContext;
    m_pDockContext = nullptr;
}

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = "AfxControlBar";
    // Keeps bars that share a parent from drawing over one another.
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

int CControlBar::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // A bar made on a frame belongs to it: the frame lays it out, docks it and is the target of
    // its commands and update handlers, wherever the bar moves later.
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd))))
    {
        m_pDockSite = pFrame;
        // An owner chosen before the window was created is kept.
        if (!m_hWndOwner)
            m_hWndOwner = pFrame->m_hWnd;
        pFrame->AddControlBar(this);
    }
    return 0;
}

void CControlBar::OnDestroy()
{
    // IsDockBar is virtual. When the window is destroyed from ~CControlBar, the call resolves to
    // this class and gives FALSE, so no cast is made to a derived part that is already gone.
    if (IsDockBar())
    {
        // The bars here go with this window; none may point back at it afterwards.
        auto* pThis = static_cast<CDockBar*>(this);
        for (INT_PTR i = 0; i < pThis->m_arrBars.GetSize(); ++i)
        {
            // The array also holds null entries, which are skipped.
            if (auto* pBar = static_cast<CControlBar*>(pThis->m_arrBars.GetAt(i)))
                pBar->m_pDockBar = nullptr;
        }
        pThis->m_arrBars.RemoveAll();
        // An emptied dock bar keeps a single null entry in its array.
        pThis->m_arrBars.Add(nullptr);
    }
    // Skipped when the dock bar was destroyed first, because its own OnDestroy has then cleared
    // this pointer through the loop above.
    if (m_pDockBar)
    {
        m_pDockBar->RemoveControlBar(this, -1, 0);
        m_pDockBar = nullptr;
    }
    // The frame has to forget the bar before the window is gone, or it would keep a pointer to it
    // in its list.
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
    CWnd::OnDestroy();
}

BOOL CControlBar::DestroyWindow()
{
    return CWnd::DestroyWindow();
}

void CControlBar::PostNcDestroy()
{
    // With m_bAutoDelete set the object must come from new, and nothing may use it after this
    // call.
    if (m_bAutoDelete)
        delete this;
}

// ---- Attributes ----------------------------------------------------------------------------------

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    if (m_dwStyle == dwStyle)
        return;
    const DWORD dwOld = m_dwStyle;
    m_dwStyle = dwStyle;
    SetBarStyleHelper(dwStyle);
    // The exclusive or leaves the bits that changed. Only alignment, edges and gripper alter the
    // picture here, so a change in other bits causes no repaint.
    if (m_hWnd && ((dwOld ^ dwStyle) & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_GRIPPER)))
        Invalidate();
}

void CControlBar::SetBarStyleHelper(DWORD dwStyle)
{
    if (!m_hWnd)
        return;
    // Controls inside the bar read their orientation from CCS_VERT.
    const DWORD dwVert = 0x00000080L; // CCS_VERT
    // A style that allows both directions, such as CBRS_ALIGN_ANY, counts as horizontal.
    const bool bVert = (dwStyle & CBRS_ORIENT_VERT) && !(dwStyle & CBRS_ORIENT_HORZ);
    if (bVert)
        ModifyStyle(0, dwVert);
    else
        ModifyStyle(dwVert, 0);
}

// The four values are meant for a horizontal bar; CalcInsideRect turns them for a vertical one.
// Nothing is laid out or repainted here.
void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

void CControlBar::SetBorders(LPCRECT lpRect)
{
    SOFT_ASSERT(lpRect, return );
    SetBorders(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

CRect CControlBar::GetBorders() const
{
    // The rectangle only carries four widths: its Width() and Height() mean nothing.
    return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    if (m_pDockSite)
        return m_pDockSite;
    return GetParentFrame();
}

BOOL CControlBar::IsFloating() const
{
    // The style alone is not enough: the bar must also sit in a dock bar that floats.
    return (m_dwStyle & CBRS_FLOATING) && m_pDockBar && m_pDockBar->m_bFloating;
}

BOOL CControlBar::IsVisible() const
{
    // A pending DelayShow outranks the window's real state, so callers see what the next layout
    // will bring about.
    if (m_nDelayShow != -1)
        return m_nDelayShow == SW_SHOWNOACTIVATE || m_nDelayShow == SW_SHOW;
    if (!m_hWnd || !(GetStyle() & WS_VISIBLE))
        return FALSE;
    return TRUE;
}

BOOL CControlBar::IsDockBar() const
{
    return FALSE;
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
    // Made once, at the first call that allows a side. A later call with 0 keeps it, which is why
    // OnLButtonDblClk tests m_dwDockStyle as well.
    if (!m_pDockContext && (dwDockStyle & CBRS_ALIGN_ANY))
        m_pDockContext = new CDockContext(this);
    // The context gets the frame known at this moment, which OnCreate fills in for a bar made on a
    // frame.
    if (m_pDockContext)
        m_pDockContext->m_pDockSite = m_pDockSite;
}

void CControlBar::DelayShow(BOOL bShow)
{
    const BOOL bVisible = m_hWnd && (GetStyle() & WS_VISIBLE);
    // -1 means that no change is waiting. Hiding a visible bar and showing it again before the
    // next layout therefore cancels out.
    if (bShow == bVisible)
        m_nDelayShow = -1; // nothing left to do at the next layout
    else
        m_nDelayShow = bShow ? SW_SHOWNOACTIVATE : SW_HIDE;
}

// ---- Layout --------------------------------------------------------------------------------------

void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    const DWORD dwStyle = m_dwStyle;
    if (dwStyle & CBRS_BORDER_LEFT)
        rect.left += kBorder;
    if (dwStyle & CBRS_BORDER_TOP)
        rect.top += kBorder;
    if (dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= kBorder;
    if (dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= kBorder;
    // The same test as in DrawGripper, so room is reserved exactly when a gripper is painted.
    const bool bGripper = (dwStyle & CBRS_GRIPPER) && !(dwStyle & CBRS_FLOATING);
    if (bHorz)
    {
        // The left border runs along the bar's length, so it moves to the top when the bar is
        // vertical. With a left border of 6 and a gripper, the contents start 13 pixels from the
        // left of a horizontal bar and 13 from the top of a vertical one, plus the edge if there
        // is one.
        rect.left += m_cxLeftBorder + (bGripper ? kGripper : 0);
        rect.top += m_cyTopBorder;
        rect.right -= m_cxRightBorder;
        rect.bottom -= m_cyBottomBorder;
    }
    else
    {
        rect.left += m_cyTopBorder;
        rect.top += m_cxLeftBorder + (bGripper ? kGripper : 0);
        rect.right -= m_cyBottomBorder;
        rect.bottom -= m_cxRightBorder;
    }
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // 32767 stands for as long as possible; OnSizeParentLayout cuts it down to the room there is.
    CSize size(bStretch && bHorz ? 32767 : 0, bStretch && !bHorz ? 32767 : 0);
    CRect rect(0, 0, 0, 0);
    // Shrinking an empty rectangle gives a negative size equal to the insets, so subtracting it
    // adds them. Left and right edges alone turn 0..0 into 2..-2, a width of -4, and size.cx
    // becomes 4.
    CalcInsideRect(rect, bHorz);
    if (!(bStretch && bHorz))
        size.cx -= rect.Width();
    if (!(bStretch && !bHorz))
        size.cy -= rect.Height();
    return size;
}

CSize CControlBar::CalcDynamicLayout(int, DWORD dwMode)
{
    // The requested length is ignored; a bar that can wrap has to override this.
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

void CControlBar::OnSizeParentLayout(AFX_SIZEPARENTPARAMS* pLayout)
{
    const DWORD dwAlign = m_dwStyle & CBRS_ALIGN_ANY;
    // Without hDWP the pass only measures: rect and sizeTotal are updated, but no window is shown
    // or moved and the delayed change keeps waiting.
    if (pLayout->hDWP && m_nDelayShow != -1)
    {
        // A delayed ShowControlBar takes effect with the layout it waited for.
        ShowWindow(m_nDelayShow);
        m_nDelayShow = -1;
    }
    // A hidden or unaligned bar leaves the shared rectangle as it found it.
    if (!(GetStyle() & WS_VISIBLE) || dwAlign == 0)
        return;
    CRect rect(pLayout->rect);
    const CSize sizeAvail = rect.Size();
    const BOOL bHorz = (dwAlign & CBRS_ORIENT_HORZ) != 0;
    CSize size = CalcFixedLayout(pLayout->bStretch, bHorz);
    // Cut to the room left, with a negative room counted as 0, so the remaining rectangle is not
    // turned inside out by this bar.
    size.cx = std::min<LONG>(size.cx, std::max<LONG>(sizeAvail.cx, 0));
    size.cy = std::min<LONG>(size.cy, std::max<LONG>(sizeAvail.cy, 0));
    if (bHorz)
    {
        // Heights of horizontal bars add up, while the total width is that of the widest one. The
        // vertical branch does the same with the axes swapped.
        pLayout->sizeTotal.cy += size.cy;
        pLayout->sizeTotal.cx = std::max(pLayout->sizeTotal.cx, size.cx);
        if (dwAlign & CBRS_ALIGN_TOP)
        {
            // With 0..400 left, a top bar 30 high takes 0..30 and leaves 30..400. A bottom bar 20
            // high then takes 380..400 and leaves 30..380. The order in which bars are asked
            // therefore decides who lies outermost.
            rect.bottom = rect.top + size.cy;
            pLayout->rect.top += size.cy;
        }
        else
        {
            rect.top = rect.bottom - size.cy;
            pLayout->rect.bottom -= size.cy;
        }
        rect.right = rect.left + size.cx;
    }
    else
    {
        pLayout->sizeTotal.cx += size.cx;
        pLayout->sizeTotal.cy = std::max(pLayout->sizeTotal.cy, size.cy);
        if (dwAlign & CBRS_ALIGN_LEFT)
        {
            rect.right = rect.left + size.cx;
            pLayout->rect.left += size.cx;
        }
        else
        {
            rect.left = rect.right - size.cx;
            pLayout->rect.right -= size.cx;
        }
        rect.bottom = rect.top + size.cy;
    }
    if (pLayout->hDWP)
    {
        CRect rectOld;
        GetWindowRect(&rectOld);
        // GetWindowRect answers in screen coordinates but MoveWindow expects the parent's, so the
        // old place is converted before the two are compared.
        GetParent()->ScreenToClient(&rectOld);
        // A bar that stays where it is gets neither moved nor repainted.
        if (rectOld != rect)
            MoveWindow(&rect, TRUE);
    }
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    SOFT_ASSERT(pLayout, return 0);
    OnSizeParentLayout(pLayout);
    return 0;
}

// ---- Update and painting -------------------------------------------------------------------------

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    // The frame the bar works for is the target, also while the bar floats in its own frame.
    CFrameWnd* pTarget = m_pDockSite;
    if (!pTarget)
        pTarget = dynamic_cast<CFrameWnd*>(GetOwner());
    if (!pTarget)
        pTarget = GetParentFrame();
    if (pTarget)
        OnUpdateCmdUI(pTarget, static_cast<BOOL>(wParam));
    return 0;
}

CSize CControlBar::BarTextExtent(const CString& strText)
{
    // A memory device context is enough for measuring, so this works before the bar has a window.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    return dc.GetTextExtent(strText);
}

void CControlBar::UpdateChildControls(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // One object serves all children, so the fields set in the loop have to be reset for each of
    // them.
    CControlCmdUI state;
    for (HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD); hWndChild;
         hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
    {
        const UINT nID = static_cast<UINT>(::GetDlgCtrlID(hWndChild));
        // 0 and 0xFFFF, the 16-bit form of the -1 given to static labels, name no command.
        if (nID == 0 || nID == 0xFFFF)
            continue;
        CWnd* pChild = CWnd::FromHandle(hWndChild);
        if (dynamic_cast<CControlBar*>(pChild))
            continue; // bars (in a rebar) update themselves
        state.m_nID = nID;
        state.m_pOther = pChild;
        state.m_bEnableChanged = FALSE;
        state.m_bContinueRouting = FALSE;
        // Only push buttons are disabled for want of a handler; other controls work on their own.
        const DWORD dwStyle = static_cast<DWORD>(::GetWindowLong(hWndChild, GWL_STYLE));
        // The low bits of a button style are a number and not flags, so they are masked and
        // compared whole. Check boxes and radio buttons share the class "Button" and are told
        // apart only here.
        const bool bPushButton =
            isClass(hWndChild, "Button") &&
            ((dwStyle & BS_TYPEMASK) == BS_PUSHBUTTON || (dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        state.DoUpdate(pTarget, bDisableIfNoHndler && bPushButton);
    }
}

BOOL CControlBar::OnEraseBkgnd(CDC*)
{
    return TRUE; // DoPaint fills the whole bar
}

void CControlBar::OnPaint()
{
    CPaintDC dc(this);
    DoPaint(&dc);
}

void CControlBar::DoPaint(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    // DrawBorders shrinks the rectangle it is given, so the gripper has to come second to land
    // inside the edges.
    DrawBorders(pDC, rect);
    DrawGripper(pDC, rect);
}

void CControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    const DWORD dwStyle = m_dwStyle;
    if (!(dwStyle & CBRS_BORDER_ANY))
        return;
    const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // The edges are drawn in turn, each inside what the former ones left: with a left edge in
    // place, the top edge starts 2 pixels further in and the corner belongs to the left one.
    if (dwStyle & CBRS_BORDER_LEFT)
    {
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), clrShadow);
        pDC->FillSolidRect(rect.left + 1, rect.top, 1, rect.Height(), clrHilite);
        rect.left += kBorder;
    }
    if (dwStyle & CBRS_BORDER_TOP)
    {
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, clrShadow);
        pDC->FillSolidRect(rect.left, rect.top + 1, rect.Width(), 1, clrHilite);
        rect.top += kBorder;
    }
    if (dwStyle & CBRS_BORDER_RIGHT)
    {
        pDC->FillSolidRect(rect.right - 2, rect.top, 1, rect.Height(), clrShadow);
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), clrHilite);
        rect.right -= kBorder;
    }
    if (dwStyle & CBRS_BORDER_BOTTOM)
    {
        pDC->FillSolidRect(rect.left, rect.bottom - 2, rect.Width(), 1, clrShadow);
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, clrHilite);
        rect.bottom -= kBorder;
    }
}

void CControlBar::DrawGripper(CDC* pDC, const CRect& rect)
{
    if (!(m_dwStyle & CBRS_GRIPPER) || (m_dwStyle & CBRS_FLOATING))
        return;
    const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // The gripper stands across the bar's length. On a horizontal bar 20 high it is a column 3
    // wide and 16 high; on a vertical bar it is a flat strip at the top.
    if (m_dwStyle & CBRS_ORIENT_HORZ)
        pDC->Draw3dRect(rect.left + 2, rect.top + 2, 3, rect.Height() - 4, clrHilite, clrShadow);
    else
        pDC->Draw3dRect(rect.left + 2, rect.top + 2, rect.Width() - 4, 3, clrHilite, clrShadow);
}

void CControlBar::OnLButtonDblClk(UINT, CPoint)
{
    // A double click on the bar's own background switches between docked and floating.
    if (m_pDockContext && m_pDockSite && (m_dwDockStyle & CBRS_ALIGN_ANY))
        m_pDockContext->ToggleDocking();
}

void CControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pDockContext && m_pDockSite && m_pDockBar && !m_pDockBar->m_bFloating)
    {
        m_bDragging = true;
        m_ptDragStart = point;
        // Kept in screen coordinates, so the distance measured at release does not depend on where
        // the bar is by then.
        ClientToScreen(&m_ptDragStart);
        // Without the capture, a button released outside the bar would not be reported here and
        // the drag would stay open.
        SetCapture();
        return;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void CControlBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bDragging)
    {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    m_bDragging = false;
    // The capture may have passed to another window meanwhile, and that one must keep it.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // The context is used below without a null test, because m_bDragging is set only when there is
    // one. A move of 4 pixels is still a click; 5 on either axis is a drag.
    CPoint ptScreen(point);
    ClientToScreen(&ptScreen);
    // A click is no drag.
    if (std::abs(ptScreen.x - m_ptDragStart.x) > 4 || std::abs(ptScreen.y - m_ptDragStart.y) > 4)
        m_pDockContext->EndDrag(ptScreen);
}

void CControlBar::OnCancelMode()
{
    if (m_bDragging)
    {
        // The drag is dropped without EndDrag, so the bar stays where it was docked.
        m_bDragging = false;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    CWnd::OnCancelMode();
}

// ---- Messages of the bar's controls --------------------------------------------------------------

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    {
        // The bar's own handlers (and reflection to the control) first, then the owner: the
        // controls of a bar talk to the frame, as if they sat on it.
        LRESULT lResult = 0;
        if (OnWndMsg(message, wParam, lParam, &lResult))
            return lResult;
        CWnd* pOwner = GetOwner();
        // A bar that is its own owner would otherwise send the message to itself without end.
        if (pOwner && pOwner != this)
            return pOwner->SendMessage(message, wParam, lParam);
        // With nobody to ask, the message ends here and does not reach the default handling.
        return 0;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
