// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the site manager's window: opening with a remembered position past the list (no
// selection, default fields, Connect disabled) or on a site (Save offered for it); Add refusing a
// name that exists in another letter case; Save moving a renamed site to its sorted place; Remove
// keeping every entry on its own site; Connect and a double click ending with the fields as
// shown; and the connection wizard's messages on its first two pages, its anonymous login and
// default folder, and Finish with Connect now ending the site manager with the new site.
#include "Source/ProgramResourcesTest.h"

#include "Ftp/CConnectDlg.h"
#include "Ftp/CWizardSheet.h"

#include "ui/CEdit.h"
#include "ui/CListBox.h"
#include "ui/CWinApp.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
// Runs the site manager and its wizard as real modal windows, with a hook acting as the user
// inside their loops. A typical test writes a site file, runs the manager with a callback that
// fills fields and presses buttons, and then compares the dialog's fields, the remembered
// selection and the file as read back. Two orders matter throughout: the site index follows the
// file, while the list position follows the sorted names. The hooks are shared by the whole
// process, so they are removed after use.
class CConnectDlgTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        // Set before any test writes a profile value, so that the values a test writes and those
        // the dialog reads come from the same place.
        m_app.SetRegistryKey("Tarvik");
    }
    void TearDown() override
    {
        AfxSetModalLoopHook(nullptr);
        // The wizard test installs a hook that refers to a local variable of its body, so the hook
        // must not outlive that test.
        AfxSetMessageBoxHook({});
        ProgramResourcesTest::TearDown();
    }
    CWinApp m_app;
};

// Retries 5, delay 20 and port 2121 differ on purpose from the defaults 3, 10 and 21. A field
// therefore tells whether it was filled from a site or from the defaults.
CFtpSite Site(const char* name, const char* address, const char* login = "ann", const char* password = "pw")
{
    CFtpSite site;
    site.m_strName = name;
    site.m_strAddress = address;
    site.m_strLogin = login;
    site.m_strPassword = password;
    site.m_nRetries = 5;
    site.m_nRetryDelay = 20;
    site.m_nPort = 2121;
    site.m_strLocalPath = "/home/ann/dl";
    site.m_strRemotePath = "/pub";
    return site;
}

// Writes the site file with these sites in this order.
void WriteSites(const std::vector<CFtpSite>& sites)
{
    // A dialog object without a window serves as the writer of the file. The order given here
    // becomes the site index, whatever order the list box shows later.
    CConnectDlg file;
    for (const CFtpSite& site : sites)
        file.AddSite(site);
    // A failure here leaves only this helper; the calling test is marked as failed but goes on.
    ASSERT_TRUE(file.SerializeSites(TRUE));
}

std::vector<std::string> SavedNames()
{
    // Reads into a fresh object, so the names come from the file and not from the memory of the
    // dialog under test.
    CConnectDlg file;
    file.SerializeSites(FALSE);
    std::vector<std::string> names;
    for (int i = 0; i < file.GetSiteCount(); ++i)
        names.emplace_back(file.GetSite(i).m_strName.GetString());
    return names;
}

// Runs the site manager; steps act on its window, which is cancelled afterwards if still open.
INT_PTR RunManager(CConnectDlg& dlg, const std::function<void(CWnd*)>& steps,
                   const std::function<void(CWizardSheet*)>& wizard = {})
{
    // The hook is called for each window that enters a modal loop. When a step opens the wizard,
    // the hook is entered a second time for the sheet while that step is still waiting, so the
    // wizard callback finishes before the step goes on.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (auto* pSheet = dynamic_cast<CWizardSheet*>(pWnd))
            {
                if (wizard)
                    wizard(pSheet);
                // A sheet that the callback left open is cancelled, as is one opened without a
                // wizard callback; otherwise its loop would have nobody to end it.
                if (pSheet->ContinueModal())
                    pSheet->EndDialog(IDCANCEL);
                return;
            }
            if (pWnd == &dlg)
            {
                steps(pWnd);
                // Steps that already ended the dialog, for example by Connect, keep their own
                // result; IDCANCEL is set only if the dialog is still running.
                if (dlg.ContinueModal())
                    dlg.EndDialog(IDCANCEL);
            }
        });
    const INT_PTR nResult = dlg.DoModal();
    // The hook holds references to the parameters of this function, so it is removed before they
    // go out of scope.
    AfxSetModalLoopHook(nullptr);
    return nResult;
}

