// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Preferences sheet (CMainFrame::ShowPreferences and its APropertyPage tabs), driven
// through the modal-dialog hook on the shipped preference.xml: which tabs are applied and how often
// the file is written, the checks and messages of the General and Editor tabs, the font and colour
// choices, the word-completion table, the template folders per server kind, the folder chooser,
// and the states of the syntax selection commands.
#include "Dialogs/APropertyPage.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"
#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "Registry/APreferenceStore.h"
#include "Source/CStateCmdUI.h"
#include "Source/MainFrameTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CComboBox.h"
#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/CPropertySheet.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The cell height (ascent and descent) of a font in pixels: the editor's stored height.
int CellHeight(const LOGFONT& lf)
{
    // A memory device context is enough for measuring, so no window is needed.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOld = dc.SelectObject(&font);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    // The font is declared after dc and so destroyed before it; the old font goes back first,
    // because GDI does not delete a font that is still selected.
    dc.SelectObject(pOld);
    return int(metrics.tmHeight);
}

// Counts the times preference.xml is written (each save renames a new file over it).
class SaveCounter
{
public:
    // Watches the folder and not the file, since a rename puts a new file in place of the old one.
    // Create the counter after Start, whose own write would otherwise be counted.
    explicit SaveCounter(const std::string& folder)
    {
        // IN_NONBLOCK lets read return at once when no event is left; otherwise Count would wait
        // forever after the last one.
        m_fd = inotify_init1(IN_NONBLOCK);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    // Closing the descriptor also removes its watch.
    ~SaveCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    SaveCounter(const SaveCounter&) = delete;
    SaveCounter& operator=(const SaveCounter&) = delete;
    // Drains the waiting events and returns the total since construction, not the number since the
    // previous call.
    int Count()
    {
        // The events are read in place through a cast pointer, so the buffer needs the alignment
        // of inotify_event.
        alignas(inotify_event) char buffer[8192];
        for (;;)
        {
            const ssize_t n = read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            // One read can deliver several events of different lengths, so each step is the header
            // plus its own len. For "preference.xml" the 14 characters and the null are padded to
            // 16, which with the 16-byte header makes a step of 32.
            for (ssize_t at = 0; at < n;)
            {
                const auto* pEvent = reinterpret_cast<const inotify_event*>(buffer + at);
                // The name is compared up to its first null, so the padding does not matter. Files
                // written under another name are not counted; the rename to preference.xml is,
                // once.
                if (pEvent->len > 0 && std::string(pEvent->name) == "preference.xml")
                    ++m_nSaves;
                at += ssize_t(sizeof(inotify_event) + pEvent->len);
            }
        }
        return m_nSaves;
    }

private:
    int m_fd = -1;
    int m_nSaves = 0;
};

// Each test calls Start to build a frame on a known preference.xml, drives the sheet inside Run,
// and then compares Stored, the store in memory, with InFile, the file read anew. Message boxes
// are answered with OK and their texts kept in m_boxes.
class APropertyPageTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // Every box is answered at once, so a message raised during OK cannot block the test; the
        // tests look at the collected texts afterwards.
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                m_boxes.emplace_back(lpszText);
                return IDOK;
            });
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AfxClearCommonDialogAnswers();
        // The frame goes before the application object, the reverse of the order in which Start
        // makes them.
        m_pFrame.reset();
        m_pApp.reset();
        StartedProgramTest::TearDown();
    }
    // Starts the frame and its store on preference.xml with these values changed.
    void Start(const std::vector<std::pair<std::string, std::string>>& values = {})
    {
        // A test may call Start several times. The old frame and application go before the file is
        // rewritten, so the new store reads just the values written here.
        m_pFrame.reset();
        m_pApp.reset();
        WritePreferences(values);
        m_pApp = std::make_unique<CTarvikApp>();
        m_pFrame = std::make_unique<CMainFrame>(CString(tarvik::test::SettingsFolder().c_str()));
        // A failing ASSERT leaves only Start, not the test that called it.
        ASSERT_TRUE(m_pFrame->GetPreferenceStore()->IsLoaded());
        // The application gets the frame's own store, so both work on the same settings, and a
        // change made through Stored is seen by both.
        m_pApp->SetPreferenceStore(m_pFrame->GetPreferenceStore());
    }
    // This is a reference into the live store: a write through it changes memory but not the file,
    // and it must not be kept across another Start.
    APreferenceSettings& Stored() { return m_pFrame->GetPreferenceStore()->GetSettings(); }
    // The settings as a fresh store reads them from the file.
    APreferenceSettings InFile()
    {
        // The store is local, so the settings are returned as a copy that stays valid after later
        // saves.
        APreferenceStore store(CString(tarvik::test::SettingsFolder().c_str()));
        store.ReadSettings();
        return store.GetSettings();
    }
    // Shows the sheet; drive runs inside its modal loop with the sheet.
    void Run(const std::function<void(CPropertySheet&)>& drive)
    {
        // The lambda refers to drive, so the hook must not outlive this call; it is cleared as
        // soon as ShowPreferences returns.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd);
                ASSERT_NE(pSheet, nullptr);
                drive(*pSheet);
                // A drive function that only looks at the sheet need not close it: a sheet still
                // visible is cancelled here. After OK or Cancel the window is gone or hidden, and
                // no second button is pressed.
                if (pSheet->GetSafeHwnd() && pSheet->IsWindowVisible())
                    pSheet->PressButton(PSBTN_CANCEL);
            });
        m_pFrame->ShowPreferences();
        AfxSetModalLoopHook({});
    }
    // Showing a tab matters even when nothing is changed on it: its window is created only then,
    // and OK applies only tabs that have one. The cast relies on the sheet's pages all being
    // APropertyPage objects.
    static APropertyPage* Show(CPropertySheet& sheet, int nTab)
    {
        EXPECT_TRUE(sheet.SetActivePage(nTab));
        return static_cast<APropertyPage*>(sheet.GetPage(nTab));
    }
    static void Click(CWnd* pPage, UINT nID)
    {
        CWnd* pControl = pPage->GetDlgItem(nID);
        ASSERT_NE(pControl, nullptr) << nID;
        // BM_CLICK makes the button toggle and notify its parent as a mouse click does, so the
        // page's handlers run; setting the check state directly would skip them.
        pControl->SendMessage(BM_CLICK);
    }
    static BOOL Checked(CWnd* pPage, UINT nID) { return pPage->IsDlgButtonChecked(nID) == BST_CHECKED; }
    // The control is not checked for null, so the ID must exist on a page whose window has been
    // created.
    static BOOL Enabled(CWnd* pPage, UINT nID) { return pPage->GetDlgItem(nID)->IsWindowEnabled(); }
    static std::string Text(CWnd* pPage, UINT nID)
    {
        CString text;
        pPage->GetDlgItemText(nID, text);
        return text.GetString();
    }
    // Reads the selected row of the list, not the text in the edit field; with no selection the
    // result is empty. The two differ once something has been typed.
    static std::string ComboText(CWnd* pPage, UINT nID)
    {
        auto* pCombo = static_cast<CComboBox*>(pPage->GetDlgItem(nID));
        CString text;
        if (pCombo->GetCurSel() >= 0)
            pCombo->GetLBText(pCombo->GetCurSel(), text);
        return text.GetString();
    }
    // Selects a row of an icon list as the user does, with the selection-change notification.
    static void Choose(CWnd* pPage, UINT nID, const char* pszRow)
    {
        auto* pCombo = static_cast<CComboBox*>(pPage->GetDlgItem(nID));
        int nIndex = -1;
        // The loop condition ends the search at the first match, so with equal rows the upper one
        // is chosen.
        for (int i = 0; i < pCombo->GetCount() && nIndex < 0; ++i)
        {
            CString text;
            pCombo->GetLBText(i, text);
            if (text == pszRow)
                nIndex = i;
        }
        ASSERT_GE(nIndex, 0) << pszRow;
        pCombo->SetCurSel(nIndex);
        // SetCurSel does not notify the parent, so the message is sent by hand; without it the
        // page would not react to the new row.
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), LPARAM(pCombo->GetSafeHwnd()));
    }
    // rfind with position 0 can match only at the very start, so this tests for a prefix. The
    // constants below therefore need to hold only the beginning of each message.
    std::vector<std::string> Boxes(const char* pszPrefix) const
    {
        std::vector<std::string> found;
        for (const std::string& text : m_boxes)
            if (text.rfind(pszPrefix, 0) == 0)
                found.push_back(text);
        return found;
    }

    // Declared before the frame, so that the frame is destroyed first if the members are left to
    // their destructors.
    std::unique_ptr<CTarvikApp> m_pApp;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::vector<std::string> m_boxes;
};

