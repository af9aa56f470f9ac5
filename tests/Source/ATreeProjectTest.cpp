// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the project node (menu, enable flags, properties dialog, the filter it empties), the
// double-click rule of the project items, and the link node.
#include "Tree/ATreeProject.h"

#include "Tree/ATreeLink.h"

#include "CMainFrame.h"
#include "Tree/AProjectPropertiesDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "Tree/ATreeFilterClass.h"
#include "TreeNodeTestSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

TEST_F(TreeNodeTest, ProjectMenuAndFlags)
{
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    EXPECT_EQ(MenuOf(pProject),
              (std::vector<std::string>{"32828 Copy text of TreeElement", "32833 Connectionfolder", "-",
                                        "32827 Edit &text of TreeElement\tF2", "32789 New folder",
                                        "32831 Add files to project", "-", "8822 Properties\tAlt+Enter"}));
    CMainFrame* pFrame = m_app->GetMainFrame();
    // The command is switched on beforehand, so finding it off afterwards proves that focus
    // disabled it and not that it was never enabled.
    pFrame->SetCommandEnabled(32945, TRUE);
    pProject->OnSetFocus();
    for (UINT nId : {32827u, 32833u, 32831u, 32789u, 8822u})
        EXPECT_TRUE(pFrame->IsCommandEnabled(nId)) << nId;
    EXPECT_FALSE(pFrame->IsCommandEnabled(32945)) << "a project cannot be deleted as a folder";
    // A project node cannot be cloned; callers of Clone have to expect null.
    EXPECT_EQ(pProject->Clone(pProject, nullptr), nullptr);
}

namespace
{
using Props = AProjectPropertiesDlg;

// Picks the combo's item as the user does (the selection change reaches the dialog).
void ChooseType(CWnd* pDialog, int nIndex)
{
    auto* pCombo = static_cast<CComboBox*>(pDialog->GetDlgItem(Props::kTypeId));
    // SetCurSel changes the selection without a notification, so the message below has to be sent
    // by hand. Item 0 is the public type and item 1 the private one.
    pCombo->SetCurSel(nIndex);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(Props::kTypeId, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
}
void ClickBox(CWnd* pDialog)
{
    // The click toggles the box, so the effect depends on its present state: a second call undoes
    // the first. The tests have a private type in place before they click, because the box is
    // disabled for a public project.
    static_cast<CButton*>(pDialog->GetDlgItem(Props::kUsePasswordId))->SendMessage(BM_CLICK, 0, 0);
}
// The dialog's state: type item, box, field texts and which of box and fields are enabled.
std::string State(CWnd* pDialog)
{
    auto* pCombo = static_cast<CComboBox*>(pDialog->GetDlgItem(Props::kTypeId));
    CString type, password, confirmation;
    // With nothing selected the index is negative and the type text stays empty, instead of a list
    // item being read that does not exist.
    if (pCombo->GetCurSel() >= 0)
        pCombo->GetLBText(pCombo->GetCurSel(), type);
    pDialog->GetDlgItemText(Props::kPasswordId, password);
    pDialog->GetDlgItemText(Props::kConfirmationId, confirmation);
    auto on = [pDialog](UINT nId)
    { return pDialog->GetDlgItem(static_cast<int>(nId))->IsWindowEnabled() ? "on" : "off"; };
    // The first on or off belongs to the box, the last two to the password and its confirmation.
    // So "box clear on" means unticked but enabled. One string lets a single comparison catch any
    // side effect of a step.
    return std::string(type) + "|box " +
           (pDialog->IsDlgButtonChecked(Props::kUsePasswordId) ? "set" : "clear") + " " +
           on(Props::kUsePasswordId) + "|fields '" + password.GetString() + "' '" + confirmation.GetString() +
           "' " + on(Props::kPasswordId) + " " + on(Props::kConfirmationId);
}
} // namespace

TEST_F(TreeNodeTest, ProjectPropertiesShowOneDialogThatStoresTypeAndPassword)
{
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    // The call returns while the dialog is still open, so the test can go on and drive it with
    // messages.
    pProject->OnProperties();
    AProjectPropertiesDlg* pDialog = pProject->GetPropertiesDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->IsWindowVisible());
    EXPECT_EQ(pDialog->GetParent(), static_cast<CWnd*>(m_app->GetMainFrame()));
    CString caption;
    pDialog->GetWindowText(caption);
    EXPECT_EQ(caption, "Projectproperties");
    pDialog->GetDlgItemText(IDCANCEL, caption);
    EXPECT_EQ(caption, "Abbrechen");
    EXPECT_EQ(State(pDialog), "Public project|box clear off|fields '' '' off off") << "a public project";

