// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CDialog and the dialog manager: controls placed from dialog units of the template's
// font, the keyboard (Tab order, groups, Enter, Escape, mnemonics, the default button), modal
// dialogs driven through the modal-loop hook, modeless dialogs and subclassed template controls.
#include "DialogTestSupport.h"

#include "core/AfxRes.h"
#include "ui/CDC.h"
#include "ui/CDialog.h"
#include "ui/CFont.h"
#include "ui/DialogDataExchange.h"
#include "ui/SystemMetrics.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>

using dialogtest::DialogTest;

namespace
{
// The controls are chosen for the keyboard tests: 103 is disabled and 104 hidden, so Tab must pass
// over both; 110 and 111 form one radio group, which ends where 112 starts the next with WS_GROUP;
// and 111 is no tab stop of its own. Each label stands directly before the edit its mnemonic leads
// to.
const char* const kTemplate = R"(
500 DIALOGEX 0, 0, 200, 100
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Test"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "&Name:", IDC_STATIC, 7, 7, 40, 8
    EDITTEXT 101, 50, 5, 100, 14
    LTEXT "&Count:", IDC_STATIC, 7, 25, 40, 8
    EDITTEXT 102, 50, 23, 100, 14
    EDITTEXT 103, 50, 41, 100, 14, WS_DISABLED
    EDITTEXT 104, 50, 59, 100, 14, NOT WS_VISIBLE
    AUTORADIOBUTTON "&First", 110, 7, 60, 40, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "&Second", 111, 7, 72, 40, 10
    AUTOCHECKBOX "Fla&g", 112, 60, 72, 40, 10, WS_GROUP
    DEFPUSHBUTTON "OK", IDOK, 140, 80, 50, 14, WS_GROUP
    PUSHBUTTON "Cancel", IDCANCEL, 85, 80, 50, 14
    PUSHBUTTON "&Apply", 120, 30, 80, 50, 14
END
)";

// A dialog on template 500 whose members are exchanged with the controls. Further members let a
// test choose how initialisation ends and count the presses of Apply.
class CTestDialog : public CDialog
{
public:
    explicit CTestDialog(CWnd* pParent = nullptr) : CDialog(500, pParent) {}
    CString m_name;
    int m_count = 0;
    // The position within the radio group, not a control ID: 0 is button 110 and 1 is button 111.
    int m_radio = 0;
    int m_flag = 0;
    int m_nApply = 0;
    // Returned from OnInitDialog: TRUE lets the dialog set the focus to its first tab stop, FALSE
    // leaves the focus alone.
    BOOL m_bInitResult = TRUE;
    // When not 0, the dialog ends with this result during its own initialisation.
    int m_nEndInInit = 0;

    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, 101, m_name);
        DDX_Text(pDX, 102, m_count);
        // Names the first button of the group; the others are found from it up to the next
        // WS_GROUP.
        DDX_Radio(pDX, 110, m_radio);
        DDX_Check(pDX, 112, m_flag);
    }
    BOOL OnInitDialog() override
    {
        // The base class goes first: it fills the controls from the members.
        CDialog::OnInitDialog();
        if (m_nEndInInit)
            EndDialog(m_nEndInInit);
        return m_bInitResult;
    }
    afx_msg void OnApply() { ++m_nApply; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
ON_BN_CLICKED(120, OnApply)
END_MESSAGE_MAP()

int FocusId()
{
    // Returns 0 when no window has the focus, so a lost focus shows up as a wrong ID.
    const HWND hFocus = GetFocus();
    return hFocus ? GetDlgCtrlID(hFocus) : 0;
}

// A key pressed on the window with the focus, and the messages it makes handled.
void Press(LPCTSTR lpszKey)
{
    // Looks up the focus on every call, so a series of presses follows it from control to control.
    // A failed assertion leaves this helper only; the calling test goes on.
    CWnd* pFocus = CWnd::GetFocus();
    ASSERT_NE(nullptr, pFocus) << lpszKey;
    ASSERT_TRUE(AfxTestKeyPress(pFocus, lpszKey)) << lpszKey;
    AfxPumpTestEvents(10);
}

class CDialogTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        AfxAddResourceScript(kTemplate, "test.rc");
        // The text after << is evaluated only when the assertion fails, so an empty list is not
        // indexed.
        ASSERT_TRUE(AfxGetResourceScriptErrors().empty()) << AfxGetResourceScriptErrors()[0];
    }
};
} // namespace

