// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AEditExplainPlanView, the editor pane of the explain-plan window. It takes
// the statement the main frame holds for the next explain window, explains it once when the
// window first becomes active, and its Execute / Start SQL (selection or whole text) and Run
// current line (the caret's line) hand the text to the window's explain form, the document's
// second view. Commit, Rollback and the save commands are off here. User-interface thread only.
#pragma once

#include "SqlEditor/CSampleView.h"

class AEditExplainPlanView : public CSampleView
{
    DECLARE_DYNCREATE(AEditExplainPlanView)
public:
    // The editor's initial update; the held statement (CR LF made LF) becomes the text, the
    // caret goes to its start and the first activation explains it; the held statement is
    // cleared; the view takes the document's font.
    void OnInitialUpdate() override;
    // Once after a statement was handed over: command 32840; then the editor's activation.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL IsRunOnActivation() const { return m_bRunOnActivation; }

    // 32840 and 32911: the selection, or the whole text, to the explain form.
    afx_msg void OnExplain();
    // 32927: the caret's line to the explain form.
    afx_msg void OnExplainLine();
    // The text to the document's second view (the explain form); without one the message
    // "function not implemented yet !".
    void HandToForm(const CString& text);

protected:
    AEditExplainPlanView() = default;

    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEnabled(CCmdUI* pCmdUI);
    afx_msg void OnUpdateUnchanged(CCmdUI* pCmdUI);
    afx_msg void OnNothing();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bRunOnActivation = FALSE;
};
