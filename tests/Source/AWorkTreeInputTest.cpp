// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the work tree inside the started program: multiple selection with Ctrl and Shift
// clicks and Shift+arrows, the node and multi-selection context menus, the label-edit rules, the
// double-click rule and the keys while a label is edited. Mouse and keys are synthetic input.
#include "Tree/AWorkTree.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "WorkBarTestSupport.h"

#include "ui/CEdit.h"
#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinClipboard.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A node that records what the work tree and the work bar ask of it.
class ProbeNode : public ATestNode
{
public:
    void OnDblclk() override
    {
        // The flag is read before the base handler runs, so the stored value is the one in force
        // at the moment of the call; a test can then tell a flag set around the call from one that
        // is never set.
        m_bBrowseFlagInDblclk = TarvikGetApp()->IsBrowseNextFile();
        ++m_nDblclk;
        ATestNode::OnDblclk();
    }
    void OnAlterObject() override { ++m_nAlter; }
    void OnExpanding() override
    {
        ++m_nExpanding;
        ATestNode::OnExpanding();
    }
    void OnExecute() override { ++m_nExecute; }
    // Enables the main frame's commands of the multi-selection entries its mask allows, as a
    // node class enables the commands it supports.
    void OnSetFocus() override
    {
        // The base handler runs first, so whatever it does to the command states cannot undo the
        // commands enabled below.
        ATestNode::OnSetFocus();
        CMainFrame* pFrame = TarvikGetApp()->GetMainFrame();
        for (int i = 0; i < AWorkTree::kMultiCommandCount; ++i)
        {
            const AWorkTree::MultiCommand& entry = AWorkTree::kMultiCommands[i];
            // An entry whose command is 0 has nothing to enable and is passed over before its mask
            // bit is looked at.
            if (entry.nCommand && AllowsMultiSelectCommand(entry.nMaskBit))
                pFrame->SetCommandEnabled(entry.nCommand, TRUE);
        }
    }
    int m_nDblclk = 0;
    int m_nAlter = 0;
    int m_nExpanding = 0;
    int m_nExecute = 0;
    BOOL m_bBrowseFlagInDblclk = FALSE;
};

