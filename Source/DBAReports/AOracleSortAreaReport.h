// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSortAreaReport, the Oracle report "Sort area executions": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleSortAreaReport : public ADBAReport
{
public:
    AOracleSortAreaReport();
    ~AOracleSortAreaReport() override;
};
