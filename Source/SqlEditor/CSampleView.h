// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView, the editor view of every SQL and source window (the browse window's
// upper pane, the file editor and, through derived classes, the stored-unit, show and DDL views).
// It takes what its opener left in the application's pending values (language, connection,
// schema and object, error position, quoted identifier, watchdog), knows the work-tree node it
// was opened for and that node's database kind, chooses its editor language (by element type, by
// the source type of an opened file, or a matching syntax definition, whose `dynamic` parser then
// colours it), and adds the language commands, its context menu, the completion-tip keys, the
// drop of a work-tree node, loading a file into the editor and the auto-save.
// Sources: CSampleView.cpp (life, language, commands), CSampleViewInput.cpp (mouse, keys, menu,
// drop, files, timers), CSampleViewSettings.cpp (properties, syntax definitions, switches),
// CSampleViewTools.cpp (comments, brackets, counts, files), CSampleViewSort.cpp (sorting,
// character-set and line-end conversions). User-interface thread only.
#pragma once

#include <atomic>

#include "AMenu/AMenu.h"
#include "Dialogs/Controls/CToolTip2.h"
#include "Services/ASqlEditorServices.h"
#include "Editor/Parsers/ADynamicLineParser.h"

#include "core/CString.h"
#include "ui/CFont.h"

#include <functional>
#include <map>
#include <memory>

class AChildFrm;
class ACursor;
class AConnection;
class AExecuteThread;
class ASQLEngineConnection;
class ASQLEngineCursor;
class AUIThreadWordCompletion;
class ASyntaxClass;
class ATreeElement;
class AResultViewServices;
class CMyGridView;
class CSampleDoc;
class CUIThreadOracleDebugger;

class CSampleView : public ASqlEditorServices
{
    DECLARE_DYNCREATE(CSampleView)
public:
    static constexpr UINT kStartSqlCommand = 32911;
    static constexpr UINT kExecuteCommand = 32840;
    static constexpr UINT kFullScreenCommand = 32842;
    static constexpr UINT kQuotedIdentifierCommand = 8903;
    // The auto-save timer (period: the auto-save interval).
    static constexpr UINT_PTR kAutoSaveTimer = 1082;

    // Deletes the loaded syntax definition; leaves the application's active-editor slot.
    ~CSampleView() override;

    CSampleDoc* GetDocument() const;
    // The document's buffer once it is initialised; null before.
    CCrystalTextBuffer* LocateTextBuffer() override;

    // ---- Language ----
    // Colours a line: with a loaded syntax definition the type becomes -1 and the `dynamic`
    // parser runs; otherwise the parser of the language type (AEditorLanguage); a type without a
    // parser adds no block and returns 0.
    DWORD ParseLine(DWORD dwCookie, int nLineIndex, ColorBlock* pBuf, int& nActualItems) override;
    // The editor language type (-1, 1 to 31, 33).
    void SetSourceType(int nType) override { m_nLanguageType = nType; }
    int GetSourceType() const { return m_nLanguageType; }
    // A language command: the language type becomes the command's type, a loaded syntax
    // definition is dropped and the view repainted. FALSE for a command that names no type.
    BOOL OnViewAsLanguage(UINT nCommandId);
    // The syntax definition loaded for this view; null when none.
    ASyntaxClass* GetSyntax() const { return m_pSyntax.get(); }

    // ---- Editor settings and switches (CSampleViewSettings.cpp) ----
    // The auto-save switch, its interval in minutes and the period of the running timer 1082 in
    // milliseconds (0 while none runs).
    BOOL IsAutoSaveOn() const { return m_bAutoSave; }
    int GetAutoSaveMinutes() const { return m_nAutoSaveMinutes; }
    UINT GetAutoSavePeriod() const { return m_nAutoSaveTimer != 0 ? m_nAutoSavePeriod : 0; }
    // Commands 1202-1221: loads keyword file id - 1202 of the application's syntax definitions
    // into the view and colours with the `dynamic` parser (language type -1).
    afx_msg void OnSelectSyntaxDefinition(UINT nCommandId);
    // Command 8822: the editor properties dialog; OK applies its values to this view only.
    afx_msg void OnEditorProperties();
    // Commands 8899, 8754, 8903: the NORQ engine, updateable check and quoted-identifier switches.
    // The quoted-identifier switch flips only when the server took SET QUOTED_IDENTIFIER.
    afx_msg void OnNorqEngine();
    afx_msg void OnCheckUpdateable();
    afx_msg void OnQuotedIdentifier();

