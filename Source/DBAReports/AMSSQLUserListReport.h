// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMSSQLUserListReport, "User list" of the SQL Server toolbox: the server's sessions
// (EXEC SP_WHO), shown as a list over tabs (layout 3). Owned by the toolbox frame that made it.
// User-interface thread only.
#pragma once

#include "DBAReports/ADBAReport.h"

class AMSSQLUserListReport : public ADBAReport
{
public:
    explicit AMSSQLUserListReport(AConnection* pConnection);
    ~AMSSQLUserListReport() override;
};
