// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleTablespaceSizeData, the tablespace sizes chart (see its header).
#include "GraficController/AOracleTablespaceSizeData.h"

#include "Kernel/AOracleCursor.h"

#include "core/StringTable.h"

namespace
{
// Defines a pie of the used space per Oracle tablespace: the constructor stores looks, query and
// cursor, and since FillChart is not overridden, the view charts the query's two columns.
constexpr UINT kName = 1589;  // "Tablespace sizes"
constexpr UINT kXAxis = 1828; // "X Axis"
constexpr UINT kYAxis = 1829; // "Y Axis"
} // namespace

AOracleTablespaceSizeData::AOracleTablespaceSizeData() = default;

AOracleTablespaceSizeData::AOracleTablespaceSizeData(APaneData* pParent) : AGraficPaneData(pParent)
{
    SetUpChartData(kName, 6, AfxLoadText(kXAxis), AfxLoadText(kYAxis),
                   "Grafical overview of tablespace sizes", RGB(255, 255, 255));
    AddObjectName("sys.dba_free_space");
    AddObjectName("sys.dba_data_files");
    // The value is the bytes of the data files less the free bytes: 100 in files and 30 free give
    // 70. Both sides are summed before the join, because joining the single rows would count a
    // file once per free extent.
    SetCursorAndStatement(
        new AOracleCursor(),
        "SELECT x.tablespace_name, (availspace-freespace) FROM (SELECT x.tablespace_name, SUM(NVL(x.bytes, "
        "0)) "
        "freespace FROM sys.dba_free_space x GROUP BY x.tablespace_name) x, (SELECT tablespace_name, "
        "SUM(NVL(bytes, 0)) availspace FROM sys.dba_data_files GROUP BY tablespace_name) y WHERE "
        "y.tablespace_name = x.tablespace_name ");
}

void AOracleTablespaceSizeData::SetupChart(CChartCtrl* pChart)
{
    ApplyCommonSetup(pChart);
}
