// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the script template tree: the listing of a folder tree with the key suffixes, the key
// binding's registry data and label, the conflict question answered Yes and No, removing a
// binding by path, the grayed Delete key definition, a second run refused while one runs, the
// tree following an editor of another kind under TemplateAutoSwitch (asked by the editor and
// through the work bar), a dragged template's picture, and a template answered through the script
// engine's windows.
#include "Dialogs/AAdaptorKeyManager.h"
#include "DockableWindow/ATemplateTreeCtrl.h"

#include "Adaptor/CInputDialogWnd.h"
#include "basic/BasicApi.h"
#include "basic/c_engine.h"

#include "CMainFrame.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "Dialogs/AAdaptorKeyMapPage.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceStore.h"
#include "DockableWindow/TemplateTreeTestSupport.h"
#include "support/TestSupport.h"
#include "DBUtilities/AWorkerThreads.h"
#include "DockableWindow/CUIThreadReadTemplatesTestHooks.h"

#include "core/CEvent.h"
#include "core/KernelObjects.h"
#include "core/Registry.h"
#include "ui/CDocument.h"
#include "ui/CImageList.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CPropertySheet.h"
#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <vector>

namespace
{
// Fills a temporary folder with scripts for two server kinds, points the preferences at it and
// watches the template tree list, bind, run and drag them. Key bindings live in the registry and
// appear as a suffix of the item's label, so tests compare both sides after each change. Loading
// and running scripts happen on other threads that report back through messages; a test therefore
// pumps events until the tree is idle or the script has ended before it reads results. Dialogs,
// questions and menus are answered by hooks that have to be in place before the command that opens
// them.
class ATemplateTreeCtrlTest : public TemplateTreeTest
{
protected:
    ATemplateTreeCtrlTest() : TemplateTreeTest("templates") {}

    void SetUp() override
    {
        TemplateTreeTest::SetUp();
        APreferenceSettings& settings = m_pFrame->GetPreferenceStore()->GetSettings();
        settings.m_sOraclePrivateTemplates = (m_folder + "/oracle-private").c_str();
        // This folder ends with a slash and the private one does not, so both ways of writing the
        // setting are used.
        settings.m_sOracleTeamTemplates = (m_folder + "/oracle-team/").c_str();
        settings.m_sMySQLPrivateTemplates = (m_folder + "/mysql").c_str();
        // An empty setting means that this kind has no team root.
        settings.m_sMySQLTeamTemplates = "";
        for (const char* path : {"/oracle-private/sub/deeper/", "/oracle-team/", "/mysql/"})
            ASSERT_EQ(std::system(("mkdir -p '" + m_folder + path + "'").c_str()), 0);
        // The names cover the listing's cases: an extension in capitals, a file of another type, a
        // file without extension, and scripts one and two folders down.
        for (const char* path :
             {"/oracle-private/a.bas", "/oracle-private/B.BAS", "/oracle-private/notes.txt",
              "/oracle-private/noext", "/oracle-private/sub/c.bas", "/oracle-private/sub/deeper/d.bas",
              "/oracle-team/t.bas", "/mysql/m.bas"})
            ASSERT_TRUE(tarvik::test::WriteFile(m_folder + path, "PRINT 1\n"));
        // Comes last, so that tests can count message boxes from zero.
        AfxClearMessageBoxRecords();
    }
    // Hooks outlive the test that sets them, and some refer to its locals, so they are removed
    // before the base class takes the application down.
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        AfxSetTrackPopupMenuHook({});
        TemplateTreeTest::TearDown();
    }
    // Searches the tree depth first and returns the first item whose label is the name alone or
    // the name followed by " - " and its keys. "a" thus finds "a - Ctrl+Alt+F2" but not "ask".
    // Without hFirst the search starts at the root.
    HTREEITEM Find(const char* pszLabelStart, HTREEITEM hFirst = nullptr)
    {
        for (HTREEITEM h = hFirst ? hFirst : m_pTree->GetRootItem(); h; h = m_pTree->GetNextSiblingItem(h))
        {
            const CString label = m_pTree->GetItemText(h);
            if (label == pszLabelStart || label.Find(CString(pszLabelStart) + " - ") == 0)
                return h;
            // The child is tested before the call because a null hFirst means "start at the root":
            // calling with the missing child of a leaf would begin the whole search again and
            // never end.
            if (HTREEITEM hFound =
                    m_pTree->GetChildItem(h) ? Find(pszLabelStart, m_pTree->GetChildItem(h)) : nullptr)
                return hFound;
        }
        return nullptr;
    }
    // Binds the selected script through the key dialog, pressing OK with the combination.
    void DefineKey(HTREEITEM hItem, WORD wKey, BOOL bCtrl, BOOL bAlt, BOOL bShift)
    {
        m_pTree->SelectItem(hItem);
        // Set before the command is sent, because the dialog runs inside SendMessage. The hook
        // enters the keys in the sheet's first page and presses OK, which lets the dialog and then
        // SendMessage return.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd);
                ASSERT_NE(pSheet, nullptr);
                auto* pPage = dynamic_cast<AAdaptorKeyMapPage*>(pSheet->GetPage(0));
                ASSERT_NE(pPage, nullptr);
                pPage->SetKey(wKey, bCtrl, bAlt, bShift);
                pSheet->PressButton(PSBTN_OK);
            });
        m_pTree->SendMessage(WM_COMMAND, ATemplateTreeCtrl::kDefineKeyCommand);
        // The hook refers to this method's arguments and must not stay behind after the return.
        AfxSetModalLoopHook({});
    }
    // The argument begins with a slash, since the folder name is joined to it as it is.
    CString Path(const char* pszRelative) const { return CString((m_folder + pszRelative).c_str()); }
};
} // namespace

