// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleInternalLocksReport, the Oracle report "Internal locks": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleInternalLocksReport : public ADBAReport
{
public:
    AOracleInternalLocksReport();
    ~AOracleInternalLocksReport() override;
};