    // Each step opens up the next: the private type enables the box, and the ticked box enables
    // the two fields.
    ChooseType(pDialog, 1);
    EXPECT_EQ(State(pDialog), "Private project|box clear on|fields '' '' off off");
    ClickBox(pDialog);
    EXPECT_EQ(State(pDialog), "Private project|box set on|fields '' '' on on");
    pDialog->SetDlgItemText(Props::kPasswordId, "s3cret");
    pDialog->SetDlgItemText(Props::kConfirmationId, "s3cret");
    ClickBox(pDialog);
    EXPECT_EQ(State(pDialog), "Private project|box clear on|fields '' '' off off")
        << "clearing the box empties";
    ClickBox(pDialog);
    pDialog->SetDlgItemText(Props::kPasswordId, "s3cret");
    pDialog->SetDlgItemText(Props::kConfirmationId, "s3cret");
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(pProject->IsPrivate(), 1);
    // The password is verified through CheckPassword, which also works for a node that holds
    // nothing but a hash.
    EXPECT_TRUE(pProject->CheckPassword("s3cret"));
    EXPECT_FALSE(pDialog->IsWindowVisible()) << "OK only hides it";

    // Cancel changes nothing; the next Properties shows the same dialog, filled from the node.
    pProject->OnProperties();
    // The public type is picked but then cancelled. The node staying private shows that a
    // selection reaches it only through OK.
    ChooseType(pDialog, 0);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(pProject->IsPrivate(), 1);
    EXPECT_FALSE(pDialog->IsWindowVisible());
    pProject->OnProperties();
    // The dialog is hidden and reused, so its controls have to be filled again from the node
    // whenever it is shown.
    EXPECT_EQ(pProject->GetPropertiesDialog(), pDialog);
    EXPECT_TRUE(pDialog->IsWindowVisible());
    EXPECT_EQ(State(pDialog), "Private project|box set on|fields '' '' on on")
        << "the node's values, not the texts last typed";

    // OK with "Public project" makes the project public and takes its password away.
    ChooseType(pDialog, 0);
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(pProject->IsPrivate(), 0);
    EXPECT_FALSE(pProject->HasPassword());

    EXPECT_EQ(pDialog->GetHelpContextId(), 39000);
    const DWORD* pIds = pDialog->GetHelpIDs();
    const DWORD expected[] = {1093, 39001, 1394, 39002, 1489, 39003, 1490, 39004, 0, 0};
    // The node hands out a bare pointer without a length. The loop therefore runs over the
    // expected ten values, which include the closing pair of zeros.
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(pIds[i], expected[i]) << i;

    // It goes with its window (with the main window at the end).
    pDialog->DestroyWindow();
    // Once the window is destroyed the node must forget the dialog, or its next use would go
    // through a dangling pointer.
    EXPECT_EQ(pProject->GetPropertiesDialog(), nullptr);
}