TEST_F(ATemplateTreeCtrlTest, ListsBothFoldersWithImagesAndKeySuffixes)
{
    // The bindings are stored before loading, as the suffixes are read while the items are made.
    // The data are the modifier words and then the decimal virtual key code: 113 is F2 and 116 is
    // F5. The label has its own order, Ctrl before Alt.
    SetBinding(Path("/oracle-private/a.bas"), " ALT  CTRL 113");
    SetBinding(Path("/oracle-private/sub/c.bas"), " SHIFT 116");
    Load(1);
    EXPECT_EQ(m_pTree->GetServerKind(), 1);
    // Each entry is the path of labels with the item's image number in brackets. Folders have 43,
    // scripts 179 in the private and 180 in the team folder, and other files 56. The extension is
    // left off the label, and "B.BAS" counts as a script in spite of its capitals.
    const std::set<std::string> expected = {
        "Oracle Private Templates [43]",
        "Oracle Private Templates/a - Ctrl+Alt+F2 [179]",
        "Oracle Private Templates/B [179]",
        "Oracle Private Templates/notes [56]",
        "Oracle Private Templates/noext [56]",
        "Oracle Private Templates/sub [43]",
        "Oracle Private Templates/sub/c - Shift+F5 [179]",
        "Oracle Private Templates/sub/deeper [43]",
        "Oracle Private Templates/sub/deeper/d [179]",
        "Oracle Team templates [43]",
        "Oracle Team templates/t [180]",
    };
    // A set has no order, so the order of the two roots is checked separately below.
    EXPECT_EQ(ItemSet(), expected);
    EXPECT_STREQ(m_pTree->GetItemText(m_pTree->GetRootItem()), "Oracle Private Templates")
        << "private root first";

    CString path, name;
    m_pTree->GetItemScriptPath(Find("d"), path, name);
    EXPECT_STREQ(path, Path("/oracle-private/sub/deeper/d.bas"));
    m_pTree->GetItemScriptPath(Find("a"), path, name);
    EXPECT_STREQ(name, "a");

    // A relative setting lies below the Template folder; an empty one gives no root.
    m_pFrame->GetPreferenceStore()->GetSettings().m_sMySQLTeamTemplates = " team ";
    CString base = m_app.GetTemplatePath();
    // The application's path may come with or without its last slash; the expected value needs
    // exactly one.
    if (base.Right(1) != "/")
        base += "/";
    EXPECT_STREQ(ATemplateTreeCtrl::GetTemplateFolder(FALSE, 2), base + "team/");
    m_pFrame->GetPreferenceStore()->GetSettings().m_sMySQLTeamTemplates = "";
    Load(2);
    // The Oracle items must be gone as well, since a load for another kind replaces the whole
    // content.
    EXPECT_EQ(ItemSet(),
              (std::set<std::string>{"MySQL Private Templates [43]", "MySQL Private Templates/m [179]"}));
}

