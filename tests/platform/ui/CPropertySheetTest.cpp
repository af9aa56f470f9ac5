// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CPropertySheet and CPropertyPage: pages made and applied only when they were shown,
// pages that refuse to be left, Cancel, the Apply button, the page area, the keyboard across page
// and buttons, the wizard's steps and buttons, and the Wizard97 header band and watermark.
#include "DialogTestSupport.h"

#include "ui/CBitmap.h"
#include "ui/CPropertySheetEx.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/DialogDataExchange.h"

#include <string>

using dialogtest::DialogTest;

namespace
{
// Builds the resource text of one page. cx and cy are dialog units, not pixels. The pages share
// the label with mnemonic V and the edit with ID 100, so a test that must know which page it is on
// has to compare window handles, not control IDs.
std::string PageTemplate(int nID, const char* pszCaption, int cx, int cy)
{
    return std::to_string(nID) + " DIALOG 0, 0, " + std::to_string(cx) + ", " + std::to_string(cy) +
           "\nSTYLE WS_CHILD | WS_CAPTION\nCAPTION \"" + pszCaption +
           "\"\nFONT 8, \"MS Sans Serif\"\nBEGIN\n"
           "    LTEXT \"&Value:\", -1, 5, 5, 40, 8\n"
           "    EDITTEXT 100, 50, 5, 80, 14\n"
           "END\n";
}

// A page that counts the calls it gets and answers the sheet from its public fields. The fields
// are read at the time of the call, so a test can change an answer while the sheet is open.
class CTestPage : public CPropertyPage
{
public:
    explicit CTestPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}
    int m_nInit = 0, m_nSetActive = 0, m_nOK = 0, m_nReset = 0;
    BOOL m_bLeave = TRUE;
    BOOL m_bCancel = TRUE;
    BOOL m_bFinish = TRUE;
    // Returned by OnWizardNext: 0 moves to the following page, -1 stays, and another value is the
    // template ID of the page to go to.
    LRESULT m_nNext = 0;
    DWORD m_dwWizardButtons = 0;
    CString m_value;

    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 100, m_value); }
    BOOL OnInitDialog() override
    {
        ++m_nInit;
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override
    {
        ++m_nSetActive;
        // Zero leaves the wizard buttons alone, which is what the pages in ordinary sheets need.
        if (m_dwWizardButtons)
            GetSheet()->SetWizardButtons(m_dwWizardButtons);
        return CPropertyPage::OnSetActive();
    }
    // When m_bLeave is FALSE the base class is not reached, so the controls are not read into
    // m_value either.
    BOOL OnKillActive() override { return m_bLeave && CPropertyPage::OnKillActive(); }
    void OnOK() override { ++m_nOK; }
    void OnReset() override { ++m_nReset; }
    BOOL OnQueryCancel() override { return m_bCancel; }
    LRESULT OnWizardNext() override { return m_nNext; }
    BOOL OnWizardFinish() override { return m_bFinish; }
};

int FocusId()
{
    const HWND hFocus = GetFocus();
    return hFocus ? GetDlgCtrlID(hFocus) : 0;
}

// The ASSERT macros return from this helper, not from the test that called it, so a failed key
// press is recorded and the test carries on. Events are pumped so that the effect of the key can
// be checked on the next line.
void Press(LPCTSTR lpszKey)
{
    CWnd* pFocus = CWnd::GetFocus();
    ASSERT_NE(nullptr, pFocus) << lpszKey;
    ASSERT_TRUE(AfxTestKeyPress(pFocus, lpszKey)) << lpszKey;
    AfxPumpTestEvents(10);
}

// Reads the button's own style bit, which does not depend on the sheet being visible. A button
// that does not exist counts as not shown.
bool Shown(CWnd* pSheet, int nID)
{
    CWnd* pButton = pSheet->GetDlgItem(nID);
    return pButton && (pButton->GetStyle() & WS_VISIBLE);
}

bool Enabled(CWnd* pSheet, int nID)
{
    CWnd* pButton = pSheet->GetDlgItem(nID);
    return pButton && pButton->IsWindowEnabled();
}

class CPropertySheetTest : public DialogTest
{
protected:
    // The pages belong to the fixture, so they outlive a sheet declared in a test body. Every test
    // gets a new fixture and starts with its counters at zero.
    CTestPage general{601}, fonts{602}, editor{603};

    void SetUp() override
    {
        DialogTest::SetUp();
        // The pages were constructed before this with nothing but their template IDs; the
        // templates have to be registered before a sheet creates a page window. Editor is the
        // larger one, 200 by 120 against 150 by 80.
        AfxAddResourceScript(PageTemplate(601, "General", 150, 80) + PageTemplate(602, "Fonts", 150, 80) +
                                 PageTemplate(603, "Editor", 200, 120),
                             "pages.rc");
        ASSERT_TRUE(AfxGetResourceScriptErrors().empty());
    }
};
} // namespace

