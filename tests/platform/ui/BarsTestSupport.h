// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the control-bar tests: a frame with a view, a toolbar from a TOOLBAR resource
// (images in tests/data/ui/bars), a status bar and command handlers that count, an application
// for the idle update and the profile, and a resizable bar that keeps a size per side.
#pragma once

#include "WindowTestSupport.h"
#include "ui/CFrameWnd.h"
#include "ui/CStatusBar.h"
#include "ui/CToolBar.h"
#include "ui/CWinApp.h"

constexpr UINT IDR_BARS = 9301;
constexpr UINT ID_BAR_RUN = 9401;       // has a command handler
constexpr UINT ID_BAR_TOGGLE = 9402;    // checked while CBarsFrame::m_bToggle
constexpr UINT ID_BAR_OFF = 9403;       // has a handler, but its update handler disables it
constexpr UINT ID_BAR_NOHANDLER = 9404; // no handler at all
constexpr UINT ID_PANE_MODE = 9410;     // a status-bar indicator with an update handler
constexpr UINT ID_SIZING_A = 9420;      // resizable docking bars
constexpr UINT ID_SIZING_B = 9421;

// A docking bar in the manner of the program's resizable bars: one size per side and floating.
class CSizingTestBar : public CControlBar
{
public:
    CSize m_sizeHorz{200, 40};
    CSize m_sizeVert{60, 150};
    CSize m_sizeFloat{180, 90};
    BOOL Create(CFrameWnd* pFrame, LPCTSTR lpszTitle, UINT nID);
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};

class CBarsFrame : public CFrameWnd
{
public:
    CWnd m_wndView;
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    int m_nRun = 0;
    int m_nOff = 0;
    int m_nToggle = 0;
    BOOL m_bToggle = FALSE;
    CString m_strMode = "INS";
    std::vector<UINT> m_dropDowns; // iItem of every TBN_DROPDOWN

    afx_msg void OnRun() { ++m_nRun; }
    afx_msg void OnOff() { ++m_nOff; }
    afx_msg void OnToggle() { ++m_nToggle; }
    afx_msg void OnUpdateToggle(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bToggle); }
    afx_msg void OnUpdateOff(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    afx_msg void OnUpdateMode(CCmdUI* pCmdUI) { pCmdUI->SetText(m_strMode); }
    afx_msg void OnDropDown(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};

class CBarsTestApp : public CWinApp
{
public:
    CBarsTestApp() : CWinApp("BarsTest") {}
};

// The frame up and shown, 600 x 400, with its toolbar on top and status bar at the bottom.
class BarsTest : public UiTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new frame with view, toolbar and status bar (the fixture's frame is made this way).
    CBarsFrame* MakeFrame();
    // One round of idle-time updates, as the message loop runs it.
    void Idle();
    // The view's rectangle in the frame's client coordinates.
    CRect ViewRect() const;
    // Rectangle of a toolbar button, in toolbar client coordinates.
    CRect ButtonRect(UINT nID) const;

    CBarsTestApp* m_pApp = nullptr;
    CBarsFrame* m_pFrame = nullptr;
};
