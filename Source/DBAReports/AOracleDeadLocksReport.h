// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleDeadLocksReport, the Oracle report "Dead locks": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleDeadLocksReport : public ADBAReport
{
public:
    AOracleDeadLocksReport();
    ~AOracleDeadLocksReport() override;
};
