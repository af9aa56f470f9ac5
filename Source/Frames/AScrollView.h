// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AScrollView, the base of the program's scrolling views (image view,
// tablespace size chart, forum thread view): view tag (kind 0) and container, script hot keys
// first, F1 key messages swallowed, middle-button panning, close through the document.
#pragma once

#include "Windows/AViewTag.h"

#include "ui/CScrollView.h"

class AScrollView : public CScrollView
{
    DECLARE_DYNCREATE(AScrollView)
public:
    ~AScrollView() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The base's update, then a new ViewContainer for this view.
    void OnInitialUpdate() override;
    // Draws nothing.
    void OnDraw(CDC* pDC) override;

    AViewTag& GetViewTag() { return m_viewTag; }

protected:
    AScrollView();

    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnCloseThroughDocument();
    afx_msg void OnUpdateCloseThroughDocument(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    AViewTag m_viewTag{0};
};
