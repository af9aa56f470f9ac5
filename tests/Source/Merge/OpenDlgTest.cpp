// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the compare open dialog: OK and Recursive by the kinds of the two paths, the check one
// second after typing and at once after a pick, the histories written by OK (tidied, no
// duplicate), Recursive from "Recurse", the extension pattern, and a refused pair.
#include "Merge/OpenDlg.h"

#include "Source/ProgramResourcesTest.h"
#include "support/TestSupport.h"

#include "ui/CComboBox.h"
#include "ui/CWinApp.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>

namespace
{
using tarvik::test::MakeTempFolder;
using tarvik::test::WriteFile;

// Each test prepares profile values and real files, sets the dialog's public fields as a caller
// would, and then runs the modal dialog through Run, where a step acts in place of the user. What
// it checks afterwards is read from the dialog's fields, the profile and the recorded message
// boxes. The profile outlives a test, so SetUp has to empty the parts the tests depend on.
class OpenDlgTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        m_app.SetRegistryKey("Tarvik");
        // A null entry name deletes the whole section, so a history left by an earlier test cannot
        // fill the boxes or change a Count.
        for (const char* section : {"Files\\Left", "Files\\Right", "Files\\Ext"})
            m_app.WriteProfileString(section, nullptr, nullptr);
        // Here only the one entry is deleted, as the value pointer is null but the entry is named;
        // the rest of "Settings" stays.
        m_app.WriteProfileString("Settings", "Recurse", nullptr);
        m_root = MakeTempFolder("opendlg");
        m_folderA = m_root + "/a";
        m_folderB = m_root + "/b";
        ::mkdir(m_folderA.c_str(), 0755);
        ::mkdir(m_folderB.c_str(), 0755);
        m_file1 = m_root + "/one.txt";
        m_file2 = m_root + "/two.txt";
        ASSERT_TRUE(WriteFile(m_file1, "1\n"));
        ASSERT_TRUE(WriteFile(m_file2, "2\n"));
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        // The hook set by Run holds a reference to Run's step parameter, which is gone once Run
        // returns. It must not remain installed for a dialog shown later.
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        ProgramResourcesTest::TearDown();
    }
    // Runs the dialog; the step acts on it while it is shown and ends it (Cancel when it leaves
    // the dialog open).
    INT_PTR Run(OpenDlg& dlg, const std::function<void(CWnd*)>& step)
    {
        // The hook has to be in place before DoModal, which returns only after the dialog has
        // ended.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                step(pWnd);
                // A step that pressed OK may already have ended the dialog, so the window is
                // tested before Cancel is sent. A step that only reads controls leaves it open,
                // and Run then returns IDCANCEL.
                if (pWnd->GetSafeHwnd() && pWnd->IsWindowVisible())
                    pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
            });
        return dlg.DoModal();
    }
    static BOOL Enabled(CWnd* pWnd, UINT nId) { return pWnd->GetDlgItem(nId)->IsWindowEnabled(); }
    // The edit field of a combo box is a child window with the id 1001. Typed text has to go to
    // that child, not to the box.
    static CWnd* Edit(CWnd* pWnd, UINT nBox) { return pWnd->GetDlgItem(nBox)->GetDlgItem(1001); }
    static void SetBox(CWnd* pWnd, UINT nBox, const std::string& text)
    {
        pWnd->GetDlgItem(nBox)->SetWindowText(text.c_str());
    }
    // The command is sent straight to the dialog, so OK's handler can be reached without a click
    // on an enabled button.
    static void Press(CWnd* pWnd, UINT nId) { pWnd->SendMessage(WM_COMMAND, nId, 0); }

    CWinApp m_app;
    std::string m_root, m_folderA, m_folderB, m_file1, m_file2;
};
} // namespace