TEST_F(CPropertySheetTest, OnlyPagesThatWereShownAreMadeAndApplied)
{
    CPropertySheet sheet("Preferences");
    sheet.AddPage(&general);
    sheet.AddPage(&fonts);
    sheet.AddPage(&editor);
    EXPECT_EQ(3, sheet.GetPageCount());
    general.m_value = "one";
    editor.m_value = "three";
    CString shownTitle;
    // The hook has to be set before DoModal, which does not return until something inside the hook
    // closes the sheet.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            pWnd->GetWindowText(shownTitle);
            EXPECT_EQ(&general, sheet.GetActivePage());
            // Indexes start at 0, so this jumps from general to editor and fonts never gets a
            // window.
            EXPECT_TRUE(sheet.SetActivePage(2));
            EXPECT_EQ(2, sheet.GetActiveIndex());
            // Changes the control alone; m_value still holds "three" until the data exchange runs
            // when OK leaves the page.
            editor.SetDlgItemText(100, "changed");
            EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
        });
    EXPECT_EQ(IDOK, sheet.DoModal());
    EXPECT_STREQ("Preferences", shownTitle);
    EXPECT_EQ(1, general.m_nInit);
    EXPECT_EQ(0, fonts.m_nInit);
    EXPECT_EQ(1, editor.m_nInit);
    EXPECT_EQ(1, general.m_nOK);
    EXPECT_EQ(0, fonts.m_nOK);
    EXPECT_EQ(1, editor.m_nOK);
    EXPECT_STREQ("changed", editor.m_value); // the shown page was read as it was left
    EXPECT_EQ(nullptr, general.m_hWnd);
}

TEST_F(CPropertySheetTest, APageThatRefusesToBeLeftKeepsTheSheet)
{
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&general);
    sheet.AddPage(&fonts);
    general.m_bLeave = FALSE;
    AfxSetModalLoopHook(
        [&](CWnd*)
        {
            EXPECT_FALSE(sheet.SetActivePage(1));
            EXPECT_EQ(0, sheet.GetActiveIndex());
            sheet.PressButton(PSBTN_OK); // refused as well
            EXPECT_TRUE(IsWindow(sheet.m_hWnd));
            EXPECT_TRUE(sheet.ContinueModal());
            // Cancel does not go through OnKillActive, so the sheet closes even though m_bLeave is
            // still FALSE.
            sheet.PressButton(PSBTN_CANCEL);
        });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    EXPECT_EQ(0, fonts.m_nInit);
    EXPECT_EQ(0, general.m_nOK);
    EXPECT_EQ(1, general.m_nReset);
}

TEST_F(CPropertySheetTest, CancelAsksTheShownPageAndEscapeCancels)
{
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&general);
    general.m_bCancel = FALSE;
    AfxSetModalLoopHook(
        [&](CWnd*)
        {
            Press("Escape");
            EXPECT_TRUE(sheet.ContinueModal());
            general.m_bCancel = TRUE;
            Press("Escape");
        });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    // One reset from two Escapes: the refused one must not reach OnReset.
    EXPECT_EQ(1, general.m_nReset);
}

TEST_F(CPropertySheetTest, ApplyFollowsModifiedPagesAndKeepsTheSheetOpen)
{
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&general);
    sheet.AddPage(&fonts);
    ASSERT_TRUE(sheet.Create());
    EXPECT_TRUE(Shown(&sheet, ID_APPLY_NOW));
    EXPECT_FALSE(Enabled(&sheet, ID_APPLY_NOW));
    general.SetModified();
    EXPECT_TRUE(Enabled(&sheet, ID_APPLY_NOW));
    EXPECT_TRUE(sheet.PressButton(PSBTN_APPLYNOW));
    // Apply reaches the page through OnOK, the same counter that the OK button raises.
    EXPECT_EQ(1, general.m_nOK);
    EXPECT_FALSE(Enabled(&sheet, ID_APPLY_NOW));
    EXPECT_TRUE(sheet.IsWindowVisible());
    sheet.DestroyWindow();

    CPropertySheet plain("Plain");
    // The flag has to be set before Create, where the buttons are made.
    plain.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    plain.AddPage(&editor);
    ASSERT_TRUE(plain.Create());
    EXPECT_EQ(nullptr, plain.GetDlgItem(ID_APPLY_NOW));
    EXPECT_EQ(nullptr, plain.GetTabControl());
}

