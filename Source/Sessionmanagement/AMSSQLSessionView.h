// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AMSSQLSessionView, the view of the SQL Server session monitor (document
// template 53): the processes of "EXEC SP_WHO" (spid, ecid, status, loginame, hostname, blk,
// dbname, cmd), each marked idle ("sleeping" or "background"), working ("runnable") or other; a
// kill sends "KILL <spid>" through AMSSqlUtil::KillProcess. User-interface thread only.
#pragma once

#include "Sessionmanagement/ASessionMonitorView.h"

class AMSSQLSessionView : public ASessionMonitorView
{
    DECLARE_DYNCREATE(AMSSQLSessionView)
public:
    // The state image of a process status (trailing blanks ignored).
    static int StateImageOf(const CString& status);

protected:
    AMSSQLSessionView() = default;

    UINT GetTabTitleId(BOOL& bDefaultWhenEmpty) const override;
    std::vector<CString> GetCaptions() const override;
    UINT GetRefreshCaptionId() const override { return 723; }
    void PrepareListing(AStatementRunner& runner) const override;
    int GetStateImage(const AStatementRunner::Row& row) const override;
    BOOL KillSession(AConnection* pConnection, int nId) override;
};
