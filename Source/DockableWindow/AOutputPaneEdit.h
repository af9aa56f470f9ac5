// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AOutputPaneEdit, the edit control behind each of the output bar's four panes. The user
// reads, selects and copies its text but cannot type into it: characters are swallowed, only the
// navigation keys reach the control, Delete clears the pane. Its context menu offers Copy, Delete
// and Hide Output Window; its commands copy, select all, clear the pane through the main frame
// and show or hide the bar. User-interface thread only.
#pragma once

#include "ui/CEdit.h"

class AOutputBar;

class AOutputPaneEdit : public CEdit
{
    DECLARE_DYNAMIC(AOutputPaneEdit)
public:
    enum PaneKind
    {
        kOutputPane,
        kFindPane,
        kAdaptorPane,
        kFTPPane,
    };
    enum : UINT
    {
        kCopyCommand = 57634,
        kSelectAllCommand = 57642,
        kClearCommand = 32798,
        kShowHideCommand = 32776,
        // Captions of the context menu: "Copy\tCtrl+C", "Delete\tDel", "Hide Output Window\tAlt+2".
        kCopyCaption = 432,
        kDeleteCaption = 434,
        kHideCaption = 741,
    };

    explicit AOutputPaneEdit(PaneKind kind);
    ~AOutputPaneEdit() override;

    PaneKind GetPaneKind() const { return m_kind; }
    // The bar the pane reports double clicks to and clears through when there is no main frame.
    void SetOutputBar(AOutputBar* pBar) { m_pBar = pBar; }
    AOutputBar* GetOutputBar() const { return m_pBar; }

    // Shows the pane's context menu at the screen point with the pane as command target.
    void TrackPaneMenu(CPoint ptScreen);

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCopyPane();
    afx_msg void OnSelectAllPane();
    afx_msg void OnClearPane();
    afx_msg void OnShowHide();
    DECLARE_MESSAGE_MAP()

private:
    PaneKind m_kind;
    AOutputBar* m_pBar = nullptr;
};