// Sends the notification straight to the dialog and returns after it was handled. The button
// itself is not involved: a disabled one would not stop the click, and a check box would not
// change its state, so the tests send BM_CLICK to check boxes instead.
void Click(CWnd* pDlg, int nId)
{
    pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), LPARAM(pDlg->GetDlgItem(nId)->GetSafeHwnd()));
}

// The position is one in the sorted list, not a site index. SetCurSel does not notify the parent,
// so the selection message is sent by hand, as a user's click would cause it.
void Select(CWnd* pDlg, int nPosition)
{
    auto* pList = static_cast<CListBox*>(pDlg->GetDlgItem(CConnectDlg::kSiteListId));
    pList->SetCurSel(nPosition);
    pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(CConnectDlg::kSiteListId, LBN_SELCHANGE),
                      LPARAM(pList->GetSafeHwnd()));
}

CString Text(CWnd* pDlg, int nId)
{
    CString text;
    pDlg->GetDlgItemText(nId, text);
    return text;
}

// The list's names in their order, each with the profile name of the site its data points at.
std::vector<std::string> Entries(CWnd* pDlg, CConnectDlg& dlg)
{
    auto* pList = static_cast<CListBox*>(pDlg->GetDlgItem(CConnectDlg::kSiteListId));
    std::vector<std::string> entries;
    for (int i = 0; i < pList->GetCount(); ++i)
    {
        CString name;
        pList->GetText(i, name);
        // The item data is the index of the site behind the entry. Pairing the shown name with the
        // name at that index exposes a wrong index: "Alpha=Mike" would mean the entry points at
        // another site, and "?" that the index is out of range.
        const int nSite = int(static_cast<AListBox*>(pList)->GetItemData(i));
        entries.push_back(
            std::string(name.GetString()) + "=" +
            (nSite >= 0 && nSite < dlg.GetSiteCount() ? dlg.GetSite(nSite).m_strName.GetString() : "?"));
    }
    return entries;
}

bool Enabled(CWnd* pDlg, int nId)
{
    return pDlg->GetDlgItem(nId)->IsWindowEnabled();
}
} // namespace

TEST_F(CConnectDlgTest, RememberedPositionPastTheListOpensWithDefaultsAndConnectDisabled)
{
    WriteSites({Site("Mirror", "ftp.mirror.example"), Site("Archive", "ftp.archive.example")});
    // Two sites give the positions 0 and 1, so 5 points past the list.
    m_app.WriteProfileInt("Settings", "LastSelectedSite", 5);
    CConnectDlg dlg;
    RunManager(
        dlg,
        [&](CWnd* pWnd)
        {
            EXPECT_EQ(static_cast<CListBox*>(pWnd->GetDlgItem(CConnectDlg::kSiteListId))->GetCurSel(),
                      LB_ERR);
            // In the file Mirror is site 0 and Archive is site 1; the list sorts them the other
            // way round, and each entry must still lead to its own site.
            EXPECT_EQ(Entries(pWnd, dlg), (std::vector<std::string>{"Archive=Archive", "Mirror=Mirror"}));
            // These are the defaults; a site's own values would show 2121, 5 and 20.
            EXPECT_EQ(Text(pWnd, CConnectDlg::kPortId), "21");
            EXPECT_EQ(Text(pWnd, CConnectDlg::kRetriesId), "3");
            EXPECT_EQ(Text(pWnd, CConnectDlg::kRetryDelayId), "10");
            EXPECT_EQ(Text(pWnd, CConnectDlg::kAddressId), "");
            EXPECT_FALSE(Enabled(pWnd, IDOK));
            EXPECT_FALSE(Enabled(pWnd, CConnectDlg::kSaveId));
            EXPECT_FALSE(Enabled(pWnd, CConnectDlg::kRemoveId));
            // Enter without a host does not connect; typing one enables Connect.
            pWnd->SendMessage(WM_COMMAND, IDOK);
            // Still being in the modal loop shows that the command was ignored, although it was
            // sent past the disabled button.
            EXPECT_TRUE(dlg.ContinueModal());
            pWnd->SetDlgItemText(CConnectDlg::kAddressId, "ftp.new.example");
            EXPECT_TRUE(Enabled(pWnd, IDOK));
        });
    EXPECT_EQ(m_app.GetProfileInt("Settings", "LastSelectedSite", 0), 5u)
        << "nothing selected, nothing written";
}

