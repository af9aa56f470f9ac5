// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: ASessionView, the view of the Oracle session monitor (document template 30):
// the sessions of sys.v_$session (sid, username, status, server, schemaname, machine, terminal,
// program, type), each marked idle ("INACTIVE"), working ("ACTIVE") or other. The listing first
// describes its statement: a user who may not read the view gets message 335 and an empty list.
// A kill goes through AOracleCursor::KillSession (serial# read with the SID bound, then ALTER
// SYSTEM KILL SESSION); Show information (32896) opens the "Session Info" sheet
// (AOracleSessionInfo) for the first selected row. User-interface thread only.
#pragma once

#include "Sessionmanagement/ASessionMonitorView.h"

class ASessionView : public ASessionMonitorView
{
    DECLARE_DYNCREATE(ASessionView)
public:
    static constexpr const char* kListing =
        "SELECT sid,        username,        status,        server,        "
        "schemaname,        machine,        terminal,        program,        "
        "type FROM   sys.v_$session";
    // The state image of a session's status.
    static int StateImageOf(const CString& status);
    // AOracleCursor::KillSession of the session (its serial# read with the SID bound, then ALTER
    // SYSTEM KILL SESSION), for every Oracle monitor; on the calling thread. TRUE when it was taken.
    static BOOL KillOracleSession(AConnection* pConnection, int nId);

    // 32896: the session information sheet for the first selected row (SID 0 without one).
    afx_msg void OnShowInformation();

protected:
    ASessionView() = default;

    UINT GetTabTitleId(BOOL& bDefaultWhenEmpty) const override;
    std::vector<CString> GetCaptions() const override;
    UINT GetRefreshCaptionId() const override { return 535; }
    void PrepareListing(AStatementRunner& runner) const override;
    // Describes the listing; a refusal shows message 335.
    BOOL CanList() override;
    int GetStateImage(const AStatementRunner::Row& row) const override;
    BOOL KillSession(AConnection* pConnection, int nId) override;
    void AddOwnCommands(AMenu* pMenu) override;
    DECLARE_MESSAGE_MAP()
};
