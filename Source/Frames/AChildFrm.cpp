// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AChildFrm, the child frame base and its toolbars.
#include "Frames/AChildFrm.h"

#include "Services/AMainFrameServices.h"
#include "Frames/AConnectionSwitcher.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "Dialogs/Controls/CLabel.h"
#include "Registry/APreferenceStore.h"

#include "core/AfxRes.h"
#include "ui/CComboBox.h"
#include "ui/CComboBoxEx.h"
#include "ui/CStatic.h"
#include "ui/CWinApp.h"

// The toolbar combos and their fillers.
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/IconListBox.h"

namespace
{
// Button commands that carry controls.
constexpr UINT kConnectionComboId = 32974;
// These ids serve twice: as the command of the placeholder button in the toolbar resource, which
// SeparatorRect looks up, and as the control id of the window put over it. A changed id must match
// the resource too.
constexpr UINT kBrowseLabel1Id = 8738;
constexpr UINT kBrowseLabel2Id = 8771;
constexpr UINT kIntervalLabelId = 8802;
constexpr UINT kIntervalComboId = 8799;
constexpr UINT kDateComboId = 32988;
constexpr UINT kForumLabelIds[5] = {32989, 32990, 32991, 32992, 32993};
constexpr UINT kHeadlineLabelId = 8746;
constexpr UINT kHeadlineEditId = 8747;
constexpr UINT kIconLabelId = 8748;
constexpr UINT kSmileyComboId = 8749;
constexpr UINT kSmileyDisplayId = 8750;
constexpr int kHeadlineLimit = 100;

// A string of the string table; the fallback when the table has none.
CString loadText(UINT nID, LPCTSTR lpszFallback)
{
    CString text;
    if (!text.LoadString(nID))
        text = lpszFallback;
    return text;
}
constexpr UINT kCloseDocumentCommand = 32952;
// CBS_SORT orders the items by text, so the position of an item says nothing about when it was
// added. The date and smiley combos leave this style out and keep the order in which they are
// filled.
constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_SORT | CBS_DROPDOWNLIST;

// The makers the interval switcher and the forum's date selector register.
AChildFrm::ComboMaker s_pfnMakeIntervalCombo = nullptr;
// Shared by all frames. While a maker is null, its toolbar is still created, just without that
// combo.
AChildFrm::ComboMaker s_pfnMakeDateCombo = nullptr;
AChildFrm::DateSelectorOf s_pfnDateSelectorOf = nullptr;
} // namespace

// Must be called before CreateIntervalToolBar to have an effect. The maker returns a combo
// allocated with new whose window does not exist yet: the toolbar code calls Create on it and the
// frame's destructor deletes it.
void AChildFrm::SetIntervalComboMaker(ComboMaker pfnMake)
{
    s_pfnMakeIntervalCombo = pfnMake;
}

// The two functions belong together: the second gets the forum's date selector out of the combo
// that the first one made, so this class needs no knowledge of the concrete combo type.
void AChildFrm::SetDateComboMaker(ComboMaker pfnMake, DateSelectorOf pfnSelectorOf)
{
    s_pfnMakeDateCombo = pfnMake;
    s_pfnDateSelectorOf = pfnSelectorOf;
}

// Null until CreateForumToolBar has made the combo, and also when no selector function is
// registered.
AForumDateSelector* AChildFrm::GetDateCombo() const
{
    return m_pDateCombo && s_pfnDateSelectorOf ? s_pfnDateSelectorOf(m_pDateCombo) : nullptr;
}

IMPLEMENT_DYNCREATE(AChildFrm, CMDIChildWnd)

BEGIN_MESSAGE_MAP(AChildFrm, CMDIChildWnd)
ON_COMMAND(kCloseDocumentCommand, OnCloseDocument)
END_MESSAGE_MAP()

AChildFrm::AChildFrm() = default;

