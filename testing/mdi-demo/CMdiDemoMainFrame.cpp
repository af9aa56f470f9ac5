// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MDI demonstration (testing only): CMdiDemoMainFrame — creating the bars (see
// CMdiDemoMainFrame.h).
#include "CMdiDemoMainFrame.h"

#include "core/AfxRes.h"
#include "ui/WinMenu.h"

// Builds the main frame's toolbar, status bar and palette while its window is being created, and
// keeps their layout between runs. A bar that cannot be created makes OnCreate return -1, which
// fails the frame's LoadFrame. The layout is read back once the bars exist and written when the
// frame closes, both under the same section name.
IMPLEMENT_DYNCREATE(CMdiDemoMainFrame, CMDIFrameWnd)

namespace
{
constexpr UINT ID_DEMO_BOLD = 7400;
constexpr UINT IDD_PALETTE = 7500;
constexpr UINT ID_PALETTE_BAR = 0xE810; // a control-bar id, so that the frame lays it out

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
} // namespace

BEGIN_MESSAGE_MAP(CMdiDemoMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_COMMAND(ID_DEMO_BOLD, OnBold)
ON_UPDATE_COMMAND_UI(ID_DEMO_BOLD, OnUpdateBold)
ON_NOTIFY(TBN_DROPDOWN, AFX_IDW_TOOLBAR, OnDropDown)
END_MESSAGE_MAP()

int CMdiDemoMainFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CMDIFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(7100))
        return -1;
    // The demonstration has no button images: the buttons show their texts.
    const char* const texts[] = {"Sketch", "", "Canvas", "Bold", "Help"};
    // Indexes follow the TOOLBAR resource, separator included, so texts needs an entry for every
    // button there.
    for (int i = 0; i < m_wndToolBar.GetCount(); ++i)
        m_wndToolBar.SetButtonText(i, texts[i]);
    // With this style the arrow of a drop-down button is a separate part: the arrow sends
    // TBN_DROPDOWN to OnDropDown, while the button itself still sends 7200.
    m_wndToolBar.GetToolBarCtrl().SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    const int nSketch = m_wndToolBar.CommandToIndex(7200);
    m_wndToolBar.SetButtonStyle(nSketch, m_wndToolBar.GetButtonStyle(nSketch) | TBSTYLE_DROPDOWN);
    m_wndToolBar.SetButtonStyle(m_wndToolBar.CommandToIndex(ID_DEMO_BOLD), TBBS_CHECKBOX);
    if (!m_wndReBar.Create(this) || !m_wndReBar.AddBar(&m_wndToolBar))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4))
        return -1;
    if (!m_wndPalette.Create(this, IDD_PALETTE, CBRS_LEFT | CBRS_TOOLTIPS | CBRS_FLYBY, ID_PALETTE_BAR))
        return -1;
    m_wndPalette.SetWindowText("Palette");
    m_wndPalette.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    // The default place, used until a saved layout says otherwise.
    DockControlBar(&m_wndPalette, AFX_IDW_DOCKBAR_LEFT);
    // Has to come last, as it restores bars that already exist, finding them by their control ids.
    LoadBarState("MdiDemoBars");
    return 0;
}

void CMdiDemoMainFrame::OnClose()
{
    // Saved before the base class runs, since that may destroy the bars.
    SaveBarState("MdiDemoBars");
    CMDIFrameWnd::OnClose();
}

void CMdiDemoMainFrame::OnDropDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The drop-down part of "Sketch" offers both kinds of document.
    auto* pToolBar = reinterpret_cast<NMTOOLBAR*>(pNMHDR);
    // The button's rectangle is in toolbar coordinates, but TrackPopupMenu wants screen
    // coordinates.
    CRect rect(pToolBar->rcButton);
    m_wndToolBar.ClientToScreen(&rect);
    // The frame owns the menu, so a choice reaches it as an ordinary command 7200 or 7201.
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 7200, "New &Sketch");
    ::AppendMenu(hMenu, MF_STRING, 7201, "New &Canvas");
    ::TrackPopupMenu(hMenu, TPM_LEFTALIGN | TPM_TOPALIGN, rect.left, rect.bottom, 0, m_hWnd, nullptr);
    ::DestroyMenu(hMenu);
    *pResult = TBDDRET_DEFAULT;
}
