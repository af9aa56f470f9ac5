// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL editor's long line operations in the started program: sorting with the
// SortOptions settings and the options dialog, the EBCDIC and OEM conversions, and the line-end
// commands with the file a save writes.
#include "SqlEditorTestSupport.h"

#include "Dialogs/ASortOptionsDlg.h"
#include "Registry/ARegistry.h"
#include "support/TestSupport.h"

#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using tarvik::test::ReadFile;
using tarvik::test::SettingsFolder;
using tarvik::test::WriteFile;

// Runs the line operations of an SQL editor on small texts and compares the whole text afterwards.
// Sorting reads its options from a registry key, so the tests write or delete that key before
// sending the sort command, or let the options dialog write it. The conversions and line-end
// commands work on the open text alone, and one test goes on to save and compares the bytes in the
// file. Several tests also call Undo once, to show that an operation is a single step, or request
// a cancel beforehand, to show that an interrupted one changes nothing.
class CSampleViewSortTest : public SqlEditorTest
{
protected:
    // Writes the sort options (the values given; the key is made anew).
    static void Options(const std::map<std::string, std::string>& values)
    {
        // The ASSERT macros need a function returning void and leave only this helper: a failed
        // write is reported, but the calling test goes on.
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, ASortOptionsDlg::kKey, KEY_WRITE), nullptr);
        for (const auto& [name, value] : values)
            ASSERT_TRUE(registry.WriteString(name.c_str(), value.c_str()));
    }
    static std::string Option(const char* pszName)
    {
        ARegistry registry;
        if (registry.Open(HKEY_LOCAL_MACHINE, ASortOptionsDlg::kKey, KEY_READ) == nullptr)
            return "<no key>";
        CString value = "<none>";
        registry.ReadString(pszName, value);
        return value.GetString();
    }
    // Gives the stored UTF-8 bytes of a line in hex, each followed by a space: "A5" becomes "41 35
    // ". Expected strings therefore end in a space too.
    static std::string Bytes(CSampleView* pView, int nLine)
    {
        std::string hex;
        for (int i = 0; i < pView->GetLineLength(nLine); ++i)
        {
            // Two hex digits, a space and the terminating zero fill the four bytes exactly.
            // Without the cast to unsigned char a byte such as C2 could be sign-extended to
            // FFFFFFC2 and be cut to "FFF".
            char buf[4];
            std::snprintf(buf, sizeof(buf), "%02X ",
                          static_cast<unsigned char>(pView->GetLineText(nLine)[i]));
            hex += buf;
        }
        return hex;
    }
};

TEST_F(CSampleViewSortTest, SortOrdersTheLinesByTheStoredOptions)
{
    // The sorted text ends in a line break although the input has none. Key columns count from 1
    // and include the end: columns 3 to 4 compare "12" of ab12 with "05" of cd05, and "z", too
    // short for the key, comes last. Numeric order puts 9 before 10 and 100, with x5 after the
    // numbers, while byte order puts "100" before "9". When duplicates go without regard to case,
    // the second "abc" is dropped but "Abc" stays.
    struct Case
    {
        const char* pszName;
        std::map<std::string, std::string> options;
        const char* pszText;
        const char* pszSorted;
    } cases[] = {
        {"no key: ascending over whole lines", {}, "b\na\nc", "a\nb\nc\n"},
        {"descending", {{"Ascending", "0"}}, "b\na\nc", "c\nb\na\n"},
        {"numeric", {{"Ascending", "1"}, {"NumericSort", "1"}}, "10\n9\nx5\n100", "9\n10\n100\nx5\n"},
        {"byte-wise without numeric", {{"Ascending", "1"}}, "10\n9\n100", "10\n100\n9\n"},
        {"key columns 3 to 4",
         {{"Ascending", "1"}, {"Key1Start", "3"}, {"Key1End", "4"}},
         "ab12\nz\ncd05",
         "cd05\nab12\nz\n"},
        {"a key with end before start is not used",
         {{"Ascending", "1"}, {"Key1Start", "4"}, {"Key1End", "3"}},
         "ab12\ncd05\naa99",
         "aa99\nab12\ncd05\n"},
        {"case insensitive keeps both spellings of a duplicate",
         {{"Ascending", "1"}, {"CaseInsensitive", "1"}, {"DeleteDuplicate", "1"}},
         "b\nabc\nAbc\nabc",
         "abc\nAbc\nb\n"},
        {"duplicates removed", {{"Ascending", "1"}, {"DeleteDuplicate", "1"}}, "b\na\nb\na", "a\nb\n"},
        {"case sensitive", {{"Ascending", "1"}}, "b\nB\na", "B\na\nb\n"},
    };
    for (const Case& c : cases)
    {
        {
            // Options left by the previous case would otherwise still apply, as a case writes just
            // the values it names.
            ARegistry registry;
            if (registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE))
                ::RegDeleteKey(HKEY_LOCAL_MACHINE, ASortOptionsDlg::kKey);
        }
        // An empty map leaves the key absent altogether, which is the state the first case is
        // about.
        if (!c.options.empty())
            Options(c.options);
        CSampleView* pView = Editor(c.pszText);
        ASSERT_NE(pView, nullptr);
        pView->SendMessage(WM_COMMAND, 8835);
        EXPECT_EQ(Text(pView), c.pszSorted) << c.pszName;
        pView->GetDocument()->SetModifiedFlag(FALSE);
        pView->GetParentFrame()->DestroyWindow();
    }
}

