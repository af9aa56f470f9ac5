// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of printing: a view's print job through the print loop into a PDF file whose text and
// positions are read back with poppler's tools, the order of the view's calls, page ranges and
// the end of a document of unknown length, refused preparation and a job that cannot start,
// device capabilities of the page, the resolution CreateDC's printer settings give, a preview DC's
// attribute handle, and page set-up of paper and orientation.
#include "ui/PrintLoop.h"

#include "ui/CDC.h"
#include "ui/CPrintDialog.h"
#include "ui/CPrintInfo.h"
#include "ui/PageSetup.h"
#include "ui/PrintPreview.h"
#include "ui/WinPrint.h"

#include "CommonDialogTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>

namespace
{
// The output of a command (poppler's tools), given at most 30 seconds.
std::string RunTool(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(("timeout 30 " + command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

bool HavePoppler()
{
    return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0;
}

class PrintLoopTest : public CommonDialogTest
{
protected:
    void SetUp() override
    {
        CommonDialogTest::SetUp();
        ASSERT_TRUE(HavePoppler()) << "poppler-utils (pdftotext) is missing: run scripts/install-deps";
        file = MakeFolderWith("print", {}) + "/job.pdf";
    }
    // The print dialog is answered with the PDF file and a range.
    void AnswerPrint(int nRange = PD_ALLPAGES, int nFrom = 0, int nTo = 0)
    {
        AFX_COMMONDIALOG_ANSWER answer;
        answer.nResult = IDOK;
        answer.strOutputFile = file;
        answer.nPrintRange = nRange;
        answer.nFromPage = nFrom;
        answer.nToPage = nTo;
        AfxQueueCommonDialogAnswer(AFX_DLG_PRINT, answer);
    }
    // Callbacks that write down each call ("prepare", "begin", "dc 1", "print 1", "end").
    AFX_PRINT_CALLBACKS Recording(UINT nMaxPage, UINT nStopAt = 0)
    {
        AFX_PRINT_CALLBACKS view;
        view.preparePrinting = [this, nMaxPage](CPrintInfo* pInfo)
        {
            calls.push_back("prepare");
            pInfo->SetMaxPage(nMaxPage);
            return AfxDoPreparePrinting(pInfo);
        };
        view.beginPrinting = [this](CDC* pDC, CPrintInfo*)
        { calls.push_back(pDC->IsPrinting() ? "begin" : "?"); };
        view.prepareDC = [this, nStopAt](CDC*, CPrintInfo* pInfo)
        {
            calls.push_back("dc " + std::to_string(pInfo->m_nCurPage));
            if (nStopAt != 0)
                pInfo->m_bContinuePrinting = pInfo->m_nCurPage < nStopAt;
        };
        view.print = [this](CDC* pDC, CPrintInfo* pInfo)
        {
            calls.push_back("print " + std::to_string(pInfo->m_nCurPage));
            pDC->TextOut(pInfo->m_rectDraw.left + 50, pInfo->m_rectDraw.top + 50,
                         CString("Seite ") + std::to_string(pInfo->m_nCurPage).c_str());
        };
        view.endPrinting = [this](CDC*, CPrintInfo*) { calls.push_back("end"); };
        return view;
    }

    CString file;
    std::vector<std::string> calls;
};
} // namespace

TEST_F(PrintLoopTest, TwoPagesPrintIntoAPdfWhoseTextAndPlaceReadBack)
{
    AnswerPrint();
    AFX_PRINT_CALLBACKS view;
    CRect rectDraw;
    int nDpi = 0;
    view.preparePrinting = [](CPrintInfo* pInfo)
    {
        pInfo->SetMaxPage(2);
        return AfxDoPreparePrinting(pInfo);
    };
    // Tenths of a millimetre, y upwards: the text goes 10 mm in from the left and top edges.
    view.prepareDC = [&](CDC* pDC, CPrintInfo*) { pDC->SetMapMode(MM_LOMETRIC); };
    view.print = [&](CDC* pDC, CPrintInfo* pInfo)
    {
        rectDraw = pInfo->m_rectDraw;
        nDpi = pDC->GetDeviceCaps(LOGPIXELSX);
        CString footer;
        footer.Format("Page %d/%d Grüße", pInfo->m_nCurPage, pInfo->GetMaxPage());
        pDC->TextOut(100, -100, footer);
    };
    CPrintInfo info;
    EXPECT_EQ(AfxPrintLoop(view, info, "Two pages"), 2);

    // The drawing rectangle is the whole A4 or Letter page in the DC's logical units.
    EXPECT_EQ(rectDraw.left, 0);
    EXPECT_EQ(rectDraw.top, 0);
    EXPECT_TRUE(std::abs(rectDraw.right - 2100) <= 2 || std::abs(rectDraw.right - 2159) <= 2)
        << rectDraw.right;
    EXPECT_TRUE(std::abs(rectDraw.bottom + 2970) <= 2 || std::abs(rectDraw.bottom + 2794) <= 2)
        << rectDraw.bottom;
    EXPECT_GE(nDpi, 300);

    const std::string text = RunTool("pdftotext -layout '" + std::string(file.GetString()) + "' -");
    const size_t pageBreak = text.find('\f');
    ASSERT_NE(pageBreak, std::string::npos) << text;
    EXPECT_NE(text.substr(0, pageBreak).find("Page 1/2 Grüße"), std::string::npos) << text;
    EXPECT_NE(text.substr(pageBreak).find("Page 2/2 Grüße"), std::string::npos) << text;
    EXPECT_EQ(RunTool("pdfinfo '" + std::string(file.GetString()) + "'").find("Pages:           2") !=
                  std::string::npos,
              true);

    // 10 mm are 28.35 points; the word's box starts there (its top a little lower: the ascent).
    const std::string boxes = RunTool("pdftotext -bbox -f 1 -l 1 '" + std::string(file.GetString()) + "' -");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(boxes, m, std::regex(R"re(xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>Page)re")))
        << boxes;
    EXPECT_NEAR(std::stod(m[1]), 28.35, 1.0);
    EXPECT_GE(std::stod(m[2]), 28.0);
    EXPECT_LE(std::stod(m[2]), 33.0);
}

TEST_F(PrintLoopTest, PagesFollowTheRangeAndTheViewsEnd)
{
    struct Case
    {
        const char* id;
        UINT nMaxPage;
        int nRange;
        int nFrom, nTo;
        UINT nStopAt; // prepareDC ends the job at this page (0: never)
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"unknown length ends when the view says",
         0xFFFF,
         PD_ALLPAGES,
         0,
         0,
         3,
         {"prepare", "begin", "dc 1", "dc 1", "print 1", "dc 2", "dc 2", "print 2", "dc 3", "end"}},
        {"all pages of a known length",
         2,
         PD_ALLPAGES,
         0,
         0,
         0,
         {"prepare", "begin", "dc 1", "dc 1", "print 1", "dc 2", "dc 2", "print 2", "end"}},
        {"a range inside the document",
         5,
         PD_PAGENUMS,
         3,
         4,
         0,
         {"prepare", "begin", "dc 3", "dc 3", "print 3", "dc 4", "dc 4", "print 4", "end"}},
    };
    for (const Case& c : cases)
    {
        calls.clear();
        AnswerPrint(c.nRange, c.nFrom, c.nTo);
        CPrintInfo info;
        const int nPrinted = AfxPrintLoop(Recording(c.nMaxPage, c.nStopAt), info, "Range");
        EXPECT_EQ(calls, c.calls) << c.id;
        EXPECT_EQ(nPrinted, static_cast<int>(std::count_if(c.calls.begin(), c.calls.end(),
                                                           [](const std::string& s)
                                                           { return s.rfind("print", 0) == 0; })))
            << c.id;
        EXPECT_NE(RunTool("pdftotext '" + std::string(file.GetString()) + "' -")
                      .find("Seite " + c.calls[4].substr(6)),
                  std::string::npos)
            << c.id;
    }
}

TEST_F(PrintLoopTest, RefusedPreparationPrintsNothingAndAFailedStartStillEndsTheView)
{
    // No answer: the dialog is cancelled on this platform.
    CPrintInfo cancelled;
    EXPECT_EQ(AfxPrintLoop(Recording(2), cancelled, "Cancelled"), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare"}));

    // A file in a folder that does not exist cannot be opened: begin and end pair up, no page.
    calls.clear();
    file = file + ".missing/job.pdf";
    AnswerPrint();
    CPrintInfo failing;
    EXPECT_EQ(AfxPrintLoop(Recording(2), failing, "Failing"), SP_ERROR);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare", "begin", "end"}));
}

TEST_F(PrintLoopTest, DeviceCapsDescribeThePageAndPageSetupChangesIt)
{
    CDC dc;
    EXPECT_FALSE(dc.CreateDC("PDF", nullptr, nullptr, nullptr)); // a PDF needs its file
    EXPECT_FALSE(dc.CreateDC(nullptr, "No Such Printer", nullptr, nullptr));
    ASSERT_TRUE(dc.CreateDC("PDF", nullptr, file, nullptr));
    EXPECT_TRUE(dc.IsPrinting());

    PageSetup setup;
    setup.sizePaper = {21000, 14800}; // A5 lying
    setup.bLandscape = TRUE;
    ASSERT_TRUE(setup.ApplyToPrinter(dc.GetSafeHdc()));
    const int nDpiX = dc.GetDeviceCaps(LOGPIXELSX);
    const int nDpiY = dc.GetDeviceCaps(LOGPIXELSY);
    // Pixels to hundredths of a millimetre.
    auto mm100 = [](int pixels, int dpi) { return static_cast<int>(std::lround(pixels * 2540.0 / dpi)); };
    // The paper is A5, whose size the toolkit keeps in whole points: within a quarter millimetre.
    EXPECT_NEAR(mm100(dc.GetDeviceCaps(HORZRES), nDpiX), 21000, 25);
    EXPECT_NEAR(mm100(dc.GetDeviceCaps(VERTRES), nDpiY), 14800, 25);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), dc.GetDeviceCaps(HORZRES)); // a PDF has no unprintable edge
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), dc.GetDeviceCaps(VERTRES));
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETY), 0);
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 210);
    EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), 148);

    PageSetup read;
    ASSERT_TRUE(read.ReadFromPrinter(dc.GetSafeHdc()));
    EXPECT_NEAR(read.sizePaper.cx, 21000, 25);
    EXPECT_NEAR(read.sizePaper.cy, 14800, 25);
    EXPECT_TRUE(read.bLandscape);

    DOCINFO doc{sizeof(DOCINFO), "Page set-up", nullptr, nullptr, 0};
    ASSERT_GT(StartDoc(dc.GetSafeHdc(), &doc), 0);
    EXPECT_FALSE(setup.ApplyToPrinter(dc.GetSafeHdc())); // not while a job runs
    EXPECT_NEAR(mm100(dc.GetDeviceCaps(HORZRES), nDpiX), 21000, 25);
    ASSERT_GT(StartPage(dc.GetSafeHdc()), 0);
    dc.TextOut(0, 0, CString("A5"));
    ASSERT_GT(EndPage(dc.GetSafeHdc()), 0);
    ASSERT_GT(EndDoc(dc.GetSafeHdc()), 0);
    const std::string pdf = RunTool("pdfinfo '" + std::string(file.GetString()) + "'");
    EXPECT_TRUE(std::regex_search(pdf, std::regex(R"re(Page size:\s+595(\.\d+)? x 4(19|20)(\.\d+)? pts)re")))
        << pdf;

    EXPECT_FALSE(PageSetup().ApplyToPrinter(nullptr));
    EXPECT_FALSE(read.ReadFromPrinter(nullptr));
    setup.sizePaper = {-1, 100};
    EXPECT_FALSE(setup.ApplyToPrinter(dc.GetSafeHdc()));
    EXPECT_TRUE(dc.DeleteDC());
    EXPECT_FALSE(dc.DeleteDC());
}

