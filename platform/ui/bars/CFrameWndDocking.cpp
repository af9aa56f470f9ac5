// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CFrameWnd's control bars — the bar list, dock bars on the four sides, docking,
// floating, showing and hiding bars, and saving their places in the profile (see CFrameWnd.h).
//
// Profile layout of SaveBarState(name), all values numbers:
//     [<name>-Summary]  Bars = number of "<name>-Bar<n>" sections (n from 0)
//     [<name>-Bar<n>]   BarID      control id of the bar
//                       Visible    1 shown, 0 hidden
//                       Floating   1 in a floating frame, 0 docked
//                       XPos, YPos screen point of the floating frame (floating bars)
//                       MRUWidth   width of the bar while it floats
//                       Horz       1 horizontal, 0 vertical while floating
//                       for the dock bars of the frame's sides (BarID AFX_IDW_DOCKBAR_*):
//                       Bars       number of entries; Bar#<i> the control id of entry i in order,
//                                  0 ending a row
#include "ui/CFrameWnd.h"

#include "core/AfxRes.h"
#include "core/Diagnostics.h"
#include "ui/CDockBar.h"
#include "ui/CDockContext.h"
#include "ui/CMiniDockFrameWnd.h"
#include "ui/CWinApp.h"

#include <algorithm>
#include <vector>

