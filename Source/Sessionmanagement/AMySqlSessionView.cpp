// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AMySqlSessionView — the MySQL threads (see AMySqlSessionView.h).
#include "Sessionmanagement/AMySqlSessionView.h"

#include "DBUtilities/AMySqlUtil.h"
#include "Kernel/AMySqlConnection.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(AMySqlSessionView, ASessionMonitorView)

int AMySqlSessionView::StateImageOf(const CString& command)
{
    return StateImage(command, {"Sleep"}, "Query");
}

UINT AMySqlSessionView::GetTabTitleId(BOOL& bDefaultWhenEmpty) const
{
    bDefaultWhenEmpty = TRUE;
    return 713; // "MySQL Processes :"
}

std::vector<CString> AMySqlSessionView::GetCaptions() const
{
    // "Active", then "Id", "User", "Host", "Db", "Command", "Time", "State", "Info"
    std::vector<CString> captions{AfxLoadText(721), AfxLoadText(724)};
    for (UINT nId = 714; nId <= 720; ++nId)
        captions.push_back(AfxLoadText(nId));
    return captions;
}

void AMySqlSessionView::PrepareListing(AStatementRunner& runner) const
{
    runner.SetStatement("SHOW FULL PROCESSLIST");
    runner.SetColumnsByName({"Id", "User", "Host", "db", "Command", "Time", "State", "Info"}, 16);
}

int AMySqlSessionView::GetStateImage(const AStatementRunner::Row& row) const
{
    return StateImageOf(row.size() > 4 ? row[4] : CString());
}

BOOL AMySqlSessionView::KillSession(AConnection* pConnection, int nId)
{
    auto* pMySql = dynamic_cast<AMySqlConnection*>(pConnection);
    return pMySql != nullptr && AMySqlUtil().KillThread(pMySql, nId) != 0;
}
