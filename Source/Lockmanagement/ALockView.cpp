// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Lock monitor: ALockView — the lock list, its expansion into waiters, the kills, the session sheet
// and the release of a user lock (see ALockView.h).
#include "Lockmanagement/ALockView.h"

#include "Services/AMainFrameServices.h"
#include "AMenu/AMenu.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleSessionInfo.h"
#include "Sessionmanagement/ASessionView.h"

#include "core/CCmdUI.h"
#include "core/StringTable.h"
#include "ui/WindowMessageMacros.h"

#include <map>
#include <utility>

namespace
{
constexpr UINT kNoRights = 308;        // "Lockmanagement is not accessable. ..."
constexpr UINT kFirstCaption = 405;    // "Expand" ... "Machine" (405 to 420)
constexpr UINT kEnterSubject = 421;    // "Enter a subject"
constexpr UINT kKillCaption = 423;     // "&Kill process"
constexpr UINT kShowCaption = 424;     // "&Show information"
constexpr UINT kReleaseCaption = 1507; // "Release current lock"
constexpr UINT kNoDbmsLock = 1508;     // "It seems that you do not have access rights to DBMS_LOCK ..."
constexpr int kStatementColumns = 15;
constexpr int kObjectIdCell = 14; // object_id, the fifteenth column
constexpr int kModeHeldCell = 5;
constexpr int kWaitedForCell = 15; // added by the waiter test: "1" when someone waits

CString trimmed(CString text)
{
    text.Trim();
    return text;
}

void showOutput(const CString& text)
{
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->ShowOutput(&text);
}

// The statement with its one or two numbers put in; empty unless each is a whole number.
CString withNumbers(const char* pszFormat, const CString& first, const CString* pSecond = nullptr)
{
    if (!ALockView::IsWholeNumber(first) || (pSecond && !ALockView::IsWholeNumber(*pSecond)))
        return CString();
    CString statement;
    if (pSecond)
        statement.Format(pszFormat, trimmed(first).GetString(), trimmed(*pSecond).GetString());
    else
        statement.Format(pszFormat, trimmed(first).GetString());
    return statement;
}
} // namespace

const char* const ALockView::kLockList =
    "SELECT  DECODE(s.username, '', 'BACKGROUND', s.username) as username,         s.osuser "
    "as osuser,         l.sid,         s.status,         l.type as lock_type,         "
    "DECODE(l.lmode, 0, 'None', 1, 'Null', 2, 'Row Share', 3, 'Row Exclusive', 4, 'Share', "
    "5, 'Share Row Exclusive', 6, 'Exclusive', TO_CHAR(l.lmode)) as mode_held,        "
    " DECODE(l.request, 0, 'None', 1, 'Null', 2, 'Row Share', 3, 'Row Exclusive', 4, 'Share', "
    "5, 'Share Row Exclusive', 6, 'Exclusive', TO_CHAR(l.request)) as mode_requested, "
    "        ' ' as object_name,         ' ' as object_owner,         ' ' as object_type, "
    "        l.id1 as resource_id1,         l.id2 as resource_id2,         s.program as "
    "program,         s.machine as machine,         g.object_id FROM    (SELECT * FROM "
    "sys.v_$lock) l,         (SELECT * FROM sys.v_$session) s,         (SELECT * FROM "
    "sys.gv_$locked_object) g WHERE   l.sid = s.sid AND     s.process = g.process(+) AND "
    "    s.sid = g.session_id(+) ORDER BY id1, id2, lmode desc";

IMPLEMENT_DYNCREATE(ALockView, ASessionMonitorView)

BEGIN_MESSAGE_MAP(ALockView, ASessionMonitorView)
ON_COMMAND(ASessionMonitorView::kShowInformation, OnShowInformation)
ON_COMMAND(ALockView::kReleaseLock, OnReleaseLock)
ON_UPDATE_COMMAND_UI(ALockView::kReleaseLock, OnUpdateReleaseLock)
ON_COMMAND(32970, OnNothing)
ON_COMMAND(32857, OnNothing)
ON_UPDATE_COMMAND_UI(32970, OnUpdateSaveCommands)
ON_UPDATE_COMMAND_UI(32857, OnUpdateSaveCommands)
END_MESSAGE_MAP()