TEST_F(CSampleViewSortTest, ASelectionOfWholeLinesSortsOnlyThoseLinesInOneUndoStep)
{
    CSampleView* pView = Editor("j\ni\nh\ng\nf\ne\nd\nc\nb\na");
    ASSERT_NE(pView, nullptr);
    Select(pView, CPoint(0, 2), CPoint(1, 4));
    pView->SendMessage(WM_COMMAND, 8835);
    EXPECT_EQ(Text(pView), "j\ni\nf\ng\nh\ne\nd\nc\nb\na");
    CPoint ptCursor;
    // One Undo must bring back the full text; a sort recorded line by line would come back only in
    // part.
    ASSERT_TRUE(pView->GetDocument()->m_xTextBuffer.Undo(ptCursor));
    EXPECT_EQ(Text(pView), "j\ni\nh\ng\nf\ne\nd\nc\nb\na");
}

TEST_F(CSampleViewSortTest, APartialLineSelectionIsRefused)
{
    CSampleView* pView = Editor("ccc\nbbb\naaa");
    ASSERT_NE(pView, nullptr);
    for (const auto& [ptStart, ptEnd] :
         {std::make_pair(CPoint(2, 0), CPoint(3, 2)), std::make_pair(CPoint(0, 0), CPoint(2, 2))})
    {
        // The boxes are compared as a complete list, so the one from the previous round has to go.
        AfxClearMessageBoxRecords();
        Select(pView, ptStart, ptEnd);
        pView->SendMessage(WM_COMMAND, 8835);
        EXPECT_EQ(BoxTexts(),
                  std::vector<std::string>{"To sort only selected text you must select complete lines."});
        EXPECT_EQ(Text(pView), "ccc\nbbb\naaa");
    }
}

TEST_F(CSampleViewSortTest, AnInterruptedSortOrAReadOnlyTextLeavesTheTextUnchanged)
{
    CSampleView* pView = Editor("b\na\nc");
    ASSERT_NE(pView, nullptr);
    // The progress window's Cancel (or Escape), answered Yes, asks the application to cancel.
    m_app.RequestCancel();
    pView->SendMessage(WM_COMMAND, 8835);
    EXPECT_EQ(Text(pView), "b\na\nc");
    EXPECT_TRUE(m_pMain->IsWindowEnabled()) << "the main window is usable again";

    pView->GetDocument()->m_xTextBuffer.SetReadOnly(TRUE);
    // Calling the handler directly passes by the command routing, so its own answer to a read-only
    // text is seen whatever state the menu command has.
    pView->OnSortFile();
    EXPECT_EQ(Text(pView), "b\na\nc");
    // The list was not cleared after the interrupted sort, so a single entry also means that the
    // cancel raised no box.
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Text can not be edit cause file is marked as read only."});
}

