// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CMyGridView, the result view of a browse window. It owns its grid, a private
// connection for the run, the result cursor and the column buffers the cursor fetches into.
// Execute runs the pending statement through a browse thread (CUIThreadBrowse) that makes only
// connection and cursor calls; every step that touches a window is carried to this view's thread.
// Rows arrive in blocks of 100, more as the grid scrolls near its end, all on Jump to end.
// What differs by server kind is one row of the kinds table (ServerKind, CMyGridViewKinds.cpp);
// the kinds' openers and fetchers are in CMyGridView<Kind>.cpp.
#pragma once

#include "GridCtrl/AGridCellId.h"
#include "GridCtrl/AGridOwnerView.h"
#include "Services/AResultViewServices.h"
#include "DBUtilities/AUtil.h"

#include "core/CString.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class ACursor;
class ABrowseGridCtrl;
class AChildFrm;
class AConnection;
class CSampleView;
class CCmdUI;
class CGridCtrl;
class CStringArray;
class CUIThreadBrowse;
class CUIThreadOracleDebugger;
class AMenu;
class CImageList;

class CMyGridView : public AResultViewServices, public AGridOwnerView
{
    DECLARE_DYNCREATE(CMyGridView)
public:
    static constexpr int kMaxColumns = 4096;    // result columns 1..4095; entry 0 is the row number
    static constexpr int kValueLength = 4000;   // characters of a value that reach the grid
    static constexpr int kBlockRows = 100;      // rows one FetchRows moves
    static constexpr int kEndBlockRows = 4096;  // rows one FetchRows moves on Jump to end
    static constexpr int kCancelCheckRows = 32; // rows read on the view thread between cancel checks
    static constexpr DWORD kCancelRepeatMs = AUtil::kCancelRepeatMs; // a server-side cancel is sent again
    static constexpr int kMaxIdentityColumns = 100;
    static constexpr UINT kGridId = 100;
    static constexpr UINT kRunTimerId = 2027;

