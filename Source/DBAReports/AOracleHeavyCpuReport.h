// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleHeavyCpuReport, the Oracle report "Heavy CPU usage": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleHeavyCpuReport : public ADBAReport
{
public:
    AOracleHeavyCpuReport();
    ~AOracleHeavyCpuReport() override;
};
