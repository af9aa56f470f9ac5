// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSessionObjectsReport, the Oracle report "Object per session": its list over the
// last-executed-SQL edit pane of the focused session.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleSessionObjectsReport : public ADBAReport
{
public:
    AOracleSessionObjectsReport();
    ~AOracleSessionObjectsReport() override;
};
