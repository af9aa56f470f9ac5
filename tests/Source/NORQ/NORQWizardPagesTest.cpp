// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the publishing wizard's pages and of its frame on the stand-ins: step 1's object and
// SELECT, step 2's schema entries of two Oracle roots with their labels and the connection each
// binds, the bulb through the two IsActive blocks, the name proposals and upper-case edits, End
// with the success box 1201 (and with Overwrite skipping 1193 but not 1194); the frame's button
// texts and Back for one and two pages, a page refusing its data, a larger page growing the
// wizard, and the caption bar's pixels.
#include "NORQWizardTest.h"

#include "NORQ/NORQMSSQLStep1Dlg.h"
#include "NORQ/NORQMSSQLStep2Dlg.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "NORQ/NORQMSSQLWizardDlg.h"
#include "Wizard/WizardDlg.h"

#include "ui/CEdit.h"
#include "ui/DialogDataExchange.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"

namespace
{
// A page whose data exchange refuses while bRefuse is set.
class ARefusingPage : public AOracleProcWizard1
{
public:
    ARefusingPage() : AOracleProcWizard1(nullptr) {}
    BOOL bRefuse = FALSE;

protected:
    // Fail() throws, which makes the saving UpdateData return FALSE. Loading is let through, so
    // the page can still be shown while bRefuse is set.
    void DoDataExchange(CDataExchange* pDX) override
    {
        AOracleProcWizard1::DoDataExchange(pDX);
        if (bRefuse && pDX->m_bSaveAndValidate)
            pDX->Fail();
    }
};

// Reads the entries in box order, so a position in the result is also the index that Choose takes.
std::vector<std::string> SchemaEntries(NORQStep2Dlg& page)
{
    std::vector<std::string> entries;
    for (int i = 0; i < page.GetSchemaBox().GetCount(); ++i)
        entries.emplace_back(page.GetSchemaBox().ReadItemText(i).GetString());
    return entries;
}

// The four name edits of step 2, in the order type, package, collection, view.
std::vector<std::string> Names(NORQStep2Dlg& page)
{
    std::vector<std::string> names;
    for (UINT nId : {NORQStep2Dlg::kTypeId, NORQStep2Dlg::kPackageId, NORQStep2Dlg::kCollectionId,
                     NORQStep2Dlg::kViewId})
    {
        CString text;
        page.GetDlgItemText(nId, text);
        names.emplace_back(text.GetString());
    }
    return names;
}

// The pixels of the area brighter than the gradient behind the caption: its white text.
int BrightPixels(const AFX_RENDERED_WINDOW& image, int nLeft, int nRight)
{
    int nBright = 0;
    for (int y = 0; y < image.cy; ++y)
        for (int x = nLeft; x < nRight; ++x)
        {
            const COLORREF c = image.At(x, y);
            nBright += GetRValue(c) > 180 && GetGValue(c) > 180 && GetBValue(c) > 180;
        }
    return nBright;
}

void Choose(NORQStep2Dlg& page, int nIndex)
{
    // SetCurSel alone changes the box without telling the page. The notification is sent by hand,
    // as a user's choice would send it, so that the page's handler binds the connection and
    // updates the bulb.
    page.GetSchemaBox().SetCurSel(nIndex);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(NORQStep2Dlg::kSchemaId, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(page.GetSchemaBox().GetSafeHwnd()));
}
} // namespace