namespace
{
// Keeps a frame's list of control bars and moves them between its sides, floating frames and the
// saved profile. EnableDocking creates the side dock bars, which go by their control ids in
// GetControlBar, so it has to run before a bar can dock. DockControlBar and FloatControlBar both
// hand the bar to a CDockBar, which updates the rows and parent window, and then request a layout
// through DelayRecalcLayout. SaveBarState writes the rows and floating positions, and LoadBarState
// replays them through the same docking calls on bars that already exist.
struct DockSide
{
    DWORD dwAlign;
    UINT nID;
};
// The order in which sides are made and chosen: top and bottom take the full width first.
const DockSide kDockSides[] = {{CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
                               {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
                               {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
                               {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT}};

// Gives null for a docked bar, for a bar that was never docked and for a parent of another class,
// so callers can use the result as the test for floating.
CMiniDockFrameWnd* floatingFrameOf(CControlBar* pBar)
{
    if (!pBar || !pBar->m_pDockBar || !pBar->m_pDockBar->m_bFloating)
        return nullptr;
    return dynamic_cast<CMiniDockFrameWnd*>(pBar->m_pDockBar->GetParent());
}
} // namespace

// ---- The bar list --------------------------------------------------------------------------------

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    // Adding a bar twice has no effect. The list holds plain pointers that are followed without a
    // check, so a bar must be removed before its object goes away.
    if (pBar && !m_listControlBars.Find(pBar))
        m_listControlBars.AddTail(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    if (POSITION pos = m_listControlBars.Find(pBar))
        m_listControlBars.RemoveAt(pos);
}

// Finds side dock bars as well as ordinary bars. Id 0 matches nothing, bars without a window are
// passed over, and if two bars share an id the one added first wins.
CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    if (nID == 0)
        return nullptr;
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos)
    {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (pBar->m_hWnd && static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    }
    return nullptr;
}

void CFrameWnd::DelayRecalcLayout(BOOL)
{
    // Sets a flag and moves nothing, so several calls in a row leave one pending request.
    m_nIdleFlags |= idleLayout;
}

// ---- Docking -------------------------------------------------------------------------------------

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    // Styles accumulate over calls. A side that exists already is skipped below, so asking for the
    // top first and for all sides later adds just the other three.
    m_dwDockStyle |= dwDockStyle & (CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI);
    for (const DockSide& side : kDockSides)
    {
        if (!(dwDockStyle & side.dwAlign) || GetControlBar(side.nID))
            continue;
        auto* pDockBar = new CDockBar(FALSE);
        // No pointer is kept here after creation, so the heap object is marked to go away together
        // with its window.
        pDockBar->m_bAutoDelete = TRUE;
        if (!pDockBar->Create(this, WS_CLIPSIBLINGS | side.dwAlign, side.nID))
        {
            TRACE("CFrameWnd: dock bar %u could not be made\n", side.nID);
            delete pDockBar;
        }
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    SOFT_ASSERT(pBar && pBar->m_hWnd, return );
    // Id 0, an unknown id and the id of something other than a dock bar all fall through to the
    // search below. That search takes the first existing side the bar allows in the order of
    // kDockSides. A side named explicitly is used without checking m_dwDockStyle; EndDrag makes
    // that check before calling.
    CDockBar* pDockBar = nDockBarID ? dynamic_cast<CDockBar*>(GetControlBar(nDockBarID)) : nullptr;
    if (!pDockBar)
    {
        for (const DockSide& side : kDockSides)
        {
            if ((pBar->m_dwDockStyle & side.dwAlign) &&
                (pDockBar = dynamic_cast<CDockBar*>(GetControlBar(side.nID))) != nullptr)
                break;
        }
    }
    if (!pDockBar)
    {
        TRACE("CFrameWnd: no dock bar for the bar (EnableDocking missing)\n");
        return;
    }
    DockControlBar(pBar, pDockBar, lpRect);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    SOFT_ASSERT(pBar && pDockBar, return );
    // The first frame to dock or float the bar stays its dock site; later calls do not replace it.
    if (!pBar->m_pDockSite)
        pBar->m_pDockSite = this;
    pDockBar->DockControlBar(pBar, lpRect);
    // The context copies the dock site when it is constructed, which may be before the bar has
    // one. Without this update ToggleDocking and EndDrag would return without doing anything.
    if (pBar->m_pDockContext)
        pBar->m_pDockContext->m_pDockSite = pBar->m_pDockSite;
    DelayRecalcLayout();
}

CMiniDockFrameWnd* CFrameWnd::CreateFloatingFrame(DWORD dwStyle)
{
    CRuntimeClass* pClass = m_pFloatingFrameClass ? m_pFloatingFrameClass : RUNTIME_CLASS(CMiniDockFrameWnd);
    CObject* pObject = pClass->CreateObject();
    // The cast also yields null if CreateObject returned null, and deleting a null pointer is
    // harmless, so one branch covers both failures.
    auto* pFrame = dynamic_cast<CMiniDockFrameWnd*>(pObject);
    if (!pFrame)
    {
        TRACE("CFrameWnd: %s is not a floating frame class\n", pClass->m_lpszClassName);
        delete pObject;
        return nullptr;
    }
    // A frame that fails to be made deletes itself (PostNcDestroy).
    if (!pFrame->Create(this, dwStyle))
        return nullptr;
    return pFrame;
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    SOFT_ASSERT(pBar && pBar->m_hWnd, return );
    if (!pBar->m_pDockSite)
        pBar->m_pDockSite = this;
    CMiniDockFrameWnd* pFrame = floatingFrameOf(pBar);
    // A bar alone in its floating frame keeps that frame, which is just moved. A docked bar gets a
    // new frame, and so does one that shares a frame, since moving the shared one would carry the
    // others along.
    if (!pFrame || pFrame->m_wndDockBar.GetDockedCount() > 1)
    {
        pFrame = CreateFloatingFrame(dwStyle);
        if (!pFrame)
            return;
        // Docking into the new frame takes the bar out of its old dock bar, which is also where
        // its last docked side and rectangle are recorded.
        pFrame->m_wndDockBar.DockControlBar(pBar);
    }
    // The point is in screen coordinates. The size is left alone here because RecalcLayout on the
    // next line fits the frame to its bar without moving it.
    pFrame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pFrame->RecalcLayout();
    if (pBar->m_pDockContext)
    {
        // ToggleDocking uses these two values to float the bar again at the same place and in the
        // same orientation.
        pBar->m_pDockContext->m_ptMRUFloatPos = point;
        pBar->m_pDockContext->m_dwMRUFloatStyle = dwStyle & CBRS_ALIGN_ANY;
        pBar->m_pDockContext->m_bEverFloated = TRUE;
    }
    // The frame is created without WS_VISIBLE, so a hidden bar can float without an empty frame
    // appearing.
    if (pBar->IsVisible())
        pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    DelayRecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    SOFT_ASSERT(pBar && pBar->m_hWnd, return );
    CMiniDockFrameWnd* pFloatingFrame = floatingFrameOf(pBar);
    // Only the frame's own layout can carry out a delayed change.
    const bool bLaidOutHere = !pFloatingFrame && (pBar->m_pDockBar || ::GetParent(pBar->m_hWnd) == m_hWnd);
    if (bDelay && bLaidOutHere)
    {
        pBar->DelayShow(bShow);
        DelayRecalcLayout();
        return;
    }
    // Drops an earlier delayed request. Otherwise a pending hide would be carried out by the next
    // layout and undo an immediate show.
    pBar->m_nDelayShow = -1;
    pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (pFloatingFrame)
    {
        // The frame stays up as long as one of its bars is visible: with two bars, hiding the
        // first leaves a count of 1, and hiding the second gives 0 and hides the frame.
        pFloatingFrame->ShowWindow(pFloatingFrame->m_wndDockBar.GetDockedVisibleCount() ? SW_SHOWNOACTIVATE
                                                                                        : SW_HIDE);
        pFloatingFrame->RecalcLayout();
        return;
    }
    RecalcLayout();
}

void CFrameWnd::UpdateFloatingBars(BOOL bDisableIfNoHndler)
{
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos)
    {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        // Floating frames are popup windows, not children of this frame, and their own handler for
        // this message does nothing, so each visible floating bar is sent the update directly.
        if (pBar->m_hWnd && pBar->IsFloating() && (pBar->GetStyle() & WS_VISIBLE))
            pBar->SendMessage(WM_IDLEUPDATECMDUI, static_cast<WPARAM>(bDisableIfNoHndler), 0);
    }
}

void CFrameWnd::DestroyFloatingFrames()
{
    // Handles are collected before anything is destroyed, so the bar list is not being walked
    // while frames and their bars go away.
    std::vector<HWND> frames;
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos)
    {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (CMiniDockFrameWnd* pFrame = floatingFrameOf(pBar))
            frames.push_back(pFrame->m_hWnd);
    }
    for (HWND hWnd : frames)
    {
        // A frame with two bars is in the vector twice. Its window is gone by the second time, and
        // the check skips it.
        if (::IsWindow(hWnd))
            ::DestroyWindow(hWnd);
    }
}