TEST_F(OpenDlgTest, OkAndRecursiveFollowTheKindsOfThePaths)
{
    struct Case
    {
        const char* id;
        std::string left, right;
        BOOL ok, recursive;
    } cases[] = {
        {"two folders", m_folderA, m_folderB, TRUE, TRUE},
        {"two files", m_file1, m_file2, TRUE, FALSE},
        {"a file and a folder", m_file1, m_folderB, FALSE, FALSE},
        {"a missing path", m_file1, m_root + "/none.txt", FALSE, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        OpenDlg dlg;
        dlg.m_strLeft = c.left.c_str();
        dlg.m_strRight = c.right.c_str();
        // -1 is neither TRUE nor FALSE, so if the step never ran both comparisons below fail.
        BOOL ok = -1, recursive = -1;
        Run(dlg,
            [&](CWnd* pWnd)
            {
                ok = Enabled(pWnd, IDOK);
                recursive = Enabled(pWnd, OpenDlg::kRecursive);
            });
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(recursive, c.recursive);
    }
}

TEST_F(OpenDlgTest, TypingIsCheckedASecondAfterTheLastKeyAndAPickAtOnce)
{
    m_app.WriteProfileInt("Files\\Left", "Count", 2);
    m_app.WriteProfileString("Files\\Left", "Item_0", m_file1.c_str());
    m_app.WriteProfileString("Files\\Left", "Item_1", m_folderA.c_str());
    OpenDlg dlg;
    // One path set by the caller is enough to keep the newest left entry out of the left box,
    // though the entries stay in its list for the pick below.
    dlg.m_strRight = m_folderB.c_str();
    BOOL atOnce = -1, later = -1, afterPick = -1;
    CString picked;
    Run(dlg,
        [&](CWnd* pWnd)
        {
            // The left box holds nothing (the caller's right path replaces the histories).
            ASSERT_TRUE(AfxTestTypeText(Edit(pWnd, OpenDlg::kLeftBox), m_folderA.c_str()));
            // Read directly after the typing, before events are pumped, so a delayed check has had
            // no chance to run.
            atOnce = Enabled(pWnd, IDOK);
            later = AfxPumpTestEventsUntil([&] { return Enabled(pWnd, IDOK) != FALSE; }, 20000);
            // A pick from the list (the file) is checked without waiting.
            CComboBox* pBox = static_cast<CComboBox*>(pWnd->GetDlgItem(OpenDlg::kLeftBox));
            // SetCurSel sends no CBN_SELCHANGE to the parent, so the notification is sent by hand.
            // Index 0 is the file; with the folder on the right the pair is mixed and OK must go
            // off again.
            pBox->SetCurSel(0);
            pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(OpenDlg::kLeftBox, CBN_SELCHANGE),
                              reinterpret_cast<LPARAM>(pBox->GetSafeHwnd()));
            afterPick = Enabled(pWnd, IDOK);
            pBox->GetWindowText(picked);
        });
    EXPECT_FALSE(atOnce) << "checked at the keystroke";
    EXPECT_TRUE(later) << "not checked after the pause";
    EXPECT_FALSE(afterPick) << "a file beside a folder is refused at once";
    EXPECT_EQ(picked, m_file1.c_str());
}

TEST_F(OpenDlgTest, OkTidiesThePathsAndWritesEachHistoryOnce)
{
    // The folder is already stored, as the older entry and without a trailing separator. Typed as
    // "a/" it must be tidied before it is compared with the history: {/older, a} then becomes {a,
    // /older} with Count 2, where an untidied path would make a third entry.
    m_app.WriteProfileInt("Files\\Left", "Count", 2);
    m_app.WriteProfileString("Files\\Left", "Item_0", "/older");
    m_app.WriteProfileString("Files\\Left", "Item_1", m_folderA.c_str());
    OpenDlg dlg;
    const INT_PTR nResult = Run(dlg,
                                [&](CWnd* pWnd)
                                {
                                    SetBox(pWnd, OpenDlg::kLeftBox, m_folderA + "/");
                                    SetBox(pWnd, OpenDlg::kRightBox, m_folderB + "/");
                                    SetBox(pWnd, OpenDlg::kExtensionBox, "cpp h");
                                    Press(pWnd, IDOK);
                                });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(dlg.m_strLeft, m_folderA.c_str());
    EXPECT_EQ(dlg.m_strRight, m_folderB.c_str());
    EXPECT_EQ(dlg.m_strExtensionPattern, "^.*\\.(cpp|CPP|h|H)$");
    EXPECT_EQ(m_app.GetProfileString("Files\\Left", "Item_0"), m_folderA.c_str());
    EXPECT_EQ(m_app.GetProfileString("Files\\Left", "Item_1"), "/older");
    EXPECT_EQ(m_app.GetProfileInt("Files\\Left", "Count", -1), 2u) << "the folder is written once";
    EXPECT_EQ(m_app.GetProfileString("Files\\Right", "Item_0"), m_folderB.c_str());
    EXPECT_EQ(m_app.GetProfileInt("Files\\Right", "Count", -1), 1u);
    // The history keeps the text as typed, not the pattern built from it.
    EXPECT_EQ(m_app.GetProfileString("Files\\Ext", "Item_0"), "cpp h");
}

