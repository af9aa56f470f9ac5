// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MDI demonstration (testing only): CMdiDemoView (see CMdiDemoView.h).
#include "CMdiDemoView.h"

#include "CMdiDemoDoc.h"

#include "ui/CDC.h"
#include "ui/CWinApp.h"
#include "ui/WinGdi.h"

// Paints a fixed 1200 by 900 drawing of grid lines and a rectangle in the document's colour,
// labelled with its title, and counts the paints so that an unattended run can end after one.
IMPLEMENT_DYNCREATE(CMdiDemoView, CScrollView)

int CMdiDemoView::s_nPaints = 0;
bool CMdiDemoView::s_bQuitAfterPaint = false;

void CMdiDemoView::OnInitialUpdate()
{
    SetScrollSizes(MM_TEXT, CSize(1200, 900));
    CScrollView::OnInitialUpdate();
}

void CMdiDemoView::OnDraw(CDC* pDC)
{
    ++s_nPaints;
    if (s_bQuitAfterPaint)
    {
        // Cleared before the close is posted, so a further paint before the main window handles
        // WM_CLOSE does not post it again.
        s_bQuitAfterPaint = false;
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->PostMessage(WM_CLOSE);
    }
    auto* pDoc = dynamic_cast<CMdiDemoDoc*>(GetDocument());
    const COLORREF colour = pDoc ? pDoc->m_colour : RGB(128, 128, 128);
    pDC->FillSolidRect(0, 0, 1200, 900, RGB(255, 255, 255));
    for (int x = 0; x < 1200; x += 100)
        pDC->FillSolidRect(x, 0, 1, 900, RGB(210, 210, 210));
    for (int y = 0; y < 900; y += 100)
        pDC->FillSolidRect(0, y, 1200, 1, RGB(210, 210, 210));
    pDC->FillSolidRect(150, 120, 300, 200, colour);
    pDC->TextOut(160, 130, pDoc ? pDoc->GetTitle() : CString("no document"));
}
