// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleAuditSessionIOReport, the Oracle report "Audit session read and write": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleAuditSessionIOReport : public ADBAReport
{
public:
    AOracleAuditSessionIOReport();
    ~AOracleAuditSessionIOReport() override;
};