TEST_F(CDialogTest, ControlsArePlacedInPixelsOfTheTemplateFontsDialogUnits)
{
    // The base units from the font itself: 8 points are an 11-pixel em at 96 dpi.
    LOGFONT lf = {};
    // 8 points at 96 dpi are 8 * 96 / 72 = 10.67, rounded to 11. The minus sign asks for the
    // height of the characters rather than of the whole cell.
    lf.lfHeight = -11;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SelectObject(&font);
    // All 52 letters are measured in one go, so their total width can be averaged below.
    const CSize letters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    // The average letter width rounded to the nearest pixel: a total of 338 gives 338 / 52 = 6.5
    // and so 7.
    const double cxChar = std::floor(letters.cx / 52.0 + 0.5);
    const double cyChar = tm.tmHeight;
    // A horizontal unit is a quarter of the average letter width and a vertical one an eighth of
    // the letter height. With letters 6 wide and 13 high, x = 50 gives 75 pixels and y = 14 gives
    // 22.75, rounded to 23.
    auto px = [&](int x) { return static_cast<int>(std::lround(x * cxChar / 4)); };
    auto py = [&](int y) { return static_cast<int>(std::lround(y * cyChar / 8)); };

    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(500));
    CRect client;
    dlg.GetClientRect(&client);
    // The template's size is that of the client area; the caption and borders come on top of it.
    EXPECT_EQ(px(200), client.Width());
    EXPECT_EQ(py(100), client.Height());
    const struct
    {
        int id, x, y, cx, cy;
    } controls[] = {{101, 50, 5, 100, 14}, {102, 50, 23, 100, 14},  {110, 7, 60, 40, 10},
                    {112, 60, 72, 40, 10}, {IDOK, 140, 80, 50, 14}, {120, 30, 80, 50, 14}};
    for (const auto& c : controls)
    {
        SCOPED_TRACE(c.id);
        CWnd* pCtl = dlg.GetDlgItem(c.id);
        ASSERT_NE(nullptr, pCtl);
        CRect rect;
        pCtl->GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        const CRect expected(px(c.x), py(c.y), px(c.x) + px(c.cx), py(c.y) + py(c.cy));
        if (c.id == 1093 || c.id == 278)
        {
            // A combo box's window is its closed field; the rest of the height is its list's.
            EXPECT_EQ(expected.TopLeft(), rect.TopLeft());
            EXPECT_EQ(expected.right, rect.right);
            EXPECT_GT(rect.Height(), 0);
            EXPECT_LT(rect.Height(), expected.Height());
        }
        else
            EXPECT_EQ(expected, rect);
    }
    CRect mapped(50, 5, 150, 19);
    dlg.MapDialogRect(&mapped);
    // MapDialogRect converts each of the four edges by itself, so the right edge is px(150) and
    // not px(50) + px(100).
    EXPECT_EQ(CRect(px(50), py(5), px(150), py(19)), mapped);
}

