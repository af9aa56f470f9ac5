// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMiniFrameWnd — a tool-window frame (see CMiniFrameWnd.h).
#include "ui/CMiniFrameWnd.h"

// Makes a small captioned tool window, by turning the MFS_ frame bits into ordinary window styles
// before the window is created.
IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

CMiniFrameWnd::CMiniFrameWnd() = default;

BOOL CMiniFrameWnd::Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, lpClassName, lpWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // A null name becomes an empty title, while the window call below still gets the null.
    m_strTitle = lpWindowName ? lpWindowName : "";
    // The MFS_ bits choose the frame; the window itself is a captioned tool window.
    DWORD style =
        dwStyle & ~(MFS_SYNCACTIVE | MFS_4THICKFRAME | MFS_THICKFRAME | MFS_MOVEFRAME | MFS_BLOCKSYSMENU);
    // Tested on dwStyle, because the MFS_ bits are already gone from style. Either thick-frame bit
    // makes the window resizable.
    if (dwStyle & (MFS_THICKFRAME | MFS_4THICKFRAME))
        style |= WS_THICKFRAME;
    // Without WS_CHILD the window becomes a popup. The id is then dropped, since CreateWindowEx
    // would take that argument for a menu handle.
    if (!(style & WS_CHILD))
        style |= WS_POPUP;
    return CWnd::CreateEx(dwExStyle | WS_EX_TOOLWINDOW, lpClassName, lpWindowName, style, rect.left, rect.top,
                          createExtent(rect.left, rect.right), createExtent(rect.top, rect.bottom),
                          GetSafeHwnd(pParentWnd),
                          (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr);
}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Set here as well for windows that are made without going through CreateEx above.
    cs.dwExStyle |= WS_EX_TOOLWINDOW;
    return CFrameWnd::PreCreateWindow(cs);
}
