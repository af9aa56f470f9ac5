// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: the shared steps of the driver-library result helpers (see
// AGridCursorSupport.h).
#include "DBUtilities/AGridCursorSupport.h"

#include "AMainFrameServices.h"
#include "CMyGridView.h"
#include "CSampleView.h"
#include "ATarvikAppServices.h"
#include "Connection/ACursor.h"

#include "ui/CDocument.h"
#include "ui/CView.h"

#include <cstdlib>
#include <functional>

namespace
{
constexpr int kDescribedCategory = 99;
constexpr int kRowNumberCategory = 1;

AMainFrameServices* MainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

// Runs a step of the cursor that sends its statement (by default its execute): a stop of the
// result view's run breaks the statement off through the cursor meanwhile.
int RunStoppable(CView* pResultView, ACursor* pCursor, const std::function<int()>& step = {})
{
    auto* pGridView = dynamic_cast<CMyGridView*>(pResultView);
    if (pGridView)
        pGridView->SetCancelCursor(pCursor);
    const int nResult = step ? step() : pCursor->execute(0);
    if (pGridView)
        pGridView->SetCancelCursor(nullptr);
    return nResult;
}
} // namespace

CSampleView* AGridCursorSupport::EditorOf(CView* pView)
{
    CDocument* pDocument = pView ? pView->GetDocument() : nullptr;
    if (pDocument == nullptr)
        return nullptr;
    POSITION position = pDocument->GetFirstViewPosition();
    return position ? dynamic_cast<CSampleView*>(pDocument->GetNextView(position)) : nullptr;
}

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

ACursor* AGridCursorSupport::BindAndExecute(CView* pResultView, AConnection* pConnection, ACursor* pCursor,
                                            CString* pStatement, int nColumns, int* pAddedCount,
                                            UINT nDoneText, const std::function<void()>& cancel)
{
    CSampleView* pEditor = EditorOf(pResultView);
    pCursor->SetRowIdentityFlag(0);
    if (pEditor && pEditor->IsUpdateableOn())
    {
        CString scratch;
        pCursor->SetRowIdentityFlag(pCursor->AddRowIdentity(pConnection, &scratch, pStatement, pAddedCount));
    }
    if (pEditor)
    {
        pEditor->SetUpdateable(pCursor->GetRowIdentityFlag());
        pEditor->ShowUpdateableState();
    }
    CString* pCode = pCursor->GetErrorCode();
    if (pCode && std::atol(pCode->GetString()) != 0)
        pCursor->display_error();

    if (pEditor)
        pEditor->SetColumnCategory(0, kRowNumberCategory);
    const int nAdded = pAddedCount ? *pAddedCount : 0;
    for (int n = 1; n <= nColumns + nAdded; ++n)
    {
        CString name(' ', 4096);
        int type = 0, size = 0;
        pCursor->getFieldInfo(n - 1, &name, &type, &size);
        if (pEditor == nullptr)
            continue;
        pEditor->SetColumnCategory(n, kDescribedCategory);
        pEditor->SetColumnName(n, name);
        pEditor->SetColumnBuffer(n, CString(' ', 4000));
        pCursor->describeSelect(pConnection, pEditor->GetColumnBuffer(n));
    }

    AMainFrameServices* pFrame = MainFrame();
    const int nExecuted = RunStoppable(pResultView, pCursor);
    if (nExecuted != 0)
    {
        CString* pText = pCursor->GetErrorText();
        if (pText && !pText->IsEmpty())
        {
            const CString text(*pText);
            if (pFrame)
            {
                pFrame->SetCompileErrorsPending(TRUE);
                pFrame->WriteOutputText(text);
            }
            if (pEditor)
                pEditor->ShowResultStatus(nullptr, pCursor, &text, TRUE);
        }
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

void AGridCursorSupport::ShowOutput(UINT nText)
{
    CString text;
    text.LoadString(nText);
    if (AMainFrameServices* pFrame = MainFrame())
        pFrame->ShowOutputText(text);
}