// ---- Statements ----------------------------------------------------------------------------------

BOOL ALockView::IsWholeNumber(const CString& text)
{
    const CString digits = trimmed(text);
    if (digits.IsEmpty() || digits.GetLength() > 20)
        return FALSE;
    for (int i = 0; i < digits.GetLength(); ++i)
        if (digits[i] < '0' || digits[i] > '9')
            return FALSE;
    return TRUE;
}

CString ALockView::RequestedLocksStatement(const CString& sid)
{
    return withNumbers(
        "SELECT  DECODE(s.username, '', 'BACKGROUND', s.username) as username,         s.osuser "
        "as osuser,         l.sid,         s.status,         l.type as lock_type,         "
        "DECODE(l.lmode, 0, 'None', 1, 'Null', 2, 'Row Share', 3, 'Row Exclusive', 4, 'Share', "
        "5, 'Share Row Exclusive', 6, 'Exclusive', TO_CHAR(l.lmode)) as mode_held,        "
        " DECODE(l.request, 0, 'None', 1, 'Null', 2, 'Row Share', 3, 'Row Exclusive', 4, 'Share', "
        "5, 'Share Row Exclusive', 6, 'Exclusive', TO_CHAR(l.request)) as mode_requested, "
        "        ' ' as object_name,         ' ' as object_owner,         ' ' as object_type, "
        "        l.id1 as resource_id1,         l.id2 as resource_id2,         s.program as "
        "program,         s.machine as machine,         g.object_id FROM    (SELECT * FROM "
        "sys.v_$lock) l,         (SELECT * FROM sys.v_$session) s,         (SELECT * FROM "
        "sys.gv_$locked_object) g WHERE   l.sid = s.sid AND     l.sid = %s AND     DECODE(l.request, "
        "0, 'None', 1, 'Null', 2, 'Row Share', 3, 'Row Exclusive', 4, 'Share', 5, 'Share Row "
        "Exclusive', 6, 'Exclusive', TO_CHAR(l.request)) <> 'None' AND     s.process = g.process(+) "
        "AND     s.sid = g.session_id(+) ORDER BY id1, id2, lmode desc",
        sid);
}

CString ALockView::WaiterTestStatement(const CString& id1, const CString& id2)
{
    return withNumbers("SELECT  1 FROM    sys.v_$lock WHERE   id1 = %s AND     id2 = %s AND     request <> "
                       "0",
                       id1, &id2);
}

CString ALockView::WaitingSessionsStatement(const CString& id1, const CString& id2)
{
    return withNumbers(
        "SELECT  l.sid FROM    sys.v_$lock l WHERE   id1 = %s AND     id2 = %s AND     l.request "
        "<> 0",
        id1, &id2);
}

CString ALockView::ObjectLookupStatement(const CString& objectId)
{
    return withNumbers(
        "SELECT  owner,         object_name,         object_type FROM    sys.all_objects WHERE "
        "  object_id = %s",
        objectId);
}

CString ALockView::ReleaseLockStatement(const CString& lockId)
{
    return withNumbers("DECLARE    nRet INTEGER; BEGIN    nRet := dbms_lock.release(%s);    :1 := nRet; END;",
                       lockId);
}

// ---- What the shared monitor view asks ------------------------------------------------------------

UINT ALockView::GetTabTitleId(BOOL& bDefaultWhenEmpty) const
{
    bDefaultWhenEmpty = FALSE;
    return 0;
}

CString ALockView::GetTabTitle(BOOL& bDefaultWhenEmpty) const
{
    bDefaultWhenEmpty = FALSE;
    return "Oraclelocks :";
}

std::vector<CString> ALockView::GetCaptions() const
{
    std::vector<CString> captions;
    for (UINT nId = kFirstCaption; nId < kFirstCaption + kColumns; ++nId)
        captions.push_back(AfxLoadText(nId));
    return captions;
}

