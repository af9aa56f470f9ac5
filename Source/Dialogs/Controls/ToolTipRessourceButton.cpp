// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ToolTipRessourceButton, the four-state image button (see
// ToolTipRessourceButton.h).
#include "Dialogs/Controls/ToolTipRessourceButton.h"

#include "ui/CDC.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

BEGIN_MESSAGE_MAP(ToolTipRessourceButton, ToolTipButton)
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSEHOVER, OnMouseHover)
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

ToolTipRessourceButton::ToolTipRessourceButton() = default;

ToolTipRessourceButton::~ToolTipRessourceButton() = default;

BOOL ToolTipRessourceButton::LoadStateBitmap(UINT nBitmapId)
{
    auto hBitmap = static_cast<HBITMAP>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(nBitmapId),
                                                    IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (!hBitmap)
        return FALSE;
    m_bitmap.DeleteObject();
    m_bitmap.Attach(hBitmap);
    BITMAP bm = {};
    m_bitmap.GetBitmap(&bm);
    m_sizeImage = CSize(bm.bmWidth / 4, bm.bmHeight);
    m_images.DeleteImageList();
    m_images.Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR24 | ILC_MASK, 4, 1);
    m_images.Add(&m_bitmap, RGB(255, 0, 255));
    if (m_hWnd)
        SetWindowPos(nullptr, 0, 0, m_sizeImage.cx, m_sizeImage.cy, SWP_NOMOVE | SWP_NOOWNERZORDER);
    return TRUE;
}

BOOL ToolTipRessourceButton::PreTranslateMessage(MSG* pMsg)
{
    return ToolTipButton::PreTranslateMessage(pMsg);
}

int ToolTipRessourceButton::ChooseImage(UINT nItemState) const
{
    if (nItemState & ODS_DISABLED)
        return 3;
    if (nItemState & ODS_SELECTED)
        return 1;
    return m_bMouseOver ? 2 : 0;
}

void ToolTipRessourceButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC || !m_images.GetSafeHandle())
        return;
    m_images.DrawEx(pDC, ChooseImage(lpDrawItemStruct->itemState), CPoint(0, 0), m_sizeImage, CLR_DEFAULT,
                    CLR_DEFAULT, ILD_NORMAL);
}

void ToolTipRessourceButton::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bTracking)
    {
        TRACKMOUSEEVENT tme = {};
        tme.cbSize = sizeof tme;
        tme.dwFlags = TME_LEAVE | TME_HOVER;
        tme.hwndTrack = m_hWnd;
        tme.dwHoverTime = 1;
        m_bTracking = ::TrackMouseEvent(&tme);
    }
    ToolTipButton::OnMouseMove(nFlags, point);
}

LRESULT ToolTipRessourceButton::OnMouseHover(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    m_bMouseOver = TRUE;
    Invalidate(TRUE);
    return 0;
}

LRESULT ToolTipRessourceButton::OnMouseLeave(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    m_bMouseOver = FALSE;
    m_bTracking = FALSE;
    Invalidate(TRUE);
    return 0;
}