TEST_F(CConnectDlgTest, RememberedSiteIsShownAndAnotherSelectionIsRemembered)
{
    WriteSites(
        {Site("Mirror", "ftp.mirror.example"), Site("Archive", "ftp.archive.example", "bob", "s3cret")});
    // The remembered number is a list position. Position 0 is Archive after sorting, although
    // Archive is site 1 in the file.
    m_app.WriteProfileInt("Settings", "LastSelectedSite", 0);
    CConnectDlg dlg;
    RunManager(dlg,
               [&](CWnd* pWnd)
               {
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kNameId), "Archive");
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kAddressId), "ftp.archive.example");
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kLoginId), "bob");
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kPasswordId), "s3cret");
                   EXPECT_EQ(
                       static_cast<CEdit*>(pWnd->GetDlgItem(CConnectDlg::kPasswordId))->GetPasswordChar(),
                       '*');
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kPortId), "2121");
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kRemotePathId), "/pub");
                   EXPECT_EQ(static_cast<CHeaderStatic*>(pWnd->GetDlgItem(CConnectDlg::kHeaderId))->GetText(),
                             "Archive");
                   EXPECT_TRUE(Enabled(pWnd, IDOK));
                   EXPECT_TRUE(Enabled(pWnd, CConnectDlg::kRemoveId));
                   EXPECT_TRUE(Enabled(pWnd, CConnectDlg::kSaveId)) << "the site shown on opening";
                   // Position 1 is Mirror, the second name in sorted order.
                   Select(pWnd, 1);
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kNameId), "Mirror");
                   EXPECT_TRUE(Enabled(pWnd, CConnectDlg::kSaveId)) << "a site chosen in the list";
                   // A changed name shows in the header at once.
                   pWnd->SetDlgItemText(CConnectDlg::kNameId, "Mirror 2");
                   EXPECT_EQ(static_cast<CHeaderStatic*>(pWnd->GetDlgItem(CConnectDlg::kHeaderId))->GetText(),
                             "Mirror 2");
                   EXPECT_TRUE(Enabled(pWnd, CConnectDlg::kSaveId));
               });
    // The selection made in the list is remembered even though the dialog ends by Cancel.
    EXPECT_EQ(m_app.GetProfileInt("Settings", "LastSelectedSite", 0), 1u);
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Mirror", "Archive"})) << "Cancel saves nothing";
}

