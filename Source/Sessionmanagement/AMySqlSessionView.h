// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AMySqlSessionView, the view of the MySQL process monitor (document template
// 31): the threads of "SHOW FULL PROCESSLIST" (Id, User, Host, db, Command, Time, State, Info,
// read by name, as servers add columns of their own), each marked idle (Command "Sleep"), working
// ("Query") or other; a kill sends "KILL <id>" through AMySqlUtil::KillThread. User-interface
// thread only.
#pragma once

#include "Sessionmanagement/ASessionMonitorView.h"

class AMySqlSessionView : public ASessionMonitorView
{
    DECLARE_DYNCREATE(AMySqlSessionView)
public:
    // The state image of a thread's command.
    static int StateImageOf(const CString& command);

protected:
    AMySqlSessionView() = default;

    UINT GetTabTitleId(BOOL& bDefaultWhenEmpty) const override;
    std::vector<CString> GetCaptions() const override;
    UINT GetRefreshCaptionId() const override { return 723; }
    void PrepareListing(AStatementRunner& runner) const override;
    int GetStateImage(const AStatementRunner::Row& row) const override;
    BOOL KillSession(AConnection* pConnection, int nId) override;
};
