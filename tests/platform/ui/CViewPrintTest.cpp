// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of printing from a view: the print command runs the view's printing calls (page count,
// OnPrepareDC, OnDraw as the page) into a PDF that is read back with poppler's pdftotext, and a
// job that cannot start is told to the user.
#include "ui/CView.h"

#include "core/AfxRes.h"
#include "ui/CCreateContext.h"
#include "ui/CDC.h"
#include "ui/CFrameWnd.h"
#include "ui/CPrintDialog.h"
#include "ui/CPrintInfo.h"

#include "CommonDialogTestSupport.h"

#include <cstdio>
#include <string>

namespace
{
// Returns everything pdftotext writes for the file. Its error output is dropped, so a missing or
// unreadable PDF shows up only as text without the expected words; a pipe that fails to open gives
// an empty string.
std::string PdfText(const CString& file)
{
    std::string out;
    FILE* pipe = popen(
        ("timeout 30 pdftotext -layout '" + std::string(file.GetString()) + "' - 2>/dev/null").c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    // Only the n bytes just read are appended, as the buffer is not null-terminated: 5000 bytes
    // could arrive as 4096 and then 904.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// A view whose pages say their number; it knows its length when s_nPages is not 0 and leaves
// the page loop to the default OnPrepareDC and OnPrint.
class CPagesView : public CView
{
    DECLARE_DYNCREATE(CPagesView)
public:
    // Both are static because the frame creates the view from its runtime class, and a test sets
    // or reads them without holding the view. They outlive a test: SetUp clears s_calls, while
    // each test sets s_nPages before it prints.
    static inline UINT s_nPages = 0;
    static inline std::string s_calls;

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (s_nPages != 0)
            pInfo->SetMaxPage(s_nPages);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { s_calls += "begin "; }
    void OnEndPrinting(CDC*, CPrintInfo*) override { s_calls += "end"; }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        // OnDraw gets no CPrintInfo, so the page number is kept here for it. pInfo is null when
        // the view is prepared for the screen.
        m_nPage = pInfo ? pInfo->m_nCurPage : 0;
        CView::OnPrepareDC(pDC, pInfo);
    }
    void OnDraw(CDC* pDC) override
    {
        // OnDraw also paints the window; without this check a repaint would add entries to
        // s_calls.
        if (pDC->IsPrinting())
        {
            s_calls += "page" + std::to_string(m_nPage) + " ";
            CString text;
            text.Format("Seite %u", m_nPage);
            pDC->TextOut(200, 200, text);
        }
    }

protected:
    UINT m_nPage = 0;
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CPagesView, CView)
BEGIN_MESSAGE_MAP(CPagesView, CView)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
END_MESSAGE_MAP()

class CViewPrintTest : public CommonDialogTest
{
protected:
    void SetUp() override
    {
        CommonDialogTest::SetUp();
        ASSERT_EQ(std::system("command -v pdftotext >/dev/null 2>&1"), 0)
            << "poppler-utils (pdftotext) is missing: run scripts/install-deps";
        file = MakeFolderWith("print", {}) + "/view.pdf";
        CPagesView::s_calls.clear();
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CPagesView);
        pFrame = new CFrameWnd;
        ASSERT_TRUE(pFrame->Create(nullptr, "Pages", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr,
                                   nullptr, 0, &context));
        pFrame->InitialUpdateFrame(nullptr, TRUE);
    }
    void TearDown() override
    {
        // pFrame is still null if an ASSERT ended SetUp before the frame was made, and TearDown
        // runs even then.
        if (pFrame)
            pFrame->DestroyWindow();
        CommonDialogTest::TearDown();
    }
    // The answer must be queued before the command is sent, since the print dialog takes it while
    // the command runs. SendMessage returns only after the command is handled, so a test can check
    // the results straight away.
    void Print(const CString& output)
    {
        AFX_COMMONDIALOG_ANSWER answer;
        answer.nResult = IDOK;
        answer.strOutputFile = output;
        AfxQueueCommonDialogAnswer(AFX_DLG_PRINT, answer);
        pFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    }

    CString file;
    CFrameWnd* pFrame = nullptr;
};
} // namespace

TEST_F(CViewPrintTest, ThePrintCommandPrintsTheViewsPagesThroughOnDraw)
{
    CPagesView::s_nPages = 2;
    Print(file);
    EXPECT_EQ(CPagesView::s_calls, "begin page1 page2 end");
    const std::string text = PdfText(file);
    // pdftotext ends each page with a form feed, so the first one divides page 1 from page 2, and
    // searching each side shows that the text is on its own page.
    const size_t pageBreak = text.find('\f');
    ASSERT_NE(pageBreak, std::string::npos) << text;
    EXPECT_NE(text.substr(0, pageBreak).find("Seite 1"), std::string::npos) << text;
    EXPECT_NE(text.substr(pageBreak).find("Seite 2"), std::string::npos) << text;
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(CViewPrintTest, AViewOfUnknownLengthPrintsOnePage)
{
    CPagesView::s_nPages = 0;
    Print(file);
    EXPECT_EQ(CPagesView::s_calls, "begin page1 end");
    const std::string text = PdfText(file);
    EXPECT_NE(text.find("Seite 1"), std::string::npos) << text;
    // An empty text would pass this check too; the one before it shows that the page was really
    // read.
    EXPECT_EQ(text.find("Seite 2"), std::string::npos) << text;
}

TEST_F(CViewPrintTest, AJobThatCannotStartIsToldToTheUser)
{
    CPagesView::s_nPages = 2;
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    // The path becomes ".../view.pdf.missing/view.pdf", in a folder that was never made, so the
    // output file cannot be created.
    Print(file + ".missing/view.pdf");
    // OnEndPrinting still follows OnBeginPrinting when the job fails, with no page drawn between
    // them.
    EXPECT_EQ(CPagesView::s_calls, "begin end");
    const auto records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].strText, "Failed to start print job.");
}