TEST_F(TreeNodeTest, ProjectPasswordsThatDifferOrAreEmptyAreRefused)
{
    // A typing error in the password was stored as it was typed, locking the owner out of the
    // private project.
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    pProject->OnProperties();
    AProjectPropertiesDlg* pDialog = pProject->GetPropertiesDialog();
    ASSERT_NE(pDialog, nullptr);
    ChooseType(pDialog, 1);
    ClickBox(pDialog);
    // Records of earlier boxes are dropped, so the count of one below belongs to a single press of
    // OK.
    AfxClearMessageBoxRecords();
    // The third row differs only by a trailing space, so the texts must be compared untrimmed. The
    // last row has two equal texts and would pass that comparison, which is why an empty password
    // needs its own refusal.
    const struct
    {
        const char *password, *confirmation, *box;
    } cases[] = {{"s3cret", "s3cert", "The password is not confirmed correctly."},
                 {"s3cret", "", "The password is not confirmed correctly."},
                 {"s3cret", "s3cret ", "The password is not confirmed correctly."},
                 {"", "", "The password for the project could not be empty."}};
    for (const auto& c : cases)
    {
        pDialog->SetDlgItemText(Props::kPasswordId, c.password);
        pDialog->SetDlgItemText(Props::kConfirmationId, c.confirmation);
        pDialog->SendMessage(WM_COMMAND, IDOK);
        // The records are copied, so clearing them at the end of the row does not touch what is
        // checked here.
        const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
        ASSERT_EQ(boxes.size(), 1u) << c.confirmation;
        EXPECT_EQ(boxes[0].strText, c.box);
        EXPECT_EQ(boxes[0].strTitle, "TarvikSQL Information");
        EXPECT_TRUE(pDialog->IsWindowVisible()) << "the dialog stays open";
        // The combo already shows the private type, yet the node is still public: a refused OK
        // stores neither the type nor the password.
        EXPECT_EQ(pProject->IsPrivate(), 0) << "the node keeps its type";
        EXPECT_FALSE(pProject->HasPassword());
        AfxClearMessageBoxRecords();
    }
    // The dialog that refused four times is still usable, and a matching pair goes through without
    // a box.
    pDialog->SetDlgItemText(Props::kPasswordId, "s3cret");
    pDialog->SetDlgItemText(Props::kConfirmationId, "s3cret");
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    EXPECT_EQ(pProject->IsPrivate(), 1);
    EXPECT_TRUE(pProject->CheckPassword("s3cret"));
    EXPECT_FALSE(pDialog->IsWindowVisible());
    pDialog->DestroyWindow();
}

TEST_F(TreeNodeTest, ProjectPasswordIsCheckedAgainstItsHashAndKeptThroughTheDialog)
{
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    pProject->SetPassword("Se same");
    EXPECT_TRUE(pProject->CheckPassword("Se same"));
    // One row changes only the case of the first letter, the next only drops the last letter; both
    // have to fail.
    EXPECT_FALSE(pProject->CheckPassword("se same"));
    EXPECT_FALSE(pProject->CheckPassword("Se sam"));
    const CString hash = pProject->GetPasswordHash();
    // The prefix is ten characters long, a dollar sign on either side of the eight letters and
    // digits that name the Argon2id algorithm.
    EXPECT_EQ(hash.Left(10), "$argon2id$");
    EXPECT_EQ(hash.Find("Se same"), -1);

    // As read from a project file: the hash alone.
    pProject->SetPasswordHash(hash);
    // The plain text set at the start of the test is gone as well: taking over a hash clears it,
    // and from here on checks rely on the hash.
    EXPECT_EQ(pProject->GetPassword(), "");
    EXPECT_TRUE(pProject->HasPassword());
    EXPECT_TRUE(pProject->CheckPassword("Se same"));
    EXPECT_FALSE(pProject->CheckPassword(""));
    EXPECT_FALSE(pProject->CheckPassword("wrong"));

    // The properties dialog shows the password as in use; OK with empty fields keeps it.
    pProject->SetPrivate(1);
    pProject->OnProperties();
    AProjectPropertiesDlg* pDialog = pProject->GetPropertiesDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(State(pDialog), "Private project|box set on|fields '' '' on on") << "never the password itself";
    AfxClearMessageBoxRecords();
    // Empty fields are refused for a project that has no password yet. Here they pass, because a
    // stored hash exists and empty means unchanged.
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    // The stored text itself is the same. Hashing anew with a fresh salt would give a different
    // one.
    EXPECT_EQ(pProject->GetPasswordHash(), hash);
    // Unticked, the project has no password any more.
    pProject->OnProperties();
    ClickBox(pDialog);
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(pProject->HasPassword());
    // Having no password is not the same as having an empty one: even the empty text is rejected.
    EXPECT_FALSE(pProject->CheckPassword(""));
    pDialog->DestroyWindow();
}

