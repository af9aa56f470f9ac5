// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleParseCallsReport, the Oracle report "Parse calls last SQL statements": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleParseCallsReport : public ADBAReport
{
public:
    AOracleParseCallsReport();
    ~AOracleParseCallsReport() override;
};