// ---- View menu -----------------------------------------------------------------------------------

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    if (!pBar)
        return FALSE;
    // Toggles at once, without a delayed request. The FALSE returned above for an id that is no
    // bar tells the caller that the command was not handled.
    ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (!pBar)
    {
        // The id does not belong to a bar of this frame, so another handler may still update the
        // item.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
}

// ---- Saved places --------------------------------------------------------------------------------

void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const
{
    CWinApp* pApp = AfxGetApp();
    SOFT_ASSERT(pApp && lpszProfileName, return );
    const CString strName = lpszProfileName;
    int nBars = 0;
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos)
    {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        // A bar without a window gets id 0 and is skipped below. Id 0 could not be saved anyway,
        // as it marks the end of a row in the entries.
        const UINT nID = pBar->m_hWnd ? static_cast<UINT>(pBar->GetDlgCtrlID()) : 0;
        auto* pDockBar = pBar->IsDockBar() ? static_cast<CDockBar*>(pBar) : nullptr;
        if (nID == 0 || (pDockBar && pDockBar->m_bFloating) || (!pDockBar && !pBar->m_pDockBar))
            continue; // only the frame's sides and the bars that dock keep a place
        CString strSection;
        // The number advances only for bars that are kept, so the sections are numbered without
        // gaps.
        strSection.Format("%s-Bar%d", static_cast<LPCTSTR>(strName), nBars++);
        pApp->WriteProfileInt(strSection, "BarID", static_cast<int>(nID));
        if (pDockBar)
        {
            // The leading null is not saved, hence the minus 1 here and the i + 1 below. Null, A,
            // B, null, C, null gives five entries: A, B, 0, C, 0.
            const int nEntries = static_cast<int>(pDockBar->m_arrBars.GetSize()) - 1;
            pApp->WriteProfileInt(strSection, "Bars", nEntries);
            for (int i = 0; i < nEntries; ++i)
            {
                CControlBar* pDocked = pDockBar->GetDockedControlBar(i + 1);
                CString strEntry;
                strEntry.Format("Bar#%d", i);
                pApp->WriteProfileInt(strSection, strEntry, pDocked ? pDocked->GetDlgCtrlID() : 0);
            }
            continue;
        }
        pApp->WriteProfileInt(strSection, "Visible", pBar->IsVisible() ? 1 : 0);
        const BOOL bFloating = pBar->IsFloating();
        pApp->WriteProfileInt(strSection, "Floating", bFloating ? 1 : 0);
        pApp->WriteProfileInt(strSection, "MRUWidth", static_cast<int>(pBar->m_nMRUWidth));
        if (bFloating)
        {
            CRect rect;
            // The parent of a floating dock bar is the floating frame, so this is the corner of
            // the frame and not of the bar. FloatControlBar takes the same point back.
            pBar->m_pDockBar->GetParent()->GetWindowRect(&rect);
            pApp->WriteProfileInt(strSection, "XPos", rect.left);
            pApp->WriteProfileInt(strSection, "YPos", rect.top);
            pApp->WriteProfileInt(strSection, "Horz", (pBar->m_dwStyle & CBRS_ORIENT_VERT) ? 0 : 1);
        }
    }
    CString strSummary = strName + "-Summary";
    // Sections left from an earlier save with more bars are not deleted; this count is what keeps
    // the reader from reaching them.
    pApp->WriteProfileInt(strSummary, "Bars", nBars);
}