// The raw pointers are filled by StartProgram, and Add and the input helpers use them without a
// check, so a test calls StartProgram before anything else.
class WorkTreeInputTest : public WorkBarTest
{
protected:
    void StartProgram()
    {
        // The new application is built before the assignment would destroy an old one, so a test
        // that starts the program twice must reset m_app in between.
        m_app = std::make_unique<CTarvikApp>();
        Start(*m_app);
        m_pFrame = m_app->GetMainFrame();
        m_pWorkBar = m_app->GetWorkBarDlg();
        m_pTree = m_pWorkBar->GetWorkTree();
        // The mouse helpers aim at item rectangles, so the frame leaves any maximised or minimised
        // state and gets a fixed size; the layout pass at the end settles the tree's place before
        // a test asks for a rectangle.
        m_pFrame->ShowWindow(SW_RESTORE);
        m_pFrame->MoveWindow(0, 0, 900, 600);
        m_pFrame->GetWorkBar()->SetVertSize(CSize(260, 400));
        m_pFrame->RecalcLayout();
    }
    void TearDown() override
    {
        // Dropped before the window closes, so that nothing during the shutdown can call a hook
        // whose captured locals are gone.
        AfxSetTrackPopupMenuHook({});
        // The pointer is null when a test never started the program or has closed the frame
        // itself; the handle check covers a window that is already destroyed.
        if (m_pFrame && ::IsWindow(m_pFrame->GetSafeHwnd()))
            m_pFrame->DestroyWindow();
        // The application goes after its main window and before the base class cleans up.
        m_app.reset();
        WorkBarTest::TearDown();
    }
    // The node is not deleted by the fixture: once it is handed to AddElement, the returned
    // pointer is only a means to look at it, valid as long as the node is in the tree.
    ProbeNode* Add(const char* pszName, ATreeElement* pParent = nullptr, int nMask = 0)
    {
        auto* pNode = new ProbeNode;
        pNode->SetName(pszName);
        pNode->SetMultiSelectCommands(nMask);
        // A function that returns a value cannot use the fatal ASSERT macros, so a failure is
        // recorded here and the test runs on.
        EXPECT_TRUE(pNode->Create(m_pTree, pszName, 0, 0, pParent)) << pszName;
        m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        return pNode;
    }
    // Five top-level nodes A to E below the project node.
    void AddFive(int nMask = 0)
    {
        // Pushed in display order, so Item(0) is A and Item(4) is E.
        for (const char* pszName : {"A", "B", "C", "D", "E"})
            m_nodes.push_back(Add(pszName, nullptr, nMask));
    }
    HTREEITEM Item(int n) const { return m_nodes[static_cast<size_t>(n)]->GetTreeItem(); }
    // TRUE asks for the rectangle of the label alone, so the point hits the text and not the
    // indent or the expand button. The item must be shown: one below a collapsed parent has no
    // rectangle.
    CPoint Centre(HTREEITEM hItem)
    {
        CRect rc;
        EXPECT_TRUE(m_pTree->GetItemRect(hItem, &rc, TRUE));
        return rc.CenterPoint();
    }
    // Pass MK_CONTROL or MK_SHIFT in nFlags to hold that key during both messages. MK_LBUTTON is
    // added to the press only, because the button counts as up when the release arrives. A failed
    // ASSERT leaves this helper, not the calling test.
    void Click(HTREEITEM hItem, UINT nFlags = 0)
    {
        const CPoint pt = Centre(hItem);
        ASSERT_TRUE(AfxTestMouse(m_pTree, WM_LBUTTONDOWN, pt.x, pt.y, MK_LBUTTON | nFlags));
        ASSERT_TRUE(AfxTestMouse(m_pTree, WM_LBUTTONUP, pt.x, pt.y, nFlags));
    }
    void RightClick(HTREEITEM hItem)
    {
        const CPoint pt = Centre(hItem);
        ASSERT_TRUE(AfxTestMouse(m_pTree, WM_RBUTTONDOWN, pt.x, pt.y, MK_RBUTTON));
        ASSERT_TRUE(AfxTestMouse(m_pTree, WM_RBUTTONUP, pt.x, pt.y, 0));
    }
    void Key(const char* pszKey) { ASSERT_TRUE(AfxTestKeyPress(m_pTree, pszKey)) << pszKey; }
    // The names of the selected items in display order.
    std::vector<std::string> Selected()
    {
        std::vector<std::string> names;
        for (HTREEITEM h = m_pTree->GetFirstSelectedItem(); h; h = m_pTree->GetNextSelectedItem(h))
            names.emplace_back(m_pTree->GetItemText(h));
        return names;
    }
    // Right-clicks the item and returns the menu the Project page shows, with its owner.
    std::vector<std::string> MenuAt(HTREEITEM hItem, HWND* phOwner = nullptr)
    {
        std::vector<std::string> lines;
        // The hook takes the place of the real menu, which would wait for a choice. The lines are
        // copied while the menu handle is valid, and 0 answers that nothing was chosen. If no menu
        // is tracked the hook is not called and the result stays empty.
        AfxSetTrackPopupMenuHook(
            [&](HMENU hMenu, UINT, int, int, HWND hOwner) -> UINT
            {
                lines = MenuLines(hMenu);
                if (phOwner)
                    *phOwner = hOwner;
                return 0;
            });
        RightClick(hItem);
        // The hook refers to locals of this function, so it has to be gone before the return.
        AfxSetTrackPopupMenuHook({});
        return lines;
    }

    // The only owner among these members; the pointers below must not be used after it is reset.
    std::unique_ptr<CTarvikApp> m_app;
    CMainFrame* m_pFrame = nullptr;
    AWorkBarDlg* m_pWorkBar = nullptr;
    AWorkTree* m_pTree = nullptr;
    std::vector<ProbeNode*> m_nodes;
};
} // namespace

