// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadShowHelper, the self-deleting worker that shows the describe list
// of the object named before a typed "." (for a table its columns) and hands the chosen entry to
// the editor. Started by the Oracle, MySQL and SQL Server connections' ShowObjectDescription. It
// waits until the editor has had no key for two seconds (sleeping in short steps), then runs the
// server kind's describe dialog on a clone of the editor's connection, so the editor's own session
// is never used from two threads; the dialog runs modally on the user-interface thread, as every
// window does. At most one describe dialog per server kind is open at a time.
#pragma once

#include "core/CString.h"
#include "core/CWinThread.h"

#include <atomic>
#include <functional>
#include <memory>

class AConnection;
class CCrystalTextView;
class CWnd;

class CUIThreadShowHelper : public CWinThread
{
public:
    // What the worker needs of a server kind's describe dialog (AOracleDescribeDlg,
    // AMySqlDescribeDlg, AMSSQLDescribeDlg).
    class DescribeDialog
    {
    public:
        virtual ~DescribeDialog() = default;
        // The statement being written around the caret (ReadStatement), read on the editor's
        // thread before the worker started; given before Prepare. Nothing in the base.
        virtual void SetStatement(const CString& statement) { (void)statement; }
        // Looks the object up and fills the list; FALSE when there is nothing to show.
        virtual BOOL Prepare(const CString& schema, const CString& object) = 0;
        virtual INT_PTR DoModal() = 0;
        // The entry chosen with OK.
        virtual CString GetChosenText() const = 0;
    };
    // Makes a kind's dialog for (connection, schema, object, x, y, editor); the worker owns it.
    using DescribeDialogFactory =
        std::function<DescribeDialog*(AConnection*, const CString&, const CString&, int, int, CWnd*)>;
    // Installs the dialog of a server kind (1 Oracle, 2 MySQL, 6 SQL Server); returns the one
    // installed before. Without one the kind shows nothing.
    static DescribeDialogFactory SetDescribeDialogFactory(int nKind, DescribeDialogFactory factory);
    // The command that inserts the handed-over text at the editor's caret.
    static constexpr UINT kInsertTextCommand = 1166;

    // Made with new; deletes itself when its run ends.
    CUIThreadShowHelper();

    // Makes, prepares (Prepare) and starts a worker, listed with the program's workers
    // (AWorkerThreads) so the program's end stops it and waits for it. The running worker, or
    // null when its thread could not be made (nothing is left then).
    static CUIThreadShowHelper* Start(AConnection* pConnection, const CString& schema, const CString& object,
                                      int x, int y, CWnd* pEditor);

    // The statement being written in the editor: the selection, or without one the whole text;
    // a range that is not empty starts at the last "select" (a whole word, any case) it has before
    // the caret, when there is one. Empty without a buffer. The editor's thread.
    static CString ReadStatement(CCrystalTextView* pView);

    // Keeps copies of the names, the position and the editor's statement (ReadStatement) for the
    // run; neither the connection nor the editor is owned. Called on the editor's thread, before
    // CreateThread.
    void Prepare(AConnection* pConnection, const CString& schema, const CString& object, int x, int y,
                 CWnd* pEditor);

    // TRUE when the editor's key-pressed flag stayed clear until the whole-second count of the
    // clock advanced by nSeconds; FALSE as soon as a key was pressed (or the editor is gone, or
    // the worker was asked to stop).
    BOOL WaitForKeyboardIdle(int nSeconds);

    // The describe dialog of the connection's kind once the keyboard is idle and no dialog of
    // that kind is open; the chosen text goes to the editor through command 1166. Other kinds end
    // at once.
    int Run() override;

    AConnection* GetConnection() const { return m_pConnection; }
    const CString& GetSchema() const { return m_strSchema; }
    const CString& GetObjectName() const { return m_strObject; }
    const CString& GetStatement() const { return m_strStatement; }
    int IsDone() const { return m_nDone.load(); }
    int IsRunning() const { return m_nRunning.load(); }

private:
    // The kind's dialog shown on a clone of the connection.
    void ShowDescription(int nKind);

    std::atomic<int> m_nDone{0};
    std::atomic<int> m_nRunning{0};
    // Set when the program asks the worker to stop; shared with the stop request, which may
    // outlive the worker.
    std::shared_ptr<std::atomic<bool>> m_pStopRequest = std::make_shared<std::atomic<bool>>(false);
    AConnection* m_pConnection = nullptr;
    CString m_strSchema;
    CString m_strObject;
    CString m_strStatement;
    int m_x = 0;
    int m_y = 0;
    CWnd* m_pEditor = nullptr;
    HWND m_hEditor = nullptr; // to tell whether the editor still exists
};
