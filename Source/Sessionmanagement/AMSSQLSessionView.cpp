// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AMSSQLSessionView — the SQL Server processes (see AMSSQLSessionView.h).
#include "Sessionmanagement/AMSSQLSessionView.h"

#include "DBUtilities/AMSSqlUtil.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(AMSSQLSessionView, ASessionMonitorView)

int AMSSQLSessionView::StateImageOf(const CString& status)
{
    return StateImage(status, {"sleeping", "background"}, "runnable");
}

UINT AMSSQLSessionView::GetTabTitleId(BOOL& bDefaultWhenEmpty) const
{
    bDefaultWhenEmpty = TRUE;
    return 1371; // "MSSQL Sessions :"
}

std::vector<CString> AMSSQLSessionView::GetCaptions() const
{
    // "Active", "SPID", "ECID", "Status", "Loginname", "Hostname", "BLK", "DBName", "Command"
    std::vector<CString> captions;
    for (UINT nId = 1372; nId <= 1380; ++nId)
        captions.push_back(AfxLoadText(nId));
    return captions;
}

void AMSSQLSessionView::PrepareListing(AStatementRunner& runner) const
{
    runner.SetStatement("EXEC SP_WHO");
    runner.SetColumns(8);
}

int AMSSQLSessionView::GetStateImage(const AStatementRunner::Row& row) const
{
    return StateImageOf(row.size() > 2 ? row[2] : CString());
}

BOOL AMSSQLSessionView::KillSession(AConnection* pConnection, int nId)
{
    return AMSSqlUtil().KillProcess(pConnection, nId);
}