namespace
{
struct SavedBar
{
    UINT nID = 0;
    bool bDockBar = false;
    bool bVisible = true;
    bool bFloating = false;
    bool bHorz = true;
    int nMRUWidth = 32767;
    CPoint ptFloat;
    std::vector<UINT> entries; // dock bars: ids in order, 0 ending a row
};

std::vector<SavedBar> readSavedBars(CWinApp* pApp, const CString& strName)
{
    std::vector<SavedBar> bars;
    // A missing summary reads as 0 and gives an empty vector, on which LoadBarState returns and
    // leaves the present layout alone.
    const int nBars = static_cast<int>(pApp->GetProfileInt(strName + "-Summary", "Bars", 0));
    // The upper limit bounds the loop if the stored count is damaged; the entry loop below has the
    // same limit.
    for (int n = 0; n < nBars && n < 4096; ++n)
    {
        CString strSection;
        strSection.Format("%s-Bar%d", static_cast<LPCTSTR>(strName), n);
        SavedBar bar;
        bar.nID = pApp->GetProfileInt(strSection, "BarID", 0);
        if (bar.nID == 0)
            continue;
        bar.bDockBar = bar.nID >= AFX_IDW_DOCKBAR_TOP && bar.nID <= AFX_IDW_DOCKBAR_RIGHT;
        if (bar.bDockBar)
        {
            const int nEntries = static_cast<int>(pApp->GetProfileInt(strSection, "Bars", 0));
            for (int i = 0; i < nEntries && i < 4096; ++i)
            {
                CString strEntry;
                strEntry.Format("Bar#%d", i);
                bar.entries.push_back(pApp->GetProfileInt(strSection, strEntry, 0));
            }
        }
        else
        {
            bar.bVisible = pApp->GetProfileInt(strSection, "Visible", 1) != 0;
            bar.bFloating = pApp->GetProfileInt(strSection, "Floating", 0) != 0;
            bar.bHorz = pApp->GetProfileInt(strSection, "Horz", 1) != 0;
            bar.nMRUWidth = static_cast<int>(pApp->GetProfileInt(strSection, "MRUWidth", 32767));
            // The value comes back unsigned. The cast makes it signed again, since a coordinate is
            // negative on a monitor left of the primary one.
            bar.ptFloat.x = static_cast<int>(pApp->GetProfileInt(strSection, "XPos", 0));
            bar.ptFloat.y = static_cast<int>(pApp->GetProfileInt(strSection, "YPos", 0));
        }
        bars.push_back(std::move(bar));
    }
    return bars;
}
} // namespace

