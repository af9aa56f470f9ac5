// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CMyGridView, the result view of a browse window. It owns its grid, a private
// connection for the run, the result cursor and the column buffers the cursor fetches into.
// Execute runs the pending statement through a browse thread (CUIThreadBrowse) that makes only
// connection and cursor calls; every step that touches a window is carried to this view's thread.
// Rows arrive in blocks of 100, more as the grid scrolls near its end, all on Jump to end.
#pragma once

#include "AGridCellId.h"
#include "AGridOwnerView.h"
#include "AView.h"

#include "core/CString.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class AAnalyticCursor;
class AArchiverCursor;
class ACursor;
class ABrowseGridCtrl;
class AChildFrm;
class AConnection;
class AIngresCursor;
class AInterbaseCursor;
class AMSSQLCursor;
class AMySqlCursor;
class AOracleCursor;
class APostgreSQLCursor;
class AVelocisCursor;
class CSampleView;
class CCmdUI;
class CGridCtrl;
class CUIThreadBrowse;
class CUIThreadOracleDebugger;

class CMyGridView : public AView, public AGridOwnerView
{
    DECLARE_DYNCREATE(CMyGridView)
public:
    static constexpr int kMaxColumns = 4096;      // result columns 1..4095; entry 0 is the row number
    static constexpr int kValueLength = 4000;     // characters of a value that reach the grid
    static constexpr int kBlockRows = 100;        // rows one FetchRows moves
    static constexpr int kEndBlockRows = 4096;    // rows one FetchRows moves on Jump to end
    static constexpr int kCancelCheckRows = 32;   // rows read on the view thread between cancel checks
    static constexpr DWORD kCancelRepeatMs = 250; // a server-side cancel is sent again after this
    static constexpr int kMaxIdentityColumns = 100;
    static constexpr UINT kGridId = 100;
    static constexpr UINT kRunTimerId = 2027;

    // Column types of m_nColumnType.
    enum ColumnType
    {
        kText = 1,
        kNumber = 2,
        kDate = 3,
        kLong = 4,
        kOther = 99
    };

    // The values of fetched rows, copied by the browse thread: per row the row number text, then
    // each result column's value, nStride values a row in one array; a flag per value tells that
    // it was cut at kValueLength.
    struct RowBlock
    {
        int nStride = 0;
        std::vector<CString> values;
        std::vector<char> cut;
        size_t RowCount() const { return nStride > 0 ? values.size() / static_cast<size_t>(nStride) : 0; }
    };

    ~CMyGridView() override;

    // Runs the pending statement of the application (run mode 0). bCreateGrid creates the grid
    // window when there is none; pFocusAfter gets the focus back after a failed run.
    void Execute(BOOL bCreateGrid, CWnd* pFocusAfter);
    // Opens the view's own connection with the parameters of pSource (a clone); null on failure.
    void OpenOwnConnection(AConnection* pSource, int nKind);
    AConnection* GetOwnConnection() const { return m_pConnection; }
    void SetServerKind(int nKind) { m_nServerKind = nKind; }
    int GetServerKind() const { return m_nServerKind; }
    // The PL/SQL debugger thread this view started for a debug run; null when none (not owned
    // here: the debugger run ends it).
    void SetDebuggerThread(CUIThreadOracleDebugger* pThread) { m_pDebuggerThread = pThread; }
    CUIThreadOracleDebugger* GetDebuggerThread() const { return m_pDebuggerThread; }