TEST_F(PrintLoopTest, ThePrinterSettingsOfCreateDCGiveThePdfItsResolution)
{
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PRINTQUALITY;
    mode.dmPrintQuality = 600;
    CDC dc;
    ASSERT_TRUE(dc.CreateDC("PDF", nullptr, file, &mode));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
    EXPECT_NEAR(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(HORZSIZE) * 600 / 25.4, 12)
        << "the page at 600 dpi";

    // A field not named in dmFields, or a resolution that is not positive, leaves the printer's own.
    CDC plain;
    ASSERT_TRUE(plain.CreateDC("PDF", nullptr, file, nullptr));
    const int nOwn = plain.GetDeviceCaps(LOGPIXELSX);
    mode.dmFields = 0;
    CDC unnamed;
    ASSERT_TRUE(unnamed.CreateDC("PDF", nullptr, file, &mode));
    EXPECT_EQ(unnamed.GetDeviceCaps(LOGPIXELSX), nOwn);
    mode.dmFields = DM_PRINTQUALITY;
    mode.dmPrintQuality = -3; // a draft quality code, no resolution
    CDC draft;
    ASSERT_TRUE(draft.CreateDC("PDF", nullptr, file, &mode));
    EXPECT_EQ(draft.GetDeviceCaps(LOGPIXELSX), nOwn);
}

