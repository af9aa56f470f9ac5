// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphLabel (see CXGraphLabel.h).
#include "XGraph/CXGraphLabel.h"

#include "XGraph/CAutoFont.h"
#include "XGraph/CLabelDlg.h"
#include "XGraph/CBrushSelector.h"
#include "XGraph/CFontSelector.h"
#include "XGraph/CPenSelector.h"
#include "XGraph/CXGraph.h"
#include "XGraph/CXGraphAxis.h"
#include "XGraph/CXGraphDC.h"
#include "XGraph/CXGraphDataSerie.h"

#include "ui/CMenu.h"
#include "ui/SystemMetrics.h"
#include "ui/WinControls.h"
#include "ui/WindowFunctions.h"

#include <memory>

// Paints a chart's text box and runs its in-place editing and context menu. Draw lays down the
// pointer line, the background, the frame and the text in that order. Edit puts m_Edit over the
// label and sets m_bEditing; Draw then shows that control instead of the text, until EndEdit reads
// the text back into m_cText and closes the control. Edit and InvokeProperties do nothing without
// an owner chart that has a window, since that window becomes the parent of the editor and the
// menu.
CXGraphLabel::CXGraphLabel() : m_cText(" "), m_crBkColor(::GetSysColor(COLOR_WINDOW))
{
    m_bCanResize = true;
    m_bCanMove = true;
    CAutoFont::CreateChartFont(m_Font, "Arial", 14, FW_NORMAL);
}

CXGraphLabel::CXGraphLabel(const CXGraphLabel& other) : CXGraphObject(other)
{
    *this = other;
}

CXGraphLabel& CXGraphLabel::operator=(const CXGraphLabel& other)
{
    // Self-assignment stops here; otherwise the font copy would have the same object as source and
    // target.
    if (this == &other)
        return *this;
    CXGraphObject::operator=(other);
    m_bEditing = false; // the editor belongs to the label it was opened on
    m_cText = other.m_cText;
    CAutoFont::CopyFont(m_Font, other.m_Font);
    m_crBkColor = other.m_crBkColor;
    m_crTextColor = other.m_crTextColor;
    m_bBorder = other.m_bBorder;
    m_bTransparent = other.m_bTransparent;
    m_nAlignment = other.m_nAlignment;
    m_nCurve = other.m_nCurve;
    return *this;
}

CXGraphLabel::~CXGraphLabel()
{
    if (m_Edit.GetSafeHwnd())
        m_Edit.DestroyWindow();
}

void CXGraphLabel::SetFont(const LOGFONT* pLogFont)
{
    // The old font goes first, so repeated calls do not leave GDI objects behind.
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(pLogFont);
}