TEST_F(CPropertySheetTest, PagesFillTheAreaOfTheLargestPage)
{
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&general);
    sheet.AddPage(&editor);
    ASSERT_TRUE(sheet.Create());
    CRect largest(0, 0, 200, 120);
    // Converts 200 by 120 dialog units to pixels in place, giving the size expected of both pages.
    MapDialogRect(sheet.m_hWnd, &largest); // the pages share the sheet's font
    // Shows the second page so that both have windows to measure; general keeps its window while
    // hidden.
    ASSERT_TRUE(sheet.SetActivePage(1));
    for (CPropertyPage* pPage : {static_cast<CPropertyPage*>(&general), static_cast<CPropertyPage*>(&editor)})
    {
        CRect rect;
        pPage->GetClientRect(&rect);
        EXPECT_EQ(largest.Size(), rect.Size());
    }
    CRect page, ok;
    editor.GetWindowRect(&page);
    sheet.GetDlgItem(IDOK)->GetWindowRect(&ok);
    EXPECT_GT(ok.top, page.bottom); // the buttons sit below the pages
}

TEST_F(CPropertySheetTest, KeyboardCrossesFromThePageToTheButtonsAndBetweenPages)
{
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&general);
    sheet.AddPage(&fonts);
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(100, FocusId());
    // The ID alone would also match the edit on the other page, so the handle is compared too.
    EXPECT_EQ(general.GetDlgItem(100)->m_hWnd, GetFocus());
    Press("Tab");
    EXPECT_EQ(IDOK, FocusId());
    Press("Ctrl+Tab");
    EXPECT_EQ(1, sheet.GetActiveIndex());
    EXPECT_EQ(fonts.GetDlgItem(100)->m_hWnd, GetFocus());
    EXPECT_FALSE(general.IsWindowVisible());
    Press("Alt+V"); // a mnemonic of the shown page only
    EXPECT_EQ(fonts.GetDlgItem(100)->m_hWnd, GetFocus());
}

TEST_F(CPropertySheetTest, WizardButtonsFollowThePagesAndFinishEndsIt)
{
    CPropertySheet wizard("Wizard");
    wizard.SetWizardMode();
    wizard.AddPage(&general);
    wizard.AddPage(&fonts);
    wizard.AddPage(&editor);
    general.m_dwWizardButtons = PSWIZB_NEXT;
    fonts.m_dwWizardButtons = PSWIZB_BACK | PSWIZB_DISABLEDFINISH;
    editor.m_dwWizardButtons = PSWIZB_BACK | PSWIZB_FINISH;
    general.m_nNext = 603; // straight to the editor page by its template
    AfxSetModalLoopHook(
        [&](CWnd*)
        {
            EXPECT_FALSE(Enabled(&wizard, ID_WIZBACK));
            EXPECT_TRUE(Shown(&wizard, ID_WIZNEXT) && Enabled(&wizard, ID_WIZNEXT));
            EXPECT_FALSE(Shown(&wizard, ID_WIZFINISH));
            EXPECT_EQ(nullptr, wizard.GetDlgItem(IDOK));
            Press("Return"); // Next is the default button
            // m_nNext is 603, so the wizard goes from index 0 to 2 without making the fonts page.
            EXPECT_EQ(2, wizard.GetActiveIndex());
            EXPECT_EQ(0, fonts.m_nInit);
            EXPECT_TRUE(Shown(&wizard, ID_WIZFINISH) && Enabled(&wizard, ID_WIZFINISH));
            EXPECT_FALSE(Shown(&wizard, ID_WIZNEXT));
            // Back goes to the index before, 2 to 1, and not to general, where the wizard came
            // from. This is the first time fonts is shown.
            wizard.PressButton(PSBTN_BACK);
            EXPECT_EQ(1, wizard.GetActiveIndex());
            EXPECT_TRUE(Shown(&wizard, ID_WIZFINISH));
            EXPECT_FALSE(Enabled(&wizard, ID_WIZFINISH));
            fonts.m_bFinish = FALSE;
            fonts.m_nNext = -1;
            wizard.PressButton(PSBTN_NEXT);
            EXPECT_EQ(1, wizard.GetActiveIndex());
            // PressButton gets to the page although the Finish button is disabled, so the answer
            // in m_bFinish decides: FALSE keeps the loop running, TRUE ends it below.
            wizard.PressButton(PSBTN_FINISH);
            EXPECT_TRUE(wizard.ContinueModal());
            fonts.m_bFinish = TRUE;
            wizard.PressButton(PSBTN_FINISH);
        });
    EXPECT_EQ(ID_WIZFINISH, wizard.DoModal());
}

