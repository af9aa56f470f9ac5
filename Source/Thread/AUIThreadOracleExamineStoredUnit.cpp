// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the stored-unit examiner (see AUIThreadOracleExamineStoredUnit.h).
#include "Thread/AUIThreadOracleExamineStoredUnit.h"

#include "AChildStoredUnitFrame.h"

#include "core/KernelObjects.h"

#include <mutex>

namespace
{
// Guards the installed builder, which one thread may replace while a round on another copies it.
std::mutex g_builderLock;
AUIThreadOracleExamineStoredUnit::OutlineBuilder& builder()
{
    static AUIThreadOracleExamineStoredUnit::OutlineBuilder s_builder;
    return s_builder;
}
} // namespace

// A round that copied the old builder before the swap still finishes with its copy, so the
// returned builder may run once more after this call.
AUIThreadOracleExamineStoredUnit::OutlineBuilder
AUIThreadOracleExamineStoredUnit::SetOutlineBuilder(OutlineBuilder newBuilder)
{
    std::lock_guard<std::mutex> guard(g_builderLock);
    OutlineBuilder old = std::move(builder());
    builder() = std::move(newBuilder);
    return old;
}

AUIThreadOracleExamineStoredUnit::AUIThreadOracleExamineStoredUnit()
{
    m_bAutoDelete = FALSE;
}

AUIThreadOracleExamineStoredUnit::~AUIThreadOracleExamineStoredUnit() = default;

void AUIThreadOracleExamineStoredUnit::Prepare(CView* pView, CWnd* pFrame, ATreeElement* pElement)
{
    m_pView = pView;
    m_pFrame = pFrame;
    m_pElement = pElement;
}

BOOL AUIThreadOracleExamineStoredUnit::PostRound(const CString& text)
{
    // The copy belongs to the message once the post succeeds; until then it is freed here.
    auto* pText = new CString(text);
    // Counted before the post: a quick worker could otherwise finish first and take the count from
    // 0 to -1.
    ++m_nPending;
    if (!PostThreadMessage(kRoundMessage, 0, reinterpret_cast<LPARAM>(pText)))
    {
        --m_nPending;
        delete pText;
        return FALSE;
    }
    return TRUE;
}

BOOL AUIThreadOracleExamineStoredUnit::PreTranslateMessage(MSG* pMsg)
{
    // Thread messages carry no window handle, so a window's own message 1077 passes on to the base
    // class.
    if (pMsg->hwnd == nullptr && pMsg->message == kRoundMessage)
    {
        std::unique_ptr<CString> pText(reinterpret_cast<CString*>(pMsg->lParam));
        RunRound(pText ? *pText : CString());
        // Lowered only after the outline is applied, so IsRoundDone() cannot turn TRUE early.
        --m_nPending;
        return TRUE;
    }
    return CWinThread::PreTranslateMessage(pMsg);
}

void AUIThreadOracleExamineStoredUnit::RunRound(const CString& text)
{
    // The builder is copied under the lock and called outside it, so a long build does not hold up
    // SetOutlineBuilder().
    OutlineBuilder build;
    {
        std::lock_guard<std::mutex> guard(g_builderLock);
        build = builder();
    }
    if (build)
    {
        const Outline outline = build(text);
        if (auto* pFrame = dynamic_cast<AChildStoredUnitFrame*>(m_pFrame))
            pFrame->GetOutlineTree().ApplyOutline(outline);
    }
    // Rounds without a builder count too.
    ++m_nRounds;
}

void AUIThreadOracleExamineStoredUnit::Quit()
{
    if (m_hThread == nullptr)
        return;
    PostThreadMessage(WM_QUIT, 0, 0);
    ::WaitForSingleObject(m_hThread, INFINITE);
}