TEST_F(CConnectDlgTest, AddRefusesANameThatExistsInAnotherCaseAndAddsANewOne)
{
    WriteSites({Site("Mirror", "ftp.mirror.example")});
    CConnectDlg dlg;
    RunManager(
        dlg,
        [&](CWnd* pWnd)
        {
            // Starts from an empty name field, whatever the manager shows when it opens.
            pWnd->SetDlgItemText(CConnectDlg::kNameId, "");
            Click(pWnd, CConnectDlg::kAddId);
            EXPECT_EQ(::GetFocus(), pWnd->GetDlgItem(CConnectDlg::kNameId)->GetSafeHwnd())
                << "an empty name: focus";
            EXPECT_EQ(dlg.GetSiteCount(), 1);
            // Differs from the stored "Mirror" only in letter case, so it has to count as the same
            // name.
            pWnd->SetDlgItemText(CConnectDlg::kNameId, "mIRROR");
            Click(pWnd, CConnectDlg::kAddId);
            // The refused name is cleared from the field, and the site count below stays at 1.
            EXPECT_EQ(Text(pWnd, CConnectDlg::kNameId), "");
            EXPECT_EQ(dlg.GetSiteCount(), 1);
            pWnd->SetDlgItemText(CConnectDlg::kNameId, "Backup");
            pWnd->SetDlgItemText(CConnectDlg::kAddressId, "ftp.backup.example");
            Click(pWnd, CConnectDlg::kAddId);
            // The new site has index 1 but list position 0, because Backup sorts before Mirror;
            // the selection must follow it to 0.
            EXPECT_EQ(Entries(pWnd, dlg), (std::vector<std::string>{"Backup=Backup", "Mirror=Mirror"}));
            EXPECT_EQ(static_cast<CListBox*>(pWnd->GetDlgItem(CConnectDlg::kSiteListId))->GetCurSel(), 0);
            EXPECT_FALSE(Enabled(pWnd, CConnectDlg::kSaveId)) << "stored: no longer modified";
        });
    // Add writes the file at once, since the manager is cancelled afterwards. The new site goes to
    // the end of the file, not to its sorted place.
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Mirror", "Backup"}));
}

TEST_F(CConnectDlgTest, SaveMovesARenamedSiteToItsSortedPlace)
{
    WriteSites({Site("Alpha", "a.example"), Site("Bravo", "b.example"), Site("Charlie", "c.example")});
    // Position 0 is Alpha, the site that is renamed below.
    m_app.WriteProfileInt("Settings", "LastSelectedSite", 0);
    CConnectDlg dlg;
    RunManager(dlg,
               [&](CWnd* pWnd)
               {
                   pWnd->SetDlgItemText(CConnectDlg::kNameId, "Zulu");
                   pWnd->SetDlgItemText(CConnectDlg::kPortId, "990");
                   Click(pWnd, CConnectDlg::kSaveId);
                   // The renamed entry moves from position 0 to 2, and its data must move with it
                   // so that it still leads to its site.
                   EXPECT_EQ(Entries(pWnd, dlg),
                             (std::vector<std::string>{"Bravo=Bravo", "Charlie=Charlie", "Zulu=Zulu"}));
                   EXPECT_EQ(static_cast<CListBox*>(pWnd->GetDlgItem(CConnectDlg::kSiteListId))->GetCurSel(),
                             2);
                   // Only the list entry moved. The site keeps index 0, so the new port is found
                   // there, and the file keeps its order as well.
                   EXPECT_EQ(dlg.GetSite(0).m_nPort, 990);
               });
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Zulu", "Bravo", "Charlie"}));
}

TEST_F(CConnectDlgTest, RemoveKeepsEveryEntryOnItsOwnSite)
{
    // The first site of the file is shown last in the sorted list.
    WriteSites({Site("Zeta", "z.example"), Site("Alpha", "a.example"), Site("Mike", "m.example")});
    // The sorted list is Alpha, Mike, Zeta, so position 2 is Zeta, which is site 0 in the file.
    m_app.WriteProfileInt("Settings", "LastSelectedSite", 2);
    CConnectDlg dlg;
    RunManager(dlg,
               [&](CWnd* pWnd)
               {
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kNameId), "Zeta");
                   Click(pWnd, CConnectDlg::kRemoveId);
                   // Removing site 0 moves Alpha from index 1 to 0 and Mike from 2 to 1, so the
                   // data of the remaining entries must drop by one. Left as it was, Alpha's entry
                   // would lead to Mike and Mike's would be out of range, read as "Alpha=Mike" and
                   // "Mike=?".
                   EXPECT_EQ(Entries(pWnd, dlg), (std::vector<std::string>{"Alpha=Alpha", "Mike=Mike"}));
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kNameId), "Alpha") << "entry 0 is shown";
                   // Shows Mike through its changed index; the address proves that the right
                   // record is loaded.
                   Select(pWnd, 1);
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kAddressId), "m.example");
                   Click(pWnd, CConnectDlg::kRemoveId);
                   // Works without a new selection, because the manager shows the remaining entry
                   // after the removal before it.
                   Click(pWnd, CConnectDlg::kRemoveId);
                   EXPECT_TRUE(Entries(pWnd, dlg).empty());
                   EXPECT_FALSE(Enabled(pWnd, CConnectDlg::kRemoveId));
               });
    EXPECT_TRUE(SavedNames().empty());
}

