// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: CWindowManager takes over the main frame's MDI client window,
// creates the window-tab bar and keeps it in step with the child windows that are created and
// destroyed. The main frame owns one and offers it every command first (file tabs on or off, 295).
// The other window commands, the empty-area logo and the "Windows" dialog are not built yet.
#pragma once

#include "ui/CWnd.h"

class CMDIFrameWnd;
class CViewManager;
class CCmdUI;

class CWindowManager : public CWnd
{
public:
    enum : UINT
    {
        kIdFileTabs = 295,
    };

    CWindowManager();
    ~CWindowManager() override;

    // Subclasses pFrame's MDI client (the frame must have made it), creates the window-tab bar
    // pBar with id nBarID and remembers both. FALSE when either step fails.
    BOOL Attach(CMDIFrameWnd* pFrame, CViewManager* pBar, UINT nBarID);
    // Shows the tab bar when it is hidden and hides it when it is shown.
    void ToggleTabBar();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnFileTabs();
    afx_msg void OnUpdateFileTabs(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The window of a child that stands for it in the tab bar: its first pane (a view or the
    // splitter of its views), else the child itself.
    static CWnd* TabWindowOf(HWND hChild);

    CMDIFrameWnd* m_pFrame = nullptr;
    CViewManager* m_pBar = nullptr;
};