const char kMessage357[] = "If you want to popup a special startup connection dialog";
const char kMessage740[] = "The changes of option \"Draw WindowsXP Menustyle";
const char kMessage1387[] = "Insert space value must be between 1 and 10";
const char kMessage1728[] = "Autosave in minutes value must be between 1 and 60";
} // namespace

TEST_F(APropertyPageTest, OkAtOnceAppliesOnlyTheGeneralTabWithOneSave)
{
    Start();
    // Unsaved values of the other groups in the store must come through untouched.
    Stored().m_sTabsSize = "7";
    Stored().m_sEditorFontType = "Liberation Mono";
    // Copied after the two edits above, so it includes them; fileBefore holds what is on disk,
    // where they have not arrived yet.
    const APreferenceSettings before = Stored();
    const APreferenceSettings fileBefore = InFile();
    SaveCounter saves(tarvik::test::SettingsFolder());
    std::vector<UINT> created;
    CString caption;
    Run(
        [&](CPropertySheet& sheet)
        {
            sheet.GetWindowText(caption);
            EXPECT_EQ(sheet.GetPageCount(), 5);
            // The template IDs in tab order, from General to the FTP manager.
            const UINT kTemplates[] = {240, 241, 239, 30017, 30037};
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                EXPECT_EQ(static_cast<APropertyPage*>(sheet.GetPage(i))->GetTemplateId(), kTemplates[i]);
            // Passes both when the sheet has no Apply button and when it has a hidden one.
            EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW) && sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowVisible());
            sheet.GetActivePage()->SetDlgItemText(1500, "YYYY-MM-DD");
            // Must be collected before OK, which ends the sheet. A page that was never shown has
            // no window handle, so only the General tab is expected here.
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                if (sheet.GetPage(i)->GetSafeHwnd())
                    created.push_back(static_cast<APropertyPage*>(sheet.GetPage(i))->GetTemplateId());
            sheet.PressButton(PSBTN_OK);
        });
    EXPECT_EQ(std::string(caption.GetString()), "Preferences");
    EXPECT_EQ(created, std::vector<UINT>{240});
    EXPECT_EQ(saves.Count(), 1);
    EXPECT_EQ(std::string(Stored().m_sOracleDateFormat.GetString()), "YYYY-MM-DD");
    // Positions 22 to 78 are compared with the store as it was before the sheet opened, unsaved
    // edits included; positions from 79 on are compared with the earlier file.
    for (int i = 22; i < 79; ++i)
        EXPECT_EQ(std::string(Stored().At(i).GetString()), before.At(i).GetString()) << "position " << i;
    const APreferenceSettings file = InFile();
    for (int i = 79; i < APreferenceSettings::kCount; ++i)
        EXPECT_EQ(std::string(file.At(i).GetString()), fileBefore.At(i).GetString()) << "position " << i;
    EXPECT_EQ(std::string(file.m_sOracleDateFormat.GetString()), "YYYY-MM-DD");
    // The Editor tab was never opened, yet the 7 reaches the file: a save writes the store as it
    // stands, including values changed only in memory.
    EXPECT_EQ(std::string(file.m_sTabsSize.GetString()), "7");
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(APropertyPageTest, CancelAppliesNothing)
{
    Start();
    SaveCounter saves(tarvik::test::SettingsFolder());
    Run(
        [&](CPropertySheet& sheet)
        {
            sheet.GetActivePage()->SetDlgItemText(1500, "changed");
            // Showing a second tab creates its window, so Cancel has pending changes on two pages
            // to discard.
            Show(sheet, 2)->SetDlgItemText(1492, "3");
            sheet.PressButton(PSBTN_CANCEL);
        });
    // Zero means that the file was not rewritten at all, not even with the same contents.
    EXPECT_EQ(saves.Count(), 0);
    EXPECT_EQ(std::string(Stored().m_sOracleDateFormat.GetString()), "DD.MM.YYYY HH24:MI:SS");
}