TEST_F(CDialogTest, SequenceFormTemplateBuildsItsControlsAtTheirDialogUnits)
{
    ASSERT_TRUE(AfxAddResourceScriptFile(TARVIK_PROGRAM_RESOURCE_DIR "/dialogs/279.rc"));
    ASSERT_TRUE(AfxGetResourceScriptErrors().empty()) << AfxGetResourceScriptErrors()[0];
    // The form is a child window and needs a parent. The frame is declared first, so it outlives
    // the form.
    CRecorderWnd frame;
    ASSERT_TRUE(frame.CreateTop(700, 500));
    CDialog form(279, &frame);
    ASSERT_TRUE(form.Create(279, &frame));
    EXPECT_TRUE(form.GetStyle() & WS_CHILD);
    SIZE units = {0, 0};
    LOGFONT lf = {};
    CFont::FromHandle(reinterpret_cast<HFONT>(form.SendMessage(WM_GETFONT)))->GetLogFont(&lf);
    EXPECT_STREQ("MS Sans Serif", lf.lfFaceName);
    // Takes the base units from the font the form really uses, where the test above works them out
    // by hand.
    ASSERT_TRUE(AfxGetDialogBaseUnits(reinterpret_cast<HFONT>(form.SendMessage(WM_GETFONT)), &units));
    // The 4.0 matters because the units are integers: 7 units at a width of 6 are 10.5 and round
    // to 11, while integer division would give 10.
    auto px = [&](int x) { return static_cast<int>(std::lround(x * units.cx / 4.0)); };
    auto py = [&](int y) { return static_cast<int>(std::lround(y * units.cy / 8.0)); };
    // The form's controls in their tab order, each at its place.
    const struct
    {
        int id, x, y, cx, cy;
    } controls[] = {{1093, 7, 17, 127, 93},   {278, 152, 17, 123, 98}, {1496, 61, 42, 73, 14},
                    {1137, 195, 42, 80, 14},  {1012, 61, 61, 73, 14},  {280, 61, 80, 73, 14},
                    {1008, 155, 67, 121, 10}, {279, 155, 82, 121, 10}, {281, 61, 106, 88, 10},
                    {282, 195, 102, 80, 14},  {283, 61, 123, 73, 14}};
    // Null starts GetNextDlgTabItem at the first tab stop. The loop then feeds each result back
    // in, so the order of the table is checked as the tab order.
    HWND hTab = nullptr;
    for (const auto& c : controls)
    {
        SCOPED_TRACE(c.id);
        CWnd* pCtl = form.GetDlgItem(c.id);
        ASSERT_NE(nullptr, pCtl);
        CRect rect;
        pCtl->GetWindowRect(&rect);
        form.ScreenToClient(&rect);
        // Position and size are rounded separately and then added. With letters 6 wide, x = 7 and
        // a width of 127 give 11 + 191 = 202, where rounding the sum of 134 units would give 201.
        const CRect expected(px(c.x), py(c.y), px(c.x) + px(c.cx), py(c.y) + py(c.cy));
        if (c.id == 1093 || c.id == 278)
        {
            // A combo box's window is its closed field; the rest of the height is its list's.
            EXPECT_EQ(expected.TopLeft(), rect.TopLeft());
            EXPECT_EQ(expected.right, rect.right);
            EXPECT_GT(rect.Height(), 0);
            EXPECT_LT(rect.Height(), expected.Height());
        }
        else
            EXPECT_EQ(expected, rect);
        EXPECT_TRUE(pCtl->GetStyle() & WS_VISIBLE);
        hTab = GetNextDlgTabItem(form.m_hWnd, hTab, FALSE);
        EXPECT_EQ(pCtl->m_hWnd, hTab);
    }
    // Although read-only, this edit is a tab stop: the loop above has already reached it with Tab.
    EXPECT_TRUE(form.GetDlgItem(283)->GetStyle() & ES_READONLY);
    // The labels sit at their positions.
    const struct
    {
        const char* text;
        int x, y;
    } labels[] = {{"Schema", 7, 7},          {"Sequence", 152, 7},      {"Increment by:", 7, 46},
                  {"Start with:", 155, 46},  {"Minimum Value:", 7, 64}, {"Maximum Value:", 7, 82},
                  {"Cache Size:", 155, 106}, {"Last Number:", 7, 126}};
    for (const auto& label : labels)
    {
        SCOPED_TRACE(label.text);
        bool bFound = false;
        // Labels are looked up by their text among all the children. The search does not stop at a
        // match, so a second child with the same text would have to be at the same place.
        for (CWnd* pCtl = form.GetWindow(GW_CHILD); pCtl; pCtl = pCtl->GetWindow(GW_HWNDNEXT))
        {
            CString text;
            pCtl->GetWindowText(text);
            if (text != label.text)
                continue;
            CRect rect;
            pCtl->GetWindowRect(&rect);
            form.ScreenToClient(&rect);
            // Only the top left corner is compared; the size of a label is not checked.
            EXPECT_EQ(CPoint(px(label.x), py(label.y)), rect.TopLeft());
            bFound = true;
        }
        EXPECT_TRUE(bFound);
    }
}

