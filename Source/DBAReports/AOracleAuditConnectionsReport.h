// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleAuditConnectionsReport, the Oracle report "Audit connections": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleAuditConnectionsReport : public ADBAReport
{
public:
    AOracleAuditConnectionsReport();
    ~AOracleAuditConnectionsReport() override;
};
