// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: AUIThreadOracleExamineStoredUnit, the worker that keeps the PL/SQL outline
// of an Oracle stored-unit window up to date. The view makes one worker (automatic deletion off),
// hands it itself and its frame (Prepare), starts it and asks for a first pass (RequestPass); on
// each tick of its five-second timer it asks again when its text changed (RequestPassIfChanged).
// A request copies the whole text on the user-interface thread and posts thread message 1077;
// the pass runs the outline examiner over that copy and leaves the items with the outline tree
// (AOracleStoredUnitTreeCtrl::ApplyOutline), which rebuilds itself on its own thread keeping the
// selection and the collapsed branches. The worker never waits for the user-interface thread, so
// the view may end it at any time: WaitUntilDone posts WM_QUIT and waits for the thread's end.
#pragma once

#include "Grammars/AOracleStoredUnitClass.h"

#include "core/CString.h"
#include "core/CWinThread.h"

#include <atomic>
#include <mutex>

class AChildStoredUnitFrame;
class AOracleStoredUnitTreeCtrl;
class CCrystalTextView;

class AUIThreadOracleExamineStoredUnit : public CWinThread
{
public:
    // The thread message that runs one pass.
    static constexpr UINT kExamineMessage = 1077;

    AUIThreadOracleExamineStoredUnit();

    // The editor whose text is examined and the frame that holds the outline tree; either may be
    // null, and a pass then ends at once. User-interface thread.
    void Prepare(CCrystalTextView* pView, AChildStoredUnitFrame* pFrame);

    // User-interface thread: takes a copy of the editor's text, every line followed by a line
    // feed, and posts 1077. Without an editor, a text buffer or an outline tree window the pass
    // that follows ends at once.
    void RequestPass();
    // User-interface thread, for the view's timer: RequestPass when the editor's text differs
    // from the text handed over last; TRUE when it asked for a pass. The document's modified
    // state is neither read nor changed.
    BOOL RequestPassIfChanged();

    // Runs Examine for thread message 1077, then the framework's handling.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // One pass over the text of the newest request: 0 after handing an outline to the tree, 1
    // when there was nothing to examine.
    int Examine();
    // Posts WM_QUIT (a pass still queued runs first) and waits for the thread's end; the caller
    // deletes the worker.
    void WaitUntilDone();

    int IsDone() const { return m_nDone.load(); }
    int IsBusy() const { return m_nBusy.load(); }
    // The passes that handed an outline to the tree.
    int GetPassCount() const { return m_nPasses.load(); }

    // The editor's text as the examiner takes it: every line, the last one too, followed by "\n".
    static CString CopyText(CCrystalTextView* pView);

private:
    CCrystalTextView* m_pView = nullptr;
    AChildStoredUnitFrame* m_pFrame = nullptr;

    // The newest request, left by the user-interface thread for the next pass.
    std::mutex m_requestLock;
    BOOL m_bRequested = FALSE;
    BOOL m_bExaminable = FALSE; // editor, text buffer and outline tree were there
    CString m_strText;          // the copy to examine
    CString m_strBlockName;     // the name of anonymous blocks (string 1205)
    AOracleStoredUnitTreeCtrl* m_pTree = nullptr;

    CString m_strLastText; // user-interface thread: the text handed over last
    BOOL m_bHandedOver = FALSE;

    std::atomic<int> m_nDone{0};
    std::atomic<int> m_nBusy{0};
    std::atomic<int> m_nPasses{0};
};
