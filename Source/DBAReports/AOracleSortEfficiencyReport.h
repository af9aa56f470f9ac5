// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSortEfficiencyReport, the Oracle report "Sort efficiency": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleSortEfficiencyReport : public ADBAReport
{
public:
    AOracleSortEfficiencyReport();
    ~AOracleSortEfficiencyReport() override;
};