TEST_F(CConnectDlgTest, ConnectAndDoubleClickEndWithTheFieldsAsShown)
{
    WriteSites({Site("Mirror", "ftp.mirror.example")});
    {
        // The block gives the Connect run a dialog of its own, so that the double click below
        // starts with a fresh one.
        CConnectDlg dlg;
        EXPECT_EQ(RunManager(dlg,
                             [&](CWnd* pWnd)
                             {
                                 // Changes the login without Save, to tell the fields as shown
                                 // from the stored site, whose login is "ann".
                                 pWnd->SetDlgItemText(CConnectDlg::kLoginId, "carol");
                                 Click(pWnd, IDOK);
                             }),
                  IDOK);
        // The members are read after the window has closed, which is how the caller of the dialog
        // gets the chosen site.
        EXPECT_EQ(dlg.m_strName, "Mirror");
        EXPECT_EQ(dlg.m_strLogin, "carol") << "not saved, but connected with";
        EXPECT_EQ(dlg.m_nPort, 2121);
        EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Mirror"}));
    }
    CConnectDlg dlg;
    EXPECT_EQ(RunManager(dlg,
                         [&](CWnd* pWnd)
                         {
                             CWnd* pList = pWnd->GetDlgItem(CConnectDlg::kSiteListId);
                             // No entry is selected first, so the double click acts on the site
                             // the manager shows when it opens.
                             pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(CConnectDlg::kSiteListId, LBN_DBLCLK),
                                               LPARAM(pList->GetSafeHwnd()));
                         }),
              IDOK);
    EXPECT_EQ(dlg.GetFieldSite().m_strAddress, "ftp.mirror.example");
}

TEST_F(CConnectDlgTest, AnonymousShowsTheAddressPlainlyAndUncheckingRestoresTheSite)
{
    // Without a main frame the preference is empty; the frame's own test shows the address.
    WriteSites({Site("Mirror", "ftp.mirror.example", "ann", "pw")});
    CConnectDlg dlg;
    RunManager(dlg,
               [&](CWnd* pWnd)
               {
                   auto* pPassword = static_cast<CEdit*>(pWnd->GetDlgItem(CConnectDlg::kPasswordId));
                   // BM_CLICK goes to the box itself, which changes its check state and then
                   // notifies the dialog.
                   pWnd->GetDlgItem(CConnectDlg::kAnonymousId)->SendMessage(BM_CLICK);
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kLoginId), "anonymous");
                   // A password character of 0 means that the text is shown as typed; '*' hides
                   // it.
                   EXPECT_EQ(pPassword->GetPasswordChar(), 0);
                   pWnd->GetDlgItem(CConnectDlg::kAnonymousId)->SendMessage(BM_CLICK);
                   // Login and password come back from the selected site, so the anonymous values
                   // must not have replaced the stored ones.
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kLoginId), "ann");
                   EXPECT_EQ(Text(pWnd, CConnectDlg::kPasswordId), "pw");
                   EXPECT_EQ(pPassword->GetPasswordChar(), '*');
                   // Typing another login clears the box; typing "anonymous" does not check it.
                   pWnd->GetDlgItem(CConnectDlg::kAnonymousId)->SendMessage(BM_CLICK);
                   // The box is checked at this point, so a login other than the anonymous one has
                   // to clear it.
                   pWnd->SetDlgItemText(CConnectDlg::kLoginId, "dave");
                   EXPECT_EQ(static_cast<CButton*>(pWnd->GetDlgItem(CConnectDlg::kAnonymousId))->GetCheck(),
                             BST_UNCHECKED);
                   pWnd->SetDlgItemText(CConnectDlg::kLoginId, "Anonymous");
                   EXPECT_EQ(static_cast<CButton*>(pWnd->GetDlgItem(CConnectDlg::kAnonymousId))->GetCheck(),
                             BST_UNCHECKED);
               });
}

