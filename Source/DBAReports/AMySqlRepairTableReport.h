// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySqlRepairTableReport, the report of MySQL's REPAIR TABLE on one table: it carries
// the statement the table node built (REPAIR TABLE `db`.`table` and its option word) and at once
// opens a list window of its own, which owns it, runs the statement and shows the rows the server
// answers. Caption "MySQL Database - repair table %s.%s %s". User-interface thread only.
#pragma once

#include "DBAReports/ADBAReport.h"

class AMySqlRepairTableReport : public ADBAReport
{
public:
    // Takes its title and caption from the work bar's active node and opens its window; when the
    // window could not be made (HasListWindow FALSE) the creator deletes the report.
    AMySqlRepairTableReport(AConnection* pConnection, const CString& statement);
    ~AMySqlRepairTableReport() override;
};