    // ---- Text tools (CSampleViewTools.cpp) ----
    // Commands 8806 and 8807: wrap the selection (or the whole text) in "/*" "*/", or remove the
    // first "/*" and the last "*/" after it.
    afx_msg void OnComment();
    afx_msg void OnUncomment();
    // Command 8832 (Ctrl+B): selects the bracket pair around the caret or the selection.
    afx_msg void OnFindBrackets();
    // Command 8833: the word and line count dialog.
    afx_msg void OnCountWords();
    // Command 8837: inserts a chosen file at the caret with CR LF line ends.
    afx_msg void OnInsertFile();
    // Command 1186: replaces the text by a chosen file (LoadFileIntoEditor).
    afx_msg void OnOpenFileInEditor();
    // The rightmost (leftmost) character of text that belongs to set, and its index in set;
    // FALSE with position -1 (9999) when none occurs.
    static BOOL FindLastOf(const CString& text, const CString& set, int& nPos, int& nKind);
    static BOOL FindFirstOf(const CString& text, const CString& set, int& nPos, int& nKind);
    // The steps of the bracket search: the unmatched opening bracket before (nChar, nLine); the
    // closing bracket of kind nKind from there (bMatched FALSE when one of another kind came
    // first), found as the position just after it; and the pair around the point, the closing
    // search starting at the caret or the selection's end.
    BOOL FindOpeningBracket(int nChar, int nLine, CPoint& ptFound, int& nKind);
    BOOL FindClosingBracket(int nChar, int nLine, CPoint& ptFound, int nKind, BOOL& bMatched);
    BOOL FindBracketRange(int nChar, int nLine, CPoint& ptStart, CPoint& ptEnd, BOOL& bMatched);

    // ---- Sorting and conversions (CSampleViewSort.cpp) ----
    // Command 8835: sorts the selected whole lines (or all) with the SortOptions settings.
    afx_msg void OnSortFile();
    // Command 8836: the sort options dialog, then the sort on OK.
    afx_msg void OnSortOptions();
    // Commands 8849-8852: EBCDIC and ASCII, OEM (code page 850) and ANSI, over the selected lines
    // or all lines, as one undoable step.
    afx_msg void OnEbcdicToAscii();
    afx_msg void OnAsciiToEbcdic();
    afx_msg void OnOemToAnsi();
    afx_msg void OnAnsiToOem();
    // Commands 8847, 8848, 8853: the line ends the text is saved with (Mac, Unix, DOS).
    afx_msg void OnDosToMac();
    afx_msg void OnDosToUnix();
    afx_msg void OnToDos();

    // ---- What the view was opened for ----
    // The database kind of the view's element (1 Oracle ... 11 NORQ), -1 when unknown.
    void SetServerKind(int nKind) override { m_nDatabaseKind = nKind; }
    int GetServerKind() const override { return m_nDatabaseKind; }
    // The element type at construction (0 without a node).
    int GetElementType() const { return m_nElementType; }
    ATreeElement* GetParentElement() const { return m_pParentElement; }
    AConnection* GetHandedConnection() const { return m_pHandedConnection; }
    const CString& GetSchema() const { return m_strSchema; }
    const CString& GetObjectName() const { return m_strObjectName; }
    // "1" procedures, functions, packages and types; "2" bodies; "3" triggers; else empty.
    const CString& GetDebugUnitKind() const { return m_strDebugUnitKind; }
    // The unit type ("1", "2", "3") of the debug position handed to the view when it opened.
    const CString& GetDebugUnitType() const { return m_strDebugUnitType; }
    // TRUE when the view was opened from an error line of the output bar.
    BOOL IsFromOutput() const { return m_bFromOutput; }
    int GetQuotedIdentifier() const { return m_nQuotedIdentifier; }
    // The quoted-identifier switch of the connection's kind (its kinds-table row): sets the
    // session's mode, 1 when the server took it; null without a connection or for a kind
    // without the switch (the command is then unavailable).
    using QuotedIdentifierSwitch = int (*)(AConnection* pConnection, int bOn);
    QuotedIdentifierSwitch QuotedIdentifierStep() const;
    // The editor's current database (a USE statement of MySQL or SQL Server names it).
    void SetDatabase(const CString& database) { m_strDatabase = database; }
    const CString& GetDatabase() const { return m_strDatabase; }
    int GetWatchdog() const { return m_nWatchdog; }
    // ---- PL/SQL debugging ----
    // The debug mode of the editor of a debugged unit; switching it on also sets the
    // debugged-once flag, which stays.
    void SetDebugMode(BOOL bDebug)
    {
        m_bDebugMode = bDebug;
        if (bDebug)
            m_bDebuggedOnce = TRUE;
    }
    BOOL GetDebugMode() const { return m_bDebugMode; }
    BOOL IsDebuggedOnce() const { return m_bDebuggedOnce; }
    // The DBMS_DEBUG namespace of the unit shown ("1", "2", "3").
    void SetDebugNamespace(const CString& nameSpace) { m_strDebugNamespace = nameSpace; }
    const CString& GetDebugNamespace() const { return m_strDebugNamespace; }
    // Marks a line (from 1, text) of the unit shown: with bCurrent as the debug stop's current
    // line (the execution mark moves there), with bShow the caret goes there too. Nothing for a
    // line that is no number or lies outside the text.
    void MarkStoredUnitLine(BOOL bShow, const CString& owner, const CString& name, const CString& nameSpace,
                            const CString& line, BOOL bCurrent);
    // The line (from 1) the debug stop's mark stands on; 0 when none.
    int GetCurrentDebugLine() const { return m_nCurrentDebugLine; }