TEST_F(CDialogTest, TabFollowsTheTemplateAndSkipsDisabledAndHiddenControls)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(500));
    EXPECT_EQ(101, FocusId()); // OnInitDialog returned TRUE: the first tab stop
    // 103, 104 and 111 are missing: disabled, hidden and without WS_TABSTOP. After the last
    // button, 120, the order wraps round to 101.
    const int forward[] = {102, 110, 112, IDOK, IDCANCEL, 120, 101};
    for (int id : forward)
    {
        Press("Tab");
        EXPECT_EQ(id, FocusId());
    }
    // From the first tab stop, going backwards wraps to the last one.
    Press("Shift+Tab");
    EXPECT_EQ(120, FocusId());
    // Tab must also respect a state changed after creation: with 102 disabled, the stop after 101
    // is 110.
    dlg.GetDlgItem(102)->EnableWindow(FALSE);
    dlg.GotoDlgCtrl(dlg.GetDlgItem(101));
    Press("Tab");
    EXPECT_EQ(110, FocusId());
}

TEST_F(CDialogTest, ArrowsMoveWithinTheGroupAndCheckRadioButtons)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(500));
    // Button 110 starts out checked, since m_radio is 0.
    dlg.GotoDlgCtrl(dlg.GetDlgItem(110));
    Press("Down");
    EXPECT_EQ(111, FocusId());
    // The arrow key does more than move the focus: it checks the button it reaches and clears the
    // other one.
    EXPECT_EQ(1u, dlg.IsDlgButtonChecked(111));
    EXPECT_EQ(0u, dlg.IsDlgButtonChecked(110));
    Press("Down"); // wraps within the group, never to the check box of the next group
    EXPECT_EQ(110, FocusId());
    EXPECT_EQ(1u, dlg.IsDlgButtonChecked(110));
    EXPECT_EQ(0u, dlg.IsDlgButtonChecked(111));
}

TEST_F(CDialogTest, ModalDialogDrivenByATestReturnsOkWithTheValues)
{
    CRecorderWnd owner;
    ASSERT_TRUE(owner.CreateTop(300, 200));
    CTestDialog dlg(&owner);
    dlg.m_name = "start";
    // No step in the hook touches the radio buttons, so this value must travel to the controls and
    // back unchanged.
    dlg.m_radio = 1;
    BOOL bOwnerEnabled = TRUE;
    CString shownName;
    // DoModal does not return until the dialog ends, so everything the user would do has to be set
    // up beforehand and runs inside its loop. The captured locals outlive that call.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            // The owner is disabled only while the dialog is up, so its state has to be sampled
            // here and compared later.
            bOwnerEnabled = owner.IsWindowEnabled();
            pWnd->GetDlgItemText(101, shownName);
            pWnd->SetDlgItemText(101, "Alice");
            // The spaces show that reading a number skips them: m_count becomes 42.
            pWnd->SetDlgItemText(102, " 42 ");
            pWnd->CheckDlgButton(112, 1);
            Press("Return"); // the focus is on the edit: the default button, OK
        });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_FALSE(bOwnerEnabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_STREQ("start", shownName);
    EXPECT_STREQ("Alice", dlg.m_name);
    EXPECT_EQ(42, dlg.m_count);
    EXPECT_EQ(1, dlg.m_radio);
    EXPECT_EQ(1, dlg.m_flag);
    // The window is gone once DoModal returns, while the object and its members can still be read.
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

TEST_F(CDialogTest, EscapeAndClosingCancelWithoutReadingTheControls)
{
    // Both ways must give the same result; the loop makes a new dialog for each.
    for (const char* how : {"Escape", "close"})
    {
        SCOPED_TRACE(how);
        CTestDialog dlg;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                pWnd->SetDlgItemText(101, "changed");
                if (std::strcmp(how, "close") == 0)
                    pWnd->SendMessage(WM_CLOSE);
                else
                    Press("Escape");
            });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        // The edit held "changed" when the dialog ended, so an empty name shows that cancelling
        // does not copy the controls into the members.
        EXPECT_STREQ("", dlg.m_name);
    }
}

