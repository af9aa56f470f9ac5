// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSpaceReport, the Oracle report "Space": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleSpaceReport : public ADBAReport
{
public:
    AOracleSpaceReport();
    ~AOracleSpaceReport() override;
};