void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName)
{
    CWinApp* pApp = AfxGetApp();
    SOFT_ASSERT(pApp && lpszProfileName, return );
    // The bars and sides must exist by now, as saved ids are only looked up and nothing is created
    // from the profile.
    const std::vector<SavedBar> saved = readSavedBars(pApp, lpszProfileName);
    if (saved.empty())
        return;
    // The sides first: each gets its bars back in the saved rows and order.
    for (const SavedBar& side : saved)
    {
        auto* pDockBar = side.bDockBar ? dynamic_cast<CDockBar*>(GetControlBar(side.nID)) : nullptr;
        if (!pDockBar)
            continue;
        std::vector<CControlBar*> order; // null: end of a row
        for (UINT nID : side.entries)
        {
            CControlBar* pBar = nID ? GetControlBar(nID) : nullptr;
            // Row ends, with id 0, pass this test and are kept even if all bars of their row are
            // gone; the rebuild below drops the surplus ones.
            if (nID && (!pBar || pBar->IsDockBar()))
                continue; // a bar this frame no longer has
            // This also fetches the bar from another side or a floating frame. Where it lands in
            // the rows does not matter, because the array is rebuilt below.
            if (pBar && pBar->m_pDockBar != pDockBar)
                DockControlBar(pBar, pDockBar, nullptr);
            order.push_back(pBar);
        }
        // Bars docked here now but not in the saved list keep rows of their own after the rest.
        std::vector<CControlBar*> extra;
        for (INT_PTR i = 0; i < pDockBar->m_arrBars.GetSize(); ++i)
        {
            auto* pBar = static_cast<CControlBar*>(pDockBar->m_arrBars.GetAt(i));
            if (pBar && std::find(order.begin(), order.end(), pBar) == order.end())
                extra.push_back(pBar);
        }
        // The array can be rewritten directly because every bar in both vectors already has this
        // dock bar as its m_pDockBar. The result must keep the form SplitRows reads, with a null
        // at the front and after each row.
        pDockBar->m_arrBars.RemoveAll();
        pDockBar->m_arrBars.Add(nullptr);
        for (CControlBar* pBar : order)
        {
            // A row end is added only after a bar. If X is gone from the saved A, 0, X, 0, B, 0,
            // the order is A, null, null, B, null and the array becomes null, A, null, B, null.
            if (pBar || pDockBar->m_arrBars[pDockBar->m_arrBars.GetSize() - 1] != nullptr)
                pDockBar->m_arrBars.Add(pBar);
        }
        for (CControlBar* pBar : extra)
        {
            if (pDockBar->m_arrBars[pDockBar->m_arrBars.GetSize() - 1] != nullptr)
                pDockBar->m_arrBars.Add(nullptr);
            pDockBar->m_arrBars.Add(pBar);
        }
        // Closes the last row, which is still open after an extra bar or when the saved list did
        // not end in 0.
        if (pDockBar->m_arrBars[pDockBar->m_arrBars.GetSize() - 1] != nullptr)
            pDockBar->m_arrBars.Add(nullptr);
    }
    // Then the floating bars and everyone's visibility.
    for (const SavedBar& bar : saved)
    {
        // This pass has to follow the sides: a bar saved as floating but docked now was kept there
        // as an extra, and is taken out again below.
        CControlBar* pBar = bar.bDockBar ? nullptr : GetControlBar(bar.nID);
        if (!pBar || pBar->IsDockBar())
            continue;
        // Set before floating, because LayoutBars passes this width to a dynamic bar as soon as
        // the floating frame is laid out.
        pBar->m_nMRUWidth = static_cast<UINT>(bar.nMRUWidth);
        if (bar.bFloating)
            FloatControlBar(pBar, bar.ptFloat, bar.bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
        ShowControlBar(pBar, bar.bVisible ? TRUE : FALSE, FALSE);
    }
    // Docking merely requested a layout, and the rows were rewritten after that, so the final
    // positions are settled here.
    RecalcLayout();
}
