// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: ResizableDialog — the anchor layout, the size grip, the tracking limits and
// the stored placement (see ResizableDialog.h).
#include "Dialogs/ResizableDialog.h"

#include "Registry/ARegistry.h"

#include "core/Registry.h"
#include "ui/CDC.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinMonitor.h"
#include "ui/WinControls.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdio>

// Keeps the controls of a dialog in place while it is resized, and can limit, draw a grip for and
// remember the window itself. An anchor is a point given in percent of the client width and
// height. AddAnchor records each control's distance from its anchors, and OnSize has ArrangeLayout
// rebuild the rectangles from those distances once OnInitDialog is done. OnGetMinMaxInfo applies
// the size limits, and the placement is saved in OnDestroy and restored by RememberPlacement.
const CSize AnchorTopLeft(0, 0);
const CSize AnchorTopCenter(50, 0);
const CSize AnchorTopRight(100, 0);
const CSize AnchorMiddleLeft(0, 50);
const CSize AnchorMiddleCenter(50, 50);
const CSize AnchorMiddleRight(100, 50);
const CSize AnchorBottomLeft(0, 100);
const CSize AnchorBottomCenter(50, 100);
const CSize AnchorBottomRight(100, 100);
// Lies outside the 0 to 100 range of real anchors. As the second anchor it means the same as the
// first, so the control moves but keeps its size; as the first it is refused.
const CSize AnchorNone(-1, -1);

namespace
{
const char* const kDialogsKey = "Software\\Tarvik\\Dialogs";
constexpr LONG kGroupBoxType = 7;    // BS_GROUPBOX
constexpr LONG kCenterImage = 0x200; // SS_CENTERIMAGE
constexpr UINT kArrangeFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
} // namespace

IMPLEMENT_DYNAMIC(ResizableDialog, CDialog)

BEGIN_MESSAGE_MAP(ResizableDialog, CDialog)
ON_WM_GETMINMAXINFO()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_NCHITTEST()
END_MESSAGE_MAP()

ResizableDialog::ResizableDialog()
{
    init();
}

ResizableDialog::ResizableDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd)
{
    init();
}

ResizableDialog::ResizableDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd)
{
    init();
}

ResizableDialog::~ResizableDialog() = default;

void ResizableDialog::init()
{
    m_szGripSize.cx = ::GetSystemMetrics(SM_CXVSCROLL);
    m_szGripSize.cy = ::GetSystemMetrics(SM_CYHSCROLL);
}

BOOL ResizableDialog::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    updateGripPos();
    // The dialog can never become smaller than it is now.
    CRect rc;
    GetWindowRect(&rc);
    m_ptMinTrackSize.x = rc.Width();
    m_ptMinTrackSize.y = rc.Height();
    // Until now OnSize and OnGetMinMaxInfo hold back, so messages sent while the dialog is being
    // created neither arrange controls nor apply limits.
    m_bInitDone = TRUE;
    return result;
}

void ResizableDialog::AddAnchor(HWND hWnd, CSize topLeft, CSize bottomRight)
{
    ASSERT(hWnd && ::IsWindow(hWnd) && ::IsChild(m_hWnd, hWnd));
    ASSERT(topLeft != AnchorNone);
    if (!hWnd || !::IsWindow(hWnd) || topLeft == AnchorNone)
        return;

    TCHAR className[260] = {};
    ::GetClassName(hWnd, className, 260);
    CString kind(className);
    kind.MakeUpper();
    const LONG style = ::GetWindowLong(hWnd, GWL_STYLE);

    AnchoredControl entry;
    entry.hWnd = hWnd;
    // Stops the group box from painting over the sibling controls inside its frame.
    if (kind == "BUTTON" && (style & 0x0F) == kGroupBoxType)
        ::SetWindowLong(hWnd, GWL_STYLE, style | WS_CLIPSIBLINGS);
    if (kind == "LISTBOX")
        entry.bAdjustHScroll = TRUE;
    // Types below 3 are the left, centred and right aligned texts. Their wrapping or position
    // depends on the control's size, so they are repainted in full after a layout.
    if (kind == "STATIC" && ((style & 0x1F) < 3 || (style & kCenterImage)))
        entry.bRefresh = TRUE;
    if (bottomRight == AnchorNone)
        bottomRight = topLeft;

    CRect client;
    GetClientRect(&client);
    const int cx = client.Width();
    const int cy = client.Height();
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    ScreenToClient(&rc);

    entry.sizeTypeTL = topLeft;
    // The margin is the distance from the anchor point and may be negative. In a client area 400
    // wide, a left edge at 310 anchored at 100 percent gives 310 - 400 = -90; at a width of 500
    // ArrangeLayout puts it at 500 - 90 = 410. Both places round the percentage the same way, so
    // the original size gives back the original position.
    entry.sizeMarginTL = CSize(rc.left - cx * topLeft.cx / 100, rc.top - cy * topLeft.cy / 100);
    entry.sizeTypeBR = bottomRight;
    entry.sizeMarginBR = CSize(rc.right - cx * bottomRight.cx / 100, rc.bottom - cy * bottomRight.cy / 100);
    m_anchors.push_back(entry);
}

