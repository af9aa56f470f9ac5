// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleEventWaitsReport, the Oracle report "Event waits per session": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleEventWaitsReport : public ADBAReport
{
public:
    AOracleEventWaitsReport();
    ~AOracleEventWaitsReport() override;
};
