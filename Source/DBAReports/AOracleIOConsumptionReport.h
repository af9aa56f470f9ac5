// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleIOConsumptionReport, the Oracle report "IO Consumption": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleIOConsumptionReport : public ADBAReport
{
public:
    AOracleIOConsumptionReport();
    ~AOracleIOConsumptionReport() override;
};
