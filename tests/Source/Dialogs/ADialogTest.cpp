// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the common dialog base: "Save Dialogparameter" and the stored placement, the help keys
// and WM_HELP reaching the help with the right context id, and the pin of dialogs with title
// icons.
#include "Dialogs/ADialog.h"

#include "CTarvikApp.h"
#include "Registry/ARegistryKey.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/CResourceScript.h"
#include "ui/CWinApp.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/ShellTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace
{
// The dialog has a thick frame, so its size can change as well as its place. Controls 501 and 502
// have entries in kHelpIds; IDOK has none, which the test of a missing help id relies on.
const char* const kTemplate = R"(
9102 DIALOGEX 0, 0, 160, 90
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME
CAPTION "Common"
FONT 8, "MS Sans Serif"
BEGIN
    EDITTEXT        501, 10, 10, 100, 14
    PUSHBUTTON      "Go", 502, 10, 40, 50, 14
    DEFPUSHBUTTON   "OK", IDOK, 100, 70, 50, 14
END
)";

// Must agree with the number in kTemplate. The registry names "DialogParameter_9102" and
// "DialogValues_9102" end in it too, so a new id has to be changed in all these places.
constexpr UINT kDialogId = 9102;

// (control id, help id) pairs of the test dialog.
const DWORD kHelpIds[] = {501, 7001, 502, 7002, 0, 0};

// Offers both sources of help ids: 4711 for the dialog as a whole, which F1 uses, and the table
// for single controls, which WM_HELP uses.
class CHelpDialog : public ADialog
{
public:
    CHelpDialog() : ADialog(kDialogId) { m_nHelpContextId = 4711; }
    const DWORD* GetHelpIDs() override { return kHelpIds; }
};

