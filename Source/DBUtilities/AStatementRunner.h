// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AStatementRunner, one statement of a window's server round trip (a tree node's
// count, list, lookup or access test, a form's or a monitor's query) run on a worker through
// AUtil::RunInWorker, so that a silent server never freezes the window. The worker makes the
// cursor calls only (an ACursor of the connection's kind from AUtil::CreateCursor); the rows come
// back to the user-interface thread in blocks, in row order, as carried calls (or, reading ahead,
// as queued ones while the worker fetches on), and whatever is made of them (nodes, items,
// records) is made there. Meanwhile the user-interface thread waits
// in the platform's message wait: it paints and serves carried calls, keeps other input queued,
// and asks the caller's cancel check whenever new input has arrived; a confirmed cancel breaks
// the statement off through the connection's own cancel (AUtil::CancelRunningStatement, the
// route of the result view's Stop), sent again while the statement goes on. No time-out ends the
// wait: the worker's end or a confirmed cancel does.
//
// Made on the stack by its caller for one statement, on the user-interface thread. Called on any
// other thread (a worker already), it runs the statement on that thread and hands the rows over
// there.
#pragma once

#include "Connection/AConnection.h"

#include "core/CString.h"
#include "core/WinTypes.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class CWnd;

class AStatementRunner
{
public:
    // How a run ended.
    enum End : int
    {
        kDone = 0,     // the statement ran; its rows were handed over (up to where the sink stopped)
        kFailed = 1,   // the cursor could not be made, a binding, the execute or a fetch failed
        kCanceled = 2, // the cancel check asked to stop: the statement was broken off
    };
    using Row = std::vector<CString>;
    using Block = std::vector<Row>;
    // Takes the next block of rows, on the user-interface thread; false stops the reading (the
    // statement is closed, nothing is broken off).
    using BlockSink = std::function<bool(const Block& rows)>;

    static constexpr int kBufferSize = 4096; // characters of each column's receive buffer
    static constexpr int kBlockRows = 256;   // rows handed over at a time
    // Reading ahead, the first block holds at most this many rows and each next one twice the
    // rows of the one before, up to the block rows: the sink starts on the first rows while the
    // worker is still fetching, instead of waiting for a whole block.
    static constexpr int kFirstBlockRows = 16;
    static constexpr int kBlocksAhead = 2; // blocks a reading-ahead worker fetches beyond the sink
    // The rows that makes with blocks of kBlockRows: smaller blocks may be more, so that a sink
    // busy a while (a window painting) stops the worker no sooner than with the usual blocks.
    static constexpr int kRowsAhead = kBlocksAhead * kBlockRows;

    explicit AStatementRunner(AConnection* pConnection);
    AStatementRunner(AConnection* pConnection, const CString& statement, int nColumns = 1);