TEST_F(NORQWizardTest, BothPagesTheirEntriesTheBulbAndEndWithTheSuccessBox)
{
    // The block that names sys.norq fails, so the bulb can light only through the second block,
    // which returns 1.
    OracleScript("statement DECLARE*sys.norq.IsActive*\nerror 6550 ORA-06550: NORQ is not known\n"
                 "statement DECLARE*NORQ.IsActive*\nout 1 1\n");
    ATreeOracleRoot* pFirst = ConnectOracle("scott", "ORCL");
    ATreeOracleRoot* pSecond = ConnectOracle("app", "TEST");
    ASSERT_NE(pFirst, nullptr) << FirstBox();
    ASSERT_NE(pSecond, nullptr) << FirstBox();
    const std::string first = NORQStep2Label(pFirst).GetString(),
                      second = NORQStep2Label(pSecond).GetString();
    // Both roots offer the same schema names, so the labels are all that tells their entries
    // apart.
    EXPECT_NE(first, second);
    NORQMSSQLWizard generator;
    std::string title, caption1, caption2, table, select, next, end;
    std::vector<std::string> entries, names;
    AConnection* pBound = nullptr;
    // Each flag starts with the opposite of the expected value, so a hook that never ran cannot
    // pass the checks.
    BOOL bBulb = FALSE, bBulbAfterChoice = TRUE;
    CString typed;
    Drive(
        [&](CWnd* pWnd)
        {
            auto* pWizard = dynamic_cast<NORQMSSQLWizardDlg*>(pWnd);
            if (pWizard == nullptr)
                return;
            CString text;
            pWizard->GetWindowText(text);
            title = text.GetString();
            caption1 = Text(pWizard, WizardDlg::kCaptionBarId).GetString();
            auto* pStep1 = dynamic_cast<NORQMSSQLStep1Dlg*>(pWizard->GetPage(0));
            auto* pStep2 = dynamic_cast<NORQMSSQLStep2Dlg*>(pWizard->GetPage(1));
            // An assertion inside the lambda leaves only the lambda, not the test.
            ASSERT_NE(pStep1, nullptr);
            ASSERT_NE(pStep2, nullptr);
            table = Text(pStep1, NORQStep1Dlg::kTableId).GetString();
            select = Text(pStep1, NORQStep1Dlg::kSelectId).GetString();
            // The same button, IDOK, serves both pages: its text is read here as Next and again
            // after the click as End.
            next = Text(pWizard, IDOK).GetString();
            Click(pWizard, IDOK);
            caption2 = Text(pWizard, WizardDlg::kCaptionBarId).GetString();
            end = Text(pWizard, IDOK).GetString();
            // Three entries for each root, in the order the roots were connected: 0 to 2 belong to
            // the first and 3 to 5 to the second. Index 3 below is therefore APP of the second
            // root, and index 2 is SCOTT of the first.
            entries = SchemaEntries(*pStep2);
            bBulb = pStep2->IsBulbOn();
            names = Names(*pStep2);
            // The entry of the second root binds its connection; the bulb follows the blocks.
            Choose(*pStep2, 3);
            pBound = generator.GetOracleConnection();
            // Now the first block runs and returns 0 instead of failing. The bulb changes only
            // because choosing an entry asks again.
            OracleScript("statement DECLARE*sys.norq.IsActive*\nout 1 0\n");
            Choose(*pStep2, 2);
            bBulbAfterChoice = pStep2->IsBulbOn();
            // Typing lower case into a name gives upper case.
            auto* pView = static_cast<CEdit*>(pStep2->GetDlgItem(NORQStep2Dlg::kViewId));
            pView->SetFocus();
            // Selects the whole proposal VW_ORDERS, so that the typed text replaces it instead of
            // being added to it.
            pView->SetSel(0, -1);
            AfxTestTypeText(pView, "vw_orders_new");
            pView->GetWindowText(typed);
            // End works with the last choice, SCOTT of the first root, and with the typed view
            // name; the checks after Run expect both in the generator and in the success box.
            Click(pWizard, IDOK);
        });
    boxes.clear();
    generator.Run();
    EXPECT_EQ(title, "Wizard for publishing MSSQL tables to Oracle");
    EXPECT_EQ(caption1, "Step 1\tDefine columns and SQL");
    EXPECT_EQ(caption2, "Step 2\tDefine object names");
    EXPECT_EQ(table, "orders");
    EXPECT_EQ(select, "SELECT * FROM dbo.orders");
    EXPECT_EQ(next, "&Next >>");
    EXPECT_EQ(end, "&End");
    EXPECT_EQ(entries, (std::vector<std::string>{"APP (" + first + ")", "PUBLIC (" + first + ")",
                                                 "SCOTT (" + first + ")", "APP (" + second + ")",
                                                 "PUBLIC (" + second + ")", "SCOTT (" + second + ")"}));
    EXPECT_TRUE(bBulb);
    // Taken in the middle of the run. The later choice of entry 2 binds the first root's
    // connection again, which is what the generator holds at the end.
    EXPECT_EQ(pBound, pSecond->GetConnection());
    EXPECT_FALSE(bBulbAfterChoice);
    EXPECT_EQ(names, (std::vector<std::string>{"TYPE_ORDERS", "NORQ_ORDERS", "NT_ORDERS", "VW_ORDERS"}));
    EXPECT_EQ(typed, "VW_ORDERS_NEW");
    EXPECT_EQ(generator.GetSchema(), "SCOTT (" + first + ")");
    EXPECT_EQ(generator.GetOracleConnection(), pFirst->GetConnection());
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "You can select the data from table orders in MSSQL by using the view  "
                         "VW_ORDERS_NEW in Oracle."});
}

