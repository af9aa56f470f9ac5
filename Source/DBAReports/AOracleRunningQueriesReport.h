// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleRunningQueriesReport, the Oracle report "Currently running queries": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleRunningQueriesReport : public ADBAReport
{
public:
    AOracleRunningQueriesReport();
    ~AOracleRunningQueriesReport() override;
};
