// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the stored-unit examination worker (see AUIThreadOracleExamineStoredUnit.h).
#include "SqlEditor/AUIThreadOracleExamineStoredUnit.h"

#include "SqlEditor/AChildStoredUnitFrame.h"
#include "Dialogs/Controls/AOracleStoredUnitTreeCtrl.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"
#include "Grammars/OracleOutline.h"

#include "core/KernelObjects.h"

namespace
{
constexpr UINT kBlockNameString = 1205;
} // namespace

AUIThreadOracleExamineStoredUnit::AUIThreadOracleExamineStoredUnit()
{
    // The object has to outlive its thread: WaitUntilDone still reads m_hThread, and the owner
    // deletes the worker afterwards.
    m_bAutoDelete = FALSE;
}

void AUIThreadOracleExamineStoredUnit::Prepare(CCrystalTextView* pView, AChildStoredUnitFrame* pFrame)
{
    m_pView = pView;
    m_pFrame = pFrame;
}

CString AUIThreadOracleExamineStoredUnit::CopyText(CCrystalTextView* pView)
{
    CString text;
    CCrystalTextBuffer* pBuffer = pView != nullptr ? pView->LocateTextBuffer() : nullptr;
    if (pBuffer == nullptr)
        return text;
    // The last line is examined as well: its declarations belong to the outline too.
    const int nLines = pBuffer->GetLineCount();
    // Lines "a" and "b" give "a\nb\n". The buffer is read without a lock, so this belongs on the
    // thread that edits it.
    for (int nLine = 0; nLine < nLines; ++nLine)
    {
        text += CString(pBuffer->GetLineText(nLine), pBuffer->GetLineLength(nLine));
        text += '\n';
    }
    return text;
}

void AUIThreadOracleExamineStoredUnit::RequestPass()
{
    AOracleStoredUnitTreeCtrl* pTree = m_pFrame != nullptr ? &m_pFrame->GetOutlineTree() : nullptr;
    const BOOL bExaminable = m_pView != nullptr && m_pView->LocateTextBuffer() != nullptr &&
                             pTree != nullptr && pTree->GetSafeHwnd() != nullptr;
    // When nothing can be examined the remembered text is empty. An editor with text therefore
    // differs on the next timer tick and the request is repeated, until the outline tree has its
    // window.
    CString text = bExaminable ? CopyText(m_pView) : CString();
    m_strLastText = text;
    m_bHandedOver = TRUE;
    CString blockName;
    blockName.LoadString(kBlockNameString);
    {
        // The worker takes these fields as one set, so they change together under the lock.
        // m_strLastText and m_bHandedOver stay outside it because the worker does not touch them.
        // The message is posted after the lock is released, with the request already complete.
        std::lock_guard<std::mutex> lock(m_requestLock);
        m_bRequested = TRUE;
        m_bExaminable = bExaminable;
        m_strText = std::move(text);
        m_strBlockName = blockName;
        m_pTree = bExaminable ? pTree : nullptr;
    }
    PostThreadMessage(kExamineMessage, 0, 0);
}

BOOL AUIThreadOracleExamineStoredUnit::RequestPassIfChanged()
{
    // m_bHandedOver lets the first call through even for an empty text, which would otherwise
    // equal the initial m_strLastText.
    if (m_bHandedOver && CopyText(m_pView) == m_strLastText)
        return FALSE;
    RequestPass();
    return TRUE;
}

BOOL AUIThreadOracleExamineStoredUnit::PreTranslateMessage(MSG* pMsg)
{
    // Thread messages carry no window handle. The test matters because 1077 lies in the WM_USER
    // range, where a window may use the same number for its own purpose.
    if (pMsg->hwnd == nullptr && pMsg->message == kExamineMessage)
        Examine();
    return CWinThread::PreTranslateMessage(pMsg);
}

int AUIThreadOracleExamineStoredUnit::Examine()
{
    m_nDone = 0;
    m_nBusy = 1;
    BOOL bExaminable = FALSE;
    CString text;
    CString blockName;
    AOracleStoredUnitTreeCtrl* pTree = nullptr;
    {
        // The lock covers just the hand-over, so the user-interface thread can leave a new request
        // while the outline is being built. After three quick requests the first message takes the
        // newest text, and the other two find m_bRequested cleared and return 1.
        std::lock_guard<std::mutex> lock(m_requestLock);
        // Requests that came while a pass ran are served by one pass over the newest text.
        bExaminable = m_bRequested && m_bExaminable;
        m_bRequested = FALSE;
        text = std::move(m_strText);
        m_strText.Empty();
        blockName = m_strBlockName;
        pTree = m_pTree;
    }
    if (!bExaminable)
    {
        m_nDone = 1;
        m_nBusy = 0;
        return 1;
    }
    // The tree is used outside the lock, so it must stay alive until the pass has ended.
    pTree->ApplyOutline(ExamineOracleOutline(text, blockName));
    ++m_nPasses;
    m_nDone = 1;
    m_nBusy = 0;
    return 0;
}

void AUIThreadOracleExamineStoredUnit::WaitUntilDone()
{
    // A worker that was not started has no thread to wait for. The wait has no time limit, so
    // calling this on the worker's own thread would hang.
    if (!m_hThread)
        return;
    PostThreadMessage(WM_QUIT, 0, 0);
    ::WaitForSingleObject(m_hThread, INFINITE);
}
