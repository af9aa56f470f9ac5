// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the DB2 and NORQ members of CMyGridView (see CMyGridView.h). Their helpers
// (ADB2Util, ANORQUtil) open the result cursor on the column buffers of the document's SQL
// editor, with the steps on this view and that editor that they share (AGridCursorSupport's,
// defined here); the row fetchers copy each fetched row from there into the view's buffers.
#include "ResultView/CMyGridView.h"

#include "Services/AMainFrameServices.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/AGridCursorSupport.h"
#include "DBUtilities/ANORQUtil.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"

#include "ui/CDocument.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace
{
// BindAndExecute gives this category to the result columns from 1 on, whatever type getFieldInfo
// reports, and kRowNumberCategory to column 0.
constexpr int kDescribedCategory = 99;
constexpr int kRowNumberCategory = 1;

// Runs a step of the cursor that sends its statement (by default its execute): a stop of the
// result view's run breaks the statement off through the cursor meanwhile.
int RunStoppable(CView* pResultView, ACursor* pCursor, const std::function<int()>& step = {})
{
    // A result view of another class gives null here: the step still runs, but no cursor is
    // registered for a stop.
    auto* pGridView = dynamic_cast<CMyGridView*>(pResultView);
    if (pGridView)
        pGridView->SetCancelCursor(pCursor);
    // An empty std::function tests false, so a caller that passes no step gets the plain execute.
    const int nResult = step ? step() : pCursor->execute(0);
    // The cursor is withdrawn as soon as the step is over, because its owner may destroy it next:
    // BindAndExecute deletes it after a failed execute, and CountSelectColumns drops its own on
    // return. CancelHelperCursor must not find a pointer to it then.
    if (pGridView)
        pGridView->SetCancelCursor(nullptr);
    return nResult;
}

// The result grid's cursor of the driver library, opened by its helper U.
template <class U>
ACursor* OpenGridCursorOf(CMyGridView* pView, AConnection* pConnection, CString* pStatement,
                          CString* pEntered, int* pColumnCount, int* pAddedCount)
{
    // The helper is a temporary that ends with this statement, while the cursor it returns lives
    // on. As a plain function template, each instance can be passed as the opener pointer of
    // OpenGateResult.
    return U().OpenGridCursor(pView, pConnection, pStatement, pEntered, pColumnCount, pAddedCount);
}
} // namespace

BOOL CMyGridView::OpenDB2Result(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    return OpenGateResult(&OpenGridCursorOf<ADB2Util>, pConnection, sql, pColumnCount);
}

BOOL CMyGridView::OpenNORQResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    return OpenGateResult(&OpenGridCursorOf<ANORQUtil>, pConnection, sql, pColumnCount);
}

// Shared by both kinds, which differ only in the opener. The count handed back leaves out the
// identity columns and is at most kMaxColumns - 1; it is written only on success.
BOOL CMyGridView::OpenGateResult(GridCursorOpener pOpen, AConnection* pConnection, const CString& sql,
                                 int* pColumnCount)
{
    // The opener takes pointers to strings it may change, such as when a row identity is added to
    // the statement, so it gets copies and neither sql nor m_strSql is touched.
    CString statement(sql);
    CString entered(m_strSql);
    int nColumns = 0;
    ACursor* pCursor = pOpen(this, pConnection, &statement, &entered, &nColumns, &m_nIdentityColumns);
    if (pCursor == nullptr)
    {
        // The helper has written the error to the output bar and the editor's result status.
        CSampleView* pEditor = GetEditorView();
        const CString error = pEditor ? pEditor->GetResultStatus() : CString();
        return ReportStatusFailed(error);
    }
    SetResultCursor(pCursor);
    CSampleView* pEditor = GetEditorView();
    // Columns count from 1, and the identity columns follow the result's own: with 3 columns and 1
    // identity column, slots 1 to 4 are filled. The second condition keeps the index inside the
    // view's arrays.
    for (int i = 1; i <= nColumns + m_nIdentityColumns && i < kMaxColumns; ++i)
    {
        m_nColumnType[i] = pEditor ? pEditor->GetColumnCategory(i) : kOther;
        m_strColumnName[i] = pEditor ? pEditor->GetColumnName(i) : CString();
        // The name buffers start out as blanks in BindAndExecute, so the padding behind a name is
        // cut off.
        m_strColumnName[i].TrimRight();
    }
    RunOnViewThread([this] { SetStatusText(); });
    *pColumnCount = std::min(nColumns, kMaxColumns - 1);
    return TRUE;
}

BOOL CMyGridView::FetchDB2Row()
{
    return FetchGateRow();
}

BOOL CMyGridView::FetchNORQRow()
{
    return FetchGateRow();
}

BOOL CMyGridView::FetchGateRow()
{
    // Every nonzero result ends the reading, so the caller cannot tell the end of the rows from a
    // failed fetch by the return value.
    if (m_pCursor->fetch() != 0)
        return FALSE;
    // The fetch fills the editor's column buffers, which the next fetch uses again, so the values
    // are copied out row by row. Without an editor the row still counts as fetched and
    // m_strColumnValue keeps what it held.
    if (CSampleView* pEditor = GetEditorView())
        for (int i = 1; i <= m_nColumnCount + m_nIdentityColumns && i < kMaxColumns; ++i)
            m_strColumnValue[i] = *pEditor->GetColumnBuffer(i);
    return TRUE;
}

