// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Flat header kit: CFHDragWnd, the dragged header item's picture (see CFHDragWnd.h).
#include "FlatHeader/CFHDragWnd.h"

#include "FlatHeader/CFlatHeaderCtrl.h"

#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"
#include "ui/WinControls.h"
#include "ui/WindowFunctions.h"

namespace
{
// Paints a push-button face with a caption in a small popup that is moved about by its centre.
// Create copies the caption and format out of the header item and keeps the header pointer;
// CentreOn then shows and moves the window, and OnPaint draws from the stored values. The font is
// asked of the header at each paint, so the header object must live as long as the popup can
// paint.
constexpr const char* kClassName = "MFCFHDragWnd";
constexpr int kTextGap = 6; // between the face's edge and the caption
} // namespace

BEGIN_MESSAGE_MAP(CFHDragWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CFHDragWnd::CFHDragWnd()
{
    // Win32 accepts a system colour index plus one in place of a brush handle.
    AfxRegisterNamedWndClass(kClassName, CS_SAVEBITS,
                             reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
}

CFHDragWnd::~CFHDragWnd()
{
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

BOOL CFHDragWnd::Create(const CRect& rect, CFlatHeaderCtrl* pHeader, const HDITEM& item)
{
    m_pHeader = pHeader;
    // Fields the mask does not flag are not read: the caption is then empty and the format
    // left-aligned.
    m_strCaption = (item.mask & HDI_TEXT) && item.pszText != nullptr ? item.pszText : "";
    m_nFormat = (item.mask & HDI_FORMAT) ? static_cast<UINT>(item.fmt) : HDF_LEFT | HDF_STRING;
    HWND hWndOwner = pHeader != nullptr ? pHeader->GetSafeHwnd() : nullptr;
    // Without WS_VISIBLE nothing shows until CentreOn; WS_DISABLED keeps mouse and keyboard input
    // away from the popup.
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, "", WS_POPUP | WS_DISABLED, rect.left,
                    rect.top, rect.Width(), rect.Height(), hWndOwner, nullptr);
}

void CFHDragWnd::CentreOn(CPoint point)
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    GetWindowRect(&rect);
    // A window of 100 by 20 centred on (300, 200) gets its top-left corner at (250, 190).
    SetWindowPos(&CWnd::wndTopMost, point.x - rect.Width() / 2, point.y - rect.Height() / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

BOOL CFHDragWnd::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE; // the face covers everything
}

void CFHDragWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH);
    rect.DeflateRect(kTextGap, 0);
    CFont* pFont =
        m_pHeader != nullptr && m_pHeader->GetSafeHwnd() != nullptr ? m_pHeader->GetFont() : nullptr;
    CFont* pOldFont = pFont != nullptr ? dc.SelectObject(pFont) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    UINT nAlign = DT_LEFT;
    if ((m_nFormat & HDF_JUSTIFYMASK) == HDF_CENTER)
        nAlign = DT_CENTER;
    else if ((m_nFormat & HDF_JUSTIFYMASK) == HDF_RIGHT)
        nAlign = DT_RIGHT;
    // DT_NOPREFIX draws an ampersand in the caption as it stands.
    dc.DrawText(m_strCaption, &rect, nAlign | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (pOldFont != nullptr)
        dc.SelectObject(pOldFont);
}