    // Tells whether the statement yields a result set: > 0 when it does. Runs nothing.
    int GetResultColumnCount(AConnection* pConnection, const CString& sql);
    // Browse thread: opens the result cursor of the kind, describes its columns and executes
    // it; *pColumnCount receives the user's columns. FALSE after an error (reported).
    BOOL OpenResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    // User-interface thread: the header row.
    void SetColumnHeaders(CGridCtrl* pGrid);
    // Moves up to 100 rows into the grid (fetching the first row first when bFetchFirst). The
    // frame, when given, refuses to close meanwhile. TRUE while more rows may follow.
    BOOL FetchRows(BOOL bFetchFirst, CWnd* pFrame, int nMax = kBlockRows);
    BOOL HasMoreRows() const { return m_bMoreRows; }
    BOOL IsEmptyResult() const { return m_bEmptyResult; }
    BOOL HasNoResultPane() const { return m_bNoResultPane; }
    int GetColumnCount() const { return m_nColumnCount; }
    void SetColumnCount(int nCount) { m_nColumnCount = nCount; }
    int GetIdentityColumnCount() const { return m_nIdentityColumns; }
    // The type (ColumnType) of result column i (1-based, identity columns first); the opener sets
    // it, a test may set it for a grid it filled itself.
    int GetColumnType(int i) const { return i >= 0 && i < kMaxColumns ? m_nColumnType[i] : kOther; }
    void SetColumnType(int i, int nType)
    {
        if (i >= 0 && i < kMaxColumns)
            m_nColumnType[i] = nType;
    }
    // The column type of a client type code of the server kind, as the opener classifies it.
    static int ColumnTypeOf(int nKind, int nType);
    // The statement the last run executed.
    const CString& GetLastSql() const { return m_strLastSql; }
    // Export data to ... (8810): the export dialog for this view and the editor of its window.
    void OnExport();
    // The value of identity column nIdentity (from 0) of the record shown in grid row nRow; the
    // identity travels with its row when rows are sorted, deleted or shifted.
    CString GetRowIdentity(int nRow, int nIdentity) const;

    // Closes and frees the result cursor; clears the grid unless bKeepGrid.
    void ReleaseCursors(BOOL bKeepGrid);
    // Ends the run: clears the connection's busy state, waits for the browse thread and frees
    // it, releases the frame's close lock.
    void EndRun();
    CUIThreadBrowse* GetBrowseThread() const { return m_pBrowseThread; }
    CGridCtrl* GetGridCtrl() const;
    ABrowseGridCtrl* GetBrowseGridCtrl() const { return m_pGrid; }
    // A run still going on is told to stop and waited for (serving the steps it carries to this
    // thread meanwhile); the editor calls it before it goes away.
    void StopRunAndWait();
    AChildFrm* GetLockedFrame() const { return m_pFrame; }

    // Browse thread: fetches the first row and reads the first block (up to 100 rows) into block;
    // sets whether more rows follow and whether the result is empty.
    BOOL ReadFirstBlock(RowBlock& block);
    // Browse thread: reads up to nMax rows from the result cursor into block (cursor calls only).
    // FALSE when the cursor has no further row. Stops early when a cancel was requested.
    BOOL ReadRows(RowBlock& block, int nMax);
    // User-interface thread: puts the rows below the last data row.
    void PutRows(RowBlock& block);
    // Runs the function on the view's own thread (at once when called there) and waits.
    void RunOnViewThread(const std::function<void()>& step);
    // Browse thread: the statement's error in the output bar and status pane 0; returns FALSE.
    BOOL ReportRunFailed(const CString& error);
    // Browse thread: the kind's "processed" text (a string id) in the output bar, status "Ready".
    void ReportRunDone(UINT nProcessedText);
    // Set by a cancel or by the view's destruction; the browse thread stops between rows.
    BOOL IsStopRequested() const { return m_bStop.load(); }

    // Status pane 0 of the browse frame (the main frame's without one): the text, or "Ready"
    // without one; red for an error, which also sets the error mark (nothing here clears it).
    void SetStatusText(LPCTSTR pszText = nullptr, BOOL bError = FALSE);
    BOOL IsStatusError() const { return m_bStatusError; }
    // The elapsed time of the last result in status pane 1 of pFrame; nothing without a frame or
    // without its status bar.
    void ShowElapsedTime(CWnd* pFrame);
    // The text of an elapsed time: "%i msec", "s.mmm secs", "%02.2f mins" or "%02.2f hours".
    static CString FormatElapsedTime(long long nMilliseconds);