    // ---- The statement ----
    void SetStatement(const CString& statement) { m_statement = statement; }
    const CString& GetStatement() const { return m_statement; }
    // A value bound to the statement's next placeholder (bindPlaceHolder, in the order given).
    // After the run GetParameter reads it back as the execute left it (an output placeholder's).
    void AddParameter(const CString& value) { m_parameters.push_back(value); }
    const CString& GetParameter(int nIndex) const { return m_parameters.at(static_cast<size_t>(nIndex)); }
    // The result columns read, each into a buffer of nBufferSize characters (0: a statement
    // without rows).
    void SetColumns(int nColumns, int nBufferSize = kBufferSize);
    // Each row holds the result columns of these names instead, in this order (compared without
    // case; a name the result lacks gives an empty value), read from the first nBound columns of
    // the result: for results whose column order or number differs between server versions.
    void SetColumnsByName(std::vector<CString> names, int nBound = 32);
    // Rows per hand-over (at least 1).
    void SetBlockRows(int nRows) { m_nBlockRows = nRows > 0 ? nRows : 1; }
    // The cursor's show-errors flag: FALSE (the default) writes its errors to the trace only.
    void SetShowErrors(BOOL bShow) { m_bShowErrors = bShow; }
    // LONG columns read piece by piece, each value whole whatever its length (the cursor's
    // SetLongColumns); off by default.
    void SetPiecewiseLong(BOOL bPiecewise) { m_bPiecewiseLong = bPiecewise; }
    // Reading ahead: the worker goes on fetching while the sink takes a block, up to
    // kBlocksAhead blocks (or kRowsAhead rows in smaller blocks) beyond the one the sink has, so
    // that fetching and what the sink makes of the rows overlap; the first blocks are smaller
    // (kFirstBlockRows, doubling up to the block rows). The blocks still come in row order, a sink that stops
    // or throws still ends the run (blocks already read are dropped), and a cancel drops the blocks not yet
    // taken. Off by default: only for sinks that make no call on the run's connection, which the
    // worker uses meanwhile (a run on that connection started meanwhile on the user-interface
    // thread, from the sink or anything it calls, fails at once with a busy text). Matters only
    // for a run made on the user-interface thread.
    void SetReadAhead(BOOL bReadAhead) { m_bReadAhead = bReadAhead; }
    // Reading ahead, the rows of the first block handed over (kFirstBlockRows by default), each
    // next one twice the rows of the one before up to the block rows; the block rows for whole
    // blocks from the first.
    void SetFirstBlockRows(int nRows) { m_nFirstBlockRows = nRows > 0 ? nRows : 1; }

    // ---- Stopping ----
    // Asked on the user-interface thread whenever new input has arrived while the statement runs
    // (a check that takes an Escape key-down and asks whether to stop); TRUE breaks the statement
    // off. None: the run is not stopped.
    void SetCancelCheck(std::function<BOOL()> fnCancelRequested)
    {
        m_fnCancelRequested = std::move(fnCancelRequested);
    }
    // The window whose messages (its children's included) are dispatched while the run waits, so
    // that its own Cancel button works; null (the default) for none.
    void SetInputWindow(CWnd* pWindow) { m_pInputWindow = pWindow; }
    // Takes an Escape key-down waiting for the window with the keyboard focus, the work bar or the
    // main window (clicks, other keys and every other message stay queued). TRUE when one was
    // taken. The cancel check of every statement of the tree nodes, forms and monitors but a
    // tree expansion's (which asks first).
    static BOOL TakeEscapeKey();
    // The cancel check of a DDL extract's catalogue reads: an Escape key-down taken
    // (TakeEscapeKey), or the extract run's cancel asked through its progress window's Cancel
    // (ATarvikAppServices::TakeCancelRequest).
    static BOOL TakeExtractCancel();
    // Sets the runner up for a DDL extract's catalogue read: TakeExtractCancel as its cancel
    // check, and the extract run's progress window (when a run goes on) as its input window, so
    // that the window's Cancel button works while the statement waits for the server.
    void PrepareExtractRead();

    // ---- Steps of the worker ----
    // What a server kind or a caller adds to the statement's own calls, each run on the thread
    // that makes the cursor calls (the worker), in this order: fnBefore before the cursor is made
    // (FALSE fails the run with its error text: nothing else runs but fnAfter); fnAfterExecute
    // once the statement has run; fnEachRow on each fetched row before it is handed over (a
    // lookup that adds columns to it, on the same connection while the statement is open);
    // fnAfter at the end of every run that started, after the cursor is gone. Unset steps do
    // nothing.
    struct WorkerSteps
    {
        std::function<BOOL(CString& error)> fnBefore;
        std::function<void()> fnAfterExecute;
        std::function<void(Row& row)> fnEachRow;
        std::function<void()> fnAfter;
    };
    void SetWorkerSteps(WorkerSteps steps) { m_steps = std::move(steps); }
    // The steps taken out again (the runner keeps none), for a caller that wraps them.
    WorkerSteps TakeWorkerSteps() { return std::move(m_steps); }
    // The steps around steps that hold the connection for the whole run as its kind keeps it
    // (AConnection::TakeForRun, RunExecuted, GiveBackAfterRun), so that a second statement
    // meanwhile gets the kind's busy message: held before steps.fnBefore unless a run around this
    // one holds it already, held again after the execute (which marks it executing), and given
    // back after steps.fnAfter. A null connection adds nothing.
    static WorkerSteps HoldingConnection(AConnection* pConnection, WorkerSteps steps);

