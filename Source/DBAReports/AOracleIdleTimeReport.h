// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleIdleTimeReport, the Oracle report "Idle time per session": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleIdleTimeReport : public ADBAReport
{
public:
    AOracleIdleTimeReport();
    ~AOracleIdleTimeReport() override;
};