TEST_F(PrintLoopTest, APreviewDCAnswersForThePrinterThroughItsOwnAttributeHandle)
{
    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDOK;
    answer.strOutputFile = file;
    AfxQueueCommonDialogAnswer(AFX_DLG_PRINTPREVIEW, answer);
    bool bSeen = false;
    AFX_PRINT_CALLBACKS view;
    view.beginPrinting = [](CDC*, CPrintInfo* pInfo) { pInfo->SetMaxPage(1); };
    view.print = [&](CDC* pDC, CPrintInfo*)
    {
        bSeen = true;
        EXPECT_NE(pDC->m_hAttribDC, pDC->m_hDC) << "a preview, not the printer itself";
        CDC* pAttrib = CDC::FromHandle(pDC->m_hAttribDC);
        ASSERT_NE(pAttrib, nullptr);
        for (int nIndex : {LOGPIXELSX, LOGPIXELSY, HORZRES, VERTRES, PHYSICALWIDTH, TECHNOLOGY})
            EXPECT_EQ(pAttrib->GetDeviceCaps(nIndex), pDC->GetDeviceCaps(nIndex)) << "index " << nIndex;
        pDC->TextOut(100, 100, CString("Preview"));
    };
    EXPECT_EQ(AfxPrintPreview(view, nullptr, "Preview"), 1);
    EXPECT_TRUE(bSeen);
    EXPECT_NE(RunTool("pdftotext '" + std::string(file.GetString()) + "' -").find("Preview"),
              std::string::npos);

    // A printer DC does output and attributes with one handle.
    CDC printer;
    ASSERT_TRUE(printer.CreateDC("PDF", nullptr, file, nullptr));
    EXPECT_EQ(printer.m_hAttribDC, printer.m_hDC);
}
