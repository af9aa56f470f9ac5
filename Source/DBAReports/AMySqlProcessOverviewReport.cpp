// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySqlProcessOverviewReport (see AMySqlProcessOverviewReport.h).
#include "DBAReports/AMySqlProcessOverviewReport.h"

#include "GraficController/AMySqlProcessStateData.h"
#include "Kernel/AMySqlCursor.h"

namespace
{
constexpr UINT kName = 1816; // "Process Overview"
constexpr int kHelpId = 36001;
} // namespace

AMySqlProcessOverviewReport::AMySqlProcessOverviewReport(AConnection* pConnection)
{
    SetUpToolboxReport("SHOW FULL processlist", kName, new AMySqlCursor());
    SetPaneKind(3);
    SetHelpId(kHelpId);
    SetConnection(pConnection);
    AddSubPane(new AMySqlProcessStateData(this));
}

AMySqlProcessOverviewReport::~AMySqlProcessOverviewReport() = default;