// Catches the close commands before normal routing. Only CN_COMMAND is held back; other codes,
// such as the update of a menu item's state, go on to the base class.
BOOL AChildFrm::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Both close commands (the program's and the document's own, which the window manager's Close
    // All sends) refuse while the lock holds.
    if ((nID == kCloseDocumentCommand || nID == ID_FILE_CLOSE) && nCode == CN_COMMAND &&
        GetCloseLockMessage() != 0)
    {
        // With a handler info the framework only asks whether someone handles the command, so the
        // message is shown just for a real execution.
        if (pHandlerInfo == nullptr)
            AUtil().ShowInformationById(GetCloseLockMessage());
        // TRUE marks the command as handled, which ends the routing here. Passing it on would let
        // the base class or the document close the window despite the lock.
        return TRUE;
    }
    return CMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Goes through WM_CLOSE so that the frame's usual closing steps run. The message is sent, not
// posted, so the window may already be destroyed when the call returns; touch no members after it.
void AChildFrm::OnCloseDocument()
{
    SendMessage(WM_CLOSE);
}

// The frame owns the controls placed on its toolbars. They are deleted in the body, while the
// toolbar members that are their parents still exist. Controls that were never made are null,
// which delete accepts.
AChildFrm::~AChildFrm()
{
    delete m_pConnectionCombo;
    delete m_pIntervalCombo;
    delete m_pBrowseLabel1;
    delete m_pBrowseLabel2;
    delete m_pIntervalLabel;
    delete m_pDateCombo;
    for (CLabel* pLabel : m_pForumLabels)
        delete pLabel;
    delete m_pHeadlineLabel;
    delete m_pHeadlineEdit;
    delete m_pIconLabel;
    delete m_pSmileyCombo;
    delete m_pSmileyDisplay;
}

CComboBox* AChildFrm::GetWindowCombo() const
{
    return m_pConnectionCombo;
}

// Counts from 1: number 1 is m_pForumLabels[0] and number 5 is m_pForumLabels[4]; 0 or 6 gives
// null. A label not yet created is null as well.
CLabel* AChildFrm::GetForumLabel(int nNumber) const
{
    return nNumber >= 1 && nNumber <= 5 ? m_pForumLabels[nNumber - 1] : nullptr;
}

// The flag is set as the last step of a bar's creation, so a bar whose window exists but whose
// controls failed still answers FALSE.
BOOL AChildFrm::IsToolBarCreated(int nIndex) const
{
    return nIndex >= 0 && nIndex < kToolBarCount && m_bCreated[nIndex];
}

// A valid index gives the toolbar object even before its window is created; check GetSafeHwnd
// before using it as a window.
AToolBar* AChildFrm::GetToolBar(int nIndex)
{
    return nIndex >= 0 && nIndex < kToolBarCount ? &m_toolBars[nIndex] : nullptr;
}

BOOL AChildFrm::PreCreateWindow(CREATESTRUCT& cs)
{
    // Places the frame at the top left of the client area instead of the cascaded position the
    // system would choose. It must happen before the base class call, which receives the changed
    // structure.
    cs.x = 0;
    cs.y = 0;
    return CMDIChildWnd::PreCreateWindow(cs);
}

void AChildFrm::ActivateFrame(int nCmdShow)
{
    // The preference applies to the first activation alone. Later ones keep the requested show
    // command, so a window the user has restored is not maximized again.
    if (!m_bActivatedOnce)
    {
        m_bActivatedOnce = TRUE;
        // The main window is reached through its services interface; if it is missing or does not
        // offer that interface, the show command stays as requested.
        auto* pMain = dynamic_cast<AMainFrameServices*>(AfxGetMainWnd());
        APreferenceStore* pStore = pMain != nullptr ? pMain->GetPreferenceStore() : nullptr;
        if (pStore != nullptr && pStore->GetSettings().m_sAlwaysMaximizedViews == "1")
            nCmdShow = SW_SHOWMAXIMIZED;
    }
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

// Common first step of the toolbars: creates the window, loads the buttons and allows docking, but
// does not dock. The caller docks where needed and then sets m_bCreated. An nBitmap of 0 keeps the
// images of the toolbar resource, and a dwStartStyle of 0 starts from the bar's own style.
BOOL AChildFrm::CreateBar(int nIndex, UINT nResource, UINT nBitmap, LPCTSTR lpszTrace, DWORD dwStartStyle)
{
    AToolBar& bar = m_toolBars[nIndex];
    // An existing window is never created a second time; the answer is then whether its creation
    // was completed earlier.
    if (bar.GetSafeHwnd() != nullptr)
        return m_bCreated[nIndex];
    if (!bar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
                      AFX_IDW_TOOLBAR) ||
        !bar.LoadToolBar(nResource))
    {
        TRACE("%s", lpszTrace);
        // CreateEx may have succeeded before LoadToolBar failed. Destroying the window lets a
        // later call start afresh instead of stopping at the check for an existing window.
        if (bar.GetSafeHwnd() != nullptr)
            bar.DestroyWindow();
        return FALSE;
    }
    if (nBitmap != 0)
        bar.LoadButtonImages(nBitmap);
    const DWORD dwStyle = dwStartStyle != 0 ? dwStartStyle : bar.GetBarStyle();
    bar.SetBarStyle(dwStyle | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    // Docking has to be enabled on both the bar and the frame before DockControlBar can be used.
    EnableDocking(CBRS_ALIGN_ANY);
    return TRUE;
}

// Docks pBar in the same row as pBeside, or beside the main toolbar when pBeside is null. If that
// neighbour has no window, the bar is docked at the default place.
void AChildFrm::DockBeside(CControlBar* pBar, CControlBar* pBeside)
{
    if (pBeside == nullptr)
        pBeside = &m_toolBars[kMainBar];
    if (pBeside->GetSafeHwnd() == nullptr)
    {
        DockControlBar(pBar);
        return;
    }
    // Bars docked just before have no final position until the layout is recalculated; without
    // this GetWindowRect would return an outdated rectangle.
    RecalcLayout(TRUE);
    CRect rect;
    pBeside->GetWindowRect(&rect);
    // The target rectangle overlaps the neighbour but starts one pixel further right, so the new
    // bar is placed after it. A neighbour from 100 to 300 gives 101 to 301, in screen coordinates.
    rect.OffsetRect(1, 0);
    const DWORD dwStyle = pBeside->GetBarStyle();
    // The new bar goes to the side where the neighbour is docked; right remains when none of the
    // three tested bits is set.
    UINT nSide = AFX_IDW_DOCKBAR_RIGHT;
    if (dwStyle & CBRS_ALIGN_TOP)
        nSide = AFX_IDW_DOCKBAR_TOP;
    else if (dwStyle & CBRS_ALIGN_BOTTOM)
        nSide = AFX_IDW_DOCKBAR_BOTTOM;
    else if (dwStyle & CBRS_ALIGN_LEFT)
        nSide = AFX_IDW_DOCKBAR_LEFT;
    DockControlBar(pBar, nSide, &rect);
}

// Turns a button into a gap of nWidth pixels and returns its rectangle in the bar's client
// coordinates, ready for a child control. The rectangle is empty when the bar has no such command.
CRect AChildFrm::SeparatorRect(AToolBar& bar, UINT nCommand, int nWidth)
{
    CRect rect(0, 0, 0, 0);
    const int nIndex = bar.CommandToIndex(nCommand);
    if (nIndex < 0)
        return rect;
    // For a separator the last argument is its width in pixels. It has to be set before
    // GetItemRect, since it changes the rectangle and moves the items after it.
    bar.SetButtonInfo(nIndex, nCommand, TBBS_SEPARATOR, nWidth);
    bar.GetItemRect(nIndex, &rect);
    return rect;
}

// Puts a label over the placeholder nCommand, two pixels in from top and bottom: an item from 0 to
// 22 gives a label from 2 to 20. The caller owns the result; on failure nothing is left and null
// is returned.
CLabel* AChildFrm::CreateToolBarLabel(AToolBar& bar, UINT nCommand, int nWidth, LPCTSTR lpszText,
                                      LPCTSTR lpszTrace)
{
    CRect rect = SeparatorRect(bar, nCommand, nWidth);
    rect.top += 2;
    rect.bottom -= 2;
    auto* pLabel = new CLabel;
    if (!pLabel->Create(lpszText, WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, rect, &bar, nCommand))
    {
        TRACE("%s", lpszTrace);
        delete pLabel;
        return nullptr;
    }
    return pLabel;
}

// The alternate form differs in button resource and images but uses the same bar slot. Once the
// bar exists, bAlternate no longer changes it.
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
    // Takes over the main toolbar's current style, including its alignment, when that bar exists;
    // 0 makes CreateBar use the new bar's own style.
    const DWORD dwMainStyle = m_toolBars[kMainBar].GetSafeHwnd() ? m_toolBars[kMainBar].GetBarStyle() : 0;
    if (!CreateBar(kEditBar, 5350, 31009, "Failed to create edit toolbar\n", dwMainStyle))
        return FALSE;
    DockControlBar(&m_toolBars[kEditBar], AFX_IDW_DOCKBAR_TOP);
    m_bCreated[kEditBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateFtpToolBar()
{
    // No separate bitmap: the images come from the toolbar resource itself.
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

// Create the neighbour first. DockBeside needs its window to find the row, and otherwise falls
// back to default docking.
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
    // The height of a drop-down combo includes its opened list, so the extra 200 pixels give room
    // for the items and do not make the bar taller.
    rect.bottom += 200;
    // An icon combo: the connection's image beside each item, the connection as its data.
    m_pConnectionCombo = new AConnectionSwitcher;
    // The member already holds the combo here, so after a failure the destructor frees it.
    if (!m_pConnectionCombo->Create(kComboStyle, rect, &bar, kConnectionComboId))
    {
        TRACE("Failed to create combo-box\n");
        return FALSE;
    }
    rect = SeparatorRect(bar, kBrowseLabel1Id, 160);
    rect.right = rect.left + 100;
    rect.top += 2;
    rect.bottom -= 2;
    m_pBrowseLabel1 = new CLabel;
    if (!m_pBrowseLabel1->Create("", WS_CHILD | WS_VISIBLE | SS_CENTER, rect, &bar, kBrowseLabel1Id))
    {
        TRACE("Failed to static text\n");
        return FALSE;
    }
    rect = SeparatorRect(bar, kBrowseLabel2Id, 160);
    // The first label uses 100 of its 160 pixels, and this one moves 50 to the left into the
    // unused 60. With placeholders starting at 400 and 560, the labels span 400 to 500 and 510 to
    // 590.
    rect.left -= 50;
    rect.right = rect.left + 80;
    rect.top += 2;
    rect.bottom -= 2;
    m_pBrowseLabel2 = new CLabel;
    if (!m_pBrowseLabel2->Create("", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, rect, &bar, kBrowseLabel2Id))
    {
        TRACE("Failed to static text\n");
        return FALSE;
    }
    DockBeside(&bar, pBeside);
    // The combo is filled after Create because its items are stored in the window.
    AUtil().FillConnectionSwitcher(m_pConnectionCombo, nullptr);
    m_pConnectionCombo->ShowWindow(SW_SHOW);
    m_bCreated[kBrowseEditBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateForumToolBar(CControlBar* pBeside)
{
    if (!CreateBar(kForumBar, 351, 931, "Failed to create forum toolbar\n"))
        return FALSE;
    AToolBar& bar = m_toolBars[kForumBar];
    if (m_pDateCombo == nullptr)
    {
        CRect rect = SeparatorRect(bar, kDateComboId, 160);
        rect.top += 2;
        rect.bottom += 200;
        // Without a registered maker the bar is still completed, and the date placeholder stays an
        // empty gap.
        m_pDateCombo = s_pfnMakeDateCombo ? s_pfnMakeDateCombo() : nullptr;
        if (m_pDateCombo &&
            !m_pDateCombo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, rect,
                                  &bar, kDateComboId))
        {
            TRACE("Failed to create combo-box for date selection\n");
            delete m_pDateCombo;
            m_pDateCombo = nullptr;
            return FALSE;
        }
    }
    DockBeside(&bar, pBeside);
    // The date ranges are put into the combo by the forum's own combo class.
    m_bCreated[kForumBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateForumInfoToolBar(CControlBar* pBeside)
{
    // Starts from the forum toolbar's style when that bar exists, so create the forum toolbar
    // first if both are to be aligned alike.
    const DWORD dwForumStyle = m_toolBars[kForumBar].GetSafeHwnd() ? m_toolBars[kForumBar].GetBarStyle() : 0;
    if (!CreateBar(kForumInfoBar, 370, 933, "Failed to create forum toolbar information\n", dwForumStyle))
        return FALSE;
    AToolBar& bar = m_toolBars[kForumInfoBar];
    static const LPCTSTR kTraces[5] = {
        "Failed to create welcome label\n", "Failed to create welcome user label\n",
        "Failed to create registered label\n", "Failed to create registered member label\n",
        "Failed to create registered member label\n"};
    for (int i = 0; i < 5; ++i)
    {
        if (m_pForumLabels[i] != nullptr)
            continue;
        // The labels start out empty; their texts are set later through GetForumLabel, where index
        // i has number i + 1.
        m_pForumLabels[i] = CreateToolBarLabel(bar, kForumLabelIds[i], 160, "", kTraces[i]);
        if (m_pForumLabels[i] == nullptr)
            return FALSE;
    }
    DockBeside(&bar, pBeside);
    m_bCreated[kForumInfoBar] = TRUE;
    return TRUE;
}

BOOL AChildFrm::CreateEditThreadToolBar(CControlBar* pBeside)
{
    if (!CreateBar(kEditThreadBar, 371, 5190, "Failed to create editthread toolbar\n"))
        return FALSE;
    AToolBar& bar = m_toolBars[kEditThreadBar];
    if (m_pHeadlineLabel == nullptr)
    {
        // The CString returned by loadText is a temporary that lives until this call ends, long
        // enough for the label to be created with its text.
        m_pHeadlineLabel = CreateToolBarLabel(bar, kHeadlineLabelId, 50, loadText(1095, "Headline:"),
                                              "Failed to create headedit label\n");
        if (m_pHeadlineLabel == nullptr)
            return FALSE;
    }
    if (m_pHeadlineEdit == nullptr)
    {
        CRect rect = SeparatorRect(bar, kHeadlineEditId, 160);
        rect.top += 2;
        rect.bottom -= 2;
        m_pHeadlineEdit = new AEdit;
        if (!m_pHeadlineEdit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, rect,
                                     &bar, kHeadlineEditId))
        {
            TRACE("Failed to create head edit field\n");
            delete m_pHeadlineEdit;
            m_pHeadlineEdit = nullptr;
            return FALSE;
        }
        // Limits what the user can type to 100 characters; text set by the program is not cut by
        // it.
        m_pHeadlineEdit->LimitText(kHeadlineLimit);
    }
    if (m_pIconLabel == nullptr)
    {
        m_pIconLabel = CreateToolBarLabel(bar, kIconLabelId, 70, loadText(1096, "Threadicon:"),
                                          "Failed to create text for icon listbox\n");
        if (m_pIconLabel == nullptr)
            return FALSE;
    }
    if (m_pSmileyCombo == nullptr)
    {
        CRect rect = SeparatorRect(bar, kSmileyComboId, 160);
        rect.top += 2;
        rect.bottom += 200;
        m_pSmileyCombo = new ASmilyIconListBox;
        if (!m_pSmileyCombo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, rect,
                                    &bar, kSmileyComboId))
        {
            TRACE("Failed to create iconlist for smilies\n");
            delete m_pSmileyCombo;
            m_pSmileyCombo = nullptr;
            return FALSE;
        }
        // Needs the created window, as the icons become items of the combo.
        m_pSmileyCombo->Fill();
    }
    if (m_pSmileyDisplay == nullptr)
    {
        // A narrow field for one icon, 24 pixels wide; SS_ICON makes the static show an icon
        // instead of text.
        CRect rect = SeparatorRect(bar, kSmileyDisplayId, 24);
        rect.top += 2;
        rect.bottom -= 2;
        m_pSmileyDisplay = new CStatic;
        if (!m_pSmileyDisplay->Create("", WS_CHILD | WS_VISIBLE | SS_ICON | SS_CENTERIMAGE, rect, &bar,
                                      kSmileyDisplayId))
        {
            TRACE("Failed to create dummy for displaying edit and icon for thread\n");
            delete m_pSmileyDisplay;
            m_pSmileyDisplay = nullptr;
            return FALSE;
        }
    }
    DockBeside(&bar, pBeside);
    m_bCreated[kEditThreadBar] = TRUE;
    return TRUE;
}

// The neighbour is ignored, and this method makes no docking call itself.
BOOL AChildFrm::CreateIntervalToolBar(CControlBar* /*pBeside*/)
{
    if (!CreateBar(kIntervalBar, 373, 30040, "Failed to create interval toolbar\n"))
        return FALSE;
    AToolBar& bar = m_toolBars[kIntervalBar];
    CRect labelRect = SeparatorRect(bar, kIntervalLabelId, 160);
    labelRect.right = labelRect.left + 80;
    labelRect.top += 4;
    m_pIntervalLabel = new CStatic;
    m_pIntervalLabel->Create("Refreshrate : ", WS_CHILD | WS_VISIBLE | SS_CENTER, labelRect, &bar,
                             kIntervalLabelId);
    CRect rect = SeparatorRect(bar, kIntervalComboId, 160);
    // The combo starts 5 pixels after the label, inside the unused half of the label's
    // placeholder, and keeps its own right edge. With placeholders from 10 to 170 and 170 to 330,
    // the label spans 10 to 90 and the combo 95 to 330.
    rect.left = labelRect.right + 5;
    rect.top += 2;
    rect.bottom += 200;
    m_pIntervalCombo = s_pfnMakeIntervalCombo ? s_pfnMakeIntervalCombo() : nullptr;
    if (m_pIntervalCombo)
    {
        m_pIntervalCombo->Create(kComboStyle, rect, &bar, kIntervalComboId);
        AUtil().FillRefreshIntervalCombo(m_pIntervalCombo);
        m_pIntervalCombo->ShowWindow(SW_SHOW);
    }
    m_bCreated[kIntervalBar] = TRUE;
    return TRUE;
}