TEST_F(WorkTreeInputTest, ShiftArrowsAndCtrlClicksBuildSelectionsThatPlainInputEnds)
{
    StartProgram();
    AddFive();
    Click(Item(0));
    EXPECT_EQ(m_pWorkBar->PeekActiveElement(), m_nodes[0]);
    // Each press moves the caret one row, from A over B and C to D, while the anchor stays on A;
    // the selection is the run between the two.
    for (int i = 0; i < 3; ++i)
        Key("Shift+Down");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(m_pTree->GetSelectedItem(), Item(3));
    EXPECT_EQ(m_pTree->GetAnchorItem(), Item(0));
    // The caret goes from D back to C, so the run from the anchor is A to C and D loses its mark.
    Key("Shift+Up");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"A", "B", "C"})) << "back towards the anchor shrinks";
    // The caret stood on C, so Down lands on D. With the anchor cleared too, a later Shift
    // selection starts afresh from the caret.
    Key("Down");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"D"})) << "a key without Shift ends the selection";
    EXPECT_EQ(m_pTree->GetAnchorItem(), nullptr);

    // Ctrl click on another item adds it and keeps the caret's mark; on the caret it removes the
    // mark without starting a label edit.
    Click(Item(1), MK_CONTROL);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"B", "D"}));
    Click(Item(4), MK_CONTROL);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"B", "D", "E"}));
    // The caret is asked from the tree instead of being taken for granted, so the next click is
    // sure to hit the item that carries it.
    const HTREEITEM hCaret = m_pTree->GetSelectedItem();
    Click(hCaret, MK_CONTROL);
    // Being the caret and being marked are separate: the item stays the caret while its selected
    // bit goes. A click on the label of the current item is also what normally starts an edit in a
    // tree control, hence the check for an edit box.
    EXPECT_EQ(m_pTree->GetSelectedItem(), hCaret);
    EXPECT_FALSE(m_pTree->GetItemState(hCaret, TVIS_SELECTED) & TVIS_SELECTED);
    EXPECT_EQ(m_pTree->GetEditControl(), nullptr);

    // A Shift click selects from the caret (the anchor) to the clicked item.
    Click(Item(0));
    EXPECT_EQ(Selected(), (std::vector<std::string>{"A"})) << "a plain click ends the selection";
    Click(Item(2), MK_SHIFT);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"A", "B", "C"}));
    // B lies inside the marked run A to C; a plain click on an already marked item still reduces
    // the selection to that item.
    Click(Item(1));
    EXPECT_EQ(Selected(), (std::vector<std::string>{"B"}));
}

TEST_F(WorkTreeInputTest, ShiftClickWithoutACaretActsAsAPlainClick)
{
    StartProgram();
    AddFive();
    // Without a caret there is no item for a run to start from, so the Shift click below must mark
    // C alone and set no anchor.
    m_pTree->SelectItem(nullptr);
    Click(Item(2), MK_SHIFT);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"C"}));
    EXPECT_EQ(m_pTree->GetAnchorItem(), nullptr);
}

