// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder, builds a
// window holding each form control (AEdit, AComboBox, OracleIconListBox, AIntervalSwitcher,
// AListBox, ASpinCtrl with its buddy, ToolTipRessourceButton, CHyperLink, and an ASplitterWnd with
// a hidden pane) and renders it into a PNG file, by default docs/screenshots/form-controls.png.
// Run from the source root: build/bin/form_controls_screenshot [file].
#include "Windows/CHyperLink.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/OracleDialogs/AIntervalSwitcher.h"
#include "Dialogs/Controls/AListBox.h"
#include "Dialogs/Controls/ASpinCtrl.h"
#include "Dialogs/Controls/ASplitterWnd.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/Controls/ToolTipRessourceButton.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ScreenshotSupport.h"

#include "ui/CBitmap.h"
#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CPen.h"
#include "ui/CResourceManager.h"
#include "ui/CCreateContext.h"
#include "ui/CFrameWnd.h"
#include "ui/CStatic.h"
#include "ui/CView.h"
#include "ui/ShellTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
// Builds one window full of form controls and saves a picture of it; the exit code is 0 only when
// the picture was saved. main() first writes a button bitmap into a resource folder of the
// session's home and registers that folder, then starts the application, whose main frame supplies
// the list icons. The controls are created one by one as children of a ControlsWindow, filled and
// put into the states to be shown. Pending events are then pumped, the window is saved, and the
// window and the main frame are destroyed in that order.
const UINT kButtonBitmap = 31990;

// The image button's state bitmap: four 24 x 24 pictures of a "+" (normal, pressed, over, disabled).
bool WriteButtonBitmap(const std::string& folder)
{
    std::filesystem::create_directories(folder + "/bitmaps");
    CDC memory;
    if (!memory.CreateCompatibleDC(nullptr))
        return false;
    CBitmap bitmap;
    // Four pictures of 24 pixels side by side make the width of 96; picture i starts at x = i *
    // 24.
    if (!bitmap.CreateBitmap(96, 24, 1, 32, nullptr))
        return false;
    CBitmap* old = memory.SelectObject(&bitmap);
    const COLORREF faces[4] = {RGB(230, 230, 230), RGB(190, 200, 220), RGB(255, 240, 200),
                               RGB(230, 230, 230)};
    const COLORREF marks[4] = {RGB(0, 110, 0), RGB(0, 80, 0), RGB(0, 150, 0), RGB(160, 160, 160)};
    for (int i = 0; i < 4; ++i)
    {
        const int x = i * 24;
        // The magenta remains visible only around the rounded face, which is drawn one pixel
        // inside the square.
        memory.FillSolidRect(x, 0, 24, 24, RGB(255, 0, 255));
        CPen frame(PS_SOLID, 1, RGB(120, 120, 120));
        CBrush face(faces[i]);
        CPen* oldPen = memory.SelectObject(&frame);
        CBrush* oldBrush = memory.SelectObject(&face);
        memory.RoundRect(x + 1, 1, x + 23, 23, 6, 6);
        // The pen and brush are destroyed at the end of each pass, so they must be out of the DC
        // by then.
        memory.SelectObject(oldBrush);
        memory.SelectObject(oldPen);
        // The pressed picture has its mark one pixel further right and down, so the plus seems to
        // sink with the button.
        const int o = i == 1 ? 1 : 0;
        memory.FillSolidRect(x + 10 + o, 5 + o, 4, 14, marks[i]);
        memory.FillSolidRect(x + 5 + o, 10 + o, 14, 4, marks[i]);
    }
    // The bitmap is taken out of the DC before it is saved and before it is destroyed.
    memory.SelectObject(old);
    // The resource number is the file name, which here gives bitmaps/31990.png; LoadStateBitmap()
    // is later called with the same number.
    return AfxSaveBitmapToFile(static_cast<HBITMAP>(bitmap.GetSafeHandle()),
                               (folder + "/bitmaps/" + std::to_string(kButtonBitmap) + ".png").c_str()) !=
           FALSE;
}

// Returns the plain window handle, which the link controls need for subclassing; labels ignore it
// and go away with their parent. For a child window the menu argument carries the control ID, and
// the default 0xFFFF is the usual ID of a static that nobody addresses.
HWND MakeStatic(CWnd& parent, LPCTSTR text, int x, int y, int cx, int cy, UINT nID = 0xFFFF)
{
    const HWND h =
        ::CreateWindowEx(0, "Static", text, WS_CHILD | WS_VISIBLE, x, y, cx, cy, parent.GetSafeHwnd(),
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), nullptr, nullptr);
    ::SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return h;
}

// The controls are given the same stock font as the labels. A stock object belongs to the system
// and is not deleted here.
void UseDialogFont(CWnd& wnd)
{
    wnd.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
}

