// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMiniDockFrameWnd, the small frame a floating control bar sits in. It holds one
// floating CDockBar, sizes itself to its bars, shows their caption, and closing it hides the
// bars instead of destroying them. A frame makes it through m_pFloatingFrameClass, so a program
// may derive its own. No Qt.
#pragma once

#include "ui/CDockBar.h"
#include "ui/CMiniFrameWnd.h"

class CMiniDockFrameWnd : public CMiniFrameWnd
{
    DECLARE_DYNCREATE(CMiniDockFrameWnd)
public:
    CMiniDockFrameWnd();

    // A floating frame owned by pParent (the docking frame); dwBarStyle's CBRS_ALIGN_ bits give
    // the orientation of its bars. FALSE when the window could not be made.
    virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle);
    // Sizes the frame to its visible bars and places them; hides it when none is visible.
    void RecalcLayout(BOOL bNotify = TRUE) override;

    CDockBar m_wndDockBar;

protected:
    afx_msg void OnClose();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