    // ---- Context menu, column and record commands, timer, activation (CMyGridViewCommands.cpp) ----
    // Sets or clears the error mark of status pane 0; SetStatusText only ever sets it, so that a
    // script run sees the first failing statement (the script run clears it before it starts).
    void SetStatusError(BOOL bError) { m_bStatusError = bError; }
    // The cell under the right click that opened the last context menu; (-1, -1) before one.
    AGridCellId GetContextCell() const { return m_ContextCell; }
    // TRUE from the start of a run until the tick of its timer (2027), which comes once the run
    // has ended: it renews the editor's updateable label and shows the output kept meanwhile.
    BOOL IsRunTimerPending() const { return m_nTimerId != 0; }
    // With a debugger thread: the request code goes to its session, or the session shows its
    // current line in the editor. Nothing without one. User-interface thread.
    void SetDebugRequest(int nRequest);
    void RefreshDebugPosition();
    // The program's line end followed by two tabs (bLineBreak), else one blank.
    CString GetIndentBreak(BOOL bLineBreak) const;
    // The view base's mouse handling (the busy cursor while a statement runs), for the grid's
    // own mouse handlers.
    void MouseMove(UINT nFlags, CPoint point);
    LRESULT MouseLeave(WPARAM wParam, LPARAM lParam);
    void OnGridMouseMove(UINT nFlags, CPoint point) override;
    BOOL OnGridMouseLeave() override;
    // The view's keys (the fits, Ctrl+E, Ctrl+Alt+G, Ctrl+Alt+H, Ctrl+F9, F9) after the script
    // hot keys, also while the grid has the focus.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // Every command sent to the view first enables the main frame's Cancel SQL exactly while the
    // view runs a statement.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // An activated view gives the grid the focus and selects its focus cell again.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLockColumn();
    afx_msg void OnUnlockColumn();
    afx_msg void OnUnlockAllColumns();
    afx_msg void OnRestoreColumnOrder();
    afx_msg void OnFitColumnsBest();
    afx_msg void OnFitColumnsHeader();
    afx_msg void OnFitColumnsValues();
    afx_msg void OnFitColumnsConstant();
    afx_msg void OnJumpFirstRecord();
    afx_msg void OnJumpLastRecord();
    afx_msg void OnDeleteAllText();
    afx_msg void OnUpdateDeleteAllText(CCmdUI* pCmdUI);
    afx_msg void OnUpdateable();
    afx_msg void OnUpdateUpdateable(CCmdUI* pCmdUI);
    afx_msg void OnUpdateExport(CCmdUI* pCmdUI);
    afx_msg void OnSave() {}
    afx_msg void OnSaveAs() {}
    afx_msg void OnUpdateSave(CCmdUI* pCmdUI);
    afx_msg void OnPaste() {}

private:
    AGridCellId m_ContextCell; // (-1, -1) until the first context menu

public:
    // ---- Editing the result in place (CMyGridViewEdit.cpp) ----
    // A result is edited only when its identity columns belong to one table; a result of more
    // than one table is neither updated nor deleted from (an output line says so). Values are
    // bound on Oracle and written as escaped literals elsewhere; a number column takes only a
    // number. An UPDATE or DELETE that matches no row counts as failed. The statements run in
    // the session's transaction (Commit and Rollback of the editor end it).

    // Stores the edited text of grid column nCol (a storage column) of grid row nRow through the
    // kind's routine; TRUE when the row was updated, value then holding the text to show (read
    // back where the server allows). FALSE: the caller restores the old text.
    BOOL UpdateField(int nRow, int nCol, CString& value);
    BOOL UpdateOracleField(int nRow, int nCol, CString& value) { return UpdateField(nRow, nCol, value); }
    BOOL UpdateMySqlField(int nRow, int nCol, CString& value) { return UpdateField(nRow, nCol, value); }
    BOOL UpdatePostgreSQLField(int nRow, int nCol, CString& value) { return UpdateField(nRow, nCol, value); }
    BOOL UpdateMSSQLField(int nRow, int nCol, CString& value) { return UpdateField(nRow, nCol, value); }
    // Deletes the record shown in grid row nRow; TRUE when it was deleted. No message.
    BOOL DeleteRecord(int nRow);
    BOOL DeleteOracleRecord(int nRow) { return DeleteRecord(nRow); }
    BOOL DeleteMySqlRecord(int nRow) { return DeleteRecord(nRow); }
    BOOL DeletePostgreSQLRecord(int nRow) { return DeleteRecord(nRow); }
    BOOL DeleteMSSQLRecord(int nRow) { return DeleteRecord(nRow); }
    // A field of the edit-record dialog: the column name and the entered value, one per user
    // column in column order.
    struct RecordField
    {
        CString strName;
        CString strValue;
    };
    // Inserts the record into the result's table and appends it to the grid with the next row
    // number; FALSE (message in the output bar) keeps the dialog open.
    BOOL InsertRecord(const std::vector<RecordField>& fields);
    // Generate WHERE (8736): a WHERE clause of the selected cells after the last statement,
    // pasted into the editor at the caret.
    void OnGenerateWhere();
    // SQL history (8751): the main frame shows its SQL history window (CMyGridViewHistory.cpp).
    void OnSqlHistory();
    // Commit, Rollback, Start SQL and Start SQL script go to the editor of the window.
    void OnForwardToEditor(UINT nId);
    void OnUpdateForwardToEditor(CCmdUI* pCmdUI);
    void SetRowIdentity(int nRow, int nIdentity, const CString& value);

