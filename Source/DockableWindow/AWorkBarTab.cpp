// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the tab control's flicker-free painting.
#include "DockableWindow/AWorkBarTab.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

IMPLEMENT_DYNAMIC(AWorkBarTab, CTabCtrlSSL)

BEGIN_MESSAGE_MAP(AWorkBarTab, CTabCtrlSSL)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

AWorkBarTab::AWorkBarTab() = default;

AWorkBarTab::~AWorkBarTab() = default;

BOOL AWorkBarTab::OnEraseBkgnd(CDC*)
{
    return TRUE; // the paint covers everything
}

void AWorkBarTab::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    if (rect.IsRectEmpty())
        return;
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height()))
    {
        DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        return;
    }
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    memDC.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    // The control paints itself into the memory context.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(memDC.GetSafeHdc()), 0);
    dc.BitBlt(0, 0, rect.Width(), rect.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOldBitmap);
}