TEST_F(CDialogTest, EnterPressesTheFocusedPushButtonElseTheDefaultOne)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(500));
    // The low word carries the ID of the default button and the high word DC_HASDEFID, which says
    // that there is one.
    EXPECT_EQ(MAKELONG(IDOK, DC_HASDEFID), static_cast<LONG>(dlg.GetDefID()));
    dlg.GotoDlgCtrl(dlg.GetDlgItem(120));
    // The focused push button looks like the default one, and the default loses the look.
    EXPECT_EQ(DWORD(BS_DEFPUSHBUTTON), dlg.GetDlgItem(120)->GetStyle() & 0xF);
    // The low four bits of the style hold the button's type, so the mask leaves out the other
    // style bits.
    EXPECT_EQ(DWORD(BS_PUSHBUTTON), dlg.GetDlgItem(IDOK)->GetStyle() & 0xF);
    Press("Return");
    EXPECT_EQ(1, dlg.m_nApply);
    // An edit takes the focus, so the default look goes back to OK.
    dlg.GotoDlgCtrl(dlg.GetDlgItem(102));
    EXPECT_EQ(DWORD(BS_PUSHBUTTON), dlg.GetDlgItem(120)->GetStyle() & 0xF);
    EXPECT_EQ(DWORD(BS_DEFPUSHBUTTON), dlg.GetDlgItem(IDOK)->GetStyle() & 0xF);
    // The focus stays in the edit, so the Enter below reaches 120 only because it is now the
    // default; the count goes from 1 to 2.
    dlg.SetDefID(120);
    EXPECT_EQ(DWORD(BS_DEFPUSHBUTTON), dlg.GetDlgItem(120)->GetStyle() & 0xF);
    EXPECT_EQ(DWORD(BS_PUSHBUTTON), dlg.GetDlgItem(IDOK)->GetStyle() & 0xF);
    Press("Return");
    EXPECT_EQ(2, dlg.m_nApply);
}

TEST_F(CDialogTest, MnemonicsChooseControlsWithAltAndWhereCharactersAreNotWanted)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(500));
    Press("Alt+C"); // a label passes the focus to its control
    EXPECT_EQ(102, FocusId());
    Press("s"); // the edit wants characters: typed, no mnemonic
    EXPECT_EQ(102, FocusId());
    CString text;
    dlg.GetDlgItemText(102, text);
    EXPECT_STREQ("s", text); // the mnemonic selected the edit's "0", and typing replaced it
    Press("Alt+S");          // a radio button is focused and clicked
    EXPECT_EQ(111, FocusId());
    EXPECT_EQ(1u, dlg.IsDlgButtonChecked(111));
    Press("g"); // the radio button does not want characters: the check box's mnemonic
    EXPECT_EQ(112, FocusId());
    EXPECT_EQ(1u, dlg.IsDlgButtonChecked(112));
    Press("a"); // a push button is pressed
    EXPECT_EQ(1, dlg.m_nApply);
}

TEST_F(CDialogTest, InitialisationDecidesFocusAndMayEndTheDialog)
{
    {
        CTestDialog dlg;
        // Refuses the default focus. The block around this dialog destroys it before the next one
        // is made.
        dlg.m_bInitResult = FALSE;
        ASSERT_TRUE(dlg.Create(500));
        EXPECT_NE(101, FocusId());
    }
    CTestDialog dlg;
    // Differs from IDOK and IDCANCEL, so the result can only come from the EndDialog call in
    // OnInitDialog.
    dlg.m_nEndInInit = 77;
    bool bLoopRan = false;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            bLoopRan = true;
            // Ends the loop should it run after all, so that a failure is reported instead of the
            // test hanging.
            pWnd->EndModalLoop(IDCANCEL);
        });
    EXPECT_EQ(77, dlg.DoModal());
    EXPECT_FALSE(bLoopRan);
}

TEST_F(CDialogTest, TemplatesThatCannotBeMadeFailTheDialog)
{
    // The template itself can be read, but its one control names a window class that does not
    // exist, and the whole dialog fails with it.
    AfxAddResourceScript(
        "501 DIALOG 0, 0, 50, 50\nBEGIN\n  CONTROL \"\", 1, \"NoSuchClass\", 0, 1, 1, 5, 5\nEND\n", "bad.rc");
    CDialog missingClass(501);
    EXPECT_EQ(-1, missingClass.DoModal());
    // No script added by this fixture or test defines 502.
    CDialog missingTemplate(502);
    EXPECT_EQ(-1, missingTemplate.DoModal());
    EXPECT_FALSE(missingTemplate.Create(502));
}

