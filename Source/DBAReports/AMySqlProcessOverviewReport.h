// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySqlProcessOverviewReport, "Process Overview" of the MySQL toolbox: the server's
// process list (SHOW FULL processlist), shown as a list over tabs (layout 3), help topic 36001.
// Owned by the toolbox frame that made it. User-interface thread only.
#pragma once

#include "DBAReports/ADBAReport.h"

class AMySqlProcessOverviewReport : public ADBAReport
{
public:
    explicit AMySqlProcessOverviewReport(AConnection* pConnection);
    ~AMySqlProcessOverviewReport() override;
};
