// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSystemObjectsReport, the Oracle report "System objects not SYSTEM": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleSystemObjectsReport : public ADBAReport
{
public:
    AOracleSystemObjectsReport();
    ~AOracleSystemObjectsReport() override;
};
