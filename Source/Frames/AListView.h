// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AListView, the base of the program's list views (FTP and compare lists):
// view tag (kind 7) and container, script hot keys first, F1 key messages swallowed, the view's
// help id.
#pragma once

#include "Windows/AViewTag.h"

#include "ui/CListView.h"

class AListView : public CListView
{
    DECLARE_DYNCREATE(AListView)
public:
    // Also clears the main frame's help context.
    ~AListView() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The base's update, then a new ViewContainer for this view.
    void OnInitialUpdate() override;
    // The main frame's help context becomes the view's help id, then the base.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    AViewTag& GetViewTag() { return m_viewTag; }
    int GetHelpId() const { return m_nHelpId; }
    void SetHelpId(int nHelpId) { m_nHelpId = nHelpId; }

protected:
    AListView();

    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    AViewTag m_viewTag{7};
    int m_nHelpId = 0;
};