    // ---- Debugger commands and line marks (CSampleViewDebug.cpp) ----
    // Line flags of the debugger's marks.
    static constexpr DWORD kExecutionMark = 0x10000;
    static constexpr DWORD kBreakpointMark = 0x20000;
    static constexpr DWORD kErrorMark = 0x40000;
    static constexpr DWORD kRefusedBreakpointMark = 0x100000;
    // The timers that open the unit a step went into and show a variable's value.
    static constexpr UINT_PTR kDebugTargetTimer = 1074;
    static constexpr UINT_PTR kValueTipTimer = 1076;
    // Sets or removes the flag on the line (from 1, text) of the unit. Breakpoint flags toggle
    // on the line (clear: removed only). The execution and error marks stand on one line of the
    // marked unit (the first unit marked); an execution mark for another unit takes the mark
    // away here and keeps the unit as the debug target that timer 1074 opens (with bShow).
    void MarkUnitLine(BOOL bShow, const CString& owner, const CString& name, const CString& type,
                      const CString& line, DWORD dwFlag, BOOL bClear, BOOL bMove);
    void MarkExecutionLine(const CString& owner, const CString& name, const CString& type,
                           const CString& line);
    void MarkBreakpointLine(const CString& owner, const CString& name, const CString& type,
                            const CString& line, BOOL bAccepted);
    void ClearBreakpointLine(const CString& owner, const CString& name, const CString& type,
                             const CString& line);
    // The unit a step went into, waiting for timer 1074; empty owner and name when none.
    const CString& GetDebugTargetOwner() const { return m_strTargetOwner; }
    const CString& GetDebugTargetName() const { return m_strTargetName; }
    // The result view whose debugger thread serves this editor: the document's second view,
    // else the application's debug result view.
    AResultViewServices* GetDebugSessionView() const;
    // TRUE in debugger run mode while the session that serves this editor exists. The run mode
    // stays after its session ended; it then no longer turns F9 and Alt+F9 into debugger commands.
    BOOL IsInDebugSession() const;
    // Command 32911 in an editor whose kind's row names it (Oracle's PL/SQL debugger), the
    // debugger's part (TRUE: done, FALSE: the statement is to run the normal way): nothing while
    // this debugged editor's session steps by itself; in a session it runs on (code 4); message
    // 711 while the debugger runs for this editor without one; with the compile-with-debug switch
    // on and a session maker installed, starts a debug run of the statement: the debugger-running
    // flag set, the Profiler command disabled and the window's container marked as debugged.
    BOOL RunUnderDebugger(const CString& statement);
    // With the profiler switch on and the debug mode off: the statement runs profiled on the
    // result view's debugger thread; TRUE when that took it (or a run of the view goes on).
    BOOL RunProfiled(AResultViewServices* pResult, const CString& statement);
    // Command 32927 (Alt+F9), the debugger's part; TRUE when it took the command: nothing while
    // a session steps by itself, "Funktion not implemented yet. Sorry." in a session of this
    // editor, message 711 in an editor of a kind with a debugger while the debugger runs.
    BOOL DebuggerTakesRunCurrentLine();
    // Timer 1074: opens the source window of the debug target and marks its line there.
    void OpenDebugTarget();
    // Timer 1076: the value tip for the word under the last mouse position; the tip text shown,
    // empty when none.
    CString ShowValueTip();
    // The value tip for a word: the session of the debug result view, when it stands at a stop,
    // evaluates it; "word: value" is shown when the answer is not empty.
    CString ShowValueTipFor(const CString& word);
    const CString& GetValueTipText() const { return m_strValueTip; }
    afx_msg void OnStepInto();
    afx_msg void OnStepOver();
    afx_msg void OnAutoStepInto();
    afx_msg void OnAutoStepOver();
    afx_msg void OnRunToCursor();
    afx_msg void OnStopDebugger();
    afx_msg void OnToggleBreakpoint();
    afx_msg void OnWatchdog();
    afx_msg void OnUpdateWatchdog(CCmdUI* pCmdUI);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);

    // Derived views that show an object's source set it; it enables "Start SQL" in the menu.
    void SetObjectSourceView(BOOL bSource) { m_bObjectSourceView = bSource; }
    BOOL IsObjectSourceView() const { return m_bObjectSourceView; }

    // ---- The source text of a form's editor page (CSampleViewTools.cpp) ----
    // The copy of the editor's text that CaptureText last took or SetSourceText set: the text an
    // object form saves, and the text the editor shows again when its page is activated.
    CString& GetSourceText() { return m_strSourceText; }
    void SetSourceText(CString* pText) { m_strSourceText = pText ? *pText : CString(); }
    // The editor's whole text (lines joined by the buffer's line end, LF while it has none)
    // becomes the source text; the caret position is remembered.
    void CaptureText();
    // With a source text that differs from the editor's text: the editor's text is replaced by it
    // (one undo step), its line ends made the buffer's, and the caret goes back to where
    // CaptureText found it (within the text). Nothing without a source text or a buffer, unless
    // pOther is a show page: it shares the document's buffer, so coming back from it the source
    // text is shown again even when it is empty.
    void ReplaceTextWithSource(CView* pOther);
    // The buffer made writable and its text replaced by the source text (line ends the buffer's),
    // the caret back where CaptureText found it; also when the source text is empty.
    void LoadCapturedText();
    // Handlers the editor pages of the object forms share in their message maps: command 32842
    // switches the main frame's full-screen mode (every editor ends it as it goes, see
    // DestroyWindow and OnDestroy); the execute commands 32840, 32911 and 32927 run nothing on a
    // page whose text belongs to its form.
    afx_msg void OnFullScreen();
    afx_msg void OnRunNothing();
    // Whether the view is a page of a tabbed form window (a form on its first page).
    BOOL IsFormPage() const;
    // What a form's editor page does as it is activated or left (after CSampleView's own
    // OnActivateView): activated, it shows its source text again; left, it takes the editor's
    // text back into it. Nothing outside a tabbed form window.
    void SwitchFormPageText(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // The save command of a form's editor page: the editor's text becomes the source text, then
    // the form on the window's first page saves. Nothing outside a tabbed form window.
    void SaveThroughForm();

    // ---- Text ----
    // Selects all text and deletes the selection (one undo step).
    void ClearText();
    // Command 8737: selects the whole text and deletes the selection (CSampleViewTools.cpp).
    void DeleteAll();
    // Replaces the text between the positions by the text as one undoable step and selects what
    // was inserted; an empty range inserts. FALSE (with message 1716) on a read-only text.
    BOOL ReplaceRange(const CPoint& ptStart, const CPoint& ptEnd, const CString& text);
    // Replaces the whole text by the text as one undoable change (a read-only text is made
    // writable first).
    void ReplaceAllText(const CString& text);
    // Appends the text below what the editor holds (on a new line when the last line is not
    // empty) as one undoable change (bJoinPrevious: joined to the change before, so that one
    // undo takes both), also on a read-only text, which stays read-only; the caret goes behind
    // it, scrolled into view. Nothing for an empty text.
    void AppendText(const CString& text, BOOL bJoinPrevious = FALSE);
    // The caret at the position, nothing selected, scrolled into view.
    void PlaceCaretAt(const CPoint& pt);
    // Loads the file into the editor: a modified document asks question 1559 first (Cancel stops,
    // Yes saves). A missing or empty file leaves the text alone; one that cannot be read shows
    // 5020. The loaded text is one undoable change and the document counts as modified.
    void LoadFileIntoEditor(const CString& path);
    // Moves the caret to line and column (texts, from 1) and marks the line; nothing for a line
    // that is no number. owner, name and type name the unit the position belongs to.
    void GoToPosition(const CString& owner, const CString& name, const CString& type, const CString& line,
                      const CString& column);
    // Redraws the whole view and its margin after the line-number flag changed.
    void RecalcLayout();

    // ---- Statements (CSampleViewRun.cpp) ----
    static constexpr UINT kRunCurrentLineCommand = 32927;
    static constexpr UINT kCommitCommand = 32917;
    static constexpr UINT kRollbackCommand = 32918;
    // Timer 1086 (10 ms) runs while a statement is handed over; it renews the updateable label.
    static constexpr UINT_PTR kRunTimer = 1086;
    // Command 32911 (F9): the selection, or the whole text when nothing is selected, goes to
    // RunStatement, or first to the debugger of the editor's kind (its row of the editor's kinds
    // table: Oracle's RunUnderDebugger). Nothing while a cell of the result grid is being edited.
    afx_msg void OnStartSql();
    // Command 8863 (CSampleViewCheck.cpp): checks the selection, or the whole text, with the
    // offline PL/SQL checker.
    afx_msg void OnCheckOffline();
    // What the offline checks examine: the selection, or the whole text when nothing is
    // selected, with line feeds only.
    CString GetCheckText();
    // Command 32927 (Alt+F9): unless the debugger takes it (DebuggerTakesRunCurrentLine), the
    // caret line is selected and run.
    afx_msg void OnRunCurrentLine();
    // Command 1200 "Open into browser": sends 1199 to the main frame with the application's
    // browse-from-editor flag set, so a browse window opens with this editor's selection or text.
    afx_msg void OnOpenIntoBrowser();
    // Hands the statement to the result view of the same document (FALSE for an empty text, and
    // after message 968 while that view still runs one); without a result view a new browse
    // window runs it (FALSE then as well).
    virtual BOOL RunStatement(CString sql);
    // Commands 32917 and 32918 on the result view's own connection (MySQL, InterBase and
    // PostgreSQL), with their output line; a commit gives the written cells their colours back.
    afx_msg void OnCommit();
    afx_msg void OnRollback();
    // The result view of the editor's window: the document's second view; null when none. The
    // editor works on it through its services; the view as its own class is for the result
    // view's side and the shell (defined in CMyGridView.cpp).
    AResultViewServices* GetResultServices() const;
    CMyGridView* GetResultView() const;
    // The frame's row-count label: " Partial" for -1, else "# n" with the data rows (the header
    // row is not counted, nor a shown filter row, which turns the label red).
    void ShowRowCount(CWnd* pFrame, int nRows, AResultViewServices* pResultView);
    // Opens a new browse window on the handed-over connection (or one chosen) with the text and,
    // with bStart, runs it there.
    void RunInNewResultWindow(const CString& text, BOOL bStart);
    // Clears the running flag and the close lock of the frame (null: the active child frame).
    void EndRun(CWnd* pFrame);
    // Debugger state the command availability reads (set by the debugger). Switching the run
    // mode on also marks the view as the debugged editor.
    void SetDebugRunMode(BOOL bOn)
    {
        m_bDebugRunMode = bOn;
        if (bOn)
            m_bDebuggedEditor = TRUE;
    }
    BOOL IsDebugRunMode() const { return m_bDebugRunMode; }
    void SetDebuggedEditor(BOOL bOn) { m_bDebuggedEditor = bOn; }
    BOOL IsDebuggedEditor() const { return m_bDebuggedEditor; }
    // The "NORQ on/off" switch (command 8899).
    BOOL IsNorqEngineOn() const { return m_bNorqEngineOn; }
    void SetNorqEngineOn(BOOL bOn) { m_bNorqEngineOn = bOn; }

    // ---- Completion tip and the context menu ----
    // The rest of a word that Enter inserts while the completion tip shows.
    void SetPendingInsertText(const CString& text) { m_strPendingInsertText = text; }
    const CString& GetPendingInsertText() const { return m_strPendingInsertText; }
    // Shows the completion tip with the text at a client point (word completion uses it).
    void ShowCompletionTip(const CString& text, CPoint point);
    BOOL IsCompletionTipShown() const { return m_bCompletionTipShown; }
    CToolTip2& GetCompletionTip() { return m_completionTip; }

    // ---- Word completion (CSampleViewCompletion.cpp) ----
    // The word-completion timer: every 10 s a harvest pass.
    static constexpr UINT_PTR kWordCompletionTimer = 1088;
    // The first word of the table "wc" that begins with the typed word (letter case aside, "%"
    // and "_" taken as they are); its rest becomes the pending insert text and shows in the
    // completion tip. A missing table, a failed query or no such word changes nothing.
    void LookUpCompletion(const CString& strWord) override;
    // Switch on: the pending insert text in the completion tip just above the caret. Switch off:
    // a shown tip is hidden.
    void ShowCompletionTip();
    // Switch on and no pass running: ends the last worker and starts one over a copy of the text.
    void StartWordHarvest();
    AUIThreadWordCompletion* GetWordCompletionThread() const { return m_pWordCompletionThread; }
    // Shows the view's own popup menu at the menu point when bTrack; empties it in every case.
    virtual void ShowOwnMenu(BOOL bTrack);
    // The word under a client point (letters, digits, "#" and "."), trimmed, without a leading or
    // trailing character that is no letter or digit; empty when there is none.
    CString GetWordAtPoint(CPoint point);
    // The text position under a client point; (-1, -1) above or below the text.
    CPoint ClientToText(const CPoint& point);

    // ---- Framework ----
    void OnInitialUpdate() override;
    // Hides the completion tip; activation makes the view the application's active editor (and
    // switches the template tree to its kind when TemplateAutoSwitch is "1"), deactivation clears
    // the status message and the active editor.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL DestroyWindow() override;
    // An editor of Oracle stored code keeps the main frame's "Save object" enabled.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Flags of a stored unit's save, written by the save worker and polled by the editor's timer.
    void SetSaveDone(BOOL b) { m_nSaveDone = b ? 1 : 0; }
    void SetSaveBusy(BOOL b) { m_nSaveBusy = b ? 1 : 0; }
    void SetSaveCancel(BOOL b) { m_nSaveCancel = b ? 1 : 0; }
    // Set by a worker that reports its outcome (the SQL Server save) before it sets "done": the
    // server refused the statement.
    void SetSaveFailed(BOOL b) { m_nSaveFailed = b ? 1 : 0; }
    BOOL IsSaveDone() const { return m_nSaveDone.load(); }
    BOOL IsSaveBusy() const { return m_nSaveBusy.load(); }
    BOOL IsSaveCancel() const { return m_nSaveCancel.load(); }
    BOOL IsSaveFailed() const { return m_nSaveFailed.load(); }

    // ---- Save object, the save-request poll and the output flush (CSampleViewSave.cpp) ----
    static constexpr UINT kSaveObjectCommand = 32851;
    static constexpr UINT kCancelSqlCommand = 32908;
    static constexpr UINT kCancelRunningSqlCommand = 32912;
    static constexpr UINT_PTR kSavePollTimer = 1075;
    static constexpr UINT_PTR kOutputFlushTimer = 2027;
    // Command 32851, editors with a connection whose kind stores units (the save step of its
    // kinds-table row: Oracle's sends "CREATE OR REPLACE " with the whole text through a save
    // worker on a clone of the connection); the editor runs and its frame
    // refuses to close (757) until the save-request poll sees the request finished.
    afx_msg void OnSaveObject();
    // Starts the save-request poll (1075) and the output flush (2027), each every millisecond.
    void StartSavePoll();
    // The steps every Save object of stored code shares. The start: the output bar cleared, the
    // wait cursor, and the editor's whole text (first line to the end of the last one).
    CString BeginSaveRequest();
    // The editor running, its frame's close lock (757) and the poll and flush started; the frame
    // (null when the view has no AChildFrm).
    AChildFrm* LockForSaveRequest();
    // No worker could be started: the run ended, the timers stopped, message 756.
    void SaveDidNotStart();
    // The save worker of the running request; null when none. Set by the view that started it.
    AExecuteThread* GetSaveThread() const { return m_pSaveThread; }
    void SetSaveThread(AExecuteThread* pThread) { m_pSaveThread = pThread; }
    // Commands 32908 and 32912: the result view's CancelBrowse; in an editor without a result
    // view CancelSaveRequest.
    afx_msg void OnCancelSql();
    // Update handler of 32912: enabled while the editor runs, except in the debugged editor while
    // the debugger runs.
    afx_msg void OnUpdateCancelRunningSql(CCmdUI* pCmdUI);
    // Cancel of a save request in an editor without a result view: cancels the statement of the
    // save worker (while it still runs) and sets the canceled flag. FALSE when no request runs.
    BOOL CancelSaveRequest();
    // Timer 1075: FALSE while the request has not finished; else ends the editor's run, reports a
    // cancel (758) and forgets the save worker.
    BOOL PollSaveRequest();
    // Timer 2027: writes the compile-error lines that were collected while the output bar was
    // hidden (not re-entrant); the timer ends once no save request runs.
    void FlushCompileErrors();
    UINT_PTR GetSavePollTimer() const { return m_nSavePollTimer; }
    UINT_PTR GetOutputFlushTimer() const { return m_nOutputFlushTimer; }

    // ---- The editor's kinds table (CSampleViewKinds.cpp) ----
    // What the editor does differently by server kind, one row per kind; the editor asks the row,
    // never the kind. A null function or a FALSE flag is the kind without that trait.
    struct ServerKind
    {
        int nKind; // ADatabaseKind
        // Commit and Rollback: the kind's step (TRUE when done and the line follows), the lines on
        // success (commit, rollback) and how they are written, and whether the result view's
        // cursors are released first (always, or before a rollback).
        UINT nCommitted;
        UINT nRolledBack;
        BOOL (*pEnd)(AConnection* pConnection, BOOL bCommit);
        void (*pShowLine)(UINT nId);
        BOOL bReleaseFirst;
        BOOL bReleaseBeforeRollback;
        // Start SQL and Run current line in an editor of the kind: the kind's debugger takes the
        // statement first (TRUE: taken; FALSE: it runs the normal way, and the editor has the
        // focus after it), and Run current line is refused while the debugger runs. Null: the
        // statements run the normal way.
        BOOL (CSampleView::*pRunUnderDebugger)(const CString& statement);
    };
    // The row of the server kind; null for a kind without one.
    static const ServerKind* FindServerKind(int nKind);

    // ---- Commit and rollback (CSampleViewTransactions.cpp) ----
    // By the kind of the editor's connection, on the result view's own connection, as the kind's
    // row says, with its output line on success. FALSE (nothing done) for a kind without a row
    // (NORQ), without a result view or while the view runs.
    BOOL EndTransactionOfKind(BOOL bCommit);
    // Commit or Rollback on the result view's own connection (EndTransactionOfKind). The result
    // view, or null when there is none or the editor runs.
    AResultViewServices* EndTransaction(BOOL bCommit);

    // Handlers public for the tests that drive them directly.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT nIDEvent);

protected:
    CSampleView();

    afx_msg void OnDestroy();
    afx_msg void OnCloseDocument();
    afx_msg void OnExecute();
    afx_msg void OnViewAsLanguageRange(UINT nCommandId);
    afx_msg void OnViewAsNone();
    afx_msg void OnViewAsCpp();
    afx_msg void OnViewAsOracle();
    afx_msg void OnViewAsJava();
    afx_msg void OnViewAsMySql();
    afx_msg void OnViewAsInterbase();
    afx_msg void OnViewAsBirdstep();
    afx_msg void OnViewAsPostgreSql();
    afx_msg void OnViewAsMsSql();
    afx_msg void OnViewAsDb2();
    afx_msg void OnViewAsIngres();
    afx_msg void OnViewAsAnalytic();
    afx_msg void OnViewAsArchiver();
    void SwitchTemplates();
    // The drop of a work-tree node (the tree-drop flag was set): a file loads, a table, view or
    // column gives its SELECT, anything else shows message 1558. TRUE when the mouse move goes
    // on as usual (after a SELECT).
    BOOL DropTreeElement();
    // Loads the syntax definition whose filter matches the document's path (and fills the
    // completion keyword table from it).
    void LoadSyntaxForDocument();
    // Drops the cached parse states and repaints (the parser changed).
    void ForgetParseStates();
    // Starts the auto-save timer from the AutoSave preferences.
    void InitAutoSave();
    // Kills a running auto-save timer and, with the switch on and an interval above 0, starts it
    // anew with the interval.
    void RestartAutoSave();
    // The character conversion of the selected lines (or all lines) with the command's texts.
    void ConvertLines(UINT nCommandId);
    // Command availability (CSampleViewRun.cpp).
    afx_msg void OnUpdateStartSql(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCommit(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRollback(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSaveObject(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDebuggerStep(CCmdUI* pCmdUI);
    afx_msg void OnUpdateStopDebugger(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNever(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNotReadOnly(CCmdUI* pCmdUI);
    afx_msg void OnUpdateUpdateableSwitch(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNorqSwitch(CCmdUI* pCmdUI);
    afx_msg void OnUpdateQuotedIdentifier(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAdaptorStatus(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlways(CCmdUI* pCmdUI);
    afx_msg void OnOpenSqlEditor();
    // 8751 (Ctrl+Alt+H): the main frame shows its SQL history window.
    afx_msg void OnSqlHistory();
    // 8736: the result view's Generate WHERE (Ctrl+Alt+G in the editor).
    afx_msg void OnGenerateWhere();
    afx_msg void OnRunDebugger();
    afx_msg void OnAcceptedCommand();
    // Commands 37100 to 37125: hide the completion tip, then move the caret.
    afx_msg void OnCaretMoveCommand(UINT nCommandId);
    // Ends and deletes the word-completion worker, when there is one.
    void EndWordHarvest();
    DECLARE_MESSAGE_MAP()

    int m_nDatabaseKind = -1;
    AResultViewServices* m_pDebugGridView = nullptr; // the debug session's result view at construction
    AConnection* m_pHandedConnection = nullptr;      // the connection the opener handed over
    CToolTip2 m_valueTip;
    CToolTip2 m_completionTip;
    BOOL m_bCompletionTipShown = FALSE;
    CPoint m_ptLastMouse;
    int m_nElementType = 0;
    ATreeElement* m_pParentElement = nullptr;
    BOOL m_bObjectSourceView = FALSE;
    CString m_strSourceText; // see GetSourceText
    CPoint m_ptSourceCursor; // the caret when CaptureText took the text
    BOOL m_bFromOutput = FALSE;
    int m_nQuotedIdentifier = 0;
    BOOL m_bAutoSave = FALSE;
    std::atomic<int> m_nSaveDone{0};
    std::atomic<int> m_nSaveBusy{0};
    std::atomic<int> m_nSaveCancel{0};
    std::atomic<int> m_nSaveFailed{0};
    AExecuteThread* m_pSaveThread = nullptr; // the running save request's worker; not owned
    UINT_PTR m_nSavePollTimer = 0;
    UINT_PTR m_nOutputFlushTimer = 0;
    int m_nAutoSaveMinutes = 0;
    UINT_PTR m_nAutoSaveTimer = 0;
    UINT m_nAutoSavePeriod = 0; // milliseconds of the running auto-save timer
    CFont m_editorFont;
    CString m_strSchema;
    CString m_strObjectName;
    CString m_strDebugUnitType;
    CString m_strDatabase;
    std::unique_ptr<ASyntaxClass> m_pSyntax;      // the loaded definition; null when none
    ADynamicLineParser::Markers m_dynamicMarkers; // its markers, kept for the parser
    int m_nInitialType = 0;
    int m_nLanguageType = -1;
    int m_nWatchdog = 0;
    CString m_strDebugUnitKind;
    BOOL m_bDebugMode = FALSE;
    BOOL m_bDebuggedOnce = FALSE;
    CString m_strDebugNamespace;
    int m_nCurrentDebugLine = 0;
    CString m_strMarkedOwner; // the unit the execution and error marks belong to
    CString m_strMarkedName;
    CString m_strMarkedLine;
    CString m_strMarkedType;
    CString m_strTargetOwner; // the unit a step went into (timer 1074)
    CString m_strTargetName;
    CString m_strTargetType;
    CString m_strTargetLine;
    UINT_PTR m_nDebugTargetTimer = 0;
    UINT_PTR m_nValueTipTimer = 0;
    CString m_strValueTip;
    // Forwards a call to the debugger thread of the result view under the thread's lock, after
    // attaching it to this editor; FALSE (nothing called) without a thread.
    BOOL ForwardToDebugger(AResultViewServices* pResult,
                           const std::function<void(CUIThreadOracleDebugger*)>& call);
    // The step commands: nothing during automatic stepping or while running outside debugger run mode.
    void SendStepCommand(int nCode, BOOL bAutoStep, BOOL bSetRunning);
    AMenu m_ownMenu; // filled by the derived views
    BOOL m_bOwnMenuOpen = FALSE;
    CPoint m_ptMenu; // screen point of the last context menu
    CString m_strPendingInsertText;
    BOOL m_bDebugRunMode = FALSE;
    BOOL m_bDebuggedEditor = FALSE;
    BOOL m_bNorqEngineOn = FALSE;
    UINT_PTR m_nRunTimer = 0;
    AUIThreadWordCompletion* m_pWordCompletionThread = nullptr; // owned
    UINT_PTR m_nWordCompletionTimer = 0;
    std::unique_ptr<ASQLEngineConnection> m_pCompletionDatabase; // kept for the lookups
    std::unique_ptr<ASQLEngineCursor> m_pCompletionLookup;

    // ---- Result columns and result state, set by the per-server result helpers (ADB2Util,
    // ANORQUtil); the result grid of the SQL editor reads them. CSampleViewResults.cpp. ----
public:
    // The selection, or the whole text when nothing is selected: its positions and its text.
    void GetSelectionOrAll(CPoint& ptStart, CPoint& ptEnd);
    CString GetSelectionOrAllText();

public:
    // Column n from 1 (0 is the row-number column): name, receive buffer, display category
    // (1 text, 2 number, 3 date, 99 as described). The buffer stays where it is while the view
    // lives, so a cursor may keep it registered.
    void SetColumnName(int n, const CString& text);
    CString GetColumnName(int n) const;
    void SetColumnBuffer(int n, const CString& text);
    CString* GetColumnBuffer(int n);
    void SetColumnCategory(int n, int nCategory);
    int GetColumnCategory(int n) const;
    // The "Updateable on/off" switch (command 8754).
    BOOL IsUpdateableOn() const { return m_bUpdateableOn; }
    void SetUpdateableOn(BOOL bOn) { m_bUpdateableOn = bOn; }
    // Whether the last result can be updated; ShowUpdateableState puts string 1079 "updateable"
    // or 1080 "not updateable" as the view's updateable text.
    void SetUpdateable(BOOL bUpdateable) { m_bUpdateable = bUpdateable; }
    BOOL IsUpdateable() const { return m_bUpdateable; }
    void ShowUpdateableState();
    CString GetUpdateableText() const { return m_strUpdateableText; }
    // The result's status text (string 57345 "Ready" when pText is null or empty); the error flag
    // marks the result as failed.
    void ShowResultStatus(CWnd* pFrame, ACursor* pCursor, const CString* pText, BOOL bError);
    CString GetResultStatus() const { return m_strResultStatus; }
    BOOL IsResultFailed() const { return m_bResultFailed; }

private:
    struct ResultColumn
    {
        CString name;
        CString buffer;
        int nCategory = 0;
    };
    std::map<int, ResultColumn> m_resultColumns; // node-based: buffers never move
    BOOL m_bUpdateableOn = FALSE;
    BOOL m_bUpdateable = FALSE;
    CString m_strUpdateableText;
    CString m_strResultStatus;
    BOOL m_bResultFailed = FALSE;
};

// The entries the editor pages of the object forms share in their message maps (see
// CSampleView::OnFullScreen): full-screen mode, and the execute commands that run nothing there.
#define ON_FORM_PAGE_COMMANDS()                                                                              \
    ON_COMMAND(CSampleView::kFullScreenCommand, OnFullScreen)                                                \
    ON_COMMAND(CSampleView::kExecuteCommand, OnRunNothing)                                                   \
    ON_COMMAND(CSampleView::kStartSqlCommand, OnRunNothing)                                                  \
    ON_COMMAND(CSampleView::kRunCurrentLineCommand, OnRunNothing)