std::vector<int> ALockView::GetColumnWidths() const
{
    std::vector<int> widths(kColumns, 100);
    widths[0] = widths[1] = 30;
    widths[kSidColumn] = 50;
    return widths;
}

void ALockView::PrepareListing(AStatementRunner& runner) const
{
    runner.SetStatement(kLockList);
    runner.SetColumns(kStatementColumns);
}

int ALockView::GetStateImage(const AStatementRunner::Row&) const
{
    return kEmpty;
}

BOOL ALockView::KillSession(AConnection* pConnection, int nId)
{
    return ASessionView::KillOracleSession(pConnection, nId);
}

void ALockView::AfterSetUp()
{
    CReportCtrl& report = GetReportCtrl();
    report.SetItemText(-1, 2, "");
    report.SetItemText(-1, kSidColumn, AfxLoadText(kEnterSubject));
}

// ---- The list ------------------------------------------------------------------------------------

BOOL ALockView::readLocks(const CString& statement, BOOL bWaiterTest,
                          std::vector<AStatementRunner::Row>& rows)
{
    AConnection* pConnection = GetConnection();
    AStatementRunner runner(pConnection, statement, kStatementColumns);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    // The lookups run on the worker while the list is read: one hop for the whole list. A
    // resource's waiter test is asked once per list.
    auto pWaited = std::make_shared<std::map<std::pair<CString, CString>, CString>>();
    AStatementRunner::WorkerSteps steps;
    steps.fnEachRow = [pConnection, bWaiterTest, pWaited](AStatementRunner::Row& row)
    {
        row.resize(kStatementColumns);
        for (CString& cell : row)
            cell.TrimRight();
        const CString lookup = ObjectLookupStatement(row[kObjectIdCell]);
        if (!lookup.IsEmpty())
        {
            AStatementRunner object(pConnection, lookup, 3);
            AStatementRunner::Row found;
            if (object.ReadFirstRow(found) == AStatementRunner::kDone && found.size() == 3)
            {
                row[7] = trimmed(found[1]); // object_name
                row[8] = trimmed(found[0]); // object_owner
                row[9] = trimmed(found[2]); // object_type
            }
        }
        CString waited;
        if (bWaiterTest && row[kModeHeldCell] != "None")
        {
            const std::pair<CString, CString> key(trimmed(row[10]), trimmed(row[11]));
            auto known = pWaited->find(key);
            if (known != pWaited->end())
                waited = known->second;
            else
            {
                const CString test = WaiterTestStatement(key.first, key.second);
                if (!test.IsEmpty())
                {
                    AStatementRunner waiter(pConnection, test, 1);
                    AStatementRunner::Row first;
                    if (waiter.ReadFirstRow(first) != AStatementRunner::kDone)
                        waited = "!" + waiter.GetError();
                    else
                        waited = first.empty() ? "" : "1";
                }
                pWaited->emplace(key, waited);
            }
        }
        row.push_back(waited);
    };
    runner.SetWorkerSteps(std::move(steps));
    CString failure;
    BOOL bWaiterFailed = FALSE;
    const AStatementRunner::End end = runner.Run(
        [&](const AStatementRunner::Block& block)
        {
            for (const AStatementRunner::Row& row : block)
            {
                if (row.size() > kWaitedForCell && row[kWaitedForCell].Find('!') == 0)
                {
                    failure = row[kWaitedForCell].Mid(1);
                    bWaiterFailed = TRUE;
                    return false;
                }
                rows.push_back(row);
            }
            return true;
        });
    if (bWaiterFailed)
    {
        showOutput(failure);
        return FALSE;
    }
    return end == AStatementRunner::kDone;
}