TEST_F(ATemplateTreeCtrlTest, KeyBindingDataLabelsAndTheConflictQuestion)
{
    Load(1);
    // Nothing else uses these keys yet, so no question may appear; the count of one box further
    // down includes this call.
    DefineKey(Find("a"), VK_F2, TRUE, TRUE, FALSE);
    EXPECT_EQ(Binding(Path("/oracle-private/a.bas")), " ALT  CTRL 113");
    EXPECT_STREQ(m_pTree->GetItemText(Find("a")), "a - Ctrl+Alt+F2");

    // Another script asks for the same keys: No leaves both as they were.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
    DefineKey(Find("B"), VK_F2, TRUE, TRUE, FALSE);
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_STREQ(
        AfxGetMessageBoxRecords()[0].strText,
        "Key Ctrl+Alt+F2 is already defined for another adator script.\nWould you like to overwrite it ?");
    EXPECT_EQ(Binding(Path("/oracle-private/a.bas")), " ALT  CTRL 113");
    EXPECT_EQ(Binding(Path("/oracle-private/B.bas")), "(none)");
    EXPECT_STREQ(m_pTree->GetItemText(Find("B")), "B");

    // Yes moves the keys.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDYES; });
    DefineKey(Find("B"), VK_F2, TRUE, TRUE, FALSE);
    // A key combination belongs to one script at a time, so giving it to B has to remove a's
    // registry entry and also the suffix of a's label.
    EXPECT_EQ(Binding(Path("/oracle-private/a.bas")), "(none)");
    EXPECT_EQ(Binding(Path("/oracle-private/B.bas")), " ALT  CTRL 113");
    EXPECT_STREQ(m_pTree->GetItemText(Find("a")), "a");
    EXPECT_STREQ(m_pTree->GetItemText(Find("B")), "B - Ctrl+Alt+F2");

    // OK without a key removes the binding.
    DefineKey(Find("B"), 0, FALSE, FALSE, FALSE);
    EXPECT_EQ(Binding(Path("/oracle-private/B.bas")), "(none)");
    EXPECT_STREQ(m_pTree->GetItemText(Find("B")), "B - ");
}

TEST_F(ATemplateTreeCtrlTest, RemovingFOneLeavesCtrlFOne)
{
    // Symptom: removing the binding of F1 stripped the label of the script bound to Ctrl+F1.
    SetBinding(Path("/oracle-private/a.bas"), " CTRL 112");
    SetBinding(Path("/oracle-private/B.bas"), "112");
    Load(1);
    EXPECT_STREQ(m_pTree->GetItemText(Find("a")), "a - Ctrl+F1");
    EXPECT_STREQ(m_pTree->GetItemText(Find("B")), "B - F1");
    m_pTree->SelectItem(Find("B"));
    // Answers Yes to a question the command may ask, so that the removal goes through without a
    // user.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDYES; });
    m_pTree->SendMessage(WM_COMMAND, ATemplateTreeCtrl::kDeleteKeyCommand);
    EXPECT_EQ(Binding(Path("/oracle-private/B.bas")), "(none)");
    EXPECT_STREQ(m_pTree->GetItemText(Find("B")), "B");
    EXPECT_STREQ(m_pTree->GetItemText(Find("a")), "a - Ctrl+F1");
    EXPECT_EQ(Binding(Path("/oracle-private/a.bas")), " CTRL 112");
}

TEST_F(ATemplateTreeCtrlTest, DeleteKeyDefinitionIsGrayedWithoutASuffix)
{
    // 65 is the virtual key code of the letter A, so "a" has a suffix and "B" has none.
    SetBinding(Path("/oracle-private/a.bas"), "65");
    Load(1);
    // The second value says whether the entry is expected to be grayed.
    for (const auto& c : {std::pair<const char*, bool>{"a", false}, {"B", true}})
    {
        std::vector<std::string> lines;
        AfxSetTrackPopupMenuHook(
            [&](HMENU hMenu, UINT, int, int, HWND)
            {
                lines = MenuLines(hMenu);
                // 0 means that the menu was closed without a choice, so no command runs and the
                // tree stays as it is for the next item.
                return 0u;
            });
        CRect rect;
        // A tree control gives a rectangle just for items that are visible, so the item is brought
        // into view first.
        m_pTree->EnsureVisible(Find(c.first));
        m_pTree->GetItemRect(Find(c.first), &rect, TRUE);
        // The right click lands two pixels inside the label, at half its height, so the menu opens
        // for this item.
        m_pTree->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(rect.left + 2, rect.CenterPoint().y));
        const std::string entry = std::string("1145 Delete key definition") + (c.second ? " (grayed)" : "");
        EXPECT_NE(std::find(lines.begin(), lines.end(), entry), lines.end()) << c.first;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "1175 Execute adaptor script\tDouble click"),
                  lines.end());
    }
}