    // ---- Running ----
    // Runs the statement and hands its rows to sink in blocks. After a cancel the session is made
    // usable again (AUtil::ResetAfterCancel) before Run returns; the rows read and not yet handed
    // over are dropped. A fetch that fails counts as a failure, not as the end of the rows.
    End Run(const BlockSink& sink);
    // Runs a statement without rows (no columns read).
    End Execute();
    // The first row only (empty when the statement gave none); the statement is closed after it.
    End ReadFirstRow(Row& row);
    // Describes the statement without running it (the cursor's describe-only execute), so a
    // query of unknown cost or a statement with side effects is only prepared: names receives the
    // names of its result columns in order, none for a statement without rows. nFirstPosition is
    // the kind's first getFieldInfo position (Oracle 1, the others 0).
    End Describe(std::vector<CString>& names, int nFirstPosition = 1);

    // ---- After the run ----
    // The server's text of the failure (kFailed; empty when the cursor could not say).
    const CString& GetError() const { return m_error; }
    // The server's error number of the failure as the cursor gives it (GetErrorCode), empty when
    // the cursor could not be made or the worker failed.
    const CString& GetErrorCode() const { return m_errorCode; }
    // The rows handed over.
    int GetRowCount() const { return m_nRows; }

private:
    struct Shared; // what the waiting thread and the worker both reach: the cursor, the stop
    // Reading ahead. The worker's hand-over: the block joins the ones read, a call that takes them
    // is queued on the user-interface thread unless one is, and the worker waits only while
    // the rows of BlocksAhead() full blocks are unfinished; false once the sink has stopped.
    bool PostBlock(const std::shared_ptr<Shared>& pShared, Block& block);
    // That call: the blocks read go to the sink in order, dropped after a stop or a cancel.
    static void TakeReadBlocks(Shared& shared);
    // The blocks read given up (the call could not run): the run ends as stopped.
    static void DropReadBlocks(Shared& shared);
    // Waits until every block read is finished.
    static void WaitForReadBlocks(Shared& shared);
    // The blocks a reading-ahead worker may have unfinished: kBlocksAhead, more for small blocks.
    int BlocksAhead() const { return std::max(kBlocksAhead, kRowsAhead / m_nBlockRows); }
    // The worker's part: the cursor calls, with each full block handed to handOver.
    End Work(Shared& shared, const std::function<bool(Block&)>& handOver);

    AConnection* m_pConnection;
    CString m_statement;
    std::vector<CString> m_parameters;
    int m_nColumns = 1;
    std::vector<CString> m_columnNames; // SetColumnsByName; empty: the columns in result order
    int m_nBufferSize = kBufferSize;
    int m_nBlockRows = kBlockRows;
    BOOL m_bShowErrors = FALSE;
    BOOL m_bPiecewiseLong = FALSE;
    BOOL m_bReadAhead = FALSE;
    int m_nFirstBlockRows = kFirstBlockRows;
    std::function<BOOL()> m_fnCancelRequested;
    CWnd* m_pInputWindow = nullptr;
    WorkerSteps m_steps;
    BOOL m_bDescribeOnly = FALSE;     // Describe's run
    int m_nFirstPosition = 1;         // Describe's first getFieldInfo position
    std::vector<CString> m_described; // Describe's names, written by the worker
    CString m_error;
    CString m_errorCode;
    int m_nRows = 0;
};