TEST_F(OpenDlgTest, EmptyPathsTakeTheNewestEntriesAndCallerPathsTheDefaultExtension)
{
    m_app.WriteProfileInt("Files\\Left", "Count", 1);
    m_app.WriteProfileString("Files\\Left", "Item_0", m_folderA.c_str());
    m_app.WriteProfileInt("Files\\Ext", "Count", 1);
    m_app.WriteProfileString("Files\\Ext", "Item_0", "sql");
    {
        OpenDlg dlg;
        // The step does nothing and Run cancels, so the values checked next were put into the
        // fields when the dialog opened, not by OK.
        Run(dlg, [](CWnd*) {});
        EXPECT_EQ(dlg.m_strLeft, m_folderA.c_str());
        EXPECT_EQ(dlg.m_strRight, "");
        EXPECT_EQ(dlg.m_strExtension, "sql");
    }
    {
        OpenDlg dlg;
        // With one path given, the extension box shows "*.*" although "sql" is still the newest
        // stored extension.
        dlg.m_strLeft = m_file1.c_str();
        CString shown;
        Run(dlg, [&](CWnd* pWnd) { pWnd->GetDlgItem(OpenDlg::kExtensionBox)->GetWindowText(shown); });
        EXPECT_EQ(shown, "*.*");
    }
}

TEST_F(OpenDlgTest, RecursiveStartsCheckedOnlyForRecurseOne)
{
    struct Case
    {
        const char* id;
        int value; // -1: no value
        int checked;
    } cases[] = {{"missing", -1, 0}, {"0", 0, 0}, {"1", 1, 1}, {"2", 2, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        if (c.value < 0)
            m_app.WriteProfileString("Settings", "Recurse", nullptr);
        else
            m_app.WriteProfileInt("Settings", "Recurse", c.value);
        OpenDlg dlg;
        // The flag is set to the opposite of the expected state, 1 for an expected 0 and 0 for an
        // expected 1, so a dialog that kept it would fail in each case.
        dlg.m_nRecursive = 1 - c.checked; // the caller's flag is overruled
        dlg.m_strLeft = m_folderA.c_str();
        dlg.m_strRight = m_folderB.c_str();
        int checked = -1;
        Run(dlg, [&](CWnd* pWnd)
            { checked = static_cast<int>(pWnd->SendDlgItemMessage(OpenDlg::kRecursive, BM_GETCHECK)); });
        EXPECT_EQ(checked, c.checked);
    }
    // The last case stored 2, so 2 must still be there; the default 7 would show that the value
    // had been removed. Each run ended with Cancel.
    EXPECT_EQ(m_app.GetProfileInt("Settings", "Recurse", 7), 2u) << "the dialog never writes it";
}

TEST_F(OpenDlgTest, AFileAndAFolderAreRefusedWithAMessageAndTheDialogStaysOpen)
{
    OpenDlg dlg;
    BOOL stillOpen = FALSE;
    const INT_PTR nResult = Run(dlg,
                                [&](CWnd* pWnd)
                                {
                                    SetBox(pWnd, OpenDlg::kLeftBox, m_file1);
                                    SetBox(pWnd, OpenDlg::kRightBox, m_folderB);
                                    Press(pWnd, IDOK);
                                    // This must be read inside the step, because Run cancels the
                                    // dialog as soon as the step returns.
                                    stillOpen = pWnd->IsWindowVisible();
                                });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(stillOpen);
    const auto records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].strText, "Please choose two existing files or two existing folders.");
    EXPECT_TRUE(records[0].nType & MB_ICONERROR);
    // GetProfileInt returns a UINT, so the default -1 comes back as the largest UINT. Getting it
    // shows that Count does not exist.
    EXPECT_EQ(m_app.GetProfileInt("Files\\Left", "Count", -1), static_cast<UINT>(-1))
        << "Cancel writes nothing";
}

// The pattern builder is static and needs no window, so this test does without the fixture.
TEST(OpenDlgPatternTest, ExtensionTextsGiveTheirPatterns)
{
    struct Case
    {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"cpp h", "^.*\\.(cpp|CPP|h|H)$"},
        {"cpp;h", "^.*\\.(cpp|CPP|h|H)$"},
        {"*.cpp, *.h", "^.*\\.(cpp|CPP|h|H)$"},
        {";;txt;;", "^.*\\.(txt|TXT)$"},
        {"*.*", ".*"},
        {"", ".*"},
        {"   \t ", ".*"},
        {"Sql", "^.*\\.(sql|SQL)$"},
        {"  cpp  ", "^.*\\.(cpp|CPP)$"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenDlg::BuildExtensionPattern(c.text), c.pattern) << '"' << c.text << '"';
    // Only the first 2047 characters of the trimmed text count.
    const std::string longText = std::string(2046, 'a') + "bc";
    // The text has 2046 + 2 = 2048 characters: "b" is the 2047th and stays, "c" is cut off. The
    // upper-case half is built from the same shortened text.
    EXPECT_EQ(OpenDlg::BuildExtensionPattern(longText.c_str()),
              CString(("^.*\\.(" + std::string(2046, 'a') + "b|" + std::string(2046, 'A') + "B)$").c_str()));
}
