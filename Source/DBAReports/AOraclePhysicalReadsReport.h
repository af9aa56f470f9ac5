// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOraclePhysicalReadsReport, the Oracle report "Top 10 physical reads": its list over the
// last-executed-SQL edit pane of the focused session.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOraclePhysicalReadsReport : public ADBAReport
{
public:
    AOraclePhysicalReadsReport();
    ~AOraclePhysicalReadsReport() override;
};
