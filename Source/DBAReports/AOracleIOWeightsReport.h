// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleIOWeightsReport, the Oracle report "IO Weights": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleIOWeightsReport : public ADBAReport
{
public:
    AOracleIOWeightsReport();
    ~AOracleIOWeightsReport() override;
};