TEST_F(CConnectDlgTest, WizardWarnsOnItsFirstTwoPagesAndConnectNowEndsWithTheNewSite)
{
    WriteSites({Site("Mirror", "ftp.mirror.example")});
    // The wizard is expected to take these four preferences over: folder and e-mail address appear
    // on its pages, while retries and passive mode are seen only in the final result.
    m_app.WriteProfileString("Settings", "DefaultLocalPath", "/home/ann/incoming");
    m_app.WriteProfileString("Settings", "EmailAddress", "ann@example.org");
    m_app.WriteProfileInt("Settings", "DefaultRetries", 7);
    m_app.WriteProfileInt("Settings", "DefaultUsePASVMode", 1);
    std::vector<std::string> boxes;
    // Records caption, text and a mark for the warning icon, so the comparison at the end covers
    // the wording, the kind and the order of the boxes.
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
        {
            boxes.push_back(std::string(lpszCaption) + ": " + lpszText +
                            ((nType & MB_ICONMASK) == MB_ICONWARNING ? " (warning)" : ""));
            return IDOK;
        });
    // Fills one field of the current page and presses Next. A null text leaves the page as it is,
    // and the control number is then not used.
    auto next = [](CWizardSheet* pSheet, int nEditId, const char* pszText)
    {
        if (pszText)
            pSheet->GetActivePage()->SetDlgItemText(nEditId, pszText);
        pSheet->PressButton(PSBTN_NEXT);
    };
    CConnectDlg dlg;
    const INT_PTR nResult = RunManager(
        dlg, [&](CWnd* pWnd) { Click(pWnd, CConnectDlg::kWizardId); },
        [&](CWizardSheet* pSheet)
        {
            CString caption;
            pSheet->GetWindowText(caption);
            EXPECT_EQ(caption, "Connection Wizard");
            EXPECT_STREQ(pSheet->GetActivePage()->m_psp.pszHeaderTitle, "Profilename");
            next(pSheet, 1791, nullptr);
            // The empty name is refused: the sheet stays on page 0 and puts the focus into the
            // field that needs an entry.
            EXPECT_EQ(pSheet->GetActiveIndex(), 0);
            EXPECT_EQ(::GetFocus(), pSheet->GetActivePage()->GetDlgItem(1791)->GetSafeHwnd());
            next(pSheet, 1791, "Incoming");
            EXPECT_EQ(pSheet->GetActiveIndex(), 1);
            next(pSheet, 1794, nullptr);
            EXPECT_EQ(pSheet->GetActiveIndex(), 1);
            next(pSheet, 1794, "ftp.incoming.example");
            // Stops the callback if the sheet is on another page, where the controls used next
            // would not exist. It leaves only the callback; the sheet is then cancelled and the
            // test goes on to its last checks.
            ASSERT_EQ(pSheet->GetActiveIndex(), 2);
            CWnd* pPage3 = pSheet->GetActivePage();
            // Checking the box fills in the anonymous login and the e-mail address from the
            // preferences, and shows the address unmasked.
            pPage3->GetDlgItem(1779)->SendMessage(BM_CLICK);
            EXPECT_EQ(Text(pPage3, 1002), "anonymous");
            EXPECT_EQ(Text(pPage3, 1003), "ann@example.org");
            EXPECT_EQ(static_cast<CEdit*>(pPage3->GetDlgItem(1003))->GetPasswordChar(), 0);
            next(pSheet, 0, nullptr);
            ASSERT_EQ(pSheet->GetActiveIndex(), 3);
            EXPECT_EQ(Text(pSheet->GetActivePage(), 1795), "/home/ann/incoming");
            next(pSheet, 0, nullptr);
            ASSERT_EQ(pSheet->GetActiveIndex(), 4);
            EXPECT_TRUE(pSheet->GetActivePage()->m_psp.dwFlags & PSP_HIDEHEADER);
            // This box is the only difference at Finish from the next test, which leaves it alone
            // and finds the manager still open.
            pSheet->GetActivePage()->GetDlgItem(1796)->SendMessage(BM_CLICK);
            pSheet->PressButton(PSBTN_FINISH);
        });
    // Two boxes in all: one for each of the two pages that were left empty once; the later pages
    // raise none.
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Connection Wizard: You must enter a profile name. (warning)",
                                        "Connection Wizard: You must enter a host address. (warning)"}));
    // Finish ended the sheet and the manager too, so the helper found the manager's loop over and
    // did not replace the result with IDCANCEL.
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(dlg.m_strName, "Incoming");
    EXPECT_EQ(dlg.m_strAddress, "ftp.incoming.example");
    EXPECT_EQ(dlg.m_strLogin, "anonymous");
    EXPECT_EQ(dlg.m_strPassword, "ann@example.org");
    EXPECT_EQ(dlg.m_strLocalPath, "/home/ann/incoming");
    // The retries come from the preference of 7. No preference was written for port and delay, so
    // they have the defaults 21 and 10.
    EXPECT_EQ(dlg.m_nRetries, 7);
    EXPECT_EQ(dlg.m_nPort, 21);
    EXPECT_EQ(dlg.m_nRetryDelay, 10);
    EXPECT_TRUE(dlg.m_bUsePASVMode);
    // The new site is written to the file behind the existing one, without Save being pressed.
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Mirror", "Incoming"}));
}