TEST_F(APropertyPageTest, DateFormatOfBlanksBecomesNoneAndATrailingBlankStays)
{
    for (const auto& [typed, stored] : {std::pair<const char*, const char*>{"   ", "<none>"},
                                        {"", "<none>"},
                                        {"DD.MM.YYYY ", "DD.MM.YYYY "}})
    {
        SCOPED_TRACE(std::string("'") + typed + "'");
        const char* const text = typed; // a lambda may not capture a structured binding (clang 14)
        Start();
        Run(
            [&](CPropertySheet& sheet)
            {
                sheet.GetActivePage()->SetDlgItemText(1500, text);
                sheet.PressButton(PSBTN_OK);
            });
        EXPECT_EQ(std::string(InFile().m_sOracleDateFormat.GetString()), stored);
    }
}

TEST_F(APropertyPageTest, ConnectAtStartupNeedsAPreferredDatabase)
{
    for (const char* pszDatabase : {"<none>", "Oracle"})
    {
        SCOPED_TRACE(pszDatabase);
        m_boxes.clear();
        Start();
        Run(
            [&](CPropertySheet& sheet)
            {
                CWnd* pPage = sheet.GetActivePage();
                // The database is chosen before the box is clicked, and the check after the click
                // confirms that one click turned the box on.
                Choose(pPage, 1328, pszDatabase);
                Click(pPage, 279);
                EXPECT_TRUE(Checked(pPage, 279));
                sheet.PressButton(PSBTN_OK);
            });
        const bool bNone = std::string(pszDatabase) == "<none>";
        EXPECT_EQ(Boxes(kMessage357).size(), bNone ? 1u : 0u);
        EXPECT_EQ(std::string(InFile().m_sConnectAtStartup.GetString()), bNone ? "0" : "1");
        EXPECT_EQ(std::string(InFile().m_sStartupDatabase.GetString()), pszDatabase);
    }
}

