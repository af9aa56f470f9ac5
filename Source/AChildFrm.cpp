// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AChildFrm, the child frame base and its toolbars.
#include "AChildFrm.h"

#include "CMainFrame.h"
#include "Registry/APreferenceStore.h"

#include "core/AfxRes.h"
#include "ui/CComboBox.h"
#include "ui/CStatic.h"
#include "ui/CWinApp.h"

// The toolbar combos and their fillers.
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/AIntervalSwitcher.h"
#include "Dialogs/Controls/IconListBox.h"

namespace
{
// Button commands that carry controls.
constexpr UINT kConnectionComboId = 32974;
// These ids name buttons in the toolbar resources whose places are taken by controls; each control
// is created with the same id as its button.
constexpr UINT kBrowseLabel1Id = 8738;
constexpr UINT kBrowseLabel2Id = 8771;
constexpr UINT kIntervalLabelId = 8802;
constexpr UINT kIntervalComboId = 8799;
constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_SORT | CBS_DROPDOWNLIST;
} // namespace

// Builds a document window's toolbars on demand, each in a fixed slot of m_toolBars with a
// matching flag in m_bCreated. A Create...ToolBar method has CreateBar make and style the window,
// adds any combos or labels over widened separators, usually docks the bar, and sets the flag
// last. The flag therefore means finished, not merely that a window exists. DockBeside places a
// bar next to another one, by default the main bar, so the main bar should be created first.
IMPLEMENT_DYNCREATE(AChildFrm, CMDIChildWnd)

BEGIN_MESSAGE_MAP(AChildFrm, CMDIChildWnd)
END_MESSAGE_MAP()

AChildFrm::AChildFrm() = default;

// Members are destroyed after this body, so the combos and labels go before the toolbars that are
// their parent windows.
AChildFrm::~AChildFrm()
{
    delete m_pConnectionCombo;
    delete m_pIntervalCombo;
    delete m_pBrowseLabel1;
    delete m_pBrowseLabel2;
    delete m_pIntervalLabel;
}

BOOL AChildFrm::IsToolBarCreated(int nIndex) const
{
    return nIndex >= 0 && nIndex < kToolBarCount && m_bCreated[nIndex];
}

// Returns the slot's object even when its window has not been created; IsToolBarCreated tells the
// two apart. An index out of range gives null.
AToolBar* AChildFrm::GetToolBar(int nIndex)
{
    return nIndex >= 0 && nIndex < kToolBarCount ? &m_toolBars[nIndex] : nullptr;
}

BOOL AChildFrm::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.x = 0;
    cs.y = 0;
    return CMDIChildWnd::PreCreateWindow(cs);
}