TEST_F(CPropertySheetTest, Wizard97DrawsTheHeaderOrTheWatermarkForTheShownPage)
{
    auto solid = [](CBitmap& bitmap, int cx, int cy, BYTE r, BYTE g, BYTE b)
    {
        // Four bytes a pixel in the order blue, green, red, unused. Rows of 32-bit pixels need no
        // padding.
        std::vector<BYTE> bits;
        for (int i = 0; i < cx * cy; ++i)
            bits.insert(bits.end(), {b, g, r, 0});
        return bitmap.CreateBitmap(cx, cy, 1, 32, bits.data());
    };
    // Declared before the wizard, which is given just their handles, so that they are destroyed
    // after it.
    CBitmap header, watermark;
    ASSERT_TRUE(solid(header, 40, 40, 200, 0, 0));
    ASSERT_TRUE(solid(watermark, 60, 120, 0, 0, 200));
    CPropertySheetEx wizard("Wizard", nullptr, 0, HBITMAP(watermark.GetSafeHandle()), nullptr,
                            HBITMAP(header.GetSafeHandle()));
    wizard.m_psh.dwFlags |= PSH_WIZARD97;
    EXPECT_TRUE(wizard.m_psh.dwFlags & PSH_WATERMARK);
    EXPECT_TRUE(wizard.m_psh.dwFlags & PSH_HEADER);
    general.m_psp.dwFlags |= PSP_USEHEADERTITLE;
    general.m_psp.pszHeaderTitle = "Step one";
    // Makes fonts an exterior page, drawn with the watermark in place of the header band.
    fonts.m_psp.dwFlags |= PSP_HIDEHEADER;
    wizard.AddPage(&general);
    wizard.AddPage(&fonts);
    ASSERT_TRUE(wizard.Create());
    const COLORREF white = ::GetSysColor(COLOR_WINDOW);
    CRect client;
    wizard.GetClientRect(&client);
    AFX_RENDERED_WINDOW image;

    // An interior page: below the band, which holds the bold title and the header bitmap.
    CRect page;
    general.GetWindowRect(&page);
    wizard.ScreenToClient(&page);
    EXPECT_GE(page.top, wizard.GetHeaderHeight());
    ASSERT_TRUE(AfxRenderWindow(&wizard, image));
    EXPECT_EQ(image.At(2, 2), white);
    // The header bitmap is 40 pixels wide, so stepping back 20 aims at its middle column.
    EXPECT_EQ(image.At(client.right - 7 - 20, wizard.GetHeaderHeight() / 2), RGB(200, 0, 0));
    // A lower bound on text-coloured pixels shows that a title was drawn without depending on the
    // exact glyphs.
    EXPECT_GT(image.Count(::GetSysColor(COLOR_WINDOWTEXT), 22, 0, 120, wizard.GetHeaderHeight()), 10);
    EXPECT_EQ(image.Count(RGB(0, 0, 200), 0, 0, client.right, client.bottom), 0);

    // An exterior page: the whole height right of the watermark, no band.
    ASSERT_TRUE(wizard.SetActivePage(1));
    fonts.GetWindowRect(&page);
    wizard.ScreenToClient(&page);
    EXPECT_EQ(page.top, 0);
    // The watermark is 60 pixels wide, and the page must not cover it.
    EXPECT_GE(page.left, 60);
    EXPECT_EQ(wizard.GetPageRect(1), page);
    ASSERT_TRUE(AfxRenderWindow(&wizard, image));
    EXPECT_EQ(image.At(10, 10), RGB(0, 0, 200));
    EXPECT_EQ(image.Count(RGB(200, 0, 0), 0, 0, client.right, client.bottom), 0);
    wizard.DestroyWindow();
}

TEST_F(CPropertySheetTest, PagesAndSheetMayGoInEitherOrder)
{
    // Symptom: a sheet holding its pages as members reached them after they were gone.
    class CMemberSheet : public CPropertySheet
    {
    public:
        // Members of a derived class are destroyed before its base, so both pages are gone by the
        // time the CPropertySheet destructor runs.
        CTestPage m_first{601}, m_second{602};
        CMemberSheet() : CPropertySheet("Members")
        {
            AddPage(&m_first);
            AddPage(&m_second);
        }
    };
    {
        CMemberSheet sheet;
        ASSERT_TRUE(sheet.Create());
        // Activating the second page gives both pages a window before the sheet is destroyed.
        ASSERT_TRUE(sheet.SetActivePage(1));
    }
    {
        // The opposite order: the sheet goes at the end of this block while general, a fixture
        // member, lives on.
        CPropertySheet sheet("Short");
        sheet.AddPage(&general);
        ASSERT_TRUE(sheet.Create());
    }
    // The page must have dropped its pointer to the sheet, or SetModified would use a destroyed
    // object.
    EXPECT_EQ(nullptr, general.GetSheet());
    general.SetModified(); // no sheet to tell any more
    EXPECT_TRUE(general.IsModified());
}