TEST_F(APropertyPageTest, MenuStyleMessageOnlyOnAChange)
{
    for (bool bChange : {true, false})
    {
        SCOPED_TRACE(bChange ? "changed" : "unchanged");
        m_boxes.clear();
        Start();
        Run(
            [&](CPropertySheet& sheet)
            {
                // The box starts checked from the stored 1, so a single click is a change and
                // pressing OK at once is not.
                EXPECT_TRUE(Checked(sheet.GetActivePage(), 282));
                if (bChange)
                    Click(sheet.GetActivePage(), 282);
                sheet.PressButton(PSBTN_OK);
            });
        EXPECT_EQ(Boxes(kMessage740).size(), bChange ? 1u : 0u);
        // The total is checked as well, so that no other message can slip by unnoticed.
        EXPECT_EQ(m_boxes.size(), bChange ? 1u : 0u);
        EXPECT_EQ(std::string(InFile().m_sDrawWindowsXPMenuStyle.GetString()), bChange ? "0" : "1");
    }
}

TEST_F(APropertyPageTest, ShowCountFollowsAlwaysCheckChilds)
{
    Start();
    Run(
        [&](CPropertySheet& sheet)
        {
            CWnd* pPage = sheet.GetActivePage();
            EXPECT_TRUE(Checked(pPage, 1008));
            EXPECT_TRUE(Checked(pPage, 1009));
            EXPECT_TRUE(Enabled(pPage, 1009));
            Click(pPage, 1008);
            EXPECT_FALSE(Checked(pPage, 1009));
            EXPECT_FALSE(Enabled(pPage, 1009));
            // Checking the parent again enables the dependent box but does not bring its check
            // mark back, so the file ends with 1 for the first and 0 for the second.
            Click(pPage, 1008);
            EXPECT_TRUE(Enabled(pPage, 1009));
            EXPECT_FALSE(Checked(pPage, 1009));
            sheet.PressButton(PSBTN_OK);
        });
    EXPECT_EQ(std::string(InFile().m_sCheckChild.GetString()), "1");
    EXPECT_EQ(std::string(InFile().m_sShowCount.GetString()), "0");
}

// The output window's lists fall back to Courier and 12. The editor does not draw a face the
// system lacks (nor a missing one) but the desktop's fixed-pitch font, and its lists show that
// font and its height, which OK stores.
TEST_F(APropertyPageTest, FontListsFallBackToCourierAndTwelveAndTheEditorToTheFontItDraws)
{
    Start({{"FontType", "No Such Font"}, {"FontHeight", "1"}});
    LOGFONT fixed;
    // The expected face and height are taken from the system at run time, because the fixed-pitch
    // font differs between desktops.
    CFont::GetSystemFixedFont(&fixed);
    const std::string fixedHeight = std::to_string(CellHeight(fixed));
    // Start is not repeated here, so the second round begins with what the first OK stored; that
    // is why both editor values are set again in each round.
    for (const char* storedFace : {"No Such Font", ""})
    {
        // The second FontType and FontHeight are the editor's.
        Stored().m_sEditorFontType = storedFace;
        Stored().m_sEditorFontHeight = "7";
        Run(
            [&](CPropertySheet& sheet)
            {
                APropertyPage* pPage = Show(sheet, 1);
                EXPECT_EQ(ComboText(pPage, 1126), fixed.lfFaceName) << storedFace;
                EXPECT_EQ(ComboText(pPage, 1127), fixedHeight) << storedFace;
                // Only the beginning is compared, so both "Courier" and "Courier New" pass.
                EXPECT_EQ(ComboText(pPage, 1122).rfind("Courier", 0), 0u) << ComboText(pPage, 1122);
                // The stored height of 1 does not survive: the list shows 10, and the same 10 is
                // in the file after OK.
                EXPECT_EQ(ComboText(pPage, 1123), "10");
                sheet.PressButton(PSBTN_OK);
            });
        const APreferenceSettings file = InFile();
        EXPECT_EQ(file.m_sEditorFontType, CString(fixed.lfFaceName)) << storedFace;
        EXPECT_EQ(std::string(file.m_sEditorFontHeight.GetString()), fixedHeight) << storedFace;
        EXPECT_EQ(std::string(file.m_sOutputWindowFontHeight.GetString()), "10");
    }
}

TEST_F(APropertyPageTest, StoredWindowsFaceNamesAreChoices)
{
    Start();
    Stored().m_sEditorFontType = "Courier New";
    Stored().m_sEditorFontHeight = "10";
    // No button is pressed, so Run cancels the sheet and the file stays as it was.
    Run(
        [&](CPropertySheet& sheet)
        {
            APropertyPage* pPage = Show(sheet, 1);
            EXPECT_EQ(ComboText(pPage, 1126), "Courier New");
            EXPECT_EQ(ComboText(pPage, 1122), "Courier New");
            auto* pEditorFonts = static_cast<CComboBox*>(pPage->GetDlgItem(1126));
            // FindStringExact gives a negative index when no row matches, so below zero means "not
            // listed" and zero or above means "listed".
            EXPECT_LT(pEditorFonts->FindStringExact(-1, "Arial"), 0)
                << "the editor lists fixed-pitch fonts only";
            auto* pOutputFonts = static_cast<CComboBox*>(pPage->GetDlgItem(1122));
            EXPECT_GE(pOutputFonts->FindStringExact(-1, "Arial"), 0);
        });
}