void AChildFrm::ActivateFrame(int nCmdShow)
{
    if (!m_bActivatedOnce)
    {
        // Set whatever the preference says, so only the first activation can be forced to
        // maximized; later ones keep the caller's nCmdShow and leave the user's window state
        // alone.
        m_bActivatedOnce = TRUE;
        auto* pMain = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        APreferenceStore* pStore = pMain != nullptr ? pMain->GetPreferenceStore() : nullptr;
        if (pStore != nullptr && pStore->GetSettings().m_sAlwaysMaximizedViews == "1")
            nCmdShow = SW_SHOWMAXIMIZED;
    }
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

// Makes and styles the bar but neither docks it nor sets its flag; both are left to the caller. If
// the window already exists, nothing is rebuilt and the flag is the answer. An nBitmap of 0 skips
// loading button images, and a dwStartStyle of 0 starts from the bar's own style.
BOOL AChildFrm::CreateBar(int nIndex, UINT nResource, UINT nBitmap, LPCTSTR lpszTrace, DWORD dwStartStyle)
{
    AToolBar& bar = m_toolBars[nIndex];
    if (bar.GetSafeHwnd() != nullptr)
        return m_bCreated[nIndex];
    if (!bar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !bar.LoadToolBar(nResource))
    {
        TRACE("%s", lpszTrace);
        // CreateEx may have succeeded before LoadToolBar failed. Without this the leftover window
        // would make the next call take the early return above instead of trying again.
        if (bar.GetSafeHwnd() != nullptr)
            bar.DestroyWindow();
        return FALSE;
    }
    if (nBitmap != 0)
        bar.LoadButtonImages(nBitmap);
    const DWORD dwStyle = dwStartStyle != 0 ? dwStartStyle : bar.GetBarStyle();
    bar.SetBarStyle(dwStyle | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    // The frame must accept docking as well as the bar, or the caller's DockControlBar has no dock
    // bar to use.
    EnableDocking(CBRS_ALIGN_ANY);
    return TRUE;
}

// Docks pBar on the same side as pBeside and next to it. When pBeside has no window there is no
// position to take, so the frame's default docking is used.
void AChildFrm::DockBeside(CControlBar* pBar, CControlBar* pBeside)
{
    if (pBeside == nullptr)
        pBeside = &m_toolBars[kMainBar];
    if (pBeside->GetSafeHwnd() == nullptr)
    {
        DockControlBar(pBar);
        return;
    }
    // Brings the layout up to date first; a bar docked just before would otherwise report an old
    // rectangle.
    RecalcLayout(TRUE);
    CRect rect;
    pBeside->GetWindowRect(&rect);
    // A one-pixel shift makes the requested place overlap pBeside slightly to its right, so the
    // new bar lands after it in the same row: a bar spanning 0 to 300 gives 1 to 301.
    rect.OffsetRect(1, 0);
    const DWORD dwStyle = pBeside->GetBarStyle();
    UINT nSide = AFX_IDW_DOCKBAR_RIGHT;
    if (dwStyle & CBRS_ALIGN_TOP)
        nSide = AFX_IDW_DOCKBAR_TOP;
    else if (dwStyle & CBRS_ALIGN_BOTTOM)
        nSide = AFX_IDW_DOCKBAR_BOTTOM;
    else if (dwStyle & CBRS_ALIGN_LEFT)
        nSide = AFX_IDW_DOCKBAR_LEFT;
    DockControlBar(pBar, nSide, &rect);
}

// Turns the button with this command into a separator nWidth pixels wide and returns its rectangle
// in the bar, as room for a control. An unknown command gives an empty rectangle and leaves the
// bar unchanged.
CRect AChildFrm::SeparatorRect(AToolBar& bar, UINT nCommand, int nWidth)
{
    CRect rect(0, 0, 0, 0);
    const int nIndex = bar.CommandToIndex(nCommand);
    if (nIndex < 0)
        return rect;
    bar.SetButtonInfo(nIndex, nCommand, TBBS_SEPARATOR, nWidth);
    // Has to follow SetButtonInfo, because the new width changes the rectangle.
    bar.GetItemRect(nIndex, &rect);
    return rect;
}

BOOL AChildFrm::CreateToolBar(BOOL bAlternate)
{
    if (!CreateBar(kMainBar, bAlternate ? 372 : 277, bAlternate ? 5196 : 358, "Failed to create toolbar\n"))
        return FALSE;
    DockControlBar(&m_toolBars[kMainBar], AFX_IDW_DOCKBAR_TOP);
    m_bCreated[kMainBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateEditToolBar()
{
    // Starts from the main bar's style when that bar exists, so create the main bar first if the
    // two are to match; 0 falls back to the bar's own style.
    const DWORD dwMainStyle = m_toolBars[kMainBar].GetSafeHwnd() ? m_toolBars[kMainBar].GetBarStyle() : 0;
    if (!CreateBar(kEditBar, 5350, 31009, "Failed to create edit toolbar\n", dwMainStyle))
        return FALSE;
    DockControlBar(&m_toolBars[kEditBar], AFX_IDW_DOCKBAR_TOP);
    m_bCreated[kEditBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateFtpToolBar()
{
    if (!CreateBar(kFtpBar, 1880, 0, "Failed to create FTP toolbar\n"))
        return FALSE;
    DockControlBar(&m_toolBars[kFtpBar], AFX_IDW_DOCKBAR_TOP);
    m_bCreated[kFtpBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateMergeToolBar()
{
    if (!CreateBar(kMergeBar, 5349, 5351, "Failed to create Merge toolbar\n"))
        return FALSE;
    DockControlBar(&m_toolBars[kMergeBar], AFX_IDW_DOCKBAR_TOP);
    m_bCreated[kMergeBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateContextHelpToolBar(CControlBar* pBeside)
{
    if (!CreateBar(kContextHelpBar, 265, 854, "Failed to create context help toolbar\n"))
        return FALSE;
    DockBeside(&m_toolBars[kContextHelpBar], pBeside);
    m_bCreated[kContextHelpBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateEncryptToolBar(CControlBar* pBeside)
{
    if (!CreateBar(kEncryptBar, 374, 5279, "Failed to create decrypt and encrypt toolbar\n"))
        return FALSE;
    DockBeside(&m_toolBars[kEncryptBar], pBeside);
    m_bCreated[kEncryptBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreatePlusMinusToolBar(CControlBar* pBeside)
{
    if (!CreateBar(kPlusMinusBar, 354, 859, "Failed to create plusminus toolbar\n"))
        return FALSE;
    DockBeside(&m_toolBars[kPlusMinusBar], pBeside);
    m_bCreated[kPlusMinusBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateBrowseEditToolBar(CControlBar* pBeside)
{
    if (!CreateBar(kBrowseEditBar, 266, 360, "Failed to create browse edit toolbar\n"))
        return FALSE;
    AToolBar& bar = m_toolBars[kBrowseEditBar];
    CRect rect = SeparatorRect(bar, kConnectionComboId, 160);
    rect.top += 2;
    // A combo's creation height includes its drop-down list, so this is room for the open list. An
    // item from 0 to 22 becomes 2 to 222.
    rect.bottom += 200;
    // An icon combo: the connection's image beside each item, the connection as its data.
    m_pConnectionCombo = new IconListBox;
    if (!m_pConnectionCombo->Create(kComboStyle, rect, &bar, kConnectionComboId))
    {
        TRACE("Failed to create combo-box\n");
        return FALSE;
    }
    rect = SeparatorRect(bar, kBrowseLabel1Id, 160);
    rect.right = rect.left + 100;
    rect.top += 2;
    rect.bottom -= 2;
    m_pBrowseLabel1 = new CStatic;
    if (!m_pBrowseLabel1->Create("", WS_CHILD | WS_VISIBLE | SS_CENTER, rect, &bar, kBrowseLabel1Id))
    {
        TRACE("Failed to static text\n");
        return FALSE;
    }
    rect = SeparatorRect(bar, kBrowseLabel2Id, 160);
    // Moves the label 50 pixels left of its own separator, towards the first label, which fills
    // just 100 of its 160 pixels. With a separator starting at 400 the label runs from 350 to 430.
    rect.left -= 50;
    rect.right = rect.left + 80;
    rect.top += 2;
    rect.bottom -= 2;
    m_pBrowseLabel2 = new CStatic;
    if (!m_pBrowseLabel2->Create("", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, rect, &bar, kBrowseLabel2Id))
    {
        TRACE("Failed to static text\n");
        return FALSE;
    }
    DockBeside(&bar, pBeside);
    // Filled after creation because the items live in the combo's window.
    AUtil().FillConnectionCombo(m_pConnectionCombo, nullptr);
    m_pConnectionCombo->ShowWindow(SW_SHOW);
    m_bCreated[kBrowseEditBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateForumToolBar(CControlBar* pBeside)
{
    if (!CreateBar(kForumBar, 351, 931, "Failed to create forum toolbar\n"))
        return FALSE;
    DockBeside(&m_toolBars[kForumBar], pBeside);
    m_bCreated[kForumBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateForumInfoToolBar(CControlBar* pBeside)
{
    // Same rule as for the edit bar, with the forum bar as the model: its style is copied if it
    // has already been created.
    const DWORD dwForumStyle = m_toolBars[kForumBar].GetSafeHwnd() ? m_toolBars[kForumBar].GetBarStyle() : 0;
    if (!CreateBar(kForumInfoBar, 370, 933, "Failed to create forum toolbar information\n", dwForumStyle))
        return FALSE;
    DockBeside(&m_toolBars[kForumInfoBar], pBeside);
    m_bCreated[kForumInfoBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateEditThreadToolBar(CControlBar* pBeside)
{
    if (!CreateBar(kEditThreadBar, 371, 5190, "Failed to create editthread toolbar\n"))
        return FALSE;
    DockBeside(&m_toolBars[kEditThreadBar], pBeside);
    m_bCreated[kEditThreadBar] = TRUE;
    return TRUE;
}

// pBeside is ignored and no docking call is made, so the bar stays where its creation with
// CBRS_TOP puts it.
BOOL AChildFrm::CreateIntervalToolBar(CControlBar* /*pBeside*/)
{
    if (!CreateBar(kIntervalBar, 373, 30040, "Failed to create interval toolbar\n"))
        return FALSE;
    AToolBar& bar = m_toolBars[kIntervalBar];
    CRect labelRect = SeparatorRect(bar, kIntervalLabelId, 160);
    labelRect.right = labelRect.left + 80;
    labelRect.top += 4;
    m_pIntervalLabel = new CStatic;
    m_pIntervalLabel->Create("Refreshrate : ", WS_CHILD | WS_VISIBLE | SS_CENTER, labelRect, &bar, kIntervalLabelId);
    CRect rect = SeparatorRect(bar, kIntervalComboId, 160);
    // The combo starts 5 pixels after the label, not at its own separator, but keeps that
    // separator's right edge. A label separator starting at 10 gives a label from 10 to 90 and a
    // combo from 95.
    rect.left = labelRect.right + 5;
    rect.top += 2;
    rect.bottom += 200;
    m_pIntervalCombo = new AIntervalSwitcher;
    m_pIntervalCombo->Create(kComboStyle, rect, &bar, kIntervalComboId);
    AUtil().FillRefreshIntervalCombo(m_pIntervalCombo);
    m_pIntervalCombo->ShowWindow(SW_SHOW);
    m_bCreated[kIntervalBar] = TRUE;
    return TRUE;
}