TEST_F(ATemplateTreeCtrlTest, SecondRunIsRefusedWhileOneRuns)
{
    const CString path = Path("/oracle-private/a.bas");
    // The running state is set by hand, which allows the refusal to be tested without a script
    // that really runs.
    m_pFrame->SetAdaptorScriptRunning(TRUE);
    m_pFrame->SetRunningScriptName("/x/running.bas");
    EXPECT_FALSE(m_pTree->RunTemplate(path, TRUE));
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_STREQ(
        AfxGetMessageBoxRecords()[0].strText,
        "Adaptorscript /x/running.bas is already running.\nPlease wait until script has been ended.");
    // The refused call must not put up the notice that belongs to a started script.
    EXPECT_EQ(m_pTree->GetRunningNotice(), nullptr);

    // Not running: the script starts, shows the notice, runs on the engine's thread and its end
    // (1027 to the main frame) clears the flag and the notice.
    m_pFrame->SetAdaptorScriptRunning(FALSE);
    ASSERT_TRUE(m_pTree->RunTemplate(path, TRUE));
    // The script's end reaches the frame as a message, which is handled once events are pumped.
    // These checks come before the pumping and so still see the running state, however short the
    // script is.
    EXPECT_TRUE(m_pFrame->IsAdaptorScriptRunning());
    EXPECT_STREQ(m_pFrame->GetRunningScriptName(), path);
    EXPECT_NE(m_pTree->GetRunningNotice(), nullptr);
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !m_pFrame->IsAdaptorScriptRunning(); }, INFINITE));
    EXPECT_EQ(m_pTree->GetRunningNotice(), nullptr);

    // A file that cannot be opened is refused with a message box of its own, the second one
    // recorded in this test.
    EXPECT_FALSE(m_pTree->RunTemplate(Path("/missing.bas"), FALSE));
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 2u);
    EXPECT_STREQ(AfxGetMessageBoxRecords()[1].strText, "Cannot open file at " + Path("/missing.bas") + ".");
}

// A template that asks through input and dialog runs from the tree, is answered in the engine's
// terminal and dialog windows, and prints the answers.
TEST_F(ATemplateTreeCtrlTest, ATemplateAsksThroughTheTerminalAndTheDialog)
{
    // The script asks twice: "input" waits for a line in the terminal and stores it in n, then the
    // dialog offers a with the start value 1. The last statement prints both, so one line shows
    // whether the two answers arrived.
    const CString path = Path("/oracle-private/ask.bas");
    ASSERT_TRUE(tarvik::test::WriteFile(static_cast<LPCTSTR>(path),
                                        "input \"Name? \", n\na = 1\ndialog \"Answer\"\n"
                                        "\"Count\", a\nenddialog\nprint n; \" \"; a\n"));
    ASSERT_TRUE(m_pTree->RunTemplate(path, FALSE));
    c_terminal& terminal = BasicGetEngine()->GetTerminal();
    // The engine runs on its own thread, so typing has to wait until it is ready for input. The
    // limit of 60000 ms turns a script that never asks into a failed test and not an endless wait.
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return terminal.IsInputMode() != 0; }, 60000));
    // FromHandlePermanent finds a window just when a lasting CWnd object belongs to it, and makes
    // no temporary one; null therefore means that the terminal's window does not exist.
    CWnd* pTerminal = CWnd::FromHandlePermanent(BasicGetTerminalWindow());
    ASSERT_NE(pTerminal, nullptr);
    EXPECT_TRUE(pTerminal->IsWindowVisible());
    AfxTestTypeText(pTerminal, "Bob");
    AfxTestKeyPress(pTerminal, "Return");

    c_input_dialog& dialog = BasicGetEngine()->GetInputDialog();
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return dialog.IsVisible(); }, 60000));
    auto* pDialog = dynamic_cast<CInputDialogWnd*>(CWnd::FromHandlePermanent(dialog.GetWindow()));
    ASSERT_NE(pDialog, nullptr);
    // The field starts with 1 and the expected output is 7, not 17 or 71, so typing has to replace
    // the start value.
    AfxTestTypeText(&pDialog->GetEdit(0), "7");
    AfxTestKeyPress(&pDialog->GetEdit(0), "Return");
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !m_pFrame->IsAdaptorScriptRunning(); }, 60000));
    // The last two lines are the prompt with the answer typed after it, and the output of print.
    EXPECT_STREQ(terminal.GetLine(terminal.GetLineCount() - 2), "Name? Bob");
    EXPECT_STREQ(terminal.GetLine(terminal.GetLineCount() - 1), "Bob 7");
}