CSampleView* AGridCursorSupport::EditorOf(CView* pView)
{
    // Only the document's first view is looked at. The result is null when there is no view,
    // document or first view, or when that view is not a CSampleView, so callers have to check it.
    CDocument* pDocument = pView ? pView->GetDocument() : nullptr;
    if (pDocument == nullptr)
        return nullptr;
    POSITION position = pDocument->GetFirstViewPosition();
    return position ? dynamic_cast<CSampleView*>(pDocument->GetNextView(position)) : nullptr;
}

// Counts by running the statement, not just by parsing it. Text that does not begin with SELECT,
// after leading white space and in any case, gives 0 without reaching the server; that includes a
// query starting with a comment or with WITH.
int AGridCursorSupport::CountSelectColumns(CView* pResultView, AConnection* pConnection, ACursor* pCursor,
                                           const CString* pText, const CursorFactory& makeCursor)
{
    if (pText == nullptr || pText->IsEmpty())
        return 0;
    CString probe(*pText);
    probe.TrimLeft();
    probe.MakeUpper();
    if (probe.GetLength() < 6 || probe.Left(6) != "SELECT")
        return 0;
    // A cursor passed in stays the caller's: it is executed and counted here but neither closed
    // nor deleted.
    if (pCursor)
    {
        // The statement may go out at either step.
        return RunStoppable(pResultView, pCursor,
                            [pCursor, pConnection]
                            {
                                pCursor->execute(0);
                                return pCursor->countFields(pConnection);
                            });
    }
    // Without a cursor, one is made for the count alone. It gets a copy since the factory takes a
    // changeable string, and it is closed only after its fields have been counted.
    CString copy(*pText);
    std::unique_ptr<ACursor> cursor = makeCursor(pConnection, &copy);
    if (RunStoppable(pResultView, cursor.get()) != 0)
    {
        cursor->display_error();
        return 0;
    }
    CString name;
    int type = 0, size = 0;
    cursor->getFieldInfo(0, &name, &type, &size);
    const int count = cursor->countFields(pConnection);
    cursor->close();
    return count;
}

// Takes over pCursor: on success the same cursor is returned, open and executed; on failure it has
// been closed and deleted and null is returned, so the caller must not use its pointer again. The
// order is fixed: row identity first, then the column buffers, then the execute.
ACursor* AGridCursorSupport::BindAndExecute(CView* pResultView, AConnection* pConnection, ACursor* pCursor,
                                            CString* pStatement, int nColumns, int* pAddedCount,
                                            UINT nDoneText, const std::function<void()>& cancel)
{
    CSampleView* pEditor = EditorOf(pResultView);
    // Cleared first, so that the flag stays 0 when there is no editor or updating is off.
    pCursor->SetRowIdentityFlag(0);
    if (pEditor && pEditor->IsUpdateableOn())
    {
        CString scratch;
        // This comes before the columns are described because it can change both the statement and
        // the number of added columns, which the loop below adds to its limit.
        pCursor->SetRowIdentityFlag(pCursor->AddRowIdentity(pConnection, &scratch, pStatement, pAddedCount));
    }
    if (pEditor)
    {
        // The editor is told what was reached, not what was asked for: the flag is 0 if no row
        // identity could be added.
        pEditor->SetUpdateable(pCursor->GetRowIdentityFlag());
        pEditor->ShowUpdateableState();
    }
    // An empty or non-numeric code reads as 0 and shows nothing. A real one is shown, but the work
    // goes on and the execute decides on failure.
    CString* pCode = pCursor->GetErrorCode();
    if (pCode && std::atol(pCode->GetString()) != 0)
        pCursor->display_error();

    if (pEditor)
        pEditor->SetColumnCategory(0, kRowNumberCategory);
    const int nAdded = pAddedCount ? *pAddedCount : 0;
    for (int n = 1; n <= nColumns + nAdded; ++n)
    {
        // getFieldInfo counts fields from 0 and the editor counts columns from 1, so column 1 asks
        // for field 0. The string is filled with blanks to give the name room.
        CString name(' ', 4096);
        int type = 0, size = 0;
        pCursor->getFieldInfo(n - 1, &name, &type, &size);
        if (pEditor == nullptr)
            continue;
        pEditor->SetColumnCategory(n, kDescribedCategory);
        pEditor->SetColumnName(n, name);
        // The buffer has to be in place before describeSelect is given its address; FetchGateRow
        // later reads the fetched values from the editor's buffers.
        pEditor->SetColumnBuffer(n, CString(' ', 4000));
        pCursor->describeSelect(pConnection, pEditor->GetColumnBuffer(n));
    }

    AMainFrameServices* pFrame = TarvikMainFrame();
    const int nExecuted = RunStoppable(pResultView, pCursor);
    if (nExecuted != 0)
    {
        CString* pText = pCursor->GetErrorText();
        if (pText && !pText->IsEmpty())
        {
            // Copied while the cursor still exists, since the text belongs to it and the cursor is
            // deleted below.
            const CString text(*pText);
            if (pFrame)
            {
                pFrame->SetCompileErrorsPending(TRUE);
                pFrame->WriteOutputText(text);
            }
            // OpenGateResult reads this text back through GetResultStatus to report the failed
            // run.
            if (pEditor)
                pEditor->ShowResultStatus(nullptr, pCursor, &text, TRUE);
        }
        // The caller's own clean-up runs while the cursor is still open; an empty function is
        // skipped.
        if (cancel)
            cancel();
        pCursor->close();
        delete pCursor;
        return nullptr;
    }
    CString done;
    done.LoadString(nDoneText);
    if (pFrame)
        pFrame->WriteOutputText(done);
    if (pEditor)
        pEditor->ShowResultStatus(nullptr, pCursor, nullptr, FALSE);
    return pCursor;
}
