// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySqlRepairTableReport (see AMySqlRepairTableReport.h).
#include "DBAReports/AMySqlRepairTableReport.h"

#include "Kernel/AMySqlCursor.h"

namespace
{
constexpr UINT kCaption = 296; // "MySQL Database - repair table %s.%s %s"
constexpr int kIcon = 398;
} // namespace

AMySqlRepairTableReport::AMySqlRepairTableReport(AConnection* pConnection, const CString& statement)
{
    SetUpMaintenanceReport(pConnection, statement, kCaption, kIcon, new AMySqlCursor());
}

AMySqlRepairTableReport::~AMySqlRepairTableReport() = default;
