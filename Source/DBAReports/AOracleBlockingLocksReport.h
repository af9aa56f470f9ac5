// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleBlockingLocksReport, the Oracle report "Blocking locks": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleBlockingLocksReport : public ADBAReport
{
public:
    AOracleBlockingLocksReport();
    ~AOracleBlockingLocksReport() override;
};
