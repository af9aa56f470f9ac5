// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: AUIThreadOracleExamineStoredUnit, the worker of a stored-unit editor that
// rebuilds the outline of the unit's declarations. It works one round per thread message 1077:
// the round's text (a copy of the editor's lines joined with "\n", taken by the view on the
// user-interface thread and passed as lParam, owned by the round) goes through the outline
// builder, and the outline is applied to the frame's outline tree on the user-interface thread
// (AOracleStoredUnitTreeCtrl::ApplyOutline carries the call). The view makes it with new (not
// auto-deleting), ends it with WM_QUIT and deletes it.
#pragma once

#include "Dialogs/Controls/AOracleStoredUnitTreeCtrl.h"

#include "core/CString.h"
#include "core/CWinThread.h"

#include <atomic>
#include <functional>
#include <vector>

class ATreeElement;
class CView;
class CWnd;

class AUIThreadOracleExamineStoredUnit : public CWinThread
{
public:
    static constexpr UINT kRoundMessage = 1077;
    using Outline = std::vector<AOracleStoredUnitTreeCtrl::Element>;
    // Turns the unit's text into its outline; any thread. Without one installed a round builds
    // nothing and leaves the tree alone.
    using OutlineBuilder = std::function<Outline(const CString& text)>;
    // Installs the builder (an empty function removes it); returns the one installed before.
    static OutlineBuilder SetOutlineBuilder(OutlineBuilder builder);

    AUIThreadOracleExamineStoredUnit();
    ~AUIThreadOracleExamineStoredUnit() override;

    // The view, its frame and the node the editor was opened for (none owned); before CreateThread.
    void Prepare(CView* pView, CWnd* pFrame, ATreeElement* pElement);
    // Posts one round over a copy of the text.
    BOOL PostRound(const CString& text);
    // TRUE while no round is queued or running.
    BOOL IsRoundDone() const { return m_nPending.load() == 0; }
    // Rounds finished since the start.
    int GetRoundCount() const { return m_nRounds.load(); }
    // Ends the thread after its current round and waits for it.
    void Quit();

    // Thread messages: 1077 runs a round.
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void RunRound(const CString& text);

    CView* m_pView = nullptr;
    CWnd* m_pFrame = nullptr;
    ATreeElement* m_pElement = nullptr;
    std::atomic<int> m_nPending{0};
    std::atomic<int> m_nRounds{0};
};
