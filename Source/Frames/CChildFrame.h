// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CChildFrame, the child frame of the plain file and SQL editor (template 1).
// Its client area is a dynamic splitter of up to two rows and two columns of editor views over
// the one document (Window > Split, or dragging a split box).
#pragma once

#include "Frames/AChildFrm.h"

#include "ui/CSplitterWnd.h"

class CChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(CChildFrame)
public:
    // The base's placement.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CSplitterWnd& GetSplitter() { return m_wndSplitter; }

protected:
    CChildFrame() = default;

    // The dynamic splitter with the context's view in its first pane; its success.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CSplitterWnd m_wndSplitter;
};