TEST_F(CDialogTest, AProgramClassTakesOverATemplateControl)
{
    // Stands in for a program's own edit class: it counts the characters that reach it and passes
    // every other message on.
    class CCountingEdit : public CWnd
    {
    public:
        int m_nChars = 0;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_CHAR)
            {
                ++m_nChars;
                return 0; // eaten: the control never sees it
            }
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(500));
    CCountingEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(101, &dlg));
    // The dialog now hands out the program's object for this ID, not a wrapper of its own.
    EXPECT_EQ(&edit, dlg.GetDlgItem(101));
    Press("x");
    EXPECT_EQ(1, edit.m_nChars);
    CString text;
    dlg.GetDlgItemText(101, text);
    EXPECT_STREQ("", text);
    Press("Tab"); // the dialog keys still work on a subclassed control
    EXPECT_EQ(102, FocusId());
    // The object is declared after the dialog and so destroyed before it, while the control still
    // exists. It has to let go of the window first.
    edit.UnsubclassWindow();
}

TEST_F(CDialogTest, AModalDialogOfAWorkerThreadRunsOnTheUserInterfaceThread)
{
    CTestDialog dlg;
    std::thread::id hookThread;
    // Records the thread that the dialog's loop runs on; it is compared with the test's own thread
    // at the end.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            hookThread = std::this_thread::get_id();
            pWnd->SetDlgItemText(101, "from the worker");
            // The same command that a press of OK sends.
            pWnd->SendMessage(WM_COMMAND, IDOK);
        });
    // 0 means "not finished yet". This works because the expected result, IDOK, is not 0.
    std::atomic<INT_PTR> nResult{0};
    std::thread worker([&] { nResult = dlg.DoModal(); });
    // This thread has to keep handling events, since the dialog runs here. Joining the worker
    // first would leave both threads waiting for each other.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return nResult.load() != 0; }, INFINITE));
    worker.join();
    EXPECT_EQ(IDOK, nResult.load());
    EXPECT_EQ(std::this_thread::get_id(), hookThread);
    EXPECT_STREQ("from the worker", dlg.m_name);
}

TEST_F(CDialogTest, AGroupBoxStaysBehindTheControlsItFrames)
{
    // Symptom: a group box was drawn over the controls inside it.
    const std::string edit = "    EDITTEXT 101, 10, 10, 60, 14\n";
    const std::string box = "    GROUPBOX \"Box\", -1, 2, 2, 110, 50\n";
    const std::string header = " DIALOG 0, 0, 120, 60\nSTYLE WS_POPUP\nFONT 8, \"MS Sans Serif\"\nBEGIN\n";
    // The two templates hold the same controls in opposite order: the edit first in 510, the group
    // box first in 511. The result must not depend on it.
    AfxAddResourceScript("510" + header + edit + box + "END\n511" + header + box + edit + "END\n",
                         "stack.rc");
    for (UINT nID : {510u, 511u})
    {
        SCOPED_TRACE(nID);
        CDialog dlg;
        ASSERT_TRUE(dlg.Create(nID));
        // The template's style has no WS_VISIBLE, so the dialog must be shown before it is
        // rendered.
        dlg.ShowWindow(SW_SHOW);
        CRect rect;
        dlg.GetDlgItem(101)->GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        AFX_RENDERED_WINDOW image;
        ASSERT_TRUE(AfxRenderWindow(&dlg, image));
        // A pixel on the left edge of the edit at half its height, where its frame runs. The three
        // channels together must stay below 600, an average of 200 each.
        const COLORREF border = image.At(rect.left, rect.CenterPoint().y);
        EXPECT_LT(GetRValue(border) + GetGValue(border) + GetBValue(border),
                  3 * 200); // the edit's dark frame
    }
}

