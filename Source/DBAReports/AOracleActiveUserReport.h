// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleActiveUserReport, the Oracle report "Active User list": its list over the
// last-executed-SQL edit pane of the focused session.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleActiveUserReport : public ADBAReport
{
public:
    AOracleActiveUserReport();
    ~AOracleActiveUserReport() override;
};
