// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: XGraphShowProperties, the one way from the chart to its property sheet
// "XGraph-Properties" (CChartPage): made on the stack, given the chart and the axis or curve it was
// opened on, run modally; the chart is redrawn afterwards whatever the sheet's result.
#include "XGraph/CChartPage.h"
#include "XGraph/CXGraph.h"

void XGraphShowProperties(CXGraph* pGraph, int nTab, CXGraphObject* pObject)
{
    if (!pGraph)
        return;
    CChartPage sheet;
    sheet.SetGraph(pGraph);
    if (nTab == XGRAPH_TAB_AXIS)
        sheet.SetAxis(dynamic_cast<CXGraphAxis*>(pObject));
    else if (nTab == XGRAPH_TAB_CURVE)
        sheet.SetCurve(dynamic_cast<CXGraphDataSerie*>(pObject));
    sheet.DoModal();
    if (pGraph->GetSafeHwnd())
        pGraph->Invalidate();
}
