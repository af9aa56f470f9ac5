// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleDictionaryCacheReport, the Oracle report "Dictionary cache": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleDictionaryCacheReport : public ADBAReport
{
public:
    AOracleDictionaryCacheReport();
    ~AOracleDictionaryCacheReport() override;
};
