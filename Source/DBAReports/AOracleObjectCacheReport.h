// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleObjectCacheReport, the Oracle report "Object cached": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleObjectCacheReport : public ADBAReport
{
public:
    AOracleObjectCacheReport();
    ~AOracleObjectCacheReport() override;
};
