// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleTablespaceObjectsReport, the Oracle report "Objects in tablespace": a detail list of
// its parent, for the key of the row focused there.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleTablespaceObjectsReport : public ADBAReport
{
public:
    explicit AOracleTablespaceObjectsReport(APaneData* pParent);
    ~AOracleTablespaceObjectsReport() override;
};
