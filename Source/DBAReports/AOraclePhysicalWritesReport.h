// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOraclePhysicalWritesReport, the Oracle report "Top 10 physical writes": its list over the
// last-executed-SQL edit pane of the focused session.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOraclePhysicalWritesReport : public ADBAReport
{
public:
    AOraclePhysicalWritesReport();
    ~AOraclePhysicalWritesReport() override;
};