TEST_F(TreeNodeTest, DoubleClickExpandsProjectItemsOnlyWithTheSetting)
{
    APreferenceSettings& settings = m_app->GetPreferenceStore()->GetSettings();
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    ATreeElement* pFolder = m_pWorkBar->InsertNewFolder(nullptr);
    m_pWorkBar->AddFile("/s/a.sql");
    // The file is looked up as the first child of the folder, so it has to land in the folder just
    // inserted and not directly under the project.
    ATreeElement* pFile = m_pWorkBar->GetElement(m_pTree->GetChildItem(pFolder->GetTreeItem()));
    ASSERT_NE(pFile, nullptr);
    struct Case
    {
        const char* pszSetting;
        BOOL bLoading;
        ATreeElement* pNode;
        bool bDoubleClicked; // the base ran (the next form opens on the node)
    } cases[] = {
        {"1", FALSE, pProject, false}, {"1", FALSE, pFolder, false}, {"1", FALSE, pFile, false},
        {"0", FALSE, pProject, true},  {"0", FALSE, pFolder, true},  {"0", FALSE, pFile, false},
        {"1", TRUE, pFolder, true},
    };
    // With the setting at "1" the base is skipped for all three nodes. With "0" it runs for
    // project and folder but still not for the file. The last row shows that loading a project
    // overrides the setting: the folder then reaches the base despite "1".
    for (const Case& c : cases)
    {
        settings.m_sExpandOnDoubleClick = c.pszSetting;
        m_pWorkBar->SetLoadingProject(c.bLoading);
        // The flag is cleared so that an earlier row cannot make this one pass.
        c.pNode->SetDoubleClicked(FALSE);
        // Some other item is selected first, the file for the project row and the project for the
        // rest. Otherwise the selection check below would hold even if OnDblclk did nothing.
        m_pTree->SelectItem(pProject == c.pNode ? pFile->GetTreeItem() : pProject->GetTreeItem());
        c.pNode->OnDblclk();
        EXPECT_EQ(c.pNode->IsDoubleClicked() != 0, c.bDoubleClicked)
            << c.pszSetting << " " << c.pNode->GetName();
        // Both file rows expect false, so they skip the selection check.
        if (c.pNode != pFile || c.bDoubleClicked)
            EXPECT_EQ(m_pTree->GetSelectedItem(), c.pNode->GetTreeItem()) << "both ways select the node";
    }
    m_pWorkBar->SetLoadingProject(FALSE);
}

TEST_F(TreeNodeTest, ProjectNodeThatGoesEmptiesTheFilterInForce)
{
    AddEntry(9);
    ATreeFilterClass filter;
    // The filter has to hold something beforehand, or its being empty at the end would prove
    // nothing.
    ASSERT_FALSE(filter.GetElements()->IsEmpty());
    {
        // The project lives only inside this block, so its destructor has run before the last
        // check. It is never given the filter object; the elements it empties are state shared
        // beyond that one instance.
        ATreeProject project;
        EXPECT_EQ(project.GetElementType(), 1);
        EXPECT_TRUE(project.GetChildrenLoaded());
    }
    EXPECT_TRUE(filter.GetElements()->IsEmpty());
}

TEST_F(TreeNodeTest, LinkExpandsItsLinkedNodeAndBecomesActive)
{
    ARecordingFolderNode* pLinked = AddFolder("linked", m_pWorkBar->GetProjectElement(), nullptr);
    ARecordingNode* pHolder = Add("holder", m_pWorkBar->GetProjectElement());
    auto* pLink = new ATreeLink;
    EXPECT_EQ(pLink->GetLinkedElement(), nullptr);
    // InsertIntoTree refuses, so the link gets its tree item through Create, with its text and
    // parent given directly.
    EXPECT_FALSE(pLink->InsertIntoTree(m_pTree, pHolder)) << "a link is never inserted";
    ASSERT_TRUE(pLink->Create(m_pTree, "link", 0, 0, pHolder));
    m_pWorkBar->AddElement(pLink, pLink->GetTreeItem());
    pLink->SetLinkedElement(pLinked);
    // Building the nodes may have recorded events of its own, so the list is emptied to leave only
    // what expanding causes.
    ARecordingNode::Events().clear();
    pLink->OnExpanding();
    // The linked node selects its item on expanding, which gives it the focus; the link stays the
    // active node.
    EXPECT_EQ(ARecordingNode::Events(), (std::vector<std::string>{"expand linked", "focus linked"}));
    // The focus event of the linked node comes during the expansion, so the link has to be made
    // active after it, not before.
    EXPECT_EQ(m_pWorkBar->PeekActiveElement(), pLink);
}