TEST_F(WorkTreeInputTest, ContextMenuOfOneNodeIsItsOwnShownWithTheMainFrameAsTarget)
{
    StartProgram();
    AddFive();
    HWND hOwner = nullptr;
    const std::vector<std::string> lines = MenuAt(Item(2), &hOwner);
    // MenuLines gives an entry as its command number and text, and a separator as "-".
    const std::vector<std::string> expected = {"32828 Copy text of TreeElement",
                                               "32833 Connectionfolder",
                                               "-",
                                               "32787 New Oracle connection",
                                               "32826 New MySQL connection",
                                               "32898 New Interbase connection",
                                               "32892 New Birdstep RDM(Velocis) connection",
                                               "32983 New PostgreSQL connection",
                                               "33007 New MSSQL Server connection",
                                               "33008 New DB2 connection",
                                               "33009 New Ingres connection",
                                               "-",
                                               "33015 New Sand Analytic Server connection",
                                               "33016 New Sand Searchable Archive connection",
                                               "33018 New NORQ Server connection",
                                               "-",
                                               "33010 What\xC2\xB4s this ?"};
    EXPECT_EQ(lines, expected);
    // The owner window of a popup menu receives the WM_COMMAND of the chosen entry, so the frame
    // as owner means that the choice is routed through the main frame.
    EXPECT_EQ(hOwner, m_pFrame->GetSafeHwnd());
    EXPECT_EQ(m_pWorkBar->PeekActiveElement(), m_nodes[2]) << "the clicked node fills the menu";
    EXPECT_EQ(m_pWorkBar->IsContextMenuPending(), 0) << "the page clears the flag after showing";
    // The click was given in client coordinates of the tree, while the work bar keeps the point in
    // screen coordinates, so it is converted before the comparison.
    const CPoint pt = Centre(Item(2));
    CPoint ptScreen = pt;
    m_pTree->ClientToScreen(&ptScreen);
    EXPECT_EQ(m_pWorkBar->GetContextMenuPoint(), ptScreen);

    // While a menu is pending a further right click builds nothing.
    m_pWorkBar->SetContextMenuPending(1);
    EXPECT_TRUE(MenuAt(Item(3)).empty());
}

TEST_F(WorkTreeInputTest, MultiSelectionMenuGraysWhatOneSelectedNodeLacks)
{
    StartProgram();
    const int nAll = 0x1FFF;
    AddFive(nAll);
    // Only B loses the Drop bit. The right click goes to D, which still has it, so the gray entry
    // can come only from looking at the whole selection.
    m_nodes[1]->SetMultiSelectCommands(nAll & ~ATreeElement::kMultiDrop);
    Click(Item(0));
    Click(Item(1), MK_CONTROL);
    Click(Item(3), MK_CONTROL);
    ASSERT_EQ(Selected(), (std::vector<std::string>{"A", "B", "D"}));
    // D is one of the three marked items, and the right click on it brings the menu of the
    // selection instead of the node's own menu seen in the test before.
    const std::vector<std::string> lines = MenuAt(Item(3));
    const std::vector<std::string> expected = {
        "32856 &Compile objects", "32938 &Enable objects", "32939 Disa&ble objects",
        "32845 &Drop objects\tAlt+d (grayed)", "32846 E&xtract objects", "-", "32937 &Mark columns as unused",
        "32941 Drop &unused columns", "8870 Truncate objects", "-", "32853 &Open files",
        "32925 &Remove files/clones from project", "-", "8757 Set objects online", "8758 Set objects offline",
        // Needs a connection, which the clicked node lacks.
        "32852 Disconnect databases (grayed)"};
    EXPECT_EQ(lines, expected);
}

