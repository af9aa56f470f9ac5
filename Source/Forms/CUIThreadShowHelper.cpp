// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the describe worker (see CUIThreadShowHelper.h).
#include "Forms/CUIThreadShowHelper.h"

#include "DBUtilities/AWorkerThreads.h"

#include "Editor/CCrystalEditView.h"
#include "Connection/AConnection.h"
#include "DBUtilities/AUtilKinds.h"

#include "core/KernelObjects.h"
#include "core/WinTime.h"
#include "ui/CWnd.h"
#include "ui/WindowFunctions.h"

#include <cctype>
#include <map>
#include <memory>
#include <mutex>

namespace
{
// The step of the idle wait.
const DWORD kIdleStepMs = 20;

bool isWordByte(char c)
{
    const auto ch = static_cast<unsigned char>(c);
    return std::isalnum(ch) || c == '_' || c == '$' || c == '#' || ch >= 0x80;
}

// Where the last "select" of the text that is a word of its own (any case) starts; -1 for none.
int lastSelectWord(const CString& text)
{
    const int nWord = 6;
    for (int i = text.GetLength() - nWord; i >= 0; --i)
    {
        if ((i > 0 && isWordByte(text[i - 1])) ||
            (i + nWord < text.GetLength() && isWordByte(text[i + nWord])))
            continue;
        if (text.Mid(i, nWord).CompareNoCase("select") == 0)
            return i;
    }
    return -1;
}

struct DescribeKinds
{
    std::mutex lock;
    std::map<int, CUIThreadShowHelper::DescribeDialogFactory> factories;
    std::map<int, bool> open; // a dialog of the kind is open (or being prepared)
};

DescribeKinds& kinds()
{
    static DescribeKinds s_kinds;
    return s_kinds;
}

bool isDescribedKind(int nKind)
{
    const AUtilKinds::Kind* pKind = AUtilKinds::Find(nKind);
    return pKind && pKind->bDescribesObjects;
}
} // namespace

CUIThreadShowHelper::DescribeDialogFactory
CUIThreadShowHelper::SetDescribeDialogFactory(int nKind, DescribeDialogFactory factory)
{
    std::lock_guard<std::mutex> guard(kinds().lock);
    DescribeDialogFactory old = std::move(kinds().factories[nKind]);
    kinds().factories[nKind] = std::move(factory);
    return old;
}

CUIThreadShowHelper::CUIThreadShowHelper()
{
    m_bAutoDelete = TRUE;
}

void CUIThreadShowHelper::Prepare(AConnection* pConnection, const CString& schema, const CString& object,
                                  int x, int y, CWnd* pEditor)
{
    m_pConnection = pConnection;
    m_strSchema = schema;
    m_strObject = object;
    m_x = x;
    m_y = y;
    m_pEditor = pEditor;
    m_hEditor = pEditor ? pEditor->GetSafeHwnd() : nullptr;
    m_strStatement = ReadStatement(dynamic_cast<CCrystalTextView*>(pEditor));
}

CString CUIThreadShowHelper::ReadStatement(CCrystalTextView* pView)
{
    if (pView == nullptr || pView->LocateTextBuffer() == nullptr)
        return CString();
    CPoint ptStart, ptEnd;
    pView->GetSelection(ptStart, ptEnd);
    if (ptStart == ptEnd)
    {
        const int nLast = pView->GetLineCount() - 1;
        ptStart = CPoint(0, 0);
        ptEnd = CPoint(nLast >= 0 ? pView->GetLineLength(nLast) : 0, nLast >= 0 ? nLast : 0);
    }
    if (ptStart == ptEnd)
        return CString();
    CString text;
    pView->GetTextRange(ptStart, ptEnd, text);
    // The statement the caret stands in begins at the last SELECT (a whole word) of the range
    // before the caret. Not the first one on the caret's line, which may come after the caret
    // (another statement's), nor one found by going round past the start (a later statement's).
    CPoint ptCaret = pView->GetCursorPos();
    if (ptCaret.y < ptStart.y || (ptCaret.y == ptStart.y && ptCaret.x < ptStart.x))
        return text;
    if (ptCaret.y > ptEnd.y || (ptCaret.y == ptEnd.y && ptCaret.x > ptEnd.x))
        ptCaret = ptEnd;
    CString before;
    pView->GetTextRange(ptStart, ptCaret, before);
    const int nStart = lastSelectWord(before);
    return nStart > 0 ? text.Mid(nStart) : text;
}

BOOL CUIThreadShowHelper::WaitForKeyboardIdle(int nSeconds)
{
    auto* pView = dynamic_cast<CCrystalTextView*>(m_pEditor);
    const auto keyPressed = [&]() -> bool {
        return *m_pStopRequest || !pView || (m_hEditor && !::IsWindow(m_hEditor)) ||
               pView->IsKeyPressed() != 0;
    };
    const ULONGLONG nStart = ::GetTickCount64() / 1000;
    while (::GetTickCount64() / 1000 - nStart < static_cast<ULONGLONG>(nSeconds))
    {
        if (keyPressed())
            return FALSE;
        ::Sleep(kIdleStepMs);
    }
    return keyPressed() ? FALSE : TRUE;
}

CUIThreadShowHelper* CUIThreadShowHelper::Start(AConnection* pConnection, const CString& schema,
                                                const CString& object, int x, int y, CWnd* pEditor)
{
    auto* pThread = new CUIThreadShowHelper;
    pThread->Prepare(pConnection, schema, object, x, y, pEditor);
    std::shared_ptr<std::atomic<bool>> pStop = pThread->m_pStopRequest;
    if (AWorkerThreads::Start(pThread, pConnection, [pStop] { *pStop = true; }))
        return pThread;
    delete pThread;
    return nullptr;
}

int CUIThreadShowHelper::Run()
{
    m_nDone = 0;
    m_nRunning = 1;
    const int nKind = m_pConnection ? m_pConnection->GetKind() : 0;
    if (isDescribedKind(nKind) && WaitForKeyboardIdle(2))
        ShowDescription(nKind);
    m_nDone = 1;
    m_nRunning = 0;
    return ExitInstance();
}

void CUIThreadShowHelper::ShowDescription(int nKind)
{
    DescribeDialogFactory factory;
    {
        // Looking for an open dialog of the kind and taking the kind's place are one step.
        std::lock_guard<std::mutex> guard(kinds().lock);
        if (kinds().open[nKind] || !kinds().factories[nKind])
            return;
        kinds().open[nKind] = true;
        factory = kinds().factories[nKind];
    }
    // The dialog works on a session of its own: the editor may run statements meanwhile.
    std::unique_ptr<AConnection> pClone(m_pConnection->clone(m_pConnection));
    if (pClone)
    {
        std::unique_ptr<DescribeDialog> pDialog(
            factory(pClone.get(), m_strSchema, m_strObject, m_x, m_y, m_pEditor));
        if (pDialog)
            pDialog->SetStatement(m_strStatement);
        if (pDialog && pDialog->Prepare(m_strSchema, m_strObject) && pDialog->DoModal() == IDOK)
        {
            CCrystalEditView::SetPendingInsertText(pDialog->GetChosenText());
            // Sent, not posted: the text is in before the worker goes on. A closed editor's
            // window is gone and takes nothing.
            if (m_hEditor && ::IsWindow(m_hEditor))
                ::SendMessage(m_hEditor, WM_COMMAND, kInsertTextCommand, 0);
        }
        pDialog.reset();
    }
    std::lock_guard<std::mutex> guard(kinds().lock);
    kinds().open[nKind] = false;
}