TEST_F(ATemplateTreeCtrlTest, EditorOfAnotherKindSwitchesTheTreeWhenAsked)
{
    Load(1);
    // A null path opens a new, empty document, and with it an editor view.
    CDocument* pDoc = m_app.GetSqlEditorTemplate()->OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    POSITION pos = pDoc->GetFirstViewPosition();
    auto* pView = dynamic_cast<CSampleView*>(pDoc->GetNextView(pos));
    ASSERT_NE(pView, nullptr);
    // The editor is now of kind 2 while the tree shows kind 1, the difference that activation has
    // to notice.
    pView->SetServerKind(2);

    m_pFrame->GetPreferenceStore()->GetSettings().m_sTemplateAutoSwitch = "0";
    // Called directly, so the test does not depend on the window really receiving the focus.
    pView->OnActivateView(TRUE, pView, nullptr);
    EXPECT_EQ(m_pTree->GetServerKind(), 1) << "switch off";

    m_pFrame->GetPreferenceStore()->GetSettings().m_sTemplateAutoSwitch = "1";
    pView->OnActivateView(TRUE, pView, nullptr);
    EXPECT_EQ(m_pTree->GetServerKind(), 2);
    // The kind changes at once but the items arrive later from the reader, so the root is read
    // after loading has ended.
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !m_pTree->IsLoading(); }, INFINITE));
    EXPECT_STREQ(m_pTree->GetItemText(m_pTree->GetRootItem()), "MySQL Private Templates");
}

TEST_F(ATemplateTreeCtrlTest, TheWorkBarSwitchesTheTreeToAnotherKindOnlyWhenAsked)
{
    // What the connection switcher asks of the work bar after an editor took another connection.
    Load(1);
    ATreeHost* pHost = m_pFrame->GetTreeHost();
    ASSERT_NE(pHost, nullptr);
    const struct
    {
        const char* pszSwitch;
        int nKind;
        int nShown;
        bool bLoads;
    } cases[] = {
        {"0", 2, 1, false},  // switch off
        {"1", -1, 1, false}, // an editor without a connection
        {"1", 1, 1, false},  // the kind shown already
        {"1", 2, 2, true},
    };
    for (const auto& c : cases)
    {
        m_pFrame->GetPreferenceStore()->GetSettings().m_sTemplateAutoSwitch = c.pszSwitch;
        pHost->SwitchTemplates(c.nKind);
        EXPECT_EQ(m_pTree->GetServerKind(), c.nShown) << c.pszSwitch << " " << c.nKind;
        // Checked before events are pumped, while a load just started still counts as loading. The
        // kind alone would not reveal a needless reload of the kind already shown.
        EXPECT_EQ(m_pTree->IsLoading() != FALSE, c.bLoads) << c.pszSwitch << " " << c.nKind;
        // Lets a load finish before the next row, so that row's loading check sees just its own
        // effect.
        ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !m_pTree->IsLoading(); }, INFINITE));
    }
    EXPECT_STREQ(m_pTree->GetItemText(m_pTree->GetRootItem()), "MySQL Private Templates");
}

