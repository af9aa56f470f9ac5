// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Program windows: AView, the base of the program's plain views (result grids, report views,
// pane controllers, chart panes, editor views). It enters the view in the list of open windows
// (its ViewContainer, made at the initial update), offers keys to the script hot keys first, pans
// on a plain middle click, toggles full screen, closes through its document, shows the view's help
// and keeps a busy flag that switches redrawing off and shows the "working" cursor.
// The other view bases (AScrollView, AListView, CATreeView, AFileView) share the helpers below.
#pragma once

#include "Windows/AViewTag.h"

#include "ui/CView.h"

// Commands every program view handles besides ID_HELP.
#define ID_VIEW_TOGGLE_FULLSCREEN 32842
#define ID_VIEW_CLOSE_THROUGH_DOCUMENT 32952
// The key message of F1 that views swallow.
#define WM_KEYF1 0x004D

class AView : public CView
{
    DECLARE_DYNCREATE(AView)
public:
    ~AView() override;

    // Deletes the container (the view leaves the list of open windows), ends the main frame's
    // full-screen mode and destroys the window.
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The base's update, then a ViewContainer when the view has none yet.
    void OnInitialUpdate() override;
    // Draws nothing.
    void OnDraw(CDC* pDC) override;

    // TRUE when the view takes keys such as Return and Escape itself instead of its frame.
    virtual BOOL HandlesKey(const MSG* pMsg);

    // TRUE turns redrawing off; FALSE turns it on and repaints the whole view once. A call from
    // another thread is carried to the thread that owns the window and waits for it.
    void SetBusy(BOOL bBusy);
    BOOL IsBusy() const { return m_bBusy; }

    AViewTag& GetViewTag() { return m_viewTag; }
    BOOL IsMouseInside() const { return m_bMouseInside; }
    int GetHelpId() const { return m_nHelpId; }
    void SetHelpId(int nHelpId) { m_nHelpId = nHelpId; }

protected:
    AView();

    afx_msg void OnToggleFullScreen();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClose();
    afx_msg void OnHelp();
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnCloseThroughDocument();
    afx_msg void OnUpdateCloseThroughDocument(CCmdUI* pCmdUI);
    afx_msg LRESULT OnSetBusyMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void ApplyBusy(BOOL bBusy);

    AViewTag m_viewTag{0};
    BOOL m_bMouseInside = FALSE;
    BOOL m_bBusy = FALSE;
    int m_nHelpId = 0;
};

// Helpers the view bases share.
namespace ViewBase
{
// The script hot keys take the message first; TRUE when they consumed it.
BOOL ProcessAdaptorKey(MSG* pMsg);
// Asks the view's document (when it has one) whether the parent frame may close, then sends
// the frame ID_FILE_CLOSE. A view without a parent frame does nothing.
void CloseThroughDocument(CView* pView);
// Help for nHelpId: the "HelpID : %i" box when help ids are shown, then HTML help or WinHelp.
void ShowHelp(CWnd* pWnd, int nHelpId);
// Middle button: panning when only the middle button is down and Ctrl is not held.
BOOL StartPanning(CWnd* pWnd, UINT nFlags);
// Asks the main frame to toggle full-screen mode.
void ToggleFullScreen(CWnd* pWnd);
// Ends the main frame's full-screen mode.
void EndFullScreen();
// Gives the main frame's help command the context (CMainFrame::SetHelpContext); nothing once
// the main frame has gone.
void SetMainHelpContext(int nContext);
// A new container for pView in tag (the old one, if any, is replaced).
void AttachContainer(CWnd* pView, AViewTag& tag);
} // namespace ViewBase