    // ---- The edit-record dialog (CMyGridViewRecord.cpp) ----
    // The grid column of the first user column (column 0 holds the row numbers).
    int GetFirstDataColumn() const { return 1; }
    // 8769: the edit-record dialog in insert mode; 8739 (Ctrl+E): for the row of the grid's
    // selected cell.
    afx_msg void OnNewRecord();
    afx_msg void OnEditRecord();

    void OnGridScroll(int nTopRow, int nRowCount, BOOL bToEnd) override;

    // ---- The filter row (CMyGridViewFilter.cpp) ----
    static constexpr UINT kAutoFilterCommand = 1171;
    static constexpr UINT kResetAutoFilterCommand = 1172;
    // Autofilter on/off (1171): inserts the filter row (row 1: "<none>" in every column, a
    // drop-down list each; two fixed rows), or shows every row again with black row numbers and
    // removes it. Nothing while a filter is being applied.
    void OnAutoFilter();
    // Reset Autofilter (1172), only while the filter row is shown: every column back to "<none>"
    // in black, every row shown, the row numbers black.
    void OnResetAutoFilter();
    // The frame's row-count label renewed and the view redrawn after the filter row changed.
    void RefreshAfterFilterChange();
    // ---- Stopping a run and counting records (CMyGridViewStop.cpp) ----
    // Cancel SQL (32908; the editor's 32908 and 32912 call it too): asks first where the kind
    // asks (MySQL, SQL Server, DB2, Ingres, NORQ; a No leaves the run going), has the server
    // break the statement off through the client's cancel (repeated until the browse thread has
    // ended, since a cancel that arrives before the statement is lost), waits for the thread
    // while serving the steps it carries here, and writes the kind's stop line as kept output.
    // A kind without a cancel (Ingres; InterBase with a client lacking one) is not waited for:
    // the run stops between rows and ends by itself, and an Ingres connection is closed, and its
    // stop line written, once the ended thread has been joined. Nothing while no run goes on.
    void CancelSql();
    void CancelBrowse() { CancelSql(); }
    // Count records (1185): with all rows in the grid their number (header and filter row left
    // out); otherwise the count statement on a second connection under a progress message (a
    // derived-table count the server refuses falls back to counting the rows from FROM).
    // Nothing while a run goes on.
    void OnCountRecords();
    // The statement that counts the rows of sql (a result of nColumns columns, 0 when not known)
    // on a server of the kind; empty when sql is not countable (no SELECT before a FROM, or a
    // FOR UPDATE, whose row locks the count's second session would wait on).
    // bServerCount: the statement yields the count as one number (SELECT COUNT(*) over sql as a
    // derived table); otherwise one row per record.
    static CString BuildCountStatement(int nKind, const CString& sql, int nColumns, BOOL& bServerCount);
    // Browse thread: the cursor whose statement is about to run (null once it has run), so that a
    // stop can break it off through the cursor (the DB2 and NORQ helpers call it around their
    // execute).
    void SetCancelCursor(ACursor* pCursor);
    // A second connection with the parameters of pSource, connected, owned by the caller; null
    // when none could be made (the connection class has reported why).
    static AConnection* CloneConnection(AConnection* pSource, int nKind);

protected:
    CMyGridView();

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnRunStep(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReapThread(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCommit() { OnForwardToEditor(32917); }
    afx_msg void OnRollback() { OnForwardToEditor(32918); }
    afx_msg void OnStartSql() { OnForwardToEditor(32911); }
    afx_msg void OnStartScript() { OnForwardToEditor(8772); }
    afx_msg void OnCancelSql() { CancelSql(); }
    DECLARE_MESSAGE_MAP()

private:
    // The editor of the view's document (its first view), null when there is none.
    CSampleView* GetEditorView() const;
    // With the editor's update switch on, the cursor rewrites the statement with the row identity
    // of its tables (m_nIdentityColumns columns in front); the cursor, the grid and the editor
    // are updateable exactly when that worked. Browse thread.
    void AddRowIdentity(ACursor* pCursor, AConnection* pConnection, CString& statement);
    // Per kind: the classifier's answer, the opener and the row fetcher. Each kind's members are
    // in the view's source file of that kind (CMyGridViewOracle.cpp, CMyGridViewMSSQL.cpp, ...).
    int GetOracleColumnCount(AConnection* pConnection, const CString& sql);
    BOOL OpenOracleResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL FetchOracleRow();
    // Moves the editor's caret to the place of the failed statement's error.
    void ShowOracleErrorPosition(int nOffset);
    static int OracleColumnType(int nType);
    int GetMSSQLColumnCount(AConnection* pConnection, const CString& sql);
    BOOL OpenMSSQLResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL FetchMSSQLRow();
    static int MSSQLColumnType(int nType);
    BOOL OpenVelocisResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL FetchVelocisRow();
    BOOL OpenIngresResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL FetchIngresRow();
    static int IngresColumnType(int nType);
    BOOL OpenAnalyticResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL OpenArchiverResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    // The SAND opener and fetcher over either SAND cursor (the Archiver's derives from the
    // Analytic Server's).
    BOOL OpenSandResult(AAnalyticCursor* pCursor, AConnection* pConnection, const CString& sql,
                        int* pColumnCount, UINT nProcessedText);
    BOOL FetchAnalyticRow();
    BOOL FetchArchiverRow();
    BOOL FetchSandRow(AAnalyticCursor* pCursor);
    static int SandColumnType(int nType);
    // DB2 and NORQ: the gate helpers open the cursor on the editor's column buffers; the
    // fetchers copy each row from there into the view's buffers.
    BOOL OpenGateResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL FetchDB2Row();
    BOOL FetchNORQRow();
    BOOL FetchGateRow(ACursor* pCursor);
    // The statement's error in status pane 0 only (the kinds that keep the output bar free).
    BOOL ReportStatusFailed(const CString& error);
    // The kinds that write their "processed" text as a compile-errors line.
    void ReportRunDonePending(UINT nProcessedText);
    // The statement begins with the word (upper-cased, after blanks; more than 5 characters).
    static bool StatementBeginsWith(const CString& sql, const char* pszWord);
    // Closes, deletes and forgets the result cursors of the kinds kept in the per-kind files.
    void ReleaseOtherCursors();
    BOOL OpenPostgreSQLResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL OpenMySqlResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    // Reports a result with more columns than the buffers hold (output bar and status pane).
    void RefuseWideResult(int nColumns);
    static int MySqlColumnType(int nType);
    BOOL OpenInterbaseResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL FetchInterbaseRow();
    static int InterbaseColumnType(int nType);
    static CString LineBreaksToBlanks(const CString& sql);
    // Reads the next row of the result cursor into the column buffers; TRUE when one came.
    BOOL FetchRow();
    BOOL FetchPostgreSQLRow();
    // Binds a fresh buffer (one character beyond kValueLength, so a longer value shows) to
    // result column i.
    void BindColumn(ACursor* pCursor, int i);
    // Names, types (by pTypeOf, kOther without one) and buffers of the cursor's columns 1..nColumns.
    void DescribeColumns(ACursor* pCursor, int nColumns, int (*pTypeOf)(int));
    static int PostgreSQLColumnType(int nTypeOid);
    UINT CellFormat(int nType) const;
    void WriteOutput(LPCTSTR pszText);
    void CloseOwnConnection();
    // The one table the identity columns belong to and their key columns; FALSE (with the reason
    // in the output bar when bReport) for none or for more than one table.
    BOOL GetEditTable(CString& table, std::vector<CString>& keys, BOOL bReport);
    // The SQL text of an entered value for result column nColumn; Oracle gets placeholders with
    // the values in binds. FALSE for a number column's text that is no number.
    BOOL BuildValue(int nColumn, const CString& text, BOOL bUpdate, CString& sql, std::vector<CString>& binds,
                    CString& shown);
    // The WHERE condition of the row's identity (one table); FALSE when the row has none.
    BOOL BuildRowCondition(int nRow, const std::vector<CString>& keys, CString& sql,
                           std::vector<CString>& binds);
    // Runs one edit statement on the view's connection. nRows: rows changed (-1 not known);
    // returned: the first returned row (PostgreSQL RETURNING; with bOutBind the Oracle out
    // placeholder, or the value of the SQL Server batch's second result set).
    struct EditRun
    {
        int nRows = -1;
        CString strError;
        std::vector<CString> returned;
    };
    BOOL RunEditStatement(const CString& sql, const std::vector<CString>& binds, EditRun& run,
                          BOOL bOutBind = FALSE);
    // MySQL: the key values of a record just inserted (the AUTO_INCREMENT value for an empty one).
    void SetInsertedKey(const std::vector<CString>& keys, const std::vector<RecordField>& fields,
                        std::vector<CString>& identity);
    // Reads back the first column of a one-row SELECT (Oracle, SQL Server).
    BOOL ReadBack(const CString& sql, const std::vector<CString>& binds, CString& value);
    // Waits for the ended browse thread and frees it.
    void ReapThread();
    // Ingres stop, once the stopped run's thread is joined: closes the connection and writes the
    // stop line.
    void DisconnectAfterStop();
    // Writes a stop line as kept output (shown by the view's timer while the output bar is hidden).
    static void WriteStopLine(UINT nText);
    // Sends the server kind's cancel for the running statement; FALSE when the kind has none.
    BOOL SendServerCancel();
    // Whether the running statement's kind can be broken off (not Ingres, nor InterBase on a
    // client without fb_cancel_operation).
    bool HasServerCancel() const;
    // Waits for the browse thread's end (serving its carried steps), repeating the server's cancel
    // meanwhile when bCancel; then the run is ended and the thread freed.
    void WaitForRunEnd(BOOL bCancel);
    // After a stopped run's thread was joined: a broken Oracle call is reset and the SQL Server
    // request taken back, so that neither touches the next statement.
    void TidyAfterCancel();

    ABrowseGridCtrl* m_pGrid = nullptr;
    CString m_strLastSql;
    std::vector<CString> m_strColumnName;  // kMaxColumns entries
    std::vector<CString> m_strColumnValue; // kMaxColumns entries
    std::vector<int> m_nColumnType;        // kMaxColumns entries
    CUIThreadBrowse* m_pBrowseThread = nullptr;
    CUIThreadBrowse* m_pEndedThread = nullptr; // run ended, thread still finishing
    AConnection* m_pOwnConnection = nullptr;   // the private connection, owned
    int m_nServerKind = 0;
    CUIThreadOracleDebugger* m_pDebuggerThread = nullptr;
    BOOL m_bNoResultPane = FALSE;
    AConnection* m_pConnection = nullptr; // m_pOwnConnection, or null
    CString m_strSql;
    BOOL m_bMoreRows = FALSE;
    AChildFrm* m_pFrame = nullptr;
    BOOL m_bStatusError = FALSE;
    AMySqlCursor* m_pMySqlCursor = nullptr;
    AInterbaseCursor* m_pInterbaseCursor = nullptr;
    APostgreSQLCursor* m_pPostgreSQLCursor = nullptr;
    AOracleCursor* m_pOracleCursor = nullptr;
    AMSSQLCursor* m_pMSSQLCursor = nullptr;
    AVelocisCursor* m_pVelocisCursor = nullptr;
    AIngresCursor* m_pIngresCursor = nullptr;
    AAnalyticCursor* m_pAnalyticCursor = nullptr;
    AArchiverCursor* m_pArchiverCursor = nullptr;
    ACursor* m_pDB2Cursor = nullptr;
    ACursor* m_pNORQCursor = nullptr;
    BOOL m_bNorqEngine = FALSE; // the editor's NORQ engine switch at the statement's classification
    int m_nColumnCount = 0;
    int m_nNextRow = 1;
    int m_nFetchKind = 0;
    BOOL m_bEmptyResult = FALSE;
    UINT_PTR m_nTimerId = 0;
    int m_nIdentityColumns = 0;
    // Identity values of fetched records; the grid's row-number cell holds the record's index + 1.
    std::vector<std::vector<CString>> m_RowIdentity;
    unsigned long long m_nStartTime = 0; // milliseconds
    unsigned long long m_nEndTime = 0;
    std::atomic<bool> m_bStop{false};
    std::mutex m_cancelLock;            // guards m_pCancelCursor between the two threads
    ACursor* m_pCancelCursor = nullptr; // the browse thread's statement while it runs (not owned)
    BOOL m_bDisconnectAfterRun = FALSE; // Ingres stop: close the connection once the thread is joined
    // A stop asked for inside a step the browse thread waits for (a Stop click dispatched by the
    // row loop's cancel check) cannot wait for that thread: these finish it once it is joined.
    BOOL m_bTidyAfterRun = FALSE;
    UINT m_nStopLineAfterRun = 0;
    int m_nStepDepth = 0; // steps of the browse thread running on the view thread now
    DWORD m_nViewThread = 0;
};