CString readValue(const char* name)
{
    ARegistryKey key;
    CString value = "<none>";
    if (key.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Dialogs", KEY_READ))
        key.ReadString(name, value);
    return value;
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this function, and
// the calling test goes on.
void writeValue(const char* name, const char* value)
{
    ARegistryKey key;
    ASSERT_TRUE(key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Dialogs", KEY_WRITE));
    key.WriteString(name, value);
}

CRect windowRect(CWnd& wnd)
{
    CRect rc;
    wnd.GetWindowRect(&rc);
    return rc;
}

class ADialogTest : public ProgramResourcesTest
{
protected:
    // Each test starts without a stored placement and without recorded help calls or message
    // boxes. Otherwise the values one test leaves in the registry would move the dialog of the
    // next.
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        AfxAddResourceScript(kTemplate, "common.rc");
        ARegistryKey key;
        // If the key does not exist yet there is nothing to delete, so a failed opening is no
        // error.
        if (key.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Dialogs", KEY_WRITE))
        {
            key.DeleteValue("DialogParameter_9102");
            key.DeleteValue("DialogValues_9102");
        }
        AfxClearShellRequests();
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        // A hook may hold references to local variables of the test, as the one that collects the
        // boxes does. It has to go before another test shows a message box.
        AfxSetMessageBoxHook({});
        ProgramResourcesTest::TearDown();
    }
};

// A plain application (WinHelp) with a help file.
class CHelpApp : public CWinApp
{
public:
    CHelpApp() : CWinApp("DialogHelpTest")
    {
        // CWinApp keeps this path as memory from malloc and releases it with free. So the old path
        // is freed and the new one made with strdup; a literal here would be freed as well.
        free(const_cast<char*>(m_pszHelpFilePath));
        m_pszHelpFilePath = strdup("/tmp/tarvik-help/tarvik.hlp");
    }
};

// Leaves out the ShellExecute requests and keeps the order of the others, so the tests can count
// help calls alone, whether they came by WinHelp or HtmlHelp.
std::vector<AFX_SHELL_REQUEST> helpRequests()
{
    std::vector<AFX_SHELL_REQUEST> help;
    for (const AFX_SHELL_REQUEST& request : AfxGetShellRequests())
    {
        if (request.strSource != "ShellExecute")
            help.push_back(request);
    }
    return help;
}
} // namespace

TEST_F(ADialogTest, SaveDialogparameterStoresThePlacementAndTheNextOpeningComesBack)
{
    // Declared outside the block because the first dialog must be gone before the second one
    // opens, and the two places are compared then.
    CRect closedAt;
    {
        CHelpDialog dialog;
        ASSERT_TRUE(dialog.Create(kDialogId));
        EXPECT_FALSE(dialog.GetRememberPlacement());
        AMenu& menu = dialog.GetPopupMenu();
        ASSERT_EQ(menu.GetMenuItemCount(), 1u);
        CString caption;
        menu.GetMenuString(0, caption, MF_BYPOSITION);
        EXPECT_EQ(caption, "Save Dialogparameter");
        EXPECT_EQ(menu.GetMenuItemID(0), ADialog::kRememberCommand);

        // The command switches the setting on and writes "TRUE" at once; the placement itself
        // follows only when the dialog is destroyed.
        dialog.SendMessage(WM_COMMAND, ADialog::kRememberCommand, 0);
        EXPECT_EQ(readValue("DialogParameter_9102"), "TRUE");
        EXPECT_TRUE(menu.GetMenuState(ADialog::kRememberCommand, MF_BYCOMMAND) & MF_CHECKED);
        // Place and size are changed in two calls, each leaving the other alone, so both differ
        // from the template when the dialog closes.
        dialog.SetWindowPos(nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        dialog.SetWindowPos(nullptr, 0, 0, windowRect(dialog).Width() + 60, windowRect(dialog).Height() + 30,
                            SWP_NOMOVE | SWP_NOZORDER);
        closedAt = windowRect(dialog);
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof(wp);
        // The placement is read before DestroyWindow, as there is no window to ask afterwards. The
        // stored text is left, top, right, bottom, showCmd and flags, separated by commas.
        dialog.GetWindowPlacement(&wp);
        CString expected;
        expected.Format("%d,%d,%d,%d,%d,%d", static_cast<int>(wp.rcNormalPosition.left),
                        static_cast<int>(wp.rcNormalPosition.top),
                        static_cast<int>(wp.rcNormalPosition.right),
                        static_cast<int>(wp.rcNormalPosition.bottom), static_cast<int>(wp.showCmd),
                        static_cast<int>(wp.flags));
        dialog.DestroyWindow();
        EXPECT_EQ(readValue("DialogValues_9102"), expected);
    }
    CHelpDialog again;
    ASSERT_TRUE(again.Create(kDialogId));
    EXPECT_TRUE(again.GetRememberPlacement());
    EXPECT_EQ(windowRect(again), closedAt);
    EXPECT_TRUE(again.GetPopupMenu().GetMenuState(ADialog::kRememberCommand, MF_BYCOMMAND) & MF_CHECKED);

    // Switching it off writes "FALSE" and stops the saving.
    again.SendMessage(WM_COMMAND, ADialog::kRememberCommand, 0);
    EXPECT_EQ(readValue("DialogParameter_9102"), "FALSE");
    // The dialog is moved once more, so a placement saved by mistake would differ from the stored
    // text.
    again.SetWindowPos(nullptr, 90, 95, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const CString stored = readValue("DialogValues_9102");
    again.DestroyWindow();
    EXPECT_EQ(readValue("DialogValues_9102"), stored);
}

TEST_F(ADialogTest, OnlyExactTrueAndSixNumbersChangeThePlacement)
{
    CRect templatePlace;
    {
        // SetUp has removed the stored values, so this dialog shows where the template alone puts
        // the window.
        CHelpDialog plain;
        ASSERT_TRUE(plain.Create(kDialogId));
        templatePlace = windowRect(plain);
    }
    // The first case has six good numbers but the wrong spelling of TRUE; the other two have the
    // right word but not six numbers. Each has to leave the window at the template's place.
    struct Case
    {
        const char* id;
        const char* parameter;
        const char* values;
    } cases[] = {
        {"lower-case true", "true", "100,120,500,420,1,0"},
        {"five numbers", "TRUE", "100,120,500,420,1"},
        {"no numbers", "TRUE", "left,top"},
    };
    for (const Case& c : cases)
    {
        writeValue("DialogParameter_9102", c.parameter);
        writeValue("DialogValues_9102", c.values);
        CHelpDialog dialog;
        ASSERT_TRUE(dialog.Create(kDialogId));
        EXPECT_EQ(windowRect(dialog), templatePlace) << c.id;
        // The setting depends on the word alone: with five numbers the dialog still remembers its
        // placement, though it could not restore one.
        EXPECT_EQ(dialog.GetRememberPlacement(), CString(c.parameter) == "TRUE") << c.id;
        dialog.ForgetPlacement();
    }
}

// A dialog without a place of its own (the export dialog) opened at the screen's top-left corner.
TEST_F(ADialogTest, DialogWithoutStoredPlaceOpensCentredOnItsOwner)
{
    CWnd owner;
    // At 200, 150 and 700 by 500 the owner has its centre at 550, 400, well away from the top-left
    // corner.
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 150,
                               700, 500, nullptr, nullptr));
    CRect shown;
    // The hook runs in place of the modal loop. It notes the rectangle while the window still
    // exists and then ends the dialog; without EndDialog, DoModal would not return.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            pWnd->GetWindowRect(&shown);
            static_cast<CDialog*>(pWnd)->EndDialog(IDCANCEL);
        });
    CHelpDialog dialog;
    dialog.m_pParentWnd = &owner;
    dialog.DoModal();
    // The hook refers to the local rectangle and is removed as soon as DoModal is back.
    AfxSetModalLoopHook({});
    const CPoint centre = windowRect(owner).CenterPoint();
    // One pixel is allowed because halving an odd width or height rounds.
    EXPECT_NEAR(shown.CenterPoint().x, centre.x, 1) << shown.left;
    EXPECT_NEAR(shown.CenterPoint().y, centre.y, 1) << shown.top;
    owner.DestroyWindow();
}

