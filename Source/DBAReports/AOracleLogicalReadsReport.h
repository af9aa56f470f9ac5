// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleLogicalReadsReport, the Oracle report "Top 10 logical reads": its list over the
// last-executed-SQL edit pane of the focused session.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleLogicalReadsReport : public ADBAReport
{
public:
    AOracleLogicalReadsReport();
    ~AOracleLogicalReadsReport() override;
};