TEST_F(NORQWizardTest, NameProposalsOfANodeNameWithoutAPointAndWithoutOracleTheDarkBulb)
{
    // With no owner and point in front, the whole name goes into the proposals: orders gives
    // TYPE_ORDERS, the same as in the test above.
    pSource->SetName("orders");
    Focus(pSource);
    NORQMSSQLWizard generator;
    std::vector<std::string> names;
    // The start values TRUE and -1 differ from the expected ones, so the checks fail if the hook
    // never saw the wizard.
    BOOL bBulb = TRUE;
    int nEntries = -1;
    Drive(
        [&](CWnd* pWnd)
        {
            auto* pWizard = dynamic_cast<NORQWizardDlg*>(pWnd);
            if (pWizard == nullptr)
                return;
            auto* pStep2 = dynamic_cast<NORQStep2Dlg*>(pWizard->GetPage(1));
            ASSERT_NE(pStep2, nullptr);
            names = Names(*pStep2);
            bBulb = pStep2->IsBulbOn();
            nEntries = pStep2->GetSchemaBox().GetCount();
            Click(pWizard, IDOK);
            // Cleared after Next, so that the one expected message can come only from End.
            boxes.clear();
            Click(pWizard, IDOK); // End: the wizard says why and stays
            // The modal loop is still wanted after the refused End, so the wizard has to be
            // cancelled for Run to return.
            EXPECT_TRUE(pWizard->ContinueModal());
            Click(pWizard, IDCANCEL);
        });
    generator.Run();
    EXPECT_EQ(names, (std::vector<std::string>{"TYPE_ORDERS", "NORQ_ORDERS", "NT_ORDERS", "VW_ORDERS"}));
    EXPECT_FALSE(bBulb);
    EXPECT_EQ(nEntries, 0);
    EXPECT_EQ(boxes,
              std::vector<std::string>{"No Oracle connection belongs to the chosen schema. Connect to Oracle "
                                       "and choose a schema of that connection."});
}

TEST_F(NORQWizardTest, EndWithOverwriteSkipsTheExistingObjectsButNotTheDistinctNames)
{
    ATreeOracleRoot* pRoot = ConnectOracle("scott", "ORCL");
    ASSERT_NE(pRoot, nullptr);
    // The view already exists under the name the wizard proposes for the table orders, which
    // provokes the first refusal.
    AddObject("SCOTT", "VW_ORDERS", "VIEW");
    NORQMSSQLWizard generator;
    std::vector<std::string> seen;
    Drive(
        [&](CWnd* pWnd)
        {
            auto* pWizard = dynamic_cast<NORQWizardDlg*>(pWnd);
            if (pWizard == nullptr)
                return;
            auto* pStep2 = dynamic_cast<NORQStep2Dlg*>(pWizard->GetPage(1));
            Click(pWizard, IDOK);
            // With one root the entries are APP, PUBLIC and SCOTT. No notification is sent, so End
            // has to take the selection from the box.
            pStep2->GetSchemaBox().SetCurSel(2); // SCOTT
            boxes.clear();
            Click(pWizard, IDOK); // without Overwrite: 1193
            // Thirty characters are enough to tell the messages apart. With no box, an empty text
            // is stored, so the comparison below fails instead of reading past the end of the
            // list.
            seen.push_back(boxes.empty() ? "" : boxes[0].substr(0, 30));
            pStep2->CheckDlgButton(NORQStep2Dlg::kOverwriteId, BST_CHECKED);
            // Gives the package the view's name. Overwrite is already checked, so the message that
            // follows shows that the rule of distinct names holds regardless of it.
            pStep2->SetDlgItemText(NORQStep2Dlg::kPackageId, "VW_ORDERS");
            boxes.clear();
            Click(pWizard, IDOK); // with Overwrite, equal names: 1194
            seen.push_back(boxes.empty() ? "" : boxes[0]);
            // Makes the names distinct again; with Overwrite still checked, the next End has
            // nothing left to refuse.
            pStep2->SetDlgItemText(NORQStep2Dlg::kPackageId, "NORQ_ORDERS");
            boxes.clear();
            Click(pWizard, IDOK); // with Overwrite: the view is dropped and made again
            seen.push_back(boxes.empty() ? "" : boxes[0].substr(0, 30));
        });
    generator.Run();
    EXPECT_EQ(seen, (std::vector<std::string>{"The following objects could no",
                                              "Every object must have a unique name.",
                                              "You can select the data from t"}));
    bool bDropped = false;
    // The success box alone would not show that the old view was removed, so the exact DROP
    // statement is looked for among those Oracle received.
    for (const std::string& statement : OracleStatements())
        bDropped = bDropped || statement == "DROP VIEW SCOTT.VW_ORDERS";
    EXPECT_TRUE(bDropped);
}