TEST_F(ADialogTest, TrueWithoutValuesOpensAtTheTemplatePlaceAndStoresWhenClosed)
{
    writeValue("DialogParameter_9102", "TRUE");
    CHelpDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialogId));
    EXPECT_TRUE(dialog.GetRememberPlacement());
    // Opening alone must not write a placement. The value appears when the dialog is destroyed.
    EXPECT_EQ(readValue("DialogValues_9102"), "<none>");
    dialog.DestroyWindow();
    EXPECT_NE(readValue("DialogValues_9102"), "<none>");
}

TEST_F(ADialogTest, HelpKeysAndWmHelpReachTheHelpWithTheirContextIds)
{
    // The application object has to exist before the key press, because the help call takes its
    // help file from it.
    CHelpApp app;
    CHelpDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialogId));
    dialog.ShowWindow(SW_SHOW);
    CWnd* edit = dialog.GetDlgItem(501);
    ASSERT_NE(edit, nullptr);
    // F1 goes to the edit that has the focus, and still the dialog's own id is expected, not the
    // edit's 7001.
    edit->SetFocus();

    // F1: the dialog's own context id.
    ASSERT_TRUE(AfxTestKeyPress(edit, "F1"));
    AfxPumpTestEvents(1);
    std::vector<AFX_SHELL_REQUEST> help = helpRequests();
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].strSource, "WinHelp");
    EXPECT_EQ(help[0].nCommand, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(help[0].dwData, 4711u);

    // WM_HELP for a control: its id from the help table.
    AfxClearShellRequests();
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = 502;
    // WM_HELP carries the window of the control as well as its id. For 502 the pair in kHelpIds
    // gives 7002.
    info.hItemHandle = dialog.GetDlgItem(502)->GetSafeHwnd();
    dialog.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    help = helpRequests();
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].dwData, 7002u);

    // Shift+F1, then a click on the edit: WM_HELP for the edit, and the click does nothing else.
    AfxClearShellRequests();
    ASSERT_TRUE(AfxTestKeyPress(edit, "Shift+F1"));
    AfxPumpTestEvents(1);
    // Shift+F1 only begins the mode; no help is asked for until something is clicked.
    EXPECT_TRUE(helpRequests().empty());
    ASSERT_TRUE(AfxTestClick(edit, 5, 5));
    AfxPumpTestEvents(1);
    help = helpRequests();
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].dwData, 7001u);
    // The mode ends with that click.
    AfxClearShellRequests();
    // The same click again is an ordinary one and must bring no help request.
    ASSERT_TRUE(AfxTestClick(edit, 5, 5));
    AfxPumpTestEvents(1);
    EXPECT_TRUE(helpRequests().empty());
}

