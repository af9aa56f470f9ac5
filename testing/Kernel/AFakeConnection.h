// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the connection layer: a connection that answers statements from a script and
// records, in order, everything its cursors (AFakeCursor) were asked to do. For the tests of the
// trees, forms, editors and grids, which talk to servers only through AConnection/ACursor.
//
// Script: AddResult(pattern, result) answers every statement that matches the pattern (exact
// text after trimming, or a prefix when the pattern ends in '*'; letter case is ignored); rules
// are tried in the order they were added. A statement that no rule matches takes the next queued
// result (QueueResult); with none left it succeeds with no columns and no rows.
//
// A result with bBlocks set blocks its statement after its rows until ReleaseBlocked or
// CancelBlocked (from any thread); the blocked fetch records "blocked" and runs the OnBlocked
// callback first, on the thread that fetches.
//
// Record: Events() lists one line per call, e.g. "open SELECT 1", "bind 42", "describe",
// "execute SELECT 1", "fetch", "close", "display_error", "commit", "rollback"; Executed() holds
// each executed statement with the values bound to it at that moment.
#pragma once

#include "AFakeResult.h"

#include "Connection/AConnection.h"

#include <functional>
#include <memory>
#include <vector>

class AFakeConnection : public AConnection
{
public:
    struct Statement
    {
        CString text;
        std::vector<CString> binds;
    };

    // Poses as the given kind with its engine name (the per-kind numbers stay 0 unless set).
    explicit AFakeConnection(int nKind = DBKIND_NONE, LPCTSTR pszEngineName = "Fake");
    ~AFakeConnection() override;

    // ---- Script ----
    void AddResult(LPCTSTR pszPattern, const AFakeResult& result);
    void QueueResult(const AFakeResult& result);
    // The result of connect, Commit and Rollback (defaults 0, 1, 1).
    void SetConnectResult(int nResult) { m_nConnectResult = nResult; }
    void SetCommitResult(int nResult) { m_nCommitResult = nResult; }
    // Ends the statement that blocks (and every one that blocks later) as the end of its rows, or
    // as a cancelled statement; either holds until ResetBlocked.
    void ReleaseBlocked();
    void CancelBlocked();
    void ResetBlocked();
    // Run by a blocking fetch before it waits (null for nothing).
    void SetOnBlocked(std::function<void()> fnOnBlocked);

    // ---- Record ----
    std::vector<CString> Events() const;
    std::vector<Statement> Executed() const;
    // The executed statement texts only, in order.
    std::vector<CString> ExecutedTexts() const;
    void ClearRecord();

    // ---- The connection ----
    // Records "connect <user>@<server>", stores user and server texts; returns the scripted result.
    int connect(CString* pUser, CString* pPassword, CString* pServer, CString* pDatabase);
    int disconnect() override;
    void display_error() override;
    // 1 (after the busy message of string 968) while the busy state is 1 or 2.
    int CheckBusy() override;
    // A connection of the same kind that shares this one's script and record.
    AConnection* clone(AConnection* pSource) override;
    int Commit() override;
    int Rollback() override;
    BOOL isConnected() const { return m_bConnected; }
    void SetBusy(int nState) { m_nBusy = nState; }
    int GetBusy() const { return m_nBusy; }

    // For AFakeCursor: the answer to a statement, and the record.
    AFakeResult Answer(const CString& statement);
    void Record(const CString& event);
    void RecordExecuted(const Statement& statement);
    // For AFakeCursor: waits while the statement blocks; true when it was cancelled.
    bool WaitWhileBlocked();

private:
    struct Script;
    AFakeConnection(int nKind, LPCTSTR pszEngineName, std::shared_ptr<Script> script);

    std::shared_ptr<Script> m_script; // shared with clones
    int m_nConnectResult = 0;
    int m_nCommitResult = 1;
    int m_nBusy = BUSY_FREE;
    BOOL m_bConnected = FALSE;
};
