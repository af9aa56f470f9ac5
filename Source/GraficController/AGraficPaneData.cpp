// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AGraficPaneData, a chart sub-pane's data (see its header).
#include "GraficController/AGraficPaneData.h"

#include "Chart/CChartCtrl.h"

#include "Connection/ACursor.h"
#include "core/StringTable.h"

namespace
{
// Keeps what a chart pane adds to the inherited pane data: an owned cursor, the axis titles, a
// set-up title and a plot colour. The constructor sets list-like defaults, a derived constructor
// replaces them through SetUpChartData, and ApplyCommonSetup later copies the stored title and
// colour onto the chart. SetUpChartData therefore has to run before ApplyCommonSetup.
constexpr UINT kListCaption = 1456; // "Listcontrol window"
constexpr UINT kXAxis = 1828;       // "X Axis"
constexpr UINT kYAxis = 1829;       // "Y Axis"
} // namespace

AGraficPaneData::AGraficPaneData(APaneData* pParent) : APaneData(pParent)
{
    SetViewKind(2);
    SetStatement("");
    SetTitle("");
    SetDescription(AfxLoadText(kListCaption));
    SetIcon(5268);
    SetOwnedByView(TRUE);
    SetPaneKind(1);
    m_strXAxisTitle = AfxLoadText(kXAxis);
    m_strYAxisTitle = AfxLoadText(kYAxis);
}

AGraficPaneData::~AGraficPaneData()
{
    delete m_pCursor;
}

void AGraficPaneData::SetCursorAndStatement(ACursor* pCursor, const char* pszStatement)
{
    // Passing the cursor already held changes only the statement; without this test the member
    // would point at a deleted object.
    if (pCursor != m_pCursor)
        delete m_pCursor;
    m_pCursor = pCursor;
    SetStatement(pszStatement);
}

void AGraficPaneData::SetUpChartData(UINT nName, int nChartType, const CString& xTitle, const CString& yTitle,
                                     const CString& setupTitle, COLORREF plotColour)
{
    SetTitle(AfxLoadText(nName));
    SetDescription(AfxLoadText(nName));
    SetIcon(5269);
    SetOwnedByView(FALSE);
    SetChartType(nChartType);
    m_strXAxisTitle = xTitle;
    m_strYAxisTitle = yTitle;
    m_strSetupTitle = setupTitle;
    m_plotColour = plotColour;
}

void AGraficPaneData::ApplyCommonSetup(CChartCtrl* pChart) const
{
    // Without a chart there is nothing to set up, so the call does nothing.
    if (pChart == nullptr)
        return;
    pChart->ShowTitle(TRUE);
    pChart->ShowFooter(FALSE);
    pChart->ShowLegend(TRUE);
    pChart->SetTitleText(3, m_strSetupTitle);
    pChart->GetPlotWnd().SetBkColor(m_plotColour);
}