TEST_F(CConnectDlgTest, WizardWithoutConnectNowAddsTheSiteAndKeepsTheManagerOpen)
{
    // No site file is written first, so the list starts empty and the new site becomes its only
    // entry.
    CConnectDlg dlg;
    RunManager(
        dlg,
        [&](CWnd* pWnd)
        {
            // The whole wizard callback below runs inside this click; the lines after it see the
            // manager with the finished site.
            Click(pWnd, CConnectDlg::kWizardId);
            EXPECT_TRUE(dlg.ContinueModal());
            EXPECT_EQ(Entries(pWnd, dlg), (std::vector<std::string>{"Plain=Plain"}));
            EXPECT_EQ(Text(pWnd, CConnectDlg::kAddressId), "ftp.plain.example");
            EXPECT_TRUE(Enabled(pWnd, CConnectDlg::kSaveId)) << "the new site is shown";
            EXPECT_EQ(static_cast<CEdit*>(pWnd->GetDlgItem(CConnectDlg::kPasswordId))->GetPasswordChar(),
                      '*');
        },
        [&](CWizardSheet* pSheet)
        {
            pSheet->GetActivePage()->SetDlgItemText(1791, "Plain");
            pSheet->PressButton(PSBTN_NEXT);
            pSheet->GetActivePage()->SetDlgItemText(1794, "ftp.plain.example");
            pSheet->PressButton(PSBTN_NEXT);
            pSheet->GetActivePage()->SetDlgItemText(1002, "erin");
            pSheet->GetActivePage()->SetDlgItemText(1003, "pw");
            // Leaves the login page, filled here with a named user, so the password in the manager
            // is masked afterwards.
            pSheet->PressButton(PSBTN_NEXT);
            // Passes the folder page with the value it offers.
            pSheet->PressButton(PSBTN_NEXT);
            pSheet->PressButton(PSBTN_FINISH);
        });
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Plain"}));
}
