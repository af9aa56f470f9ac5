// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the small controls offscreen into PNG files under
// docs/screenshots/: colour-popup.png (a colour button with its 20-colour pop-up open),
// flat-tabs.png (a flat tab row with a hovered tab and a tab cut by the flat arrows, above a flat
// spin at its upper limit) and font-combo.png (the font combo's dropped list with recent names
// above the double rule, and the preview tip) and checker.png (the block checker scrolled down,
// with a block's number shown under the held button) and splash-progress.png (the splash window
// with its gradient progress bar two thirds of the way). Run from the source root:
// build/bin/small_controls_screenshot [folder].
#include "Windows/ASplash.h"
#include "Dialogs/Controls/CColorBtn.h"
#include "Dialogs/Controls/CFontCombo.h"
#include "Dialogs/Controls/CLBSpinButtonCtrl.h"
#include "Dialogs/Controls/CLBTabCtrl.h"
#include "Dialogs/Controls/CheckerCtrl.h"
#include "ScreenshotSupport.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CEdit.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"
#include "ui/WinGdi.h"
#include "ui/WinTab.h"
#include "ui/WindowFunctions.h"

#include <string>
#include <vector>

namespace
{
// The pop-up runs a modal loop inside the click, so the picture has to be taken from the modal
// loop hook. If the hook never runs, ok stays false and the failure is reported.
bool ColourPopup(const std::string& folder)
{
    CWnd owner;
    if (!CreateScreenshotOwner(owner, "Colour button", 220, 120))
        return false;
    CColorBtn button;
    if (!button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(20, 20, 90, 42), &owner, 901))
        return false;
    button.m_crCurrent = RGB(0, 128, 192);
    bool ok = false;
    // Set before the click, which does not return until the pop-up closes. The hook takes the
    // picture first and then sends IDCANCEL, which ends the loop.
    AfxSetModalLoopHook(
        [&](CWnd* pDlg)
        {
            AfxPumpTestEvents(50);
            ok = SaveScreenshotWithPopups(&owner, {pDlg}, folder + "/colour-popup.png");
            pDlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    // Notifies the owner as a real click would; the number must be the 901 the button was created
    // with.
    owner.SendMessage(WM_COMMAND, MAKEWPARAM(901, BN_CLICKED),
                      reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
    // The hook holds references to this function's locals, so it is removed before they go out of
    // scope.
    AfxSetModalLoopHook({});
    owner.DestroyWindow();
    return ok;
}

// Builds plain system controls first and subclasses them afterwards, so the flat classes take over
// windows that already have their items, arrows and ranges.
bool FlatTabs(const std::string& folder)
{
    CWnd owner;
    if (!CreateScreenshotOwner(owner, "Flat tabs", 420, 260))
        return false;
    const HWND hTab =
        ::CreateWindowEx(0, "SysTabControl32", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 10, 10, 390, 150,
                         owner.GetSafeHwnd(), reinterpret_cast<HMENU>(501), nullptr, nullptr);
    ::SendMessage(hTab, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    const char* names[] = {"General",  "Columns",    "Indexes", "Constraints",
                           "Triggers", "Privileges", "Storage"};
    for (int i = 0; i < 7; ++i)
    {
        TCITEM item = {};
        item.mask = TCIF_TEXT;
        // The cast is needed because pszText is not const; inserting an item only reads the text.
        item.pszText = const_cast<char*>(names[i]);
        ::SendMessage(hTab, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }
    // The first tab's rectangle gives the arrows the same top and height as the tab row, whatever
    // the font.
    RECT first = {};
    ::SendMessage(hTab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    // The arrows are a child of the tab control, so the position is in its coordinates: 390 - 36 =
    // 354, and 34 wide ends at 388, two pixels short of the right edge.
    const HWND hArrows =
        ::CreateWindowEx(0, "msctls_updown32", "", WS_CHILD | WS_VISIBLE | UDS_HORZ, 390 - 36, first.top, 34,
                         first.bottom - first.top, hTab, reinterpret_cast<HMENU>(502), nullptr, nullptr);
    ::SendMessage(hArrows, UDM_SETRANGE32, 0, 6);
    CLBTabCtrl tabs;
    tabs.SubclassWindow(hTab);
    tabs.Invalidate();
    tabs.UpdateWindow();
    tabs.SetCurSel(1);
    CRect hot;
    tabs.GetItemRect(3, &hot);
    // The hover is sent as a message, so the real pointer plays no part. Tab 3 is hovered while
    // tab 1 is selected, which shows both looks in one picture.
    tabs.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(hot.left + 8, hot.top + 6));

    // A flat spin beside its edit, at its upper limit.
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 190, 100, 212), &owner, 503);
    edit.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    // Starts at x = 100, where the edit ends, and has the edit's height of 22 (190 to 212).
    const HWND hSpin =
        ::CreateWindowEx(0, "msctls_updown32", "", WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT, 100, 190, 16, 22,
                         owner.GetSafeHwnd(), reinterpret_cast<HMENU>(504), nullptr, nullptr);
    ::SendMessage(hSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit.GetSafeHwnd()), 0);
    ::SendMessage(hSpin, UDM_SETRANGE32, 0, 10);
    CLBSpinButtonCtrl spin;
    spin.SubclassWindow(hSpin);
    // Matches the top of the range of 0 to 10 set above, for the look at the upper limit.
    edit.SetWindowText("10");

    AfxPumpTestEvents(50);
    const bool ok = SaveScreenshotWithPopups(&owner, {}, folder + "/flat-tabs.png");
    owner.DestroyWindow();
    return ok;
}

bool FontCombo(const std::string& folder)
{
    CWnd owner;
    if (!CreateScreenshotOwner(owner, "Font combo", 300, 90))
        return false;
    CFontCombo combo;
    if (!combo.Create(CBS_DROPDOWN | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP |
                          WS_CHILD | WS_VISIBLE,
                      CRect(20, 20, 220, 220), &owner, 601))
        return false;
    combo.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    combo.AddToRecent("DejaVu Sans Mono");
    combo.AddToRecent("Liberation Serif");
    combo.AddToRecent("Liberation Sans");
    combo.ShowDropDown(TRUE);
    combo.SetCurSel(1);
    // The timer message is sent by hand, so the picture does not depend on waiting for a real
    // timer.
    combo.SendMessage(WM_TIMER, 1, 0);
    AfxPumpTestEvents(50);
    // cbSize must be filled in before the call. The rest starts at zero, so if no list handle is
    // delivered the list is left out of the picture.
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    combo.GetComboBoxInfo(&info);
    std::vector<CWnd*> popups;
    if (info.hwndList)
        popups.push_back(CWnd::FromHandle(info.hwndList));
    popups.push_back(&combo.m_wndTip);
    const bool ok = SaveScreenshotWithPopups(&owner, popups, folder + "/font-combo.png");
    combo.ShowDropDown(FALSE);
    owner.DestroyWindow();
    return ok;
}

// The block total is set before any block is coloured, and the view is scrolled only after that,
// so the picture shows coloured blocks from further down.
bool Checker(const std::string& folder)
{
    CWnd owner;
    if (!CreateScreenshotOwner(owner, "Block checker", 260, 170))
        return false;
    CheckerCtrl checker;
    if (!checker.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, CRect(10, 10, 240, 150), &owner,
                        1270))
        return false;
    checker.SetTotalBlocks(1200, 1);
    const COLORREF colours[] = {RGB(0, 0, 200), RGB(200, 0, 0), RGB(0, 160, 0), RGB(230, 180, 0)};
    // Colours change in runs of 37: blocks 1 to 36 take colour 0, 37 to 73 colour 1, and 148
    // starts again at colour 0 (148 / 37 = 4, 4 % 4 = 0). Blocks 901 to 1200 are not set.
    for (UINT n = 1; n <= 900; ++n)
        checker.SetBlock(n, colours[(n / 37) % 4]);
    checker.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0));
    checker.Refresh();
    AfxPumpTestEvents(50);
    // The number shows only while the button is down, so the picture is taken between this message
    // and the matching WM_LBUTTONUP.
    checker.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 30));
    const bool ok = SaveScreenshot(&owner, folder + "/checker.png");
    checker.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 30));
    owner.DestroyWindow();
    return ok;
}

// The splash is a window of its own and needs no screenshot owner.
bool SplashProgress(const std::string& folder)
{
    ASplash splash;
    if (!splash.Create(195))
        return false;
    // The range comes before the position: 180 of 270 is two thirds.
    splash.SetProgressRange(270);
    splash.GetProgressCtrl()->SetPos(180);
    AfxPumpTestEvents(50);
    const bool ok = SaveScreenshot(&splash, folder + "/splash-progress.png");
    splash.DestroyWindow();
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session;
    // Without a ready session no window can be drawn, so the program ends with 1 before trying any
    // picture.
    if (!session.IsReady())
        return 1;
    // Each result is stored before they are combined: calling the functions inside the && chain
    // would skip the remaining pictures after the first failure. The exit code is 0 only if all
    // five succeed.
    const bool colour = ColourPopup(folder);
    const bool tabs = FlatTabs(folder);
    const bool fonts = FontCombo(folder);
    const bool checker = Checker(folder);
    const bool splash = SplashProgress(folder);
    return colour && tabs && fonts && checker && splash ? 0 : 1;
}
