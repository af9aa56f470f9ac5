// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MDI demonstration (testing only): CMdiDemoMainFrame, the main frame with its bars: a toolbar
// in a rebar, a status bar with the key indicators, and a dialog bar docked at the left that may
// float (double click its edge) and whose place is kept in the profile.
#pragma once

#include "ui/CDialogBar.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CReBar.h"
#include "ui/CStatusBar.h"
#include "ui/CToolBar.h"

class CMdiDemoMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CMdiDemoMainFrame)
public:
    CToolBar m_wndToolBar;
    CReBar m_wndReBar;
    CStatusBar m_wndStatusBar;
    CDialogBar m_wndPalette;
    BOOL m_bBold = FALSE;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnClose();
    afx_msg void OnBold() { m_bBold = !m_bBold; }
    afx_msg void OnUpdateBold(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bBold); }
    afx_msg void OnDropDown(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