TEST_F(ADialogTest, ShowHelpShowsTheHelpIdFirstAndHtmlHelpTakesOver)
{
    CTarvikApp app;
    // The SHOWHELP argument makes the application show each help id in a message box before the
    // help opens.
    app.ProcessShellCommand({"tarvik", "SHOWHELP"});
    ASSERT_TRUE(app.IsShowHelpId());
    free(const_cast<char*>(app.m_pszHelpFilePath));
    app.m_pszHelpFilePath = strdup("/tmp/tarvik-help/tarvik.chm");
    std::vector<CString> boxes;
    // The hook notes the text and answers IDOK, so no box waits for a user.
    AfxSetMessageBoxHook(
        [&boxes](LPCTSTR text, LPCTSTR, UINT)
        {
            boxes.push_back(text);
            return IDOK;
        });
    CHelpDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialogId));
    dialog.ShowWindow(SW_SHOW);
    CWnd* edit = dialog.GetDlgItem(501);
    ASSERT_TRUE(AfxTestKeyPress(edit, "F1"));
    AfxPumpTestEvents(1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "HelpID : 4711");
    // The box comes in addition to the help, not in its place: the request with 4711 still goes
    // out, this time by HtmlHelp.
    std::vector<AFX_SHELL_REQUEST> help = helpRequests();
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].strSource, "HtmlHelp");
    EXPECT_EQ(help[0].dwData, 4711u);

    // WM_HELP for a control without a help id.
    boxes.clear();
    AfxClearShellRequests();
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    // IDOK has no pair in kHelpIds, so the box reports that. A request still goes out, with 0 as
    // its id, and the message returns FALSE.
    info.iCtrlId = IDOK;
    info.hItemHandle = dialog.GetDlgItem(IDOK)->GetSafeHwnd();
    EXPECT_EQ(dialog.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), FALSE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "No HelpID found !!!!!!");
    help = helpRequests();
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].dwData, 0u);
}

TEST_F(ADialogTest, UnpinnedDialogHidesWhenInactivePinnedOneStays)
{
    CHelpDialog dialog;
    // Called before Create. With title icons the menu gets the pin command as a second item;
    // without them it has just "Save Dialogparameter".
    dialog.EnableTitleIcons(TRUE);
    ASSERT_TRUE(dialog.Create(kDialogId));
    AMenu& menu = dialog.GetPopupMenu();
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    EXPECT_EQ(menu.GetMenuItemID(1), ADialog::kPinCommand);

    dialog.ShowWindow(SW_SHOW);
    dialog.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_FALSE(dialog.IsWindowVisible());

    // The dialog was hidden by losing the activation, so it is shown again before the pinned case
    // is tried.
    dialog.ShowWindow(SW_SHOW);
    // The command toggles the pin and sets the check mark with it. The same WM_ACTIVATE that hid
    // the dialog above now leaves it visible.
    dialog.SendMessage(WM_COMMAND, ADialog::kPinCommand, 0);
    EXPECT_TRUE(dialog.IsPinned());
    EXPECT_TRUE(menu.GetMenuState(ADialog::kPinCommand, MF_BYCOMMAND) & MF_CHECKED);
    dialog.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_TRUE(dialog.IsWindowVisible());

    // The window menu's default command toggles it back, as a click on the title icon would.
    dialog.SendMessage(WM_SYSCOMMAND, SC_DEFAULT, 0);
    EXPECT_FALSE(dialog.IsPinned());
}
