// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSegmentCountData, the segment counts chart (see its header).
#include "GraficController/AOracleSegmentCountData.h"

#include "Kernel/AOracleCursor.h"

#include "core/StringTable.h"

namespace
{
constexpr UINT kName = 1591;   // "Objects counts in tablespace"
constexpr UINT kXTitle = 1830; // "Tablespace"
constexpr UINT kYTitle = 1831; // "Count of objects"
} // namespace

AOracleSegmentCountData::AOracleSegmentCountData(APaneData* pParent) : AGraficPaneData(pParent)
{
    SetUpChartData(kName, 2, AfxLoadText(kXTitle), AfxLoadText(kYTitle),
                   "Object counts grouped by objecttype", RGB(255, 255, 166));
    AddObjectName("dba_segments");
    SetCursorAndStatement(new AOracleCursor(),
                          "SELECT segment_type, COUNT(1) summe FROM dba_segments WHERE "
                          "tablespace_name = ':1' GROUP BY segment_type ORDER BY segment_type");
    SetParameterFlag(TRUE);
}

void AOracleSegmentCountData::SetupChart(CChartCtrl* pChart)
{
    ApplyCommonSetup(pChart);
}