TEST_F(CSampleViewSortTest, TheOptionsDialogStoresTheOptionsAndSortsOnOkOnly)
{
    CSampleView* pView = Editor("b\na\nc");
    ASSERT_NE(pView, nullptr);
    // Cancel: nothing stored, nothing sorted.
    AfxSetModalLoopHook([](CWnd* pDlg) { pDlg->SendMessage(WM_COMMAND, IDCANCEL); });
    pView->SendMessage(WM_COMMAND, 8836);
    EXPECT_EQ(Option("Ascending"), "<no key>");
    EXPECT_EQ(Text(pView), "b\na\nc");

    // First use shows ascending and empty fields; OK writes all fourteen values.
    UINT nAscending = 0;
    AfxSetModalLoopHook(
        [&](CWnd* pDlg)
        {
            nAscending = pDlg->IsDlgButtonChecked(ASortOptionsDlg::kAscendingId);
            pDlg->CheckRadioButton(ASortOptionsDlg::kAscendingId, ASortOptionsDlg::kDescendingId,
                                   ASortOptionsDlg::kDescendingId);
            // Start and end of 1 make the first column the whole key; with descending chosen, b,
            // a, c becomes c, b, a.
            pDlg->SetDlgItemText(ASortOptionsDlg::kFirstKeyStartId, "1");
            pDlg->SetDlgItemText(ASortOptionsDlg::kFirstKeyEndId, "1");
            pDlg->SendMessage(WM_COMMAND, IDOK);
        });
    pView->SendMessage(WM_COMMAND, 8836);
    EXPECT_EQ(nAscending, 1u);
    EXPECT_EQ(Option("Ascending"), "0");
    EXPECT_EQ(Option("DeleteDuplicate"), "0");
    EXPECT_EQ(Option("NumericSort"), "0");
    EXPECT_EQ(Option("Key1Start"), "1");
    EXPECT_EQ(Option("Key5End"), "");
    EXPECT_EQ(Text(pView), "c\nb\na\n");

    // A key holding only DeleteDuplicate shows descending with the box set.
    {
        // The values stored by OK above include Ascending and would hide the case wanted here,
        // where that value is missing.
        ARegistry registry;
        ASSERT_NE(registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
        ::RegDeleteKey(HKEY_LOCAL_MACHINE, ASortOptionsDlg::kKey);
    }
    // With the key present, a missing Ascending counts as descending, whereas a missing key showed
    // ascending above.
    Options({{"DeleteDuplicate", "1"}});
    UINT nDescending = 0;
    UINT nDuplicates = 0;
    AfxSetModalLoopHook(
        [&](CWnd* pDlg)
        {
            nDescending = pDlg->IsDlgButtonChecked(ASortOptionsDlg::kDescendingId);
            nDuplicates = pDlg->IsDlgButtonChecked(ASortOptionsDlg::kDeleteDuplicateId);
            pDlg->SendMessage(WM_COMMAND, IDCANCEL);
        });
    pView->SendMessage(WM_COMMAND, 8836);
    EXPECT_EQ(nDescending, 1u);
    EXPECT_EQ(nDuplicates, 1u);
}

TEST_F(CSampleViewSortTest, EbcdicConversionsMapPrintableTextThereAndBack)
{
    CSampleView* pView = Editor("AZ az 09\n\nSELECT 1");
    ASSERT_NE(pView, nullptr);
    // 8850 converts to EBCDIC and 8849 converts back.
    pView->SendMessage(WM_COMMAND, 8850);
    // The EBCDIC bytes C1 E9 40 81 A9 40 F0 F9 as Windows-1252 characters in UTF-8.
    EXPECT_EQ(Text(pView),
              "\xC3\x81\xC3\xA9@\xC2\x81\xC2\xA9@\xC3\xB0\xC3\xB9\n\n\xC3\xA2\xC3\x85\xC3\x93\xC3\x85"
              "\xC3\x83\xC3\xA3@\xC3\xB1");
    CPoint ptCursor;
    ASSERT_TRUE(pView->GetDocument()->m_xTextBuffer.Undo(ptCursor)) << "one undo step";
    EXPECT_EQ(Text(pView), "AZ az 09\n\nSELECT 1");
    ASSERT_TRUE(pView->GetDocument()->m_xTextBuffer.Redo(ptCursor));
    // Collapses the selection to nothing, so the next conversion covers the whole text and not
    // just selected lines.
    Select(pView, CPoint(0, 0), CPoint(0, 0));
    pView->SendMessage(WM_COMMAND, 8849);
    EXPECT_EQ(Text(pView), "AZ az 09\n\nSELECT 1");

    // "[" and "$" both become 5B, which comes back as "$"; "]" comes back as ")".
    pView->ReplaceAllText("[$]");
    Select(pView, CPoint(0, 0), CPoint(0, 0));
    pView->SendMessage(WM_COMMAND, 8850);
    pView->SendMessage(WM_COMMAND, 8849);
    EXPECT_EQ(Text(pView), "$$)");
}

TEST_F(CSampleViewSortTest, EbcdicLineFeedsSplitLinesAndEveryLineIsConvertedOnce)
{
    // 0x25 ("%") is the EBCDIC line feed: the line splits, and the line after it is converted
    // once, not twice and not skipped.
    CSampleView* pView = Editor("%\xC3\x81%\n\xC3\x81");
    ASSERT_NE(pView, nullptr);
    // The first line holds the bytes 25 C1 25, which become line feed, A, line feed: an empty
    // line, "A" and another empty line. The second line, C1, then becomes the last "A".
    pView->SendMessage(WM_COMMAND, 8849);
    EXPECT_EQ(Text(pView), "\nA\n\nA");
    CPoint ptCursor;
    ASSERT_TRUE(pView->GetDocument()->m_xTextBuffer.Undo(ptCursor));
    EXPECT_EQ(Text(pView), "%\xC3\x81%\n\xC3\x81");

    // A selection from the middle of line 1 to the middle of line 2 converts both lines whole;
    // a character without a Windows-1252 byte stays.
    pView->ReplaceAllText("AB\nCD\nEF\n\xE2\x88\x9E");
    Select(pView, CPoint(1, 1), CPoint(1, 2));
    pView->SendMessage(WM_COMMAND, 8850);
    EXPECT_EQ(Text(pView), "AB\n\xC3\x83\xC3\x84\n\xC3\x85\xC3\x86\n\xE2\x88\x9E");
    Select(pView, CPoint(0, 3), CPoint(1, 3));
    pView->SendMessage(WM_COMMAND, 8850);
    EXPECT_EQ(Bytes(pView, 3), "E2 88 9E ");
}

TEST_F(CSampleViewSortTest, OemConversionsUseCodePage850AndRoundTrip)
{
    // The literal is split because a hex escape takes every hex digit that follows: written
    // together, "\x9F" and "e", or "\xA3" and "5", would be read as one longer escape.
    const char* pszText = "Gr\xC3\xBC\xC3\x9F"
                          "e \xC3\xA9t\xC3\xA9 \xC2\xA3"
                          "5";
    CSampleView* pView = Editor(pszText);
    ASSERT_NE(pView, nullptr);
    pView->SendMessage(WM_COMMAND, 8852);
    // ü is 81, ß E1, é 82 and £ 9C in code page 850, shown as their Windows-1252 characters.
    EXPECT_EQ(Bytes(pView, 0), "47 72 C2 81 C3 A1 65 20 E2 80 9A 74 E2 80 9A 20 C5 93 35 ");
    Select(pView, CPoint(0, 0), CPoint(0, 0));
    pView->SendMessage(WM_COMMAND, 8851);
    EXPECT_EQ(Text(pView), pszText);

    // An interrupted conversion changes nothing.
    m_app.RequestCancel();
    pView->SendMessage(WM_COMMAND, 8852);
    EXPECT_EQ(Text(pView), pszText);
}

TEST_F(CSampleViewSortTest, DosToUnixThenSaveWritesLineFeedsOnly)
{
    const std::string path = SettingsFolder() + "/dos.sql";
    ASSERT_TRUE(WriteFile(path, "select 1\r\nfrom dual\r\n"));
    CSampleView* pView = OpenEditor(path.c_str());
    ASSERT_NE(pView, nullptr);
    // Sets the line-end mode only; the buffer's text uses "\n" in any mode, and the choice takes
    // effect when the file is written.
    pView->SendMessage(WM_COMMAND, 8848);
    EXPECT_EQ(Text(pView), "select 1\nfrom dual\n") << "nothing visible changes";
    EXPECT_EQ(pView->GetDocument()->m_xTextBuffer.GetLineEndMode(), 1);
    pView->SetCursorPos(CPoint(0, 0));
    // Changes the document so that there is something to save, and marks the start of the first
    // line in the expected file.
    pView->InsertText("-- ");
    pView->SendMessage(WM_COMMAND, CSampleDoc::kSaveCommand);
    EXPECT_EQ(ReadFile(path), "-- select 1\nfrom dual\n");

    pView->SendMessage(WM_COMMAND, 8847);
    EXPECT_EQ(pView->GetDocument()->m_xTextBuffer.GetLineEndMode(), 2);
    pView->SendMessage(WM_COMMAND, 8853);
    EXPECT_EQ(pView->GetDocument()->m_xTextBuffer.GetLineEndMode(), 0);
}
} // namespace
