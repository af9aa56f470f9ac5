// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySqlCheckTableReport (see AMySqlCheckTableReport.h).
#include "DBAReports/AMySqlCheckTableReport.h"

#include "Kernel/AMySqlCursor.h"

namespace
{
constexpr UINT kCaption = 293; // "MySQL Database - check table %s.%s %s"
constexpr int kIcon = 314;
} // namespace

AMySqlCheckTableReport::AMySqlCheckTableReport(AConnection* pConnection, const CString& statement)
{
    SetUpMaintenanceReport(pConnection, statement, kCaption, kIcon, new AMySqlCursor());
}

AMySqlCheckTableReport::~AMySqlCheckTableReport() = default;