TEST_F(APropertyPageTest, AFaceTypedIntoTheFontFieldIsStored)
{
    Start();
    Stored().m_sOutputWindowFontType = "Courier New";
    Run(
        [&](CPropertySheet& sheet)
        {
            APropertyPage* pPage = Show(sheet, 1);
            auto* pFonts = static_cast<CComboBox*>(pPage->GetDlgItem(1122));
            // The mask keeps the two type bits: CBS_DROPDOWN is 2, a list with an edit field, and
            // CBS_DROPDOWNLIST is 3, one without. The face can therefore be typed, while the
            // height can only be picked.
            ASSERT_EQ(DWORD(CBS_DROPDOWN), pFonts->GetStyle() & CBS_DROPDOWNLIST);
            ASSERT_EQ(DWORD(CBS_DROPDOWNLIST), pPage->GetDlgItem(1123)->GetStyle() & CBS_DROPDOWNLIST);
            COMBOBOXINFO info = {};
            info.cbSize = sizeof(info);
            // hwndItem is the combo box's inner edit window, the one that receives the user's
            // typing.
            ASSERT_TRUE(pFonts->GetComboBoxInfo(&info));
            ASSERT_NE(info.hwndItem, nullptr);
            // Typing leaves the list's selection on the face chosen before.
            ::SetWindowText(info.hwndItem, "Typed Face");
            EXPECT_EQ(ComboText(pPage, 1122), "Courier New");
            sheet.PressButton(PSBTN_OK);
        });
    // When the edit text and the selected row disagree, the typed text is what OK stores.
    EXPECT_EQ(InFile().m_sOutputWindowFontType, "Typed Face");
}

TEST_F(APropertyPageTest, DisabledRowColourIsStillStored)
{
    Start({{"NoRowColor", "1"}, {"RowColor", "1193046"}});
    Run(
        [&](CPropertySheet& sheet)
        {
            APropertyPage* pPage = Show(sheet, 1);
            EXPECT_TRUE(Checked(pPage, 1394));
            EXPECT_FALSE(Enabled(pPage, 1006));
            // The two clicks turn the option off and on again: the control follows each time, and
            // the page ends in its stored state.
            Click(pPage, 1394);
            EXPECT_TRUE(Enabled(pPage, 1006));
            Click(pPage, 1394);
            EXPECT_FALSE(Enabled(pPage, 1006));
            sheet.PressButton(PSBTN_OK);
        });
    // The colour is written although its control is disabled at OK, so it is still there when the
    // option is switched off later.
    EXPECT_EQ(std::string(InFile().m_sRowColor.GetString()), "1193046");
    EXPECT_EQ(std::string(InFile().m_sNoRowColor.GetString()), "1");
    EXPECT_EQ(std::string(InFile().m_sComments.GetString()), "32768");
}

TEST_F(APropertyPageTest, TabSizeAndAutosaveOutOfRangeStoreNothingOfTheEditorTab)
{
    // One pair of typed values and the message it must raise.
    struct Case
    {
        const char* pszSize;
        const char* pszMinutes;
        const char* pszMessage; // null: accepted
    };
    // The cases lie around the limits 1 to 10 and 1 to 60: 0, 11 and 61 are refused, 10 and 60
    // accepted. A number is read from the start of the text, so " 4" and "4x" count as 4, while
    // "x4" has no number there and is refused.
    for (const Case& c :
         {Case{"0", "10", kMessage1387}, Case{"11", "10", kMessage1387}, Case{"x4", "10", kMessage1387},
          Case{" 4", "10", nullptr}, Case{"4x", "10", nullptr}, Case{"5", "61", kMessage1728},
          Case{"5", "0", kMessage1728}, Case{"10", "60", nullptr}})
    {
        SCOPED_TRACE(std::string(c.pszSize) + " / " + c.pszMinutes);
        m_boxes.clear();
        Start();
        Run(
            [&](CPropertySheet& sheet)
            {
                APropertyPage* pPage = Show(sheet, 2);
                EXPECT_EQ(Text(pPage, 1492), "4");
                EXPECT_FALSE(Enabled(pPage, 1712)) << "autosave is off";
                // Autosave starts off with its minutes field disabled, so it is switched on before
                // the minutes are typed.
                Click(pPage, 1713); // autosave on
                EXPECT_TRUE(Enabled(pPage, 1712));
                pPage->SetDlgItemText(1492, c.pszSize);
                pPage->SetDlgItemText(1712, c.pszMinutes);
                Click(pPage, 1069); // HTML off
                // This change on the General tab shows whether a refused Editor tab holds back the
                // other tabs as well.
                sheet.GetPage(0)->SetDlgItemText(1500, "applied");
                sheet.PressButton(PSBTN_OK);
            });
        const APreferenceSettings file = InFile();
        EXPECT_EQ(std::string(file.m_sOracleDateFormat.GetString()), "applied") << "the other tabs apply";
        if (c.pszMessage)
        {
            EXPECT_EQ(Boxes(c.pszMessage).size(), 1u);
            // All four values are back at what the file held before, although only one field was
            // out of range: the tab is stored as a whole or not at all.
            EXPECT_EQ(std::string(file.m_sTabsSize.GetString()), "4");
            EXPECT_EQ(std::string(file.m_sAutoSaveMinutes.GetString()), "10");
            EXPECT_EQ(std::string(file.m_sHTML.GetString()), "1");
            EXPECT_EQ(std::string(file.m_sAutoSaveEditor.GetString()), "0");
        }
        else
        {
            EXPECT_TRUE(m_boxes.empty());
            // The text is stored as typed, not as the number read from it: "4x" stays "4x".
            EXPECT_EQ(std::string(file.m_sTabsSize.GetString()), c.pszSize);
            EXPECT_EQ(std::string(file.m_sHTML.GetString()), "0");
            EXPECT_EQ(std::string(file.m_sAutoSaveEditor.GetString()), "1");
        }
    }
}

