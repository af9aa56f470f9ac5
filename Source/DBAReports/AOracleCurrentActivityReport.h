// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleCurrentActivityReport, the Oracle report "Current activity list": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleCurrentActivityReport : public ADBAReport
{
public:
    AOracleCurrentActivityReport();
    ~AOracleCurrentActivityReport() override;
};
