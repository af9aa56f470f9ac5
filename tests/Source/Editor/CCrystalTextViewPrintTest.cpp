// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Printing tests of the text view: the print command prints into a PDF that is read back with
// poppler's pdftotext (word positions with -bbox): the margins of the registry, wrapped long
// lines, one page for an empty text, the footers "Page %d/%d"; and the page setup dialog, whose
// Cancel writes nothing.
#include "Source/Editor/TextViewWindowTest.h"

#include "Registry/ARegistryKey.h"

#include "core/Registry.h"
#include "ui/CommonDialogTestHooks.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

namespace
{
// Sends the view's print, preview and page setup commands and checks the PDF, the registry values
// or the recorded dialog calls that result. The dialogs take their answers from a queue, so an
// answer or a cancel has to be queued before the command is sent. Printed output goes to m_file
// and is read back by PdfPages as text per page or by PdfWords as words with positions in points.
// The margins are kept under HKEY_CURRENT_USER in hundredths of a millimetre, and the tests
// compare them with the positions through kPointsPerMm.
struct Word
{
    double x;
    double y;
    std::string text;
};

// Returns what the command writes to its standard output. A pipe that cannot be opened gives an
// empty string, and the exit status is dropped, so a failed command shows up in the callers only
// as missing pages or words.
std::string RunToText(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The pages' text, one entry per page.
std::vector<std::string> PdfPages(const CString& file)
{
    // The time limit keeps a hanging converter from blocking the test run, and error output is
    // discarded so that it does not mix with the text.
    const std::string text =
        RunToText("timeout 30 pdftotext -layout '" + std::string(file.GetString()) + "' - 2>/dev/null");
    std::vector<std::string> pages;
    size_t start = 0;
    // pdftotext ends every page with a form feed, so "A\fB\f" gives the two entries A and B.
    // Output without a form feed gives an empty vector.
    for (size_t end = text.find('\f'); end != std::string::npos; end = text.find('\f', start))
    {
        pages.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pages;
}

// The words of the first page with their top-left corners in points.
std::vector<Word> PdfWords(const CString& file)
{
    const std::string html = RunToText("timeout 30 pdftotext -f 1 -l 1 -bbox '" +
                                       std::string(file.GetString()) + "' - 2>/dev/null");
    std::vector<Word> words;
    // The groups are the left edge, the top edge and the text; "[^>]*" skips the attributes for
    // the right and bottom edges.
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back(Word{std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
    return words;
}

// A point is 1/72 inch and an inch 25.4 mm, so 10 mm are about 28.35 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

class PrintTest : public TextViewWindowTest
{
protected:
    void SetUp() override
    {
        TextViewWindowTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a missing tool gives this
        // one message and not a row of empty results.
        ASSERT_EQ(std::system("command -v pdftotext >/dev/null 2>&1"), 0)
            << "poppler-utils (pdftotext) is missing: run scripts/install-deps";
        // Answers and records are kept outside the fixture. Clearing both lets a test count the
        // records from zero and use only the answers that it queued itself.
        AfxClearCommonDialogAnswers();
        AfxClearCommonDialogRecords();
        m_file = CString(tarvik::test::MakeTempFolder("print").c_str()) + "/text.pdf";
    }
    void TearDown() override
    {
        // Drops answers that a test queued but did not use, so that the next dialog of another
        // test does not take them.
        AfxClearCommonDialogAnswers();
        TextViewWindowTest::TearDown();
    }
    void Print()
    {
        AFX_COMMONDIALOG_ANSWER answer;
        answer.nResult = IDOK;
        answer.strOutputFile = m_file;
        AfxQueueCommonDialogAnswer(AFX_DLG_PRINT, answer);
        // SendMessage returns after the command has been handled, so a test can read the file
        // straight after Print.
        m_view.SendMessage(WM_COMMAND, 32971, 0);
    }
    // The value is in hundredths of a millimetre: 3000 is 30 mm.
    static void WriteMargin(const char* name, DWORD dwValue)
    {
        ARegistryKey key;
        ASSERT_TRUE(key.Create(HKEY_CURRENT_USER, "Software\\Tarvik", KEY_WRITE));
        ASSERT_TRUE(key.WriteDword(name, dwValue));
    }
    // Returns the first exact match or null. The result points into the vector, so it is valid
    // only until that vector is assigned again.
    static const Word* Find(const std::vector<Word>& words, const std::string& text)
    {
        for (const Word& w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }

    CString m_file;
};
} // namespace

TEST_F(PrintTest, TextStartsInsideTheMarginsOfTheRegistry)
{
    Show({"first", "second"});
    Print();
    std::vector<Word> words = PdfWords(m_file);
    const Word* pFirst = Find(words, "first");
    ASSERT_NE(pFirst, nullptr);
    EXPECT_NEAR(pFirst->x, 10 * kPointsPerMm, 2.0) << "10 mm from the left edge without a page setup";
    EXPECT_NEAR(pFirst->y, 10 * kPointsPerMm, 4.0) << "and from the top";

    WriteMargin("PageLeft", 3000);
    WriteMargin("PageTop", 2500);
    // The margins are read again for each print: the same view, printed a second time, uses the
    // values just written and replaces the same file.
    Print();
    words = PdfWords(m_file);
    // The lookup is repeated because assigning new words has made the old pointer invalid.
    pFirst = Find(words, "first");
    ASSERT_NE(pFirst, nullptr);
    EXPECT_NEAR(pFirst->x, 30 * kPointsPerMm, 2.0);
    EXPECT_NEAR(pFirst->y, 25 * kPointsPerMm, 4.0);
}

TEST_F(PrintTest, LongLinesWrapAtWordsAndPushTheNextLineDown)
{
    // Ten words of 6 and seventy of 7 characters, blanks included, make 550 characters, more than
    // one printed line holds.
    std::string longLine;
    for (int i = 0; i < 80; ++i)
        longLine += "word" + std::to_string(i) + " ";
    Show({"before", longLine.c_str(), "after"});
    Print();
    const std::vector<Word> words = PdfWords(m_file);
    const Word* pBefore = Find(words, "before");
    const Word* pFirst = Find(words, "word0");
    const Word* pLast = Find(words, "word79");
    const Word* pAfter = Find(words, "after");
    ASSERT_TRUE(pBefore && pFirst && pLast && pAfter);
    // The step from "before" to the first row of the long line is one line height, the measure for
    // the checks below.
    const double lineHeight = pFirst->y - pBefore->y;
    ASSERT_GT(lineHeight, 0.0);
    EXPECT_GT(pLast->y, pFirst->y + lineHeight / 2) << "the long line wraps";
    EXPECT_NEAR(pLast->x, pFirst->x, 200.0);
    EXPECT_NEAR(pAfter->y, pLast->y + lineHeight, 1.0) << "the next line follows the wrapped part";
    // rfind with position 0 matches only at the start, so words that do not begin with "word" pass
    // at once; the longest of the others, "word79", has 6 characters.
    for (const Word& w : words)
        EXPECT_TRUE(w.text.rfind("word", 0) != 0 || w.text.size() <= 6) << "no word split: " << w.text;
}

TEST_F(PrintTest, AnEmptyTextPrintsOnePageWithItsFooter)
{
    // An empty text is one line without characters; it still has to give a page.
    Show({""});
    Print();
    const std::vector<std::string> pages = PdfPages(m_file);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("Page 1/1"), std::string::npos) << pages[0];
}

TEST_F(PrintTest, EveryPageOfAThreePagePrintSaysItsNumberAndTheCount)
{
    // The lines that fit one page, from a long print.
    ShowNumbered(400);
    Print();
    std::vector<std::string> pages = PdfPages(m_file);
    // With at least two pages the first one is full, so its line count is the capacity of a page.
    ASSERT_GE(pages.size(), 2u);
    const std::regex numbered(R"(line \d+)");
    // Only the text's own "line N" matches; the footer "Page 1/3" does not.
    const auto linesOn = [&](const std::string& page) {
        return std::distance(std::sregex_iterator(page.begin(), page.end(), numbered),
                             std::sregex_iterator());
    };
    const long nPerPage = linesOn(pages[0]);
    ASSERT_GT(nPerPage, 5);
    // Two pages and one line.
    const int nKeep = static_cast<int>(2 * nPerPage + 1);
    m_buffer.DeleteText(&m_view, nKeep - 1, m_buffer.GetLineLength(nKeep - 1), 399,
                        m_buffer.GetLineLength(399));
    ASSERT_EQ(m_buffer.GetLineCount(), nKeep);
    Print();
    pages = PdfPages(m_file);
    ASSERT_EQ(pages.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        const std::string footer = "Page " + std::to_string(i + 1) + "/3";
        EXPECT_NE(pages[i].find(footer), std::string::npos) << footer;
        // The position of the footer in the page's text is compared with that of the last text
        // line.
        EXPECT_GT(pages[i].find(footer), pages[i].rfind("line ")) << "below the text";
    }
    EXPECT_EQ(linesOn(pages[2]), 1);
    // Lines are numbered from 0, so the single line on page three has the number 2 * nPerPage, 120
    // in the example.
    EXPECT_NE(pages[2].find("line " + std::to_string(2 * nPerPage)), std::string::npos);
    EXPECT_EQ(m_view.GetPrintPageCount(), 0) << "the layout goes with the job";
}

// ---- Page setup ---------------------------------------------------------------------------------

TEST_F(PrintTest, PageSetupShowsTheStoredMarginsAndWritesOnlyOnOk)
{
    Show({"x"});
    WriteMargin("PageLeft", 1500);
    AfxQueueCommonDialogCancel(AFX_DLG_PAGESETUP);
    m_view.SendMessage(WM_COMMAND, 8841, 0);
    const std::vector<AFX_COMMONDIALOG_RECORD> records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].request.rcMargins.left, 1500);
    EXPECT_EQ(records[0].request.rcMargins.top, 1000) << "the default for a value not stored";
    {
        ARegistryKey key;
        ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, "Software\\Tarvik", KEY_READ));
        DWORD dwValue = 0;
        // The dialog showed 1000 for this margin, but that default must not find its way into the
        // registry when the dialog is cancelled.
        EXPECT_FALSE(key.ReadDword("PageTop", dwValue)) << "Cancel writes nothing";
        EXPECT_FALSE(key.ReadDword("PageWidth", dwValue));
    }

    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDOK;
    // The order is left, top, right, bottom. All four values differ, so two exchanged margins
    // would be noticed in the registry.
    answer.rcMargins = {2000, 1200, 1300, 1400};
    // Also in hundredths of a millimetre: 210 x 297 mm.
    answer.sizePaper = {21000, 29700};
    AfxQueueCommonDialogAnswer(AFX_DLG_PAGESETUP, answer);
    m_view.SendMessage(WM_COMMAND, 8841, 0);
    ARegistryKey key;
    ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, "Software\\Tarvik", KEY_READ));
    for (const auto& [name, expected] : std::vector<std::pair<const char*, DWORD>>{{"PageLeft", 2000},
                                                                                   {"PageTop", 1200},
                                                                                   {"PageRight", 1300},
                                                                                   {"PageBottom", 1400},
                                                                                   {"PageWidth", 21000},
                                                                                   {"PageHeight", 29700}})
    {
        DWORD dwValue = 0;
        EXPECT_TRUE(key.ReadDword(name, dwValue)) << name;
        EXPECT_EQ(dwValue, expected) << name;
    }
    EXPECT_EQ(CCrystalTextView::ReadPageMargins(), CRect(2000, 1200, 1300, 1400));
}

TEST_F(PrintTest, PrintPreviewShowsThePagesThePrintWouldPrint)
{
    ShowNumbered(3);
    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDOK;
    answer.strOutputFile = m_file; // the preview's pages, as a test can read them
    AfxQueueCommonDialogAnswer(AFX_DLG_PRINTPREVIEW, answer);
    m_view.SendMessage(WM_COMMAND, 8840, 0);
    const std::vector<std::string> pages = PdfPages(m_file);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("line 2"), std::string::npos);
    EXPECT_NE(pages[0].find("Page 1/1"), std::string::npos);
    // The last record is the dialog just shown, which proves that the command opened the preview
    // and not the print dialog.
    EXPECT_EQ(AfxGetCommonDialogRecords().back().request.nKind, AFX_DLG_PRINTPREVIEW);

    AfxQueueCommonDialogCancel(AFX_DLG_PRINTPREVIEW);
    m_view.SendMessage(WM_COMMAND, 8840, 0);
    // A cancelled preview is recorded too, with IDCANCEL as its result.
    EXPECT_EQ(AfxGetCommonDialogRecords().back().nResult, IDCANCEL);
}