TEST_F(WorkTreeInputTest, LabelEditIsLimitedAndRefusedWhereEditTextIsOff)
{
    StartProgram();
    AddFive();
    const CString strName("Reports");
    m_pTree->SelectItem(m_pWorkBar->GetProjectElement()->GetTreeItem());
    ATreeElement* pFolder = m_pWorkBar->InsertNewFolder(&strName);
    ASSERT_NE(pFolder, nullptr);
    const HTREEITEM hFolder = pFolder->GetTreeItem();
    // Set after the folder is inserted, so the later checks of the saved state show what the label
    // edits did and nothing earlier.
    m_pWorkBar->SetProjectSaved(TRUE);
    m_pTree->SetFocus();
    Click(hFolder);
    // The edit depends on this command being enabled; without it EditActiveLabel would yield no
    // edit box, as the plain node at the end shows.
    ASSERT_TRUE(m_pFrame->IsEditTextEnabled()) << "a folder enables Edit text";

    // Escape: neither label nor saved state change.
    m_pWorkBar->EditActiveLabel();
    CEdit* pEdit = m_pTree->GetEditControl();
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetWindowText("");
    // Typed key by key because the length limit of an edit control holds for typed input and not
    // for SetWindowText. The box was emptied first, so the 60 characters alone run into
    // kMaxLabelLength.
    ASSERT_TRUE(AfxTestTypeText(pEdit, std::string(60, 'x').c_str()));
    CString strTyped;
    pEdit->GetWindowText(strTyped);
    EXPECT_EQ(strTyped.GetLength(), AWorkTree::kMaxLabelLength);
    ASSERT_TRUE(AfxTestKeyPress(pEdit, "Escape"));
    EXPECT_STREQ(m_pTree->GetItemText(hFolder), "Reports");
    EXPECT_TRUE(m_pWorkBar->IsProjectSaved());

    // Delete goes to the edit box although the main frame has an accelerator on it; Return keeps
    // the text and marks the project modified.
    m_pWorkBar->EditActiveLabel();
    // Escape ended the edit the old pointer belonged to, so the control is fetched again.
    pEdit = m_pTree->GetEditControl();
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetWindowText("Old reportsX");
    // "Old reports" has 11 characters, so the X has index 11 and the range 11 to 12 selects just
    // that letter; Delete then leaves "Old reports".
    pEdit->SetSel(11, 12);
    ASSERT_TRUE(AfxTestKeyPress(pEdit, "Delete"));
    pEdit->GetWindowText(strTyped);
    EXPECT_STREQ(strTyped, "Old reports");
    ASSERT_TRUE(AfxTestKeyPress(pEdit, "Return"));
    EXPECT_STREQ(m_pTree->GetItemText(hFolder), "Old reports");
    EXPECT_FALSE(m_pWorkBar->IsProjectSaved());

    // A plain node disables Edit text: the edit is refused and the tree loses the style until it
    // gets the focus again.
    Click(Item(0));
    EXPECT_FALSE(m_pFrame->IsEditTextEnabled());
    EXPECT_EQ(m_pTree->EditLabel(Item(0)), nullptr);
    EXPECT_FALSE(m_pTree->GetStyle() & TVS_EDITLABELS);
    // The focus has to leave the tree first: setting it on a window that already has it sends no
    // focus message, and the style would not come back.
    m_pFrame->SetFocus();
    m_pTree->SetFocus();
    EXPECT_TRUE(m_pTree->GetStyle() & TVS_EDITLABELS);
    EXPECT_TRUE(m_pFrame->IsWorkBarFocused());
}

TEST_F(WorkTreeInputTest, DoubleClickFollowsExpandOnDoubleClick)
{
    for (const char* pszSetting : {"1", "0"})
    {
        SCOPED_TRACE(pszSetting);
        // Written before the program starts, so that the start below finds the setting of this
        // round.
        WritePreferences({{"ExpandOnDoubleClick", pszSetting}});
        StartProgram();
        m_nodes.clear();
        ProbeNode* pParent = Add("Parent");
        Add("Child", pParent);
        const HTREEITEM hParent = pParent->GetTreeItem();
        Click(hParent);
        const CPoint pt = Centre(hParent);
        // Windows sends WM_LBUTTONDBLCLK in place of the second button press, so the full sequence
        // is the earlier Click, this message and one more release.
        ASSERT_TRUE(AfxTestMouse(m_pTree, WM_LBUTTONDBLCLK, pt.x, pt.y, MK_LBUTTON));
        ASSERT_TRUE(AfxTestMouse(m_pTree, WM_LBUTTONUP, pt.x, pt.y, 0));
        // The parent has a child and could expand, yet it stays collapsed under both settings, for
        // the different reasons checked below.
        EXPECT_FALSE(m_pTree->GetItemState(hParent, TVIS_EXPANDED) & TVIS_EXPANDED);
        EXPECT_FALSE(m_app->IsBrowseNextFile()) << "the flag is set only around OnDblclk";
        // The text is wrapped in a std::string because == on two char pointers would compare
        // addresses.
        if (std::string(pszSetting) == "1")
        {
            // The node's double click marked it; the expansion that followed was refused once.
            EXPECT_EQ(pParent->m_nDblclk, 1);
            EXPECT_TRUE(pParent->m_bBrowseFlagInDblclk);
            EXPECT_EQ(pParent->m_nAlter, 0);
            EXPECT_FALSE(pParent->IsDoubleClicked());
            EXPECT_EQ(pParent->m_nExpanding, 0);
            // The refusal is used up by the double click: OnExpanding had not run until now, and
            // this explicit call goes through and raises its count to 1.
            EXPECT_TRUE(m_pTree->Expand(hParent, TVE_EXPAND));
            EXPECT_TRUE(m_pTree->GetItemState(hParent, TVIS_EXPANDED) & TVIS_EXPANDED);
            EXPECT_EQ(pParent->m_nExpanding, 1);
        }
        else
        {
            EXPECT_EQ(pParent->m_nAlter, 1) << "the node's form opens instead";
            EXPECT_EQ(pParent->m_nDblclk, 0) << "the control never saw the double click";
        }
        // The whole program ends here so that the next round starts with the other setting.
        // Clearing m_pFrame keeps TearDown from touching the destroyed frame after the last round.
        m_pFrame->DestroyWindow();
        m_pFrame = nullptr;
        m_app.reset();
    }
}