void CXGraphLabel::Draw(CXGraphDC* pDC)
{
    if (!m_bVisible)
        return;
    const BOOL bMono = pDC->IsMonochrome();
    const COLORREF crBack =
        bMono ? RGB(255, 255, 255) : AutomaticColour(m_crBkColor, ::GetSysColor(COLOR_WINDOW));
    CFontSelector font(&m_Font, pDC);
    std::unique_ptr<CBrushSelector> brush;
    CGdiObject* pOldBrush = nullptr;
    if (m_bTransparent)
        pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    else
        brush = std::make_unique<CBrushSelector>(crBack, pDC);
    std::unique_ptr<CPenSelector> pen;
    if (m_bBorder)
        pen = std::make_unique<CPenSelector>(RGB(0, 0, 0), 1, pDC);

    // The line ends at the label's centre and must precede the background: an opaque label then
    // covers the part inside its rectangle, which would otherwise run across the text.
    if (m_pGraph && m_nCurve >= 0 && m_nCurve < m_pGraph->GetCurveCount())
    {
        CXGraphDataSerie* pCurve = m_pGraph->GetCurve(m_nCurve);
        if (pCurve->GetData() && pCurve->GetCount() > 0 && pCurve->GetXAxis() < m_pGraph->GetXAxisCount() &&
            pCurve->GetYAxis() < m_pGraph->GetYAxisCount())
        {
            // The count is above 0 here, so the index is in range: 5 points give index 2, a single
            // point gives index 0.
            const TDataPoint* pMiddle = pCurve->GetData() + pCurve->GetCount() / 2;
            const int x = m_pGraph->GetXAxis(pCurve->GetXAxis())->GetPointForValue(pMiddle).x;
            const int y = m_pGraph->GetYAxis(pCurve->GetYAxis())->GetPointForValue(pMiddle).y;
            pDC->MoveTo(x, y);
            pDC->LineTo(m_clRect.CenterPoint());
        }
    }
    pDC->SetBkMode(OPAQUE);
    if (m_bTransparent)
        pDC->SetBkMode(TRANSPARENT);
    else
        pDC->FillSolidRect(&m_clRect, crBack);
    if (m_bBorder)
        pDC->Rectangle(&m_clRect);
    pDC->SetBkColor(crBack);
    const COLORREF crOldText = pDC->SetTextColor(bMono ? RGB(0, 0, 0) : m_crTextColor);
    if (m_bSizing)
        m_Tracker.Draw(pDC);
    CRect rect = m_clRect;
    // Edit insets its control by the same unit, so the drawn text and the editor share one
    // rectangle inside the frame.
    rect.DeflateRect(1, 1);
    if (m_bEditing && m_Edit.GetSafeHwnd())
        m_Edit.ShowWindow(SW_SHOW);
    else
        pDC->DrawText(m_cText, &rect, m_nAlignment);
    pDC->SetTextColor(crOldText);
    // Only the transparent case selected a brush by hand; pOldBrush stays null when the selector
    // object was used.
    if (pOldBrush)
        pDC->SelectObject(pOldBrush);
}

void CXGraphLabel::Edit()
{
    if (!m_bCanEdit || !m_pGraph || !m_pGraph->GetSafeHwnd())
        return;
    // A second call starts over from m_cText; the text in the editor still open is not read here.
    if (m_Edit.GetSafeHwnd())
        m_Edit.DestroyWindow();
    m_bSizing = false;
    m_bEditing = true;
    CRect rect = m_clRect;
    rect.DeflateRect(1, 1);
    // The alignment serves as an edit style here and as a DrawText format in Draw. This works
    // because 0, 1 and 2 mean left, centre and right in both sets.
    const DWORD dwStyle =
        WS_CHILD | WS_VISIBLE | m_nAlignment | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN;
    if (!m_Edit.Create(dwStyle, rect, m_pGraph, IDC_XGRAPH_LABEL_EDIT))
    {
        m_bEditing = false;
        return;
    }
    m_Edit.SetFont(&m_Font);
    m_Edit.SetWindowText(m_cText);
    m_Edit.ShowWindow(SW_SHOW);
    m_Edit.SetFocus();
    m_Edit.SetSel(0, -1);
    m_pGraph->Invalidate();
}

void CXGraphLabel::EndEdit()
{
    if (!m_bCanEdit)
        return;
    // Without an open editor there is no new text: the label keeps its own.
    if (m_Edit.GetSafeHwnd())
    {
        m_Edit.GetText(m_cText);
        m_Edit.DestroyWindow();
    }
    m_bEditing = false;
}

void CXGraphLabel::InvokeProperties()
{
    if (!m_pGraph || !m_pGraph->GetSafeHwnd())
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_XGRAPH_LABEL_PROPERTIES, "Properties");
    CPoint point;
    ::GetCursorPos(&point);
    // TPM_RETURNCMD makes the call return the chosen command, or 0 when the menu is dismissed, so
    // a dismissed menu leaves here too.
    if (menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, m_pGraph) !=
        ID_XGRAPH_LABEL_PROPERTIES)
        return;
    CLabelDlg dialog(m_pGraph);
    dialog.SetLabel(this);
    dialog.DoModal();
}