void ResizableDialog::ArrangeLayout()
{
    // Invalidated before and after the move, so the old grip is erased and the new one drawn.
    InvalidateRect(&m_rcGrip);
    updateGripPos();
    InvalidateRect(&m_rcGrip);

    CRect client;
    GetClientRect(&client);
    const int cx = client.Width();
    const int cy = client.Height();

    // The moves are made one after the other; the repaints wait until all are done.
    for (AnchoredControl& entry : m_anchors)
    {
        // A control may have been destroyed since it was anchored; its entry stays in the list and
        // is passed over.
        if (!::IsWindow(entry.hWnd))
            continue;
        const CRect rcNew(cx * entry.sizeTypeTL.cx / 100 + entry.sizeMarginTL.cx,
                          cy * entry.sizeTypeTL.cy / 100 + entry.sizeMarginTL.cy,
                          cx * entry.sizeTypeBR.cx / 100 + entry.sizeMarginBR.cx,
                          cy * entry.sizeTypeBR.cy / 100 + entry.sizeMarginBR.cy);
        CRect rcOld;
        ::GetWindowRect(entry.hWnd, &rcOld);
        ScreenToClient(&rcOld);
        if (rcNew == rcOld)
            continue;
        if (entry.bAdjustHScroll)
        {
            entry.bRefresh = FALSE;
            SCROLLINFO si = {};
            si.cbSize = sizeof(si);
            si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            if (::GetScrollInfo(entry.hWnd, SB_HORZ, &si))
            {
                // The furthest scroll position. With nMax 299 and a page of 100 it is 299 - 99 =
                // 200; if the list box grows by 30, it drops to 170, so a list scrolled to 180 has
                // to shift and is repainted in full.
                const int limit = si.nMax - std::max<int>(static_cast<int>(si.nPage) - 1, 0);
                if (limit > 0 && limit - (rcNew.Width() - rcOld.Width()) < si.nPos)
                    entry.bRefresh = TRUE;
            }
        }
        UINT flags = kArrangeFlags;
        if (rcNew.TopLeft() == rcOld.TopLeft())
            flags |= SWP_NOMOVE;
        if (rcNew.Size() == rcOld.Size())
            flags |= SWP_NOSIZE;
        ::SetWindowPos(entry.hWnd, nullptr, rcNew.left, rcNew.top, rcNew.Width(), rcNew.Height(), flags);
    }
    for (const AnchoredControl& entry : m_anchors)
    {
        if (entry.bRefresh && ::IsWindow(entry.hWnd))
        {
            ::InvalidateRect(entry.hWnd, nullptr, TRUE);
            ::UpdateWindow(entry.hWnd);
        }
    }
}

void ResizableDialog::updateGripPos()
{
    GetClientRect(&m_rcGrip);
    m_rcGrip.left = m_rcGrip.right - m_szGripSize.cx;
    m_rcGrip.top = m_rcGrip.bottom - m_szGripSize.cy;
}

void ResizableDialog::SetGripVisible(BOOL bVisible)
{
    if (m_bShowGrip == bVisible)
        return;
    m_bShowGrip = bVisible;
    if (m_hWnd)
        InvalidateRect(&m_rcGrip);
}

void ResizableDialog::SetMinimumSize(const CSize& size)
{
    m_bUseMinTrack = TRUE;
    // Call it after OnInitDialog, which stores the current window size in the same field.
    m_ptMinTrackSize = POINT{size.cx, size.cy};
}

void ResizableDialog::ClearMinimumSize()
{
    // Only the flag is cleared; the stored size is no longer applied.
    m_bUseMinTrack = FALSE;
}

void ResizableDialog::SetMaximumSize(const CSize& size)
{
    m_bUseMaxTrack = TRUE;
    m_ptMaxTrackSize = POINT{size.cx, size.cy};
}

void ResizableDialog::ClearMaximumSize()
{
    m_bUseMaxTrack = FALSE;
}

void ResizableDialog::SetMaximizedBounds(const CRect& rc)
{
    m_bUseMaxRect = TRUE;
    m_ptMaxPos = POINT{rc.left, rc.top};
    m_szMaxSize = rc.Size();
}

void ResizableDialog::ClearMaximizedBounds()
{
    m_bUseMaxRect = FALSE;
}

void ResizableDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // These two report that another window was maximized or restored, not that this one changed
    // size.
    if (nType == SIZE_MAXHIDE || nType == SIZE_MAXSHOW)
        return;
    if (m_bInitDone)
        ArrangeLayout();
}