namespace
{
// Pixels of the rectangle dark enough to be text.
int DarkPixels(const AFX_RENDERED_WINDOW& image, int left, int top, int right, int bottom)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
    {
        for (int x = left; x < right; ++x)
        {
            const COLORREF c = image.At(x, y);
            // Dark means a channel sum below 384: (100, 100, 100) counts, (128, 128, 128) does
            // not. The right and bottom edges are not part of the rectangle.
            n += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128 ? 1 : 0;
        }
    }
    return n;
}

// The rectangle of a child in its dialog's client coordinates.
CRect ChildRect(CWnd& dlg, HWND hChild)
{
    // Works on a window handle, so it also serves children made with CreateWindowEx.
    CRect rect;
    ::GetWindowRect(hChild, &rect);
    dlg.ScreenToClient(&rect);
    return rect;
}

// The group box's frame shows along its left and bottom sides, and its title over the top line.
void ExpectGroupBoxDrawn(const AFX_RENDERED_WINDOW& image, const CRect& box)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Skips the first ten pixels, where the title interrupts the frame.
    const int top = box.top + 10;
    // Looks at the one-pixel column on the left side, where fewer than a quarter of the pixels may
    // have the face colour. For a box from 0 to 100 that is rows 10 to 97, so fewer than 22 of 88.
    EXPECT_LT(image.Count(face, box.left, top, box.left + 1, box.bottom - 2), (box.bottom - 2 - top) / 4);
    EXPECT_LT(image.Count(face, box.left + 2, box.bottom - 2, box.right - 2, box.bottom - 1),
              (box.Width() - 4) / 4);
    // More than 10 dark pixels in the area 34 wide and 10 high at the start of the top line are
    // taken as the title.
    EXPECT_GT(DarkPixels(image, box.left + 6, box.top, box.left + 40, box.top + 10), 10);
}
} // namespace

TEST_F(CDialogTest, AGroupBoxInsideAnotherDrawsAndTheControlsInsideTakeClicks)
{
    // Symptom: the outer group box painted over a group box inside it, whose frame and title
    // never showed.
    const std::string outer = "    GROUPBOX \"Outer\", 129, 2, 2, 150, 90\n";
    const std::string inner = "    GROUPBOX \"Inner\", 130, 10, 14, 100, 60\n";
    const std::string check = "    AUTOCHECKBOX \"Check\", 131, 20, 34, 60, 10\n";
    const std::string header = " DIALOG 0, 0, 160, 100\nSTYLE WS_POPUP\nFONT 8, \"MS Sans Serif\"\nBEGIN\n";
    // The boxes in template order, and the other way round.
    AfxAddResourceScript("530" + header + outer + inner + check + "END\n531" + header + check + inner +
                             outer + "END\n",
                         "nested.rc");
    // 530 lists the outer box first, 531 the check box first and the outer box last.
    for (UINT nID : {530u, 531u})
    {
        SCOPED_TRACE(testing::Message() << "template " << nID);
        CDialog dlg;
        ASSERT_TRUE(dlg.Create(nID));
        dlg.ShowWindow(SW_SHOW);
        // A box made after the dialog, inside the outer one.
        CRect late(115, 20, 145, 80);
        // Converts the rectangle to pixels in place, as CreateWindowEx needs them. In dialog units
        // it starts at 115, right of the inner box, which ends at 110, and lies within the outer
        // one, which ends at 152.
        dlg.MapDialogRect(&late);
        const HWND hLate =
            ::CreateWindowEx(0, "Button", "Late", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, late.left, late.top,
                             late.Width(), late.Height(), dlg.m_hWnd, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, hLate);
        ::SendMessage(hLate, WM_SETFONT, reinterpret_cast<WPARAM>(dlg.GetFont()->GetSafeHandle()), FALSE);
        AFX_RENDERED_WINDOW image;
        ASSERT_TRUE(AfxRenderWindow(&dlg, image));
        // The box made by hand has no control ID, so it is passed by its handle.
        for (HWND hBox : {::GetDlgItem(dlg.m_hWnd, 129), ::GetDlgItem(dlg.m_hWnd, 130), hLate})
        {
            SCOPED_TRACE(testing::Message() << "box " << ::GetDlgCtrlID(hBox));
            ExpectGroupBoxDrawn(image, ChildRect(dlg, hBox));
        }
        // A shorter title leaves nothing of the longer one behind.
        const CRect inside = ChildRect(dlg, ::GetDlgItem(dlg.m_hWnd, 130));
        // The area checked below starts 18 pixels into the box, past the single letter but where
        // the old title "Inner" had been.
        dlg.SetDlgItemText(130, "I");
        ASSERT_TRUE(AfxRenderWindow(&dlg, image));
        EXPECT_EQ(0, DarkPixels(image, inside.left + 18, inside.top, inside.left + 40, inside.top + 10));
        // A check box inside the inner box still takes the mouse.
        const CRect rect = ChildRect(dlg, ::GetDlgItem(dlg.m_hWnd, 131));
        // The click is aimed at a point of the dialog, not at the check box itself, so it also
        // shows that no group box takes the mouse there.
        ASSERT_TRUE(AfxTestClick(&dlg, rect.left + 5, rect.CenterPoint().y));
        AfxPumpTestEvents(10);
        EXPECT_EQ(static_cast<UINT>(BST_CHECKED), dlg.IsDlgButtonChecked(131));
        // The tab and z-order stay the template's.
        EXPECT_EQ(::GetDlgItem(dlg.m_hWnd, nID == 530u ? 129 : 131), ::GetWindow(dlg.m_hWnd, GW_CHILD));
    }
}