TEST_F(ATemplateTreeCtrlTest, ANewLoadCancelsTheRunningOne)
{
    // Two loads right after another: only the second kind's items remain.
    m_pTree->LoadTemplates(FALSE, 1, nullptr);
    m_pTree->LoadTemplates(FALSE, 2, nullptr);
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !m_pTree->IsLoading(); }, INFINITE));
    // An item of the first load that is still on its way when the second begins must be dropped
    // too, or Oracle entries would show up in this set.
    EXPECT_EQ(ItemSet(),
              (std::set<std::string>{"MySQL Private Templates [43]", "MySQL Private Templates/m [179]"}));
}

TEST_F(ATemplateTreeCtrlTest, PaintsItsItemsOnTheWindowColour)
{
    Load(1);
    m_pFrame->ShowWorkBar(TRUE);
    m_app.GetWorkBarDlg()->GetTemplatePage()->ShowWindow(SW_SHOW);
    // Gives the tree a fixed size that leaves much of it free below the few items.
    m_pTree->MoveWindow(0, 0, 240, 200);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(m_pTree, image));
    ASSERT_GT(image.cx, 0);
    const int nBackground = image.Count(::GetSysColor(COLOR_WINDOW), 0, 0, image.cx, image.cy);
    // Of 240 by 200 pixels, which are 48000, more than 24000 have to be background but not all of
    // them. The two limits catch a tree that is filled with another colour and one that draws no
    // items.
    EXPECT_GT(nBackground, image.cx * image.cy / 2) << "the window colour fills the free area";
    EXPECT_LT(nBackground, image.cx * image.cy) << "the items are drawn on it";
}

