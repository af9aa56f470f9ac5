// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySqlOptimizeTableReport (see AMySqlOptimizeTableReport.h).
#include "DBAReports/AMySqlOptimizeTableReport.h"

#include "Kernel/AMySqlCursor.h"

namespace
{
constexpr UINT kCaption = 792; // "MySQL Database - optimize table %s.%s"
constexpr int kIcon = 399;
} // namespace

AMySqlOptimizeTableReport::AMySqlOptimizeTableReport(AConnection* pConnection, const CString& statement)
{
    SetUpMaintenanceReport(pConnection, statement, kCaption, kIcon, new AMySqlCursor());
}

AMySqlOptimizeTableReport::~AMySqlOptimizeTableReport() = default;