TEST_F(APropertyPageTest, SelectAllAndUnselectAllSetEverySourceType)
{
    // Two source types start switched off, so selecting all has something to change.
    Start({{"ASP", "0"}, {"TEX", "0"}});
    Run(
        [&](CPropertySheet& sheet)
        {
            APropertyPage* pPage = Show(sheet, 2);
            EXPECT_FALSE(Checked(pPage, 1063));
            // 1085 clears the boxes and 1000 then sets them; OK stores the state after the second
            // click.
            Click(pPage, 1085);
            EXPECT_FALSE(Checked(pPage, 1082));
            Click(pPage, 1000);
            for (UINT nID : {1063u, 1084u, 1086u, 1109u})
                EXPECT_TRUE(Checked(pPage, nID)) << nID;
            sheet.PressButton(PSBTN_OK);
        });
    const APreferenceSettings file = InFile();
    // The page check above samples four boxes; this one covers the 24 stored positions from 36 to
    // 59.
    for (int i = 36; i < 60; ++i)
        EXPECT_EQ(std::string(file.At(i).GetString()), "1") << "position " << i;
}

TEST_F(APropertyPageTest, LineEndRadioButtons)
{
    // Clicking UNIX stores UNIX alone.
    Start();
    Run(
        [&](CPropertySheet& sheet)
        {
            APropertyPage* pPage = Show(sheet, 2);
            EXPECT_TRUE(Checked(pPage, 1104));
            // The buttons exclude each other, so choosing this one must also clear the "Auto" that
            // was shown before.
            Click(pPage, 1102);
            Click(pPage, 1097); // Ansi style
            sheet.PressButton(PSBTN_OK);
        });
    APreferenceSettings file = InFile();
    // The flags are joined in the order Auto, DOS, UNIX, MAC, so "0010" means that only UNIX is
    // set. The bracket styles below read the same way: "010" is the middle one, Ansi.
    EXPECT_EQ(std::string((file.m_sEndOfLineAuto + file.m_sEndOfLineDOS + file.m_sEndOfLineUNIX +
                           file.m_sEndOfLineMAC)
                              .GetString()),
              "0010");
    EXPECT_EQ(std::string((file.m_sIndentBracketsNo + file.m_sAnsiStyle + file.m_sGnuStyle).GetString()),
              "010");

    // With "Auto" shown the stored four stay as they were, even when more than one is set.
    Start({{"Auto", "1"}, {"MAC", "1"}});
    Run(
        [&](CPropertySheet& sheet)
        {
            // The tab has to be shown, although nothing is changed on it; a tab without a window
            // is not applied, and the test would then prove nothing.
            EXPECT_TRUE(Checked(Show(sheet, 2), 1104));
            sheet.PressButton(PSBTN_OK);
        });
    file = InFile();
    // "1001" is Auto and MAC together, just as Start wrote them.
    EXPECT_EQ(std::string((file.m_sEndOfLineAuto + file.m_sEndOfLineDOS + file.m_sEndOfLineUNIX +
                           file.m_sEndOfLineMAC)
                              .GetString()),
              "1001");
}