TEST_F(ATemplateTreeCtrlTest, ADraggedTemplateShowsItsPictureUnderThePointerUntilTheButtonGoesUp)
{
    Load(1);
    m_pFrame->ShowWorkBar(TRUE);
    AWorkBarTemplate* pPage = m_app.GetWorkBarDlg()->GetTemplatePage();
    pPage->ShowWindow(SW_SHOW);
    m_pTree->MoveWindow(0, 0, 240, 200);
    const HTREEITEM hItem = m_pTree->GetRootItem();
    ASSERT_NE(hItem, nullptr);
    CRect rcLabel;
    ASSERT_TRUE(m_pTree->GetItemRect(hItem, &rcLabel, TRUE));

    // A tree control reports the start of a drag to its parent, so the notification is built by
    // hand and sent to the page. The drag point is in the tree's client coordinates.
    NMTREEVIEW nm = {};
    nm.hdr.hwndFrom = m_pTree->GetSafeHwnd();
    nm.hdr.idFrom = AWorkBarTemplate::kIdTemplateTree;
    nm.hdr.code = TVN_BEGINDRAG;
    nm.itemNew.hItem = hItem;
    nm.ptDrag = rcLabel.CenterPoint();
    pPage->SendMessage(WM_NOTIFY, AWorkBarTemplate::kIdTemplateTree, reinterpret_cast<LPARAM>(&nm));
    ASSERT_TRUE(pPage->IsDragging());
    CPoint ptPos, ptHot;
    CImageList* pImage = CImageList::GetDragImage(&ptPos, &ptHot);
    ASSERT_NE(pImage, nullptr) << "the item's picture is dragged";
    CPoint ptScreen = rcLabel.CenterPoint();
    m_pTree->ClientToScreen(&ptScreen);
    // The drag image reports its position in screen coordinates, so the label's centre is
    // converted before it is compared.
    EXPECT_EQ(ptPos, ptScreen);
    int cx = 0;
    int cy = 0;
    ASSERT_TRUE(ImageList_GetIconSize(pImage->GetSafeHandle(), &cx, &cy));
    // The picture is as wide as icon and label together and ends at the label's right edge, so it
    // starts at right - cx. For a label from 40 to 140 and a picture 120 wide, it starts at 20;
    // the pointer at 90 is then 70 pixels into it. Vertically the picture starts at the label's
    // top.
    EXPECT_EQ(ptHot,
              CPoint(rcLabel.CenterPoint().x - (rcLabel.right - cx), rcLabel.CenterPoint().y - rcLabel.top))
        << "the picture lies where the item lay";

    // It follows the pointer; the button going up ends the drag with nothing dropped.
    CPoint ptMove(rcLabel.left + 30, rcLabel.bottom + 40);
    m_pTree->ClientToScreen(&ptMove);
    pPage->ScreenToClient(&ptMove);
    ASSERT_TRUE(AfxTestMouse(pPage, WM_MOUSEMOVE, ptMove.x, ptMove.y, MK_LBUTTON));
    ASSERT_NE(CImageList::GetDragImage(&ptPos, nullptr), nullptr);
    // To the screen for the comparison and back again after it, since the button has to go up at
    // the same point of the page.
    pPage->ClientToScreen(&ptMove);
    EXPECT_EQ(ptPos, ptMove);
    pPage->ScreenToClient(&ptMove);
    ASSERT_TRUE(AfxTestMouse(pPage, WM_LBUTTONUP, ptMove.x, ptMove.y));
    EXPECT_FALSE(pPage->IsDragging());
    EXPECT_EQ(CImageList::GetDragImage(nullptr, nullptr), nullptr);
    // The capture has to be given back as well, or later mouse input would go on reaching the
    // page.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ATemplateTreeCtrlTest, WhatsThisShowsTheScriptsNameAndItsCommentBlock)
{
    // The file is replaced before loading. Its comment block is the REM line alone, as PRINT ends
    // it.
    ASSERT_TRUE(tarvik::test::WriteFile(m_folder + "/oracle-private/a.bas", "REM Says one\nPRINT 1\n"));
    Load(1);
    m_pTree->SelectItem(Find("a"));
    m_pTree->SendMessage(WM_COMMAND, ATemplateTreeCtrl::kWhatsThisCommand);
    // SendMessage has returned while the dialog is still open, so it is not modal and no modal
    // loop hook is needed; the tree keeps the pointer.
    CWnd* pDialog = m_pTree->GetInfoDialog();
    ASSERT_NE(pDialog, nullptr);
    CString title, name, text;
    pDialog->GetWindowText(title);
    pDialog->GetDlgItemText(1644, name);
    pDialog->GetDlgItemText(1489, text);
    EXPECT_STREQ(title, "Adaptor Script Information Dialog");
    EXPECT_STREQ(name, "a");
    // Just the word REM is taken off: the blank after it stays, and the line ends with CR LF, as a
    // multiline edit field needs.
    EXPECT_STREQ(text, " Says one\r\n");
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(m_pTree->GetInfoDialog(), nullptr) << "OK closes it";
}

// A reader still loading when the program ended was never stopped nor waited for: it called the
// tree while the process ran its exit handlers, and the process never exited.
TEST_F(ATemplateTreeCtrlTest, TheTreesEndStopsItsReaderAndWaitsForIt)
{
    // Both events start unset and need a manual reset, so they stay set once signalled and it does
    // not matter which thread comes first.
    CEvent inserted(FALSE, TRUE), go(FALSE, TRUE);
    // Atomic because the reader's thread counts while the test's thread reads.
    std::atomic<int> nInserts{0};
    SetReadTemplatesInsertHookForTest(
        [&](int)
        {
            // Holds the reader at its first insert: it reports that it got there and waits for go.
            // This guarantees that the tree is destroyed in the middle of a load, however fast the
            // folder is read.
            if (nInserts++ == 0)
            {
                inserted.SetEvent();
                ::WaitForSingleObject(go, INFINITE);
            }
        });
    m_pTree->LoadTemplates(FALSE, 1, nullptr);
    ASSERT_EQ(::WaitForSingleObject(inserted, INFINITE), WAIT_OBJECT_0);
    // Shows that the reader is really alive, without which the 0 at the end would prove nothing.
    ASSERT_EQ(AWorkerThreads::GetRunningCount(), 1);
    // Must come before DestroyWindow: the tree waits there for its reader, and a reader still held
    // in the hook would make the two wait for each other forever.
    go.SetEvent();
    m_pTree->DestroyWindow();
    // Checked directly after DestroyWindow without pumping events, so the waiting has to happen
    // inside that call.
    EXPECT_EQ(AWorkerThreads::GetRunningCount(), 0);
    // The reader's next insert may still reach the window before the window goes (it was let go
    // first); none of the folder's other entries may follow.
    EXPECT_LE(nInserts, 2) << "the reader went on after the tree's end";
    // The hook refers to this test's events and counter, so it is removed before they go out of
    // scope.
    SetReadTemplatesInsertHookForTest({});
}