void ResizableDialog::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    if (!m_bInitDone || !lpMMI)
        return;
    if (m_bUseMinTrack)
        lpMMI->ptMinTrackSize = m_ptMinTrackSize;
    if (m_bUseMaxTrack)
        lpMMI->ptMaxTrackSize = m_ptMaxTrackSize;
    if (m_bUseMaxRect)
    {
        lpMMI->ptMaxPosition = m_ptMaxPos;
        lpMMI->ptMaxSize = POINT{m_szMaxSize.cx, m_szMaxSize.cy};
    }
}

UINT ResizableDialog::OnNcHitTest(CPoint point)
{
    CPoint client = point;
    ScreenToClient(&client);
    // Reporting the corner of a sizing border lets Windows carry out the drag itself. The point
    // arrives in screen coordinates, while m_rcGrip is in client coordinates.
    if (m_bShowGrip && client.x >= 0 && client.y >= 0 && m_rcGrip.PtInRect(client))
        return HTBOTTOMRIGHT;
    return CDialog::OnNcHitTest(point);
}

void ResizableDialog::OnPaint()
{
    CPaintDC dc(this);
    if (m_bShowGrip && !IsZoomed())
        dc.DrawFrameControl(&m_rcGrip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

void ResizableDialog::OnDestroy()
{
    CDialog::OnDestroy();
    // The window handle is still valid during WM_DESTROY, so the placement can still be read here.
    if (m_bEnableSaveRestore)
        SavePlacement();
    m_anchors.clear();
}

void ResizableDialog::RememberPlacement(LPCTSTR lpszSection, LPCTSTR lpszEntry)
{
    m_sSection = lpszSection;
    m_sEntry = lpszEntry;
    m_bEnableSaveRestore = TRUE;
    // Takes effect only if the window exists. Add the anchors first: restoring resizes the window,
    // and margins measured afterwards would relate the design positions to the restored size.
    LoadPlacement();
}

void ResizableDialog::ForgetPlacement()
{
    m_bEnableSaveRestore = FALSE;
}

void ResizableDialog::SavePlacement()
{
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(WINDOWPLACEMENT);
    if (!m_hWnd || !GetWindowPlacement(&wp))
        return;
    CString data;
    // The order of the six numbers has to match the sscanf in LoadPlacement. The rectangle is the
    // restored one, even when the dialog closes maximized.
    data.Format("%d,%d,%d,%d,%d,%d", static_cast<int>(wp.rcNormalPosition.left),
                static_cast<int>(wp.rcNormalPosition.top), static_cast<int>(wp.rcNormalPosition.right),
                static_cast<int>(wp.rcNormalPosition.bottom), static_cast<int>(wp.showCmd),
                static_cast<int>(wp.flags));
    ARegistry registry;
    if (!registry.Open(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_WRITE) &&
        !registry.Create(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_WRITE))
        return;
    registry.WriteString(m_sEntry, data);
    registry.Close();
}

void ResizableDialog::LoadPlacement()
{
    ARegistry registry;
    if (!registry.Open(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_READ))
        return;
    CString data;
    const BOOL found = registry.ReadString(m_sEntry, data);
    registry.Close();
    if (!found || !m_hWnd)
        return;
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(WINDOWPLACEMENT);
    // Fills in the fields that are not stored, such as the minimized and maximized positions, so
    // that setting the placement leaves them as they are.
    if (!GetWindowPlacement(&wp))
        return;
    int left = 0, top = 0, right = 0, bottom = 0, showCmd = 0, flags = 0;
    // An incomplete text is dropped as a whole, and the dialog keeps its present placement.
    if (std::sscanf(data.GetString(), "%d,%d,%d,%d,%d,%d", &left, &top, &right, &bottom, &showCmd, &flags) !=
        6)
        return;
    wp.rcNormalPosition = RECT{left, top, right, bottom};
    wp.showCmd = static_cast<UINT>(showCmd);
    wp.flags = static_cast<UINT>(flags);
    MoveOntoScreen(wp.rcNormalPosition);
    SetWindowPlacement(&wp);
}

BOOL ResizableDialog::MoveOntoScreen(RECT& rc)
{
    // A rectangle that touches any monitor, even partly, is left where it is.
    if (::MonitorFromRect(&rc, MONITOR_DEFAULTTONULL))
        return FALSE;
    HMONITOR nearest = ::MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (!nearest || !::GetMonitorInfo(nearest, &info))
        return FALSE;
    const RECT& work = info.rcWork;
    const LONG width = rc.right - rc.left;
    const LONG height = rc.bottom - rc.top;
    // Keeps the size and pulls the window inside the work area. With a work area from 0 to 1920, a
    // window 800 wide at 2500 moves to 1120.
    LONG left = std::min(std::max(rc.left, work.left), work.right - width);
    LONG top = std::min(std::max(rc.top, work.top), work.bottom - height);
    // Matters when the window is larger than the work area: at 2200 wide on 1920 the line above
    // gives -280, and this brings the left edge back to 0.
    left = std::max(left, work.left);
    top = std::max(top, work.top);
    rc = RECT{left, top, left + width, top + height};
    return TRUE;
}
