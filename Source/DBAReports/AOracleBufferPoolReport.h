// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleBufferPoolReport, the Oracle report "Bufferpool contention": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleBufferPoolReport : public ADBAReport
{
public:
    AOracleBufferPoolReport();
    ~AOracleBufferPoolReport() override;
};