TEST_F(CDialogTest, CheckBoxesAndRadioButtonsShowTheDialogFaceBesideTheirText)
{
    // Symptom: the part of a check box or radio button beside its text was a shade lighter than
    // the dialog around it.
    AfxAddResourceScript("532 DIALOG 0, 0, 160, 40\nSTYLE WS_POPUP\nFONT 8, \"MS Sans Serif\"\nBEGIN\n"
                         "    AUTOCHECKBOX \"Check\", 133, 4, 4, 150, 10\n"
                         "    AUTORADIOBUTTON \"Radio\", 134, 4, 20, 150, 10\nEND\n",
                         "faces.rc");
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(532));
    dlg.ShowWindow(SW_SHOW);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&dlg, image));
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (UINT nID : {133u, 134u})
    {
        SCOPED_TRACE(testing::Message() << "control " << nID);
        const CRect rect = ChildRect(dlg, ::GetDlgItem(dlg.m_hWnd, static_cast<int>(nID)));
        // The right half lies beyond the short text.
        const int left = rect.CenterPoint().x;
        // Every pixel of the area must have exactly the face colour. For a control 100 wide and 16
        // high at the origin, columns 50 to 98 are counted: 49 * 16 = 784. The last column is left
        // out.
        EXPECT_EQ((rect.right - 1 - left) * (rect.bottom - rect.top),
                  image.Count(face, left, rect.top, rect.right - 1, rect.bottom));
    }
}

TEST_F(CDialogTest, AControlDialogInsideAnotherIsPartOfItsTabOrder)
{
    // The inner template asks for a caption although it is a control dialog. Creating it must drop
    // the caption and add WS_EX_CONTROLPARENT, which lets Tab go into its controls.
    AfxAddResourceScript("520 DIALOG 0, 0, 100, 40\nSTYLE DS_CONTROL | WS_CHILD | WS_VISIBLE | WS_CAPTION\n"
                         "FONT 8, \"MS Sans Serif\"\nBEGIN\n    EDITTEXT 201, 5, 5, 50, 14\nEND\n",
                         "inner.rc");
    CTestDialog outer;
    ASSERT_TRUE(outer.Create(500));
    CDialog inner;
    // Created after the outer template's controls, so it comes last among the children and follows
    // button 120 in the tab order.
    ASSERT_TRUE(inner.Create(520, &outer));
    EXPECT_FALSE(inner.GetStyle() & WS_CAPTION);
    EXPECT_TRUE(inner.GetExStyle() & WS_EX_CONTROLPARENT);
    outer.GotoDlgCtrl(outer.GetDlgItem(120)); // the last tab stop of the outer template
    Press("Tab");
    EXPECT_EQ(inner.GetDlgItem(201)->m_hWnd, GetFocus());
    // The inner dialog has a single tab stop, so the next Tab leaves it and wraps to the first
    // control of the outer one.
    Press("Tab");
    EXPECT_EQ(101, FocusId());
}
