// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: the two steps the process charts share (MySQL states, SQL Server statuses): the
// statement's rows counted through the statement runner, and one point per class above 0.
#pragma once

#include "DBUtilities/AStatementRunner.h"
#include "GraficController/AGraficControllerView.h"
#include "GraficController/AGraficPaneData.h"

#include "Chart/CChartPoint.h"

#include <functional>

namespace ProcessCountChart
{
// Runs the data's statement with nColumns columns on its connection and hands each row to
// fnCount; FALSE when there is nothing to run or the statement failed (its error shown).
inline BOOL Count(AGraficPaneData* pData, int nColumns,
                  const std::function<void(const AStatementRunner::Row&)>& fnCount)
{
    AConnection* pConnection = pData->GetConnection();
    if (pData->GetStatement().IsEmpty() || !pData->GetCursor() || !pConnection)
        return FALSE;
    AStatementRunner runner(pConnection, pData->GetStatement(), nColumns);
    runner.SetShowErrors(TRUE);
    const AStatementRunner::End end = runner.Run(
        [&fnCount](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
                fnCount(row);
            return true;
        });
    return end == AStatementRunner::kDone;
}

// One point per class (in the order 0 ... nClasses - 1) whose count is above 0, x and colour
// numbered from 0; the series, named after the first such class, comes before the first point.
inline void Plot(AGraficControllerView* pView, CChartCtrl* pChart, int nClasses,
                 const std::function<const char*(int)>& fnLabel, const std::function<int(int)>& fnCount)
{
    if (pChart == nullptr)
        return;
    int n = 0;
    for (int i = 0; i < nClasses; ++i)
    {
        const int nCount = fnCount(i);
        if (nCount <= 0)
            continue;
        const COLORREF colour = pView ? pView->GetColour(n) : AGraficControllerView::TableColour(n);
        if (n == 0)
            pChart->AddSeries(fnLabel(i),
                              pView ? pView->GetColour(0) : AGraficControllerView::TableColour(0));
        pChart->AddPoint(CChartPoint(n, nCount, colour, fnLabel(i)), 0);
        ++n;
    }
}
} // namespace ProcessCountChart
