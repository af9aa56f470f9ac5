// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMSSQLCheckLocksReport, "Check locks" of the SQL Server toolbox: the granted locks
// that others wait for and the waiting ones, from master.dbo.syslockinfo and sysprocesses (the
// list alone). It needs master..sysprocesses, master..syslocks, sysobjects and
// master..sysdatabases, which its list window probes before the first run. The toolbox frame
// sets its connection when it registers it. User-interface thread only.
#pragma once

#include "DBAReports/ADBAReport.h"

class AMSSQLCheckLocksReport : public ADBAReport
{
public:
    AMSSQLCheckLocksReport();
    ~AMSSQLCheckLocksReport() override;

    // The statement, on one line.
    static const char kStatement[];
};
