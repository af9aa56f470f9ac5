// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySqlAnalyzeTableReport (see AMySqlAnalyzeTableReport.h).
#include "DBAReports/AMySqlAnalyzeTableReport.h"

#include "Kernel/AMySqlCursor.h"

namespace
{
constexpr UINT kCaption = 294; // "MySQL Database - analyze table %s.%s"
constexpr int kIcon = 315;
} // namespace

AMySqlAnalyzeTableReport::AMySqlAnalyzeTableReport(AConnection* pConnection, const CString& statement)
{
    SetUpMaintenanceReport(pConnection, statement, kCaption, kIcon, new AMySqlCursor());
}

AMySqlAnalyzeTableReport::~AMySqlAnalyzeTableReport() = default;