void ALockView::insertRow(int iItem, const AStatementRunner::Row& row, int nImage0, int nImage1, int iColor,
                          UINT nState)
{
    CReportCtrl& report = GetReportCtrl();
    REPORTITEM item;
    item.mask = RIF_IMAGE | RIF_BKCOLOR | RIF_STATE;
    item.iItem = iItem;
    item.iSubItem = 0;
    item.iImage = nImage0;
    item.iBkColor = iColor;
    item.nState = nState;
    const int iInserted = report.InsertItem(&item);
    if (iInserted < 0)
        return;
    REPORTITEM locks;
    locks.mask = RIF_IMAGE | RIF_BKCOLOR;
    locks.iItem = iInserted;
    locks.iSubItem = 1;
    locks.iImage = nImage1;
    locks.iBkColor = iColor;
    report.SetItem(&locks);
    for (int i = 0; i < kColumns - 2 && i < static_cast<int>(row.size()); ++i)
        report.SetItemText(iInserted, i + 2, row[static_cast<size_t>(i)]);
}

void ALockView::RefreshLocks()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // A statement that cannot even be described (a busy connection, no right on the views) is
    // said; one that fails to run leaves the list empty and the trace the reason.
    {
        AStatementRunner describe(GetConnection(), kLockList, 0);
        describe.SetCancelCheck(AStatementRunner::TakeEscapeKey);
        std::vector<CString> names;
        const AStatementRunner::End end = describe.Describe(names);
        if (end != AStatementRunner::kDone)
        {
            util.SetCursor(IDC_ARROW);
            if (end != AStatementRunner::kCanceled)
                util.ShowInformationById(kNoRights);
            return;
        }
    }
    std::vector<AStatementRunner::Row> rows;
    readLocks(kLockList, TRUE, rows);
    CReportCtrl& report = GetReportCtrl();
    report.SetColor(0, kBlockingColor);
    report.SetColor(1, kWaitingColor);
    report.SetRedraw(FALSE);
    for (const AStatementRunner::Row& row : rows)
    {
        if (row[kModeHeldCell] == "None")
            insertRow(0, row, kEmpty, kCross, 1, 0);
        else if (row.size() > kWaitedForCell && row[kWaitedForCell] == "1")
            insertRow(0, row, kPlus, kCross, 0, 0);
        else
            insertRow(0, row, kEmpty, kCheck, -1, 0);
    }
    report.SetRedraw(TRUE);
    report.Invalidate();
    util.SetCursor(IDC_ARROW);
}

int ALockView::ExpandItem(int iRow)
{
    CReportCtrl& report = GetReportCtrl();
    const int iItem = report.GetItemFromRow(iRow);
    if (iItem < 0)
        return 0;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    REPORTITEM expanded;
    expanded.mask = RIF_IMAGE | RIF_BKCOLOR;
    expanded.iItem = iItem;
    expanded.iSubItem = 0;
    expanded.iImage = kMinus;
    expanded.iBkColor = 0;
    report.SetItem(&expanded);

    const CString waiting =
        WaitingSessionsStatement(GetCellText(iItem, kResource1Column), GetCellText(iItem, kResource2Column));
    std::vector<CString> sids;
    AStatementRunner runner(GetConnection(), waiting, 1);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    const AStatementRunner::End end =
        waiting.IsEmpty() ? AStatementRunner::kFailed
                          : runner.Run(
                                [&](const AStatementRunner::Block& block)
                                {
                                    for (const AStatementRunner::Row& row : block)
                                        sids.push_back(row.empty() ? CString() : trimmed(row[0]));
                                    return true;
                                });
    if (end != AStatementRunner::kDone)
    {
        if (!runner.GetError().IsEmpty())
            showOutput(runner.GetError());
        util.SetCursor(IDC_ARROW);
        return -1;
    }
    int nInserted = 0;
    report.SetRedraw(FALSE);
    for (const CString& sid : sids)
    {
        std::vector<AStatementRunner::Row> rows;
        const CString requested = RequestedLocksStatement(sid);
        if (requested.IsEmpty() || !readLocks(requested, FALSE, rows))
        {
            nInserted = -1;
            break;
        }
        for (const AStatementRunner::Row& row : rows)
        {
            insertRow(iRow + 1, row, kBranch, kEmpty, -1, kDetailState);
            ++nInserted;
        }
    }
    if (nInserted > 0)
    {
        REPORTITEM last;
        last.mask = RIF_IMAGE;
        last.iItem = report.GetItemFromRow(iRow + nInserted);
        last.iSubItem = 0;
        last.iImage = kBranchEnd;
        report.SetItem(&last);
    }
    report.SetRedraw(TRUE);
    report.Invalidate();
    util.SetCursor(IDC_ARROW);
    return nInserted;
}

