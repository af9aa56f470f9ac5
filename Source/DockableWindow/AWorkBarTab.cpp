// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the tab control's flicker-free painting.
#include "DockableWindow/AWorkBarTab.h"

#include "ui/CDC.h"
#include "ui/CMemDC.h"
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
    // Drawn off-screen and copied back at the end, so the control never flickers.
    CMemDC memDC(&dc, &rect);
    memDC.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    // The control paints itself into the memory context.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(memDC.GetSafeHdc()), 0);
}
