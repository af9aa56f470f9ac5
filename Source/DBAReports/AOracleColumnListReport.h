// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleColumnListReport, the Oracle report "Column list": a detail list of its parent, for the
// key of the row focused there.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleColumnListReport : public ADBAReport
{
public:
    explicit AOracleColumnListReport(APaneData* pParent);
    ~AOracleColumnListReport() override;
};