void ALockView::CollapseItem(int)
{
    CReportCtrl& report = GetReportCtrl();
    const int iItem = report.GetFirstSelectedItem();
    if (iItem < 0)
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    REPORTITEM collapsed;
    collapsed.mask = RIF_IMAGE | RIF_BKCOLOR;
    collapsed.iItem = iItem;
    collapsed.iSubItem = 0;
    collapsed.iImage = kPlus;
    collapsed.iBkColor = 0;
    report.SetItem(&collapsed);
    const int iRow = report.GetRowFromItem(iItem);
    for (;;)
    {
        REPORTITEM below;
        below.mask = RIF_STATE;
        below.iItem = report.GetItemFromRow(iRow + 1);
        below.iSubItem = 0;
        if (below.iItem < 0 || !report.GetItem(&below) || !(below.nState & kDetailState))
            break;
        if (!report.DeleteItem(below.iItem))
            break;
    }
    report.Invalidate();
    util.SetCursor(IDC_ARROW);
}

BOOL ALockView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader && pHeader->hwndFrom == GetReportCtrl().GetSafeHwnd() && pHeader->code == RCN_ITEMDBLCLICK)
    {
        CReportCtrl& report = GetReportCtrl();
        const int iItem = report.GetFirstSelectedItem();
        if (iItem >= 0)
        {
            const int nImage = GetCellImage(iItem, 0);
            if (nImage == kPlus)
                ExpandItem(report.GetRowFromItem(iItem));
            else if (nImage == kMinus)
                CollapseItem(report.GetRowFromItem(iItem));
        }
    }
    return ASessionMonitorView::OnNotify(wParam, lParam, pResult);
}

// ---- Commands ------------------------------------------------------------------------------------

void ALockView::AddContextMenuItems(AMenu* pMenu)
{
    pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendCommand(kReleaseLock, kReleaseCaption, FALSE, FALSE, !CanReleaseSelectedLock());
    pMenu->AppendCommand(kKillProcess, kKillCaption);
    pMenu->AppendCommand(kShowInformation, kShowCaption);
}

void ALockView::OnShowInformation()
{
    int nSid = 0;
    if (FirstSelectedSessionId(nSid))
        AOracleSessionInfo::ShowSessionSheet(nSid, GetConnection());
}

BOOL ALockView::CanReleaseSelectedLock()
{
    CReportCtrl& report = GetReportCtrl();
    const int iItem = report.GetFirstSelectedItem();
    return iItem >= 0 && report.GetNextSelectedItem(iItem) < 0 &&
           trimmed(GetCellText(iItem, kLockTypeColumn)) == "UL" &&
           IsWholeNumber(GetCellText(iItem, kResource1Column));
}

void ALockView::OnUpdateReleaseLock(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanReleaseSelectedLock());
}

void ALockView::OnUpdateSaveCommands(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void ALockView::OnReleaseLock()
{
    if (!CanReleaseSelectedLock())
        return;
    // A user lock's id is its first resource id.
    const CString lockId = trimmed(GetCellText(GetReportCtrl().GetFirstSelectedItem(), kResource1Column));
    AUtil util;
    util.SetCursor(IDC_WAIT);
    AStatementRunner runner(GetConnection(), ReleaseLockStatement(lockId), 0);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    runner.AddParameter(CString(' ', AStatementRunner::kBufferSize));
    const AStatementRunner::End end = runner.Execute();
    util.SetCursor(IDC_ARROW);
    if (end == AStatementRunner::kCanceled)
        return;
    if (end != AStatementRunner::kDone)
    {
        util.ShowErrorById(kNoDbmsLock);
        return;
    }
    CString answer;
    answer.Format("DBMS_LOCK.RELEASE(%s) = %s", lockId.GetString(),
                  trimmed(runner.GetParameter(0)).GetString());
    showOutput(answer);
}
