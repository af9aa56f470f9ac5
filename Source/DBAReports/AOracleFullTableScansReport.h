// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleFullTableScansReport, the Oracle report "Full table scans": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleFullTableScansReport : public ADBAReport
{
public:
    AOracleFullTableScansReport();
    ~AOracleFullTableScansReport() override;
};
