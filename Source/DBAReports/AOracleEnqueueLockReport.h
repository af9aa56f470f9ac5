// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleEnqueueLockReport, the Oracle report "Enqueue lock": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleEnqueueLockReport : public ADBAReport
{
public:
    AOracleEnqueueLockReport();
    ~AOracleEnqueueLockReport() override;
};
