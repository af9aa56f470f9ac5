// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleUncommittedRecordsReport, the Oracle report "Uncommitted records": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleUncommittedRecordsReport : public ADBAReport
{
public:
    AOracleUncommittedRecordsReport();
    ~AOracleUncommittedRecordsReport() override;
};
