// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: ASessionView — the Oracle sessions and the way to their information sheet
// (see ASessionView.h).
#include "Sessionmanagement/ASessionView.h"

#include "AMenu/AMenu.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleSessionInfo.h"
#include "Kernel/AOracleCursor.h"

#include "core/StringTable.h"
#include "ui/WindowMessageMacros.h"

IMPLEMENT_DYNCREATE(ASessionView, ASessionMonitorView)

BEGIN_MESSAGE_MAP(ASessionView, ASessionMonitorView)
ON_COMMAND(ASessionMonitorView::kShowInformation, OnShowInformation)
END_MESSAGE_MAP()

int ASessionView::StateImageOf(const CString& status)
{
    return StateImage(status, {"INACTIVE"}, "ACTIVE");
}

UINT ASessionView::GetTabTitleId(BOOL& bDefaultWhenEmpty) const
{
    bDefaultWhenEmpty = FALSE;
    return 524; // "Oraclesessions :"
}

std::vector<CString> ASessionView::GetCaptions() const
{
    // "Info", "SID", "Username", "Status", "Server", "Schema", "Machine", "Terminal", "Program", "Type"
    std::vector<CString> captions;
    for (UINT nId = 525; nId <= 534; ++nId)
        captions.push_back(AfxLoadText(nId));
    return captions;
}

void ASessionView::PrepareListing(AStatementRunner& runner) const
{
    runner.SetStatement(kListing);
    runner.SetColumns(9);
}

BOOL ASessionView::CanList()
{
    AStatementRunner runner(GetConnection(), kListing, 0);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    std::vector<CString> names;
    const AStatementRunner::End end = runner.Describe(names);
    if (end == AStatementRunner::kDone)
        return TRUE;
    if (end != AStatementRunner::kCanceled)
    {
        AUtil util;
        util.SetCursor(IDC_ARROW);
        util.ShowInformationById(335);
    }
    return FALSE;
}

int ASessionView::GetStateImage(const AStatementRunner::Row& row) const
{
    return StateImageOf(row.size() > 2 ? row[2] : CString());
}

BOOL ASessionView::KillSession(AConnection* pConnection, int nId)
{
    return KillOracleSession(pConnection, nId);
}

BOOL ASessionView::KillOracleSession(AConnection* pConnection, int nId)
{
    CString sid;
    sid.Format("%i", nId);
    AOracleCursor cursor;
    return cursor.KillSession(pConnection, &sid) != 0;
}

void ASessionView::AddOwnCommands(AMenu* pMenu)
{
    pMenu->AppendCommand(kShowInformation, 537); // "&Show information"
}

void ASessionView::OnShowInformation()
{
    int nSid = 0;
    if (!FirstSelectedSessionId(nSid))
        return;
    AOracleSessionInfo::ShowSessionSheet(nSid, GetConnection());
}