TEST_F(WorkTreeInputTest, ExecuteAndCopyTextWorkOnTheActiveNode)
{
    StartProgram();
    AddFive();
    Click(Item(2));
    // The command is sent to the tree and then to the work bar. Each message must raise the count
    // by exactly one, which also shows that it is not handled twice on its way.
    m_pTree->SendMessage(WM_COMMAND, 32840, 0);
    EXPECT_EQ(m_nodes[2]->m_nExecute, 1);
    m_pWorkBar->SendMessage(WM_COMMAND, 32840, 0);
    EXPECT_EQ(m_nodes[2]->m_nExecute, 2);

    // Answers a message box at once, so none can block the test, and counts it; the last check
    // expects that neither copy showed one.
    int nBoxes = 0;
    AfxSetMessageBoxHook(
        [&](LPCTSTR, LPCTSTR, UINT)
        {
            ++nBoxes;
            return IDOK;
        });
    m_pWorkBar->CopyActiveText();
    // Gives "(none)" when the clipboard holds no text and "(not opened)" when it cannot be opened,
    // so an emptied clipboard is not mistaken for a failure. The text is copied into the string
    // while the memory is locked.
    auto clipboardText = [&]() -> std::string
    {
        std::string text = "(none)";
        if (!::OpenClipboard(nullptr))
            return "(not opened)";
        if (HANDLE hData = ::GetClipboardData(CF_TEXT))
        {
            text = static_cast<const char*>(::GlobalLock(hData));
            ::GlobalUnlock(hData);
        }
        ::CloseClipboard();
        return text;
    };
    EXPECT_EQ(clipboardText(), "C");
    // An empty label empties the clipboard and counts as done.
    m_pTree->SetItemText(Item(2), "");
    m_pWorkBar->CopyActiveText();
    EXPECT_EQ(clipboardText(), "(none)");
    EXPECT_EQ(nBoxes, 0);
}

TEST_F(WorkTreeInputTest, ARemovedNodesItemLeavesNoMarkInTheTree)
{
    // The deletion notice of every item goes to the work tree itself, which forgets the item.
    StartProgram();
    AddFive();
    // After these two inputs A is the anchor, B is the caret and both are marked.
    Click(Item(0));
    Key("Shift+Down");
    ASSERT_EQ(m_pTree->GetAnchorItem(), Item(0));
    // The node that goes is the anchor's own. Its handle must be forgotten, or a later Shift
    // selection would start from an item that no longer exists. m_nodes[0] is not used after this
    // call.
    m_pWorkBar->RemoveElement(m_nodes[0], TRUE, FALSE);
    EXPECT_EQ(m_pTree->GetAnchorItem(), nullptr);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"B"}));
}