// The window holding the controls; a dialog face.
class ControlsWindow : public CWnd
{
public:
    // The control objects are members so that they last as long as the window they are attached
    // to.
    AEdit m_edit;
    AComboBox m_combo;
    OracleIconListBox m_servers;
    AIntervalSwitcher m_interval;
    AListBox m_list;
    AEdit m_spinBuddy;
    ASpinCtrl m_spin;
    ToolTipRessourceButton m_button;
    ToolTipRessourceButton m_buttonOff;
    CHyperLink m_link;
    CHyperLink m_visited;
};

// A frame with a splitter whose right pane is hidden, beside one with both panes.
class PaneView : public CView
{
    // Lets the splitter create the view from its RUNTIME_CLASS alone, without a constructor call
    // here.
    DECLARE_DYNCREATE(PaneView)

protected:
    void OnDraw(CDC* pDC) override
    {
        CRect rc;
        GetClientRect(&rc);
        pDC->FillSolidRect(&rc, RGB(255, 255, 255));
        // A splitter numbers its panes from AFX_IDW_PANE_FIRST, so only the one at row 0, column 0
        // has this ID.
        pDC->TextOut(4, 4, CString(GetDlgCtrlID() == AFX_IDW_PANE_FIRST ? "left pane" : "right pane"));
    }
};
IMPLEMENT_DYNCREATE(PaneView, CView)
} // namespace

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/form-controls.png";
    ScreenshotSession session(true);
    const std::string home = session.GetHome();
    // Stays 1 on every path that does not reach a saved picture: session not ready, bitmap not
    // written, application or window not created.
    int nResult = 1;
    // The order counts: the bitmap must be on disk and its folder registered before a button asks
    // for it.
    if (session.IsReady() && WriteButtonBitmap(home + "/res") &&
        AfxAddResourceFolder((home + "/res").c_str()))
    {
        // Answers message boxes with OK, as nobody is there to close one during an unattended run.
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        CTarvikApp app;
        CMainFrame* pFrame = app.InitInstance() ? app.GetMainFrame() : nullptr;
        // Declared after the application object, so it is destroyed before it.
        ControlsWindow wnd;
        if (pFrame && wnd.CreateEx(0, AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_BTNFACE)),
                                   "Form controls", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20, 640, 400,
                                   nullptr, nullptr))
        {
            const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
            // Left column: edit, combo, icon combo, interval switcher.
            MakeStatic(wnd, "Name (AEdit):", 12, 14, 140, 16);
            wnd.m_edit.Create(child | WS_BORDER | ES_AUTOHSCROLL, CRect(12, 32, 292, 54), &wnd, 100);
            UseDialogFont(wnd.m_edit);
            wnd.m_edit.SetWindowText("EMPLOYEES");
            MakeStatic(wnd, "Logging (AComboBox):", 12, 64, 160, 16);
            // The height of a drop-down combo includes its opened list; closed, it takes only the
            // height of one line.
            wnd.m_combo.Create(child | CBS_DROPDOWNLIST, CRect(12, 82, 292, 200), &wnd, 101);
            UseDialogFont(wnd.m_combo);
            wnd.m_combo.AddString("LOGGING");
            wnd.m_combo.AddString("NOLOGGING");
            wnd.m_combo.SetCurSel(0);
            MakeStatic(wnd, "Server kind (OracleIconListBox):", 12, 114, 240, 16);
            wnd.m_servers.Create(child | CBS_DROPDOWNLIST, CRect(12, 132, 292, 300), &wnd, 102);
            UseDialogFont(wnd.m_servers);
            wnd.m_servers.AddItem(79, OracleIconListBox::GetNoneText());
            const struct
            {
                int image;
                const char* text;
            } kinds[] = {
                {23, "Oracle"}, {47, "MySql"}, {132, "PostgreSQL"}, {145, "MSSQLServer"}, {182, "DB2"}};
            for (const auto& kind : kinds)
                wnd.m_servers.AddItem(kind.image, kind.text);
            wnd.m_servers.SelectItem("Oracle");
            MakeStatic(wnd, "Refreshrate (AIntervalSwitcher):", 12, 164, 240, 16);
            wnd.m_interval.Create(child | CBS_DROPDOWNLIST, CRect(12, 182, 292, 350), &wnd, 8799);
            UseDialogFont(wnd.m_interval);
            AUtil util;
            util.FillIntervalSwitcher(&wnd.m_interval);
            // Selects the fifth entry, so the switcher has to be filled first.
            wnd.m_interval.SetCurSel(4);

            // Spin with its buddy at the right, at its upper limit: the up arrow is greyed.
            MakeStatic(wnd, "Initial extent in KB (ASpinCtrl at 100 of 0..100):", 12, 214, 280, 16);
            wnd.m_spinBuddy.Create(child | WS_BORDER, CRect(12, 232, 132, 254), &wnd, 103);
            UseDialogFont(wnd.m_spinBuddy);
            wnd.m_spin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_NOTHOUSANDS,
                              CRect(132, 232, 148, 254), &wnd, 104);
            // The buddy has to exist and be attached before the position is set, because
            // UDS_SETBUDDYINT writes the position into it as text. The range comes before the
            // position too, which is then exactly at the upper limit.
            wnd.m_spin.SetBuddy(&wnd.m_spinBuddy);
            wnd.m_spin.SetRange32(0, 100);
            wnd.m_spin.SetPos32(100);
            wnd.m_spin.SetStep(5);
            wnd.m_spin.Init();

            // Image buttons: normal and disabled.
            MakeStatic(wnd, "ToolTipRessourceButton (normal, disabled):", 12, 266, 280, 16);
            wnd.m_button.Create("add", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(12, 284, 40, 310), &wnd,
                                105);
            wnd.m_button.LoadStateBitmap(kButtonBitmap);
            wnd.m_buttonOff.Create("add", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(44, 284, 72, 310), &wnd,
                                   106);
            wnd.m_buttonOff.LoadStateBitmap(kButtonBitmap);
            // Disabled, this button stands for the fourth picture of the bitmap, the one with the
            // grey mark.
            wnd.m_buttonOff.EnableWindow(FALSE);

            // Links: one fresh, one visited.
            wnd.m_link.SubclassWindow(
                MakeStatic(wnd, "https://tarviksql.example.org/", 12, 326, 280, 16, 107));
            wnd.m_visited.SubclassWindow(
                MakeStatic(wnd, "https://tarviksql.example.org/forum", 12, 348, 280, 16, 108));
            // Must be in place before the key press below: opening the link then ends in this
            // function, which reports success, and no browser is started.
            AfxSetShellHook([](const AFX_SHELL_REQUEST&) { return TRUE; });
            // The space key follows the link, which turns it into a visited one.
            wnd.m_visited.SendMessage(WM_KEYDOWN, VK_SPACE, 0);

            // Right column: the list box with icons, a wrapped line, a disabled line, a selection.
            MakeStatic(wnd, "Tablespaces (AListBox):", 320, 14, 200, 16);
            // Variable owner drawing lets each line have its own height, which the wrapped one
            // needs; LBS_HASSTRINGS keeps the texts in the list box.
            wnd.m_list.Create(child | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS |
                                  LBS_NOTIFY,
                              CRect(320, 32, 616, 220), &wnd, 109);
            UseDialogFont(wnd.m_list);
            // The icons are borrowed from the main frame's work bar. Without a work bar the list
            // is still filled, only without an image list.
            if (AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg())
                wnd.m_list.SetImageList(pWorkBar->GetSmallImageList());
            wnd.m_list.AddString("SYSTEM", 23);
            wnd.m_list.AddString("USERS", 23);
            wnd.m_list.AddString("A line long enough to wrap over two lines in this list box of the form",
                                 181);
            wnd.m_list.AddString("TEMP (offline)", 23);
            wnd.m_list.AddString("without an icon", -1);
            // Index 3 is "TEMP (offline)", as the list has no sort style and keeps the order of
            // adding. A line inserted above it would shift the disabled state to another entry.
            wnd.m_list.GetItemRecord(3)->dwState = 1;
            wnd.m_list.SetCurSel(1);

            // A splitter frame whose right pane was hidden and shown again, at two thirds.
            MakeStatic(wnd, "ASplitterWnd (ShowPane 1.5 / 4.0):", 320, 230, 280, 16);
            // On the heap because an MFC frame window deletes itself once its window is destroyed;
            // a local object would be destroyed twice.
            auto* pSplitFrame = new CFrameWnd;
            CCreateContext context;
            if (pSplitFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(320, 248, 616, 370),
                                    &wnd, nullptr, 0, nullptr))
            {
                auto* pSplit = new ASplitterWnd;
                // The grid comes first, then a view for each cell; if any step fails, the splitter
                // is not laid out and the picture is taken without it.
                if (pSplit->CreateStatic(pSplitFrame, 1, 2) &&
                    pSplit->CreateView(0, 0, RUNTIME_CLASS(PaneView), CSize(150, 0), &context) &&
                    pSplit->CreateView(0, 1, RUNTIME_CLASS(PaneView), CSize(0, 0), &context))
                {
                    CRect client;
                    pSplitFrame->GetClientRect(&client);
                    // Sized to the frame before a pane is hidden and shown, so that both calls
                    // work on the final width.
                    pSplit->MoveWindow(&client);
                    pSplit->HidePane(0, 1);
                    pSplit->ShowPane(0, 1, 1.5, 4.0);
                }
            }

            // Gives outstanding layout and paint messages a chance to be handled before the
            // picture is taken.
            AfxPumpTestEvents(200);
            if (SaveScreenshot(&wnd, output))
                nResult = 0;
            AfxSetShellHook({});
            // The list goes before the main frame, whose image list it uses.
            wnd.DestroyWindow();
        }
        // Also reached when the controls window could not be created; the frame is null if the
        // application did not start.
        if (pFrame)
            pFrame->DestroyWindow();
    }
    return nResult;
}