TEST_F(NORQWizardTest, TheFrameButtonsBackRefusalGrowthAndCaptionBar)
{
    // Two pages: Next, End, Back; a page refusing its data keeps the wizard there.
    ARefusingPage first, second;
    WizardDlg wizard(nullptr);
    const CString title = "Two steps";
    wizard.SetTitle(&title);
    wizard.AddPage("Step 1\tOne", &first, AOracleProcWizard1::IDD);
    wizard.AddPage("", &second, AOracleProcWizard1::IDD);
    std::vector<std::string> states;
    COLORREF crFirstColumn = 0, crEmpty = 0;
    int nWhiteLeft = 0, nWhiteRight = 0;
    // Records the frame's state as one text: the button's text, " back" if Back is enabled, and
    // the page index. The second page, for example, gives "&End back 1".
    auto look = [&](CWnd* pWnd)
    {
        states.push_back(std::string(Text(pWnd, IDOK).GetString()) +
                         (Enabled(pWnd, WizardDlg::kBackId) ? " back" : "") + " " +
                         std::to_string(wizard.GetCurrentPage()));
    };
    Drive(
        [&](CWnd* pWnd)
        {
            if (pWnd != &wizard)
                return;
            look(pWnd);
            AFX_RENDERED_WINDOW bar;
            ASSERT_TRUE(AfxRenderWindow(&wizard.GetCaptionBar(), bar));
            // The leftmost column at half height shows the colour the gradient starts with, away
            // from the text.
            crFirstColumn = bar.At(0, bar.cy / 2);
            // Only the outer thirds are counted, so text in the middle could not satisfy either
            // check.
            nWhiteLeft = BrightPixels(bar, 0, bar.cx / 3);
            nWhiteRight = BrightPixels(bar, bar.cx * 2 / 3, bar.cx);
            // The refusing page must hold the wizard at index 0, so the second recorded state
            // equals the first.
            first.bRefuse = TRUE;
            Click(pWnd, IDOK);
            look(pWnd);
            first.bRefuse = FALSE;
            Click(pWnd, IDOK);
            look(pWnd);
            AFX_RENDERED_WINDOW empty;
            ASSERT_TRUE(AfxRenderWindow(&wizard.GetCaptionBar(), empty));
            crEmpty = empty.At(empty.cx / 2, empty.cy / 2);
            // Back returns to index 0, where Back itself is disabled and the button reads Next
            // again.
            Click(pWnd, WizardDlg::kBackId);
            look(pWnd);
            Click(pWnd, IDCANCEL);
        });
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    // The four states are the start, the refused Next, the accepted Next, and Back.
    EXPECT_EQ(states, (std::vector<std::string>{"&Next >> 0", "&Next >> 0", "&End back 1", "&Next >> 0"}));
    EXPECT_EQ(crFirstColumn, RGB(0, 128, 128));
    EXPECT_GT(nWhiteLeft, 0);  // the bold step at the left
    EXPECT_GT(nWhiteRight, 0); // the title right-aligned
    EXPECT_EQ(crEmpty, ::GetSysColor(COLOR_BTNFACE));

    // One page, larger than the page area: End from the start, the wizard grows to hold it, and
    // End closes with IDOK whatever the page's data says.
    NORQStep2Dlg large;
    WizardDlg single(nullptr);
    single.AddPage("Step 1\tLarge", &large, NORQStep2Dlg::IDD);
    WizardDlg plain(nullptr);
    ARefusingPage small;
    small.bRefuse = TRUE;
    plain.AddPage("Step 1\tSmall", &small, AOracleProcWizard1::IDD);
    CRect largeRect, plainRect;
    std::string singleState;
    // One hook serves both DoModal calls below. The wizards have the same class, so they are told
    // apart by address.
    Drive(
        [&](CWnd* pWnd)
        {
            if (pWnd == &single)
            {
                // Measured while the window exists; after DoModal has returned there is no window
                // left to ask.
                single.GetWindowRect(&largeRect);
                singleState = std::string(Text(pWnd, IDOK).GetString()) +
                              (Enabled(pWnd, WizardDlg::kBackId) ? " back" : "");
                Click(pWnd, IDCANCEL);
            }
            else if (pWnd == &plain)
            {
                plain.GetWindowRect(&plainRect);
                // Next was held back by a refusing page above, but End on this refusing page must
                // still close the wizard.
                Click(pWnd, IDOK);
            }
        });
    EXPECT_EQ(single.DoModal(), IDCANCEL);
    EXPECT_EQ(plain.DoModal(), IDOK);
    // The missing " back" shows that Back is disabled on a single page.
    EXPECT_EQ(singleState, "&End");
    // The wizard with the small page gives the size to compare with; the large page must make its
    // frame both wider and higher.
    EXPECT_GT(largeRect.Width(), plainRect.Width());
    EXPECT_GT(largeRect.Height(), plainRect.Height());
}