    // The columns an edit grid (SetUpEditGrid: the column grids of the table and cluster forms)
    // begins with: the mark and the row number, its two fixed columns, then the name and the
    // type; each grid's own columns follow.
    enum EditGridColumn : int
    {
        kMarkColumn = 0,
        kNumberColumn,
        kNameColumn,
        kTypeColumn,
    };
    static constexpr int kInitialRows = 10; // an edit grid's rows for a new object
    static constexpr COLORREF kLoadedRowColour =
        RGB(226, 226, 226); // an edit grid's rows read from the server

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
        BOOL bCancelled = FALSE; // the reading ended on a cancel
        CString strFetchError;   // the error of the fetch that ended the rows (empty at their end)
        size_t RowCount() const { return nStride > 0 ? values.size() / static_cast<size_t>(nStride) : 0; }
    };

    ~CMyGridView() override;

    // Runs the pending statement of the application (run mode 0). bCreateGrid creates the grid
    // window when there is none; pFocusAfter gets the focus back after a failed run.
    void Execute(BOOL bCreateGrid, CWnd* pFocusAfter) override;
    // Opens the view's own connection with the parameters of pSource (a clone); null on failure.
    void OpenOwnConnection(AConnection* pSource, int nKind) override;
    AConnection* GetOwnConnection() const override { return m_pConnection; }
    void SetServerKind(int nKind) override { m_nServerKind = nKind; }
    int GetServerKind() const override { return m_nServerKind; }
    // The PL/SQL debugger thread this view started for a debug run; null when none (not owned
    // here: the debugger run ends it).
    void SetDebuggerThread(CUIThreadOracleDebugger* pThread) override { m_pDebuggerThread = pThread; }
    CUIThreadOracleDebugger* GetDebuggerThread() const override { return m_pDebuggerThread; }

    // Tells whether the statement yields a result set (> 0 when it does), by the kind's classifier.
    int GetResultColumnCount(AConnection* pConnection, const CString& sql);
    // Browse thread: opens the result cursor of the kind, describes its columns and executes
    // it; *pColumnCount receives the user's columns. FALSE after an error (reported).
    BOOL OpenResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    // User-interface thread: the header row.
    void SetColumnHeaders(CGridCtrl* pGrid);
    // Moves up to 100 rows into the grid (fetching the first row first when bFetchFirst). The
    // frame, when given, refuses to close meanwhile. TRUE while more rows may follow.
    BOOL FetchRows(BOOL bFetchFirst, CWnd* pFrame, int nMax = kBlockRows);
    // Moves the rest of the rows into the grid, kEndBlockRows at a time, until they end or the
    // reading is cancelled; the kind's cursor reads them its quickest way meanwhile (pReadToEnd).
    void FetchRowsToEnd(CWnd* pFrame);
    BOOL HasMoreRows() const { return m_bMoreRows; }
    // The End key sent to the grid, which then reads every remaining row of the result; a grid
    // with nothing to scroll is asked to read them all the same.
    void SendEndKeyToGrid();
    BOOL IsEmptyResult() const override { return m_bEmptyResult; }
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
    // The column type of a client type code of an export cursor of the server kind (its row's
    // export classifier; kOther for a kind whose export values are all texts).
    static int ColumnTypeOf(int nKind, int nType);
    // The statement the last run executed.
    const CString& GetLastSql() const { return m_strLastSql; }
    // Export data to ... (8810): the export dialog for this view and the editor of its window.
    void OnExport();
    // The export dialog (Export/AExportDataDlg), which the export code installs when the program is
    // loaded: it stands above the result view and is reached through this hook only.
    using ExportDialog = void (*)(CMyGridView& view, CSampleView& editorView);
    static void SetExportDialog(ExportDialog pfnDialog);
    // The value of identity column nIdentity (from 0) of the record shown in grid row nRow; the
    // identity travels with its row when rows are sorted, deleted or shifted.
    CString GetRowIdentity(int nRow, int nIdentity) const;

    // Closes and frees the result cursor; clears the grid unless bKeepGrid.
    void ReleaseCursors(BOOL bKeepGrid) override;
    // Ends the run: clears the connection's busy state, waits for the browse thread and frees
    // it, releases the frame's close lock.
    void EndRun();
    CUIThreadBrowse* GetBrowseThread() const override { return m_pBrowseThread; }
    CGridCtrl* GetGridCtrl() const override;
    ABrowseGridCtrl* GetBrowseGridCtrl() const { return m_pGrid; }
    // The browse grid's edit state and the undo of its changed cells (ABrowseGridCtrl).
    BOOL IsGridEditing() const override;
    void RestoreChangedCells() override;
    // A run still going on is told to stop and waited for (serving the steps it carries to this
    // thread meanwhile); the editor calls it before it goes away.
    void StopRunAndWait() override;
    AChildFrm* GetLockedFrame() const { return m_pFrame; }

    // Browse thread: fetches the first row and reads the first block (up to 100 rows) into block,
    // asking the view's thread for a cancel before each further row; sets whether more rows
    // follow and whether the result is empty.
    BOOL ReadFirstBlock(RowBlock& block);
    // User-interface thread: puts the rows below the last data row.
    void PutRows(RowBlock& block);
    // User-interface thread: what ended the block's reading: the error of a fetch that failed in
    // status pane 0 (red) and, for the kinds that write errors there, the output bar (the rows
    // read stay); "Fetch canceled" in the output bar after a cancel; nothing at the end of the
    // rows.
    void ReportBlockEnd(const RowBlock& block);
    // The error of the fetch that ended the current result (empty while it is whole so far).
    const CString& GetFetchError() const { return m_strResultFetchError; }
    // A worker's step carried to the view's thread, waited for (the view's window serves it;
    // without a window it runs at once). Workers only: the view's thread calls its steps itself.
    void RunOnViewThread(const std::function<void()>& step) override;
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
    // The error text the last run put into the status pane (empty when it had none).
    const CString& GetRunError() const { return m_strRunError; }

    // ---- What a view built on the result view adds to a run ----
    // Values bound to the next run's placeholders in order (bindPlaceHolder on the result cursor
    // before it runs); the run takes them over, so a later run binds none unless given again.
    void SetRunParameters(std::vector<CString> values) { m_pendingParameters = std::move(values); }
    // User-interface thread, once a run knows its result columns: the number of them the grid
    // shows (the first ones); the base shows all.
    virtual int ShownColumnCount(int nColumns) { return nColumns; }
    // User-interface thread, at the end of every run that started (bFailed: its statement failed),
    // while the run still counts as going on; nothing in the base. No new run may start here.
    virtual void OnRunEnded(BOOL bFailed) { (void)bFailed; }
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
    // For a page that edits rows rather than showing a result (the table forms' column grids): the
    // grid window over the client area the first time (control kGridId: child, visible, border,
    // tab stop), cells edited in place, whole rows selected, black on white, nColumns columns and
    // nRows rows of which one is the header and two columns fixed, no dragging of cells.
    void SetUpEditGrid(int nColumns, int nRows);
    // One cell of such a grid: the text, the in-place editor kind (GVET_...), centred or left on one
    // line, black text on crBk, the choices of a GVET_LIST cell (pValues) and, when nImage >= 0, the
    // image of the grid's image list.
    void SetEditCell(int nRow, int nColumn, const CString& text, int nEditorKind, BOOL bCentred,
                     COLORREF crBk, const CStringArray* pValues = nullptr, int nImage = -1);
    // The rows (from 1) of such a grid whose name cell is selected go to dropRow from the bottom
    // up, so that a row it deletes moves none still to come; then the row numbers are written
    // again and the grid repainted when any was selected, all under the wait cursor. Nothing
    // without a grid window.
    void DropSelected(const std::function<void(int nRow)>& dropRow);
    // The marks of such a grid's column 0, made in images while its handle is still null: ten by
    // ten pixels with the colour flags and growth given, the icons 312 (marked for dropping) and
    // 417 (kept), then the grid's image list.
    void SetEditMarkImages(CImageList& images, UINT nColourFlags, int nGrow);
    // Its header row: each column the text of its string id (none for 0), its DT_ format and its
    // width; column 0 shows mark 1.
    void SetEditHeader(int nColumns, const int* pWidths, const std::function<UINT(int nColumn)>& titleId,
                       const std::function<UINT(int nColumn)>& format);
    // Cut, copy, paste and delete: the first entries of the result view's context menu and of
    // every edit grid's.
    static void AppendEditCommands(AMenu& menu);
    // What the column grids of the table forms add: a separator, New entry (8769) and Drop column
    // (32922).
    static void AppendRowCommands(AMenu& menu);
    // Every command sent to the view first enables the main frame's Cancel SQL exactly while the
    // view runs a statement.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // An activated view gives the grid the focus and selects its focus cell again.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    // A left-button press on the grid at the screen point, so the cell there becomes the focus
    // cell before a context menu opens (no release follows).
    void PressGridAt(CPoint point);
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
    void OnGenerateWhere() override;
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
    void CancelBrowse() override { CancelSql(); }
    // Count records (1185): with all rows in the grid their number (header and filter row left
    // out); otherwise (also after a fetch error ended the result) the count statement on a second
    // connection under a progress message (a derived-table count the server refuses falls back to
    // counting the rows from FROM); a fetch of the count that fails shows the server's text.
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

    // ---- The server kinds (CMyGridViewKinds.cpp) ----
    // Runs one edit statement on the view's connection. nRows: rows changed (-1 not known);
    // returned: the first returned row (PostgreSQL RETURNING; with bOutBind the Oracle out
    // placeholder, or the value of the SQL Server batch's second result set).
    struct EditRun
    {
        int nRows = -1;
        CString strError;
        std::vector<CString> returned;
    };
    // How an identity value is written into an edit statement's WHERE condition.
    enum IdentityValue
    {
        kIdentityText,   // an escaped text literal
        kIdentityNumber, // a number literal; a value that is none finds no row
        kIdentityBound,  // a placeholder, the value in the binds
    };
    // One row per server kind: everything the result path does differently by kind. The run
    // (Execute, OpenResult, FetchRows, ReleaseCursors, EndRun), the browse thread, the stop, the
    // record count, editing, the grid's write-back and export read it in place of asking for the
    // kind. A kind without a row has no result path; a new kind is one new row. A null function
    // or a FALSE flag is the kind without that trait.
    struct ServerKind
    {
        int nKind = 0; // ADatabaseKind

        // The run. The classifier tells whether a statement yields a result set (0: none; else the
        // number of columns, or 1 when that is not known before the run); the opener makes the
        // result cursor (through AUtil::CreateCursor), describes and executes it (browse thread);
        // the fetcher reads the next row into the column buffers (TRUE: a row came).
        int (CMyGridView::*pGetColumnCount)(AConnection* pConnection, const CString& sql);
        BOOL (CMyGridView::*pOpenResult)(AConnection* pConnection, const CString& sql, int* pColumnCount);
        BOOL (CMyGridView::*pFetchRow)();
        // A fetch that fails part-way ends the result with the server's text in status pane 0
        // (every kind) and, for these kinds, in the output bar too.
        BOOL bFetchErrorToOutput;
        BOOL bCloseUnopened; // ReleaseCursors closes a result cursor that did not open, too
        // The connection's busy state (AConnectionBusyState); null: the kind keeps none.
        void (*pSetBusy)(AConnection* pConnection, int nState);
        BOOL bHeldDuringRun; // the browse thread holds the connection (BUSY_HELD) for its run
        // Browse thread, after a run: the lines the session has for the output bar (the server's
        // output, pending server messages).
        void (*pReadRunOutput)(AConnection* pConnection, std::vector<CString>& lines);
        // A second connection with the source's login (null: the source's own clone) and whether
        // a made one is logged in (null: a made one is).
        AConnection* (*pCloneConnection)(AConnection* pSource);
        BOOL (*pIsConnected)(AConnection* pConnection);

        // The stop (Cancel SQL). The question asked first and the line written after (0: none).
        BOOL bStoppable; // Cancel SQL stops a run of the kind at all
        UINT nStopQuestion;
        UINT nStopLine;
        // Breaks the running statement off through the client; FALSE when it cannot. Null: the
        // kind has no cancel (the run stops between rows).
        BOOL (*pSendCancel)(CMyGridView& view);
        // Whether the connection's client has the cancel (null: every one of the kind has).
        BOOL (*pHasCancel)(AConnection* pConnection);
        // Once a stopped run's thread was joined: what the broken-off call leaves to tidy.
        void (*pTidyAfterCancel)(AConnection* pConnection);
        BOOL bDisconnectOnStop; // a run stopped between rows closes its connection once joined

        // The record count.
        BOOL bCountOnServer;     // SELECT COUNT(*) over the statement as a derived table
        BOOL bCountNamesColumns; // the derived table's columns named by position (c1, c2 ...)

        // Editing (a kind without pUpdateField is not edited). The grid writes back through the
        // kind's own routines; the statement runs through pRunEditStatement.
        BOOL (CMyGridView::*pUpdateField)(int nRow, int nCol, CString& value);
        BOOL (CMyGridView::*pDeleteRecord)(int nRow);
        BOOL(*pRunEditStatement)
        (CMyGridView& view, CString& statement, const std::vector<CString>& binds, EditRun& run,
         BOOL bOutBind);
        const char* pszIdentityKey; // the identity column in statements (null: the key column, quoted)
        IdentityValue eIdentityValue = kIdentityText;
        BOOL bBindValues; // entered values go to the statement as placeholders with binds
        BOOL bDateToDate; // an entered date goes through TO_DATE when a cell is updated
        // No count of changed rows comes back: an updated row is read back by its identity, a row
        // to delete is looked for first.
        BOOL bReadBack;
        // The identity column that UPDATE, DELETE and INSERT return (RETURNING); null: none.
        const char* pszReturnedIdentity;
        // Asks the INSERT for the new row's identity; TRUE: it comes back in an out placeholder
        // or a second result set (bOutBind of pRunEditStatement). Null: nothing asked.
        BOOL (*pAskInsertedIdentity)(CString& statement, int nBinds);
        // The value the server gave an inserted record's AUTO_INCREMENT key (null: the kind's
        // identity is no key of the record).
        unsigned long long (*pGetInsertId)(AConnection* pConnection);
        BOOL bNullShownAsText; // the cursor shows a NULL as "(null)"

        // Export (cursor mode and INSERT statements).
        BOOL bExportOnOneLine; // the statement's line breaks become blanks
        // Sets the cursor to read its rows as they come, described before it runs (null: the
        // cursor runs first and then tells its columns).
        void (*pStreamResult)(ACursor* pCursor);
        // Switches the result cursor's reading of all its further rows on and off (Jump to end,
        // the filter); null: the cursor reads them as always.
        void (*pReadToEnd)(ACursor* pCursor, BOOL bReadToEnd);
        // The column types of an export cursor's columns (null: every value is written as a text).
        int (*pExportColumnType)(int nType);
        BOOL bQuoteThroughConnection; // names are quoted by the connection's rules (QuoteIdentifier)
        char cNameQuote = '"';        // otherwise the quote of a name that needs one
        BOOL bBackslashEscapes;       // a text literal doubles its backslashes too
        BOOL bExportDatesToDate;      // a date value is written through TO_DATE
    };
    // The row of the server kind; null for a kind without a result path.
    static const ServerKind* FindServerKind(int nKind);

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
    // The kinds' own steps that the rows name besides the view's members, and the table itself
    // (CMyGridViewKinds.cpp).
    class Kinds;

    // The row of the kind the run's cursor is opened for (m_nFetchKind), of the window's kind
    // (m_nServerKind: classifier and editing); null without one.
    const ServerKind* FetchKind() const { return FindServerKind(m_nFetchKind); }
    const ServerKind* WindowKind() const { return FindServerKind(m_nServerKind); }

    // ---- The run's steps (CMyGridView.cpp) ----
    // Execute: the private connection, asked for when there is none; FALSE without one.
    BOOL EnsureConnection();
    // Execute: the grid back to an empty result's settings (its window made when bCreateGrid).
    void ResetGrid(BOOL bCreateGrid);
    // Execute: the result pane shown for a statement that yields a result set, hidden otherwise
    // (and for a window that shows its text without running it: FALSE then, nothing to run).
    BOOL ShowResultPane();
    // Execute: the browse thread for the statement, the frame locked meanwhile.
    void StartBrowseThread(BOOL bCreateGrid, CWnd* pFocusAfter);
    // Browse thread: reads up to nMax rows from the result cursor into block (cursor calls only),
    // asking askCancel(n) before row n + 1; FALSE when the cursor has no further row.
    BOOL ReadRows(RowBlock& block, int nMax, const std::function<BOOL(int)>& askCancel);
    // The cancel checks of ReadRows: the browse thread's (the view's thread asked for each row)
    // and the view thread's own (every kCancelCheckRows rows: asking pumps the message queue).
    BOOL AskCancelFromBrowseThread(int nRow);
    BOOL AskCancelOnViewThread(int nRow);

    // The editor of the view's document (its first view), null when there is none.
    CSampleView* GetEditorView() const;
    // With the editor's update switch on, the cursor rewrites the statement with the row identity
    // of its tables (m_nIdentityColumns columns in front); the cursor, the grid and the editor
    // are updateable exactly when that worked. Browse thread.
    void AddRowIdentity(ACursor* pCursor, AConnection* pConnection, CString& statement);

    // ---- The kinds' classifiers, openers and fetchers (CMyGridView<Kind>.cpp) ----
    // A SELECT (after blanks, line breaks as blanks) yields a result set; its columns come from
    // the run's cursor. With EXEC too: Velocis's.
    int GetSelectColumnCount(AConnection* pConnection, const CString& sql);
    int GetVelocisColumnCount(AConnection* pConnection, const CString& sql);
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
    // The SAND opener and fetcher, shared by both SAND kinds (the Archiver's cursor derives from
    // the Analytic Server's).
    BOOL OpenSandResult(AConnection* pConnection, const CString& sql, int* pColumnCount, UINT nProcessedText);
    BOOL FetchAnalyticRow();
    BOOL FetchArchiverRow();
    BOOL FetchSandRow();
    static int SandColumnType(int nType);
    // DB2 and NORQ: the gate helpers open the cursor on the editor's column buffers; the
    // fetchers copy each row from there into the view's buffers.
    BOOL OpenDB2Result(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL OpenNORQResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    using GridCursorOpener = ACursor* (*)(CMyGridView* pView, AConnection* pConnection, CString* pStatement,
                                          CString* pEntered, int* pColumnCount, int* pAddedCount);
    BOOL OpenGateResult(GridCursorOpener pOpen, AConnection* pConnection, const CString& sql,
                        int* pColumnCount);
    BOOL FetchDB2Row();
    BOOL FetchNORQRow();
    BOOL FetchGateRow();
    BOOL OpenPostgreSQLResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL FetchPostgreSQLRow();
    static int PostgreSQLColumnType(int nTypeOid);
    int GetMySqlColumnCount(AConnection* pConnection, const CString& sql);
    BOOL OpenMySqlResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL FetchMySqlRow();
    static int MySqlColumnType(int nType);
    int GetInterbaseColumnCount(AConnection* pConnection, const CString& sql);
    BOOL OpenInterbaseResult(AConnection* pConnection, const CString& sql, int* pColumnCount);
    BOOL FetchInterbaseRow();
    static int InterbaseColumnType(int nType);

    // The statement's error in status pane 0 only (the kinds that keep the output bar free).
    BOOL ReportStatusFailed(const CString& error);
    // The kinds that write their "processed" text as a compile-errors line.
    void ReportRunDonePending(UINT nProcessedText);
    // The error in the output bar (kept as a compile-errors line) and in status pane 0.
    BOOL ReportRunFailedPending(const CString& output, const CString& error);
    // Reports a result with more columns than the buffers hold (output bar and status pane).
    void RefuseWideResult(int nColumns);
    // The statement begins with the word (upper-cased, after blanks; more than 5 characters).
    static bool StatementBeginsWith(const CString& sql, const char* pszWord);
    static CString LineBreaksToBlanks(const CString& sql);
    // Takes the opened cursor as the run's result cursor (owned from now on).
    void SetResultCursor(ACursor* pCursor);
    // Executes the result cursor; FALSE with the cursor closed and its error text in error.
    BOOL ExecuteResult(ACursor* pCursor, CString& error);
    // How the opener gets the row identity into the statement: not at all, through the result
    // cursor while it is still unbound (Oracle, SQL Server), or for a SELECT through a cursor of
    // its own, the result cursor then flagged updateable when it came (PostgreSQL, MySQL).
    enum IdentityWay
    {
        kNoIdentity,
        kIdentityThroughCursor,
        kIdentityThroughProbe,
    };
    // The run's result cursor (owned from now on), made by AUtil::CreateCursor and opened on the
    // statement, which eWay first rewrites with the row identity (AddRowIdentity). Null when the
    // kind has no cursor.
    ACursor* MakeResultCursor(AConnection* pConnection, CString& statement, int bShowErrors,
                              IdentityWay eWay = kNoIdentity);
    // The executed result cursor's column count (0 for none); FALSE, the cursor closed and the
    // result refused (RefuseWideResult), when it has more columns than the buffers hold.
    BOOL CountResultColumns(ACursor* pCursor, AConnection* pConnection, int& nColumns);
    // Reads the next row of the result cursor into the column buffers; TRUE when one came. A
    // fetch the cursor tells failed leaves the server's text in m_strFetchError.
    BOOL FetchRow();
    // Binds a fresh buffer (one character beyond kValueLength, so a longer value shows) to
    // result column i.
    void BindColumn(ACursor* pCursor, int i);
    // Names, types (by pTypeOf, kOther without one) and buffers of the cursor's columns 1..nColumns.
    void DescribeColumns(ACursor* pCursor, int nColumns, int (*pTypeOf)(int));
    UINT CellFormat(int nType) const;
    void WriteOutput(LPCTSTR pszText);
    void CloseOwnConnection();
    // The one table the identity columns belong to and their key columns; FALSE (with the reason
    // in the output bar when bReport) for none or for more than one table.
    BOOL GetEditTable(CString& table, std::vector<CString>& keys, BOOL bReport);
    // The SQL text of an entered value for result column nColumn; placeholders with the values
    // in binds where the kind binds. FALSE for a number column's text that is no number.
    BOOL BuildValue(int nColumn, const CString& text, BOOL bUpdate, CString& sql, std::vector<CString>& binds,
                    CString& shown);
    // The WHERE condition of the row's identity (one table); FALSE when the row has none.
    BOOL BuildRowCondition(int nRow, const std::vector<CString>& keys, CString& sql,
                           std::vector<CString>& binds);
    BOOL RunEditStatement(const CString& sql, const std::vector<CString>& binds, EditRun& run,
                          BOOL bOutBind = FALSE);
    // The kind's AUTO_INCREMENT identity: the key values of a record just inserted (the server's
    // value for the one key left empty).
    void SetInsertedKey(const std::vector<CString>& keys, const std::vector<RecordField>& fields,
                        std::vector<CString>& identity);
    // The record just inserted as the grid's last row, with the next row number and its identity
    // (returned: what the INSERT gave back); FALSE when the grid takes no row.
    BOOL AppendInsertedRecord(const std::vector<RecordField>& fields, const std::vector<CString>& keys,
                              const std::vector<CString>& returned);
    // Reads back the first column of a one-row SELECT (the kinds that tell no count of rows).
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
    // Whether the running statement's kind can be broken off (a cancel of the kind, and for
    // InterBase a client with fb_cancel_operation).
    bool HasServerCancel() const;
    // Waits for the browse thread's end (serving its carried steps), repeating the server's cancel
    // meanwhile when bCancel; then the run is ended and the thread freed.
    void WaitForRunEnd(BOOL bCancel);
    // After a stopped run's thread was joined: what the kind's broken-off call leaves is tidied
    // (a broken Oracle call reset, the SQL Server request taken back).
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
    CString m_strRunError;                    // the last error of the run in status pane 0
    std::vector<CString> m_pendingParameters; // SetRunParameters, for the next run
    std::vector<CString> m_runParameters;     // the running statement's bound values
    // The result cursor of the last run, of the kind m_nFetchKind, owned; made by the kind's
    // opener, freed by ReleaseCursors.
    ACursor* m_pCursor = nullptr;
    CString m_strFetchError;       // the error of the fetch that failed last, until a block takes it
    CString m_strResultFetchError; // the error that ended the current result (GetFetchError)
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
};