TEST_F(APropertyPageTest, ClearWordsEmptiesTheTableEvenWhenTheSheetIsCancelled)
{
    // The folder is made before connect is called; create_directories does nothing when it already
    // exists.
    std::filesystem::create_directories(tarvik::test::SettingsFolder() + "/SQLEngine");
    ASQLEngineConnection connection;
    CString database = "wc";
    connection.connect(&database);
    // The cursor's constructor wants a statement, but the work in the block below is done by the
    // texts given to ExecDML.
    CString none = "SELECT 1";
    {
        // The inner block ends this cursor before the program starts and works on the same table.
        ASQLEngineCursor cursor(&connection, &none, TRUE);
        ASSERT_EQ(cursor.ExecDML("CREATE TABLE wc (word TEXT)"), 0);
        ASSERT_EQ(cursor.ExecDML("INSERT INTO wc VALUES ('alpha'), ('beta'), ('gamma')"), 0);
    }
    Start();
    Run(
        [&](CPropertySheet& sheet)
        {
            APropertyPage* pPage = Show(sheet, 2);
            EXPECT_EQ(CString(Text(pPage, 1489).c_str()).Trim(), "3");
            Click(pPage, 2008);
            EXPECT_EQ(CString(Text(pPage, 1489).c_str()).Trim(), "0");
            // Cancel discards field changes only. The button has already emptied the table, as the
            // count read below confirms.
            sheet.PressButton(PSBTN_CANCEL);
        });
    CString count = "SELECT COUNT(*) FROM wc";
    // Handed to the cursor as the place for the result, with 64 blanks as room; Trim removes those
    // left around the digits. It is declared before the cursor and so outlives it.
    CString value(' ', 64);
    ASQLEngineCursor cursor(&connection, &count, TRUE);
    cursor.describeSelect(&connection, &value);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value.Trim(), "0");
}

TEST_F(APropertyPageTest, TemplateFoldersFollowTheChosenServerKind)
{
    Start({{"StartupDatabase", "Oracle"}});
    // This must be a copy: OK changes the store, and a reference would make the later comparisons
    // check the new values against themselves.
    const APreferenceSettings before = Stored();
    Run(
        [&](CPropertySheet& sheet)
        {
            APropertyPage* pPage = Show(sheet, 3);
            // The tab opens on the kind from StartupDatabase, so the first folder typed belongs to
            // Oracle.
            EXPECT_EQ(std::string(pPage->GetTemplateKind().GetString()), "Oracle");
            EXPECT_EQ(Text(pPage, 1489), before.m_sOraclePrivateTemplates.GetString());
            pPage->SetDlgItemText(1489, "/work/oracle/private/");
            // Changing the kind keeps the folder typed for Oracle, which is found in the file
            // after OK.
            Choose(pPage, 1630, "MySql");
            EXPECT_EQ(Text(pPage, 1489), before.m_sMySQLPrivateTemplates.GetString());
            // Typed for Ingres, away and back: the typed folder is shown again.
            Choose(pPage, 1630, "Ingres");
            pPage->SetDlgItemText(1490, "/work/ingres/team/");
            Choose(pPage, 1630, "NORQ Server");
            Choose(pPage, 1630, "Ingres");
            EXPECT_EQ(Text(pPage, 1490), "/work/ingres/team/");
            // Typed for Ingres and then "<none>": dropped.
            pPage->SetDlgItemText(1489, "/dropped/");
            Choose(pPage, 1630, "<none>");
            EXPECT_EQ(Text(pPage, 1489), "");
            EXPECT_EQ(Text(pPage, 1490), "");
            for (UINT nID : {1489u, 1490u, 1631u, 1001u})
                EXPECT_FALSE(Enabled(pPage, nID)) << nID;
            Click(pPage, 1856); // not stored with "<none>"
            sheet.PressButton(PSBTN_OK);
        });
    const APreferenceSettings file = InFile();
    EXPECT_EQ(std::string(file.m_sOraclePrivateTemplates.GetString()), "/work/oracle/private/");
    EXPECT_EQ(std::string(file.m_sIngresTeamTemplates.GetString()), "/work/ingres/team/");
    EXPECT_EQ(std::string(file.m_sIngresPrivateTemplates.GetString()),
              before.m_sIngresPrivateTemplates.GetString());
    EXPECT_EQ(std::string(file.m_sTemplateAutoSwitch.GetString()), before.m_sTemplateAutoSwitch.GetString());
    EXPECT_EQ(std::string(file.m_sStartupDatabase.GetString()), "Oracle")
        << "the Templates tab does not store it";
}

