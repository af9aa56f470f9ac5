// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMSSQLUserListReport (see AMSSQLUserListReport.h).
#include "DBAReports/AMSSQLUserListReport.h"

#include "GraficController/AMSSQLProcessStatusData.h"
#include "Kernel/AMSSQLCursor.h"

namespace
{
constexpr UINT kName = 1514; // "User list"
} // namespace

AMSSQLUserListReport::AMSSQLUserListReport(AConnection* pConnection)
{
    SetUpToolboxReport("EXEC SP_WHO", kName, new AMSSQLCursor());
    SetPaneKind(3);
    SetConnection(pConnection);
    AddSubPane(new AMSSQLProcessStatusData(this));
}

AMSSQLUserListReport::~AMSSQLUserListReport() = default;
