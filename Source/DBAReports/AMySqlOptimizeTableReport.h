// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySqlOptimizeTableReport, the report of MySQL's OPTIMIZE TABLE on one table: it
// carries the statement the table node built (OPTIMIZE TABLE `db`.`table`) and at once opens a list
// window of its own, which owns it, runs the statement and shows the rows the server answers.
// Caption "MySQL Database - optimize table %s.%s". User-interface thread only.
#pragma once

#include "DBAReports/ADBAReport.h"

class AMySqlOptimizeTableReport : public ADBAReport
{
public:
    // Takes its title and caption from the work bar's active node and opens its window; when the
    // window could not be made (HasListWindow FALSE) the creator deletes the report.
    AMySqlOptimizeTableReport(AConnection* pConnection, const CString& statement);
    ~AMySqlOptimizeTableReport() override;
};