TEST_F(APropertyPageTest, FolderChooserGivesTheOpenedFolderWithASlash)
{
    const std::string folder = tarvik::test::MakeTempFolder("Templates");
    Start({{"StartupDatabase", "Oracle"}});
    // Earlier records are cleared so that records[0] below is the first chooser of this test.
    AfxClearCommonDialogRecords();
    // The folder is chosen through a file-open dialog whose file name is only a filler: the page
    // cuts it off and keeps the folder with its slash. The two queued answers serve the two clicks
    // in order, first OK and then Cancel.
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {CString((folder + "/Directory Selection").c_str())});
    AfxQueueCommonDialogCancel(AFX_DLG_OPEN);
    Run(
        [&](CPropertySheet& sheet)
        {
            APropertyPage* pPage = Show(sheet, 3);
            // Typed without a slash; the chooser must start in this folder, which the recorded
            // initial directory confirms.
            pPage->SetDlgItemText(1490, folder.c_str());
            Click(pPage, 1001);
            EXPECT_EQ(Text(pPage, 1490), folder + "/");
            Click(pPage, 1001); // cancelled: unchanged
            EXPECT_EQ(Text(pPage, 1490), folder + "/");
            sheet.PressButton(PSBTN_OK);
        });
    const auto records = AfxGetCommonDialogRecords();
    ASSERT_GE(records.size(), 1u);
    EXPECT_EQ(std::string(records[0].request.strTitle.GetString()), "Select template directory");
    EXPECT_EQ(std::string(records[0].request.strFileName.GetString()), "Directory Selection");
    EXPECT_EQ(std::string(records[0].request.strInitialDir.GetString()), folder);
    // The folder lands in the Oracle setting because that kind is shown on the tab when OK is
    // pressed.
    EXPECT_EQ(std::string(InFile().m_sOracleTeamTemplates.GetString()), folder + "/");
}

TEST_F(APropertyPageTest, FtpManagerTabStoresItsValuesAsTyped)
{
    const std::string folder = tarvik::test::MakeTempFolder("Downloads");
    Start();
    // The old value is kept so that the last check expects the opposite, whichever value the
    // shipped file has.
    const CString pasvBefore = Stored().m_sFTP_UsePASV;
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {CString((folder + "/Directory Selection").c_str())});
    Run(
        [&](CPropertySheet& sheet)
        {
            APropertyPage* pPage = Show(sheet, 4);
            // Not a number on purpose: unlike the tab size on the Editor tab, this field is stored
            // without a check.
            pPage->SetDlgItemText(1882, "x7");
            Click(pPage, 1891);
            Click(pPage, 1892);
            sheet.PressButton(PSBTN_OK);
        });
    const auto records = AfxGetCommonDialogRecords();
    ASSERT_FALSE(records.empty());
    // The last record is read because this test does not clear the list when it starts.
    EXPECT_EQ(std::string(records.back().request.strTitle.GetString()), "Select FTP download directory");
    const APreferenceSettings file = InFile();
    EXPECT_EQ(std::string(file.m_sFTP_Retries.GetString()), "x7");
    EXPECT_EQ(std::string(file.m_sFTP_DownloadPath.GetString()), folder + "/");
    EXPECT_EQ(std::string(file.m_sFTP_UsePASV.GetString()), pasvBefore == "1" ? "0" : "1");
}

TEST_F(APropertyPageTest, EachTabGivesTheSheetItsHelpContext)
{
    Start();
    std::vector<int> ids;
    Run(
        [&](CPropertySheet& sheet)
        {
            for (int i = 0; i < 5; ++i)
            {
                Show(sheet, i);
                // Read right after the page becomes active, since the sheet holds one help ID at a
                // time and the next tab replaces it.
                ids.push_back(static_cast<CLBTabDemoPropSheet&>(sheet).m_nHelpId);
            }
        });
    EXPECT_EQ(ids, (std::vector<int>{31000, 31100, 31200, 31300, 31400}));
}

TEST_F(APropertyPageTest, SyntaxCommandsFollowTheirSourceTypes)
{
    Start();
    // Asks the frame for a command's state as a menu update does. With TRUE a command that has no
    // handler is disabled, so an enabled result also shows that a handler exists.
    const auto enabled = [&](UINT nID)
    {
        CStateCmdUI state(nID);
        state.DoUpdate(m_pFrame.get(), TRUE);
        return state.m_bEnabled;
    };
    // Only the exact text "1" counts as on; "0", an empty text and "yes" all disable the commands.
    for (const char* pszValue : {"1", "0", "", "yes"})
    {
        SCOPED_TRACE(std::string("'") + pszValue + "'");
        const BOOL bOn = std::string(pszValue) == "1";
        // Written straight into the store, with no OK and no save: the command states follow the
        // values in memory at once.
        Stored().m_sPerl = pszValue;
        EXPECT_EQ(enabled(8784), bOn);
        Stored().m_sSQL = pszValue;
        // Several commands depend on the one SQL setting and must change together.
        for (UINT nID : {32893u, 32894u, 8732u, 8733u, 32928u, 32935u})
            EXPECT_EQ(enabled(nID), bOn) << nID;
    }
    // Opposite values in one pass show that each command looks at its own source type.
    Stored().m_sCPlusPlus = "1";
    Stored().m_sTEX = "0";
    EXPECT_TRUE(enabled(32878));
    EXPECT_FALSE(enabled(8792));
}
