// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// A chart drawn on a 600-dpi PDF page through the scaling surface: the page keeps the chart's
// colours (the PDF printer is no monochrome device), a one-pixel curve pen becomes 6 pixels and
// the label font of height 14 becomes 81 (read back with poppler's pdftoppm). The chart window
// printing itself: through the print dialog (the document "Graph" with its colours and title, read
// back with pdftoppm, pdftotext and pdfinfo), with Print on a printer (a document "XGraph") and
// with Print on a print preview, which only draws.
#include "CXGraphTestFrame.h"
#include "XGraphTestSupport.h"

#include "support/TestSupport.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/CPrintDialog.h"
#include "ui/WinPrint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using CXGraphPrintTest = XGraphTest;

bool IsRed(COLORREF c)
{
    return GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) < 80;
}

bool IsDark(COLORREF c)
{
    return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100;
}

// The output of a command line (poppler's tools).
std::string Output(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r"))
    {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

// The document title pdfinfo reads from a PDF file.
std::string PdfTitle(const std::string& file)
{
    std::istringstream lines(Output("pdfinfo '" + file + "'"));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Title:", 0) == 0)
            return line.substr(line.find_first_not_of(' ', 6));
    return std::string();
}

// Pixels of the colour, give or take the PDF's rounding of each channel.
int CountNear(const AFX_RENDERED_WINDOW& page, COLORREF c)
{
    int n = 0;
    for (COLORREF p : page.pixels)
        n += std::abs(GetRValue(p) - GetRValue(c)) <= 2 && std::abs(GetGValue(p) - GetGValue(c)) <= 2 &&
                     std::abs(GetBValue(p) - GetBValue(c)) <= 2
                 ? 1
                 : 0;
    return n;
}

// A chart window with one curve of a colour of its own over a coloured plot, titled.
class CXGraphWindowPrintTest : public XGraphTest
{
protected:
    static constexpr COLORREF kInterior = RGB(127, 159, 191);
    static constexpr COLORREF kCurve = RGB(0, 160, 0);

    void SetUp() override
    {
        XGraphTest::SetUp();
        ASSERT_EQ(std::system("command -v pdftoppm pdftotext pdfinfo >/dev/null 2>&1"), 0)
            << "poppler-utils is missing: run scripts/install-deps";
        m_folder = tarvik::test::MakeTempFolder("chart-print");
        ASSERT_TRUE(m_frame.Create(1));
        m_points = Points(11, 0, 1, [](double x) { return 10 + x * x; });
        CXGraph& chart = m_frame.Chart(0);
        CXGraphDataSerie* pCurve = chart.SetData(m_points.data(), 11, 0, 0, 0, FALSE);
        pCurve->SetColor(kCurve);
        pCurve->SetLineSize(3);
        pCurve->SetLabel("Sessions");
        chart.SetInnerColor(kInterior);
        chart.SetTitle("Session Chart");
    }
    void TearDown() override
    {
        AfxClearCommonDialogAnswers();
        AfxClearCommonDialogRecords();
        m_frame.DestroyWindow();
        XGraphTest::TearDown();
    }
    // The first page at 96 dpi.
    AFX_RENDERED_WINDOW Page(const std::string& file)
    {
        const std::string prefix = m_folder + "/page";
        EXPECT_EQ(std::system(
                      ("timeout 60 pdftoppm -r 96 -png -singlefile '" + file + "' '" + prefix + "'").c_str()),
                  0);
        AFX_RENDERED_WINDOW page;
        EXPECT_TRUE(AfxTestReadPng((prefix + ".png").c_str(), page));
        return page;
    }

    std::string m_folder;
    CXGraphTestFrame m_frame;
    std::vector<TDataPoint> m_points;
};
} // namespace

TEST_F(CXGraphPrintTest, AChartOnA600DpiPdfPageKeepsItsColoursAndScalesPensAndFonts)
{
    ASSERT_EQ(std::system("command -v pdftoppm >/dev/null 2>&1"), 0)
        << "poppler-utils (pdftoppm) is missing: run scripts/install-deps";
    const std::string folder = tarvik::test::MakeTempFolder("print");
    const std::string file = folder + "/chart.pdf";
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PRINTQUALITY;
    mode.dmPrintQuality = 600;
    CDC printer;
    ASSERT_TRUE(printer.CreateDC("PDF", nullptr, file.c_str(), &mode));

    CXGraph chart;
    const std::vector<TDataPoint> range = {{0, 0}, {10, 100}};
    const std::vector<TDataPoint> level = {{0, 50}, {10, 50}};
    chart.SetData(range.data(), 2, 0, 0, 0, FALSE);
    CXGraphDataSerie* pLevel = chart.SetData(level.data(), 2, 1, 0, 0, FALSE);
    pLevel->SetColor(RGB(255, 0, 0));
    chart.GetCurve(0)->SetVisible(FALSE);
    CXGraphLabel* pLabel = chart.InsertLabel(CRect(300, 40, 440, 70), "HHHH");
    pLabel->SetBorder(FALSE);
    PlaceAxes(chart, CRect(50, 20, 450, 320));

    CXGraphDC surface;
    ASSERT_TRUE(surface.Attach(printer.GetSafeHdc()));
    surface.ComputeScale(printer.GetSafeHdc());
    surface.SetPrinting(TRUE);
    EXPECT_FALSE(surface.IsMonochrome());
    DOCINFO doc{sizeof(DOCINFO), "XGraph", nullptr, nullptr, 0};
    ASSERT_GT(StartDoc(printer.GetSafeHdc(), &doc), 0);
    ASSERT_GT(StartPage(printer.GetSafeHdc()), 0);
    DrawChart(chart, &surface);
    ASSERT_GT(EndPage(printer.GetSafeHdc()), 0);
    ASSERT_GT(EndDoc(printer.GetSafeHdc()), 0);
    surface.Detach();

    // The part of the page that holds the chart (3000 x 2200 pixels at 600 dpi).
    const std::string prefix = folder + "/page";
    ASSERT_EQ(std::system(("timeout 60 pdftoppm -r 600 -x 0 -y 0 -W 3000 -H 2200 -png -singlefile '" + file +
                           "' '" + prefix + "'")
                              .c_str()),
              0);
    AFX_RENDERED_WINDOW page;
    ASSERT_TRUE(AfxTestReadPng((prefix + ".png").c_str(), page));
    ASSERT_EQ(page.cx, 3000);

    // Colours: the interior grey and the red curve are printed as they are.
    const CRect plot(312, 125, 2812, 2000); // (50, 20, 450, 320) x 6.25
    EXPECT_GT(page.Count(RGB(240, 240, 240), plot.left, plot.top, plot.right, plot.bottom), 1000000);
    int nRedRows = 0;
    for (int y = plot.top; y < plot.bottom; ++y)
        nRedRows += IsRed(page.At(1500, y)) ? 1 : 0;
    EXPECT_GE(nRedRows, 5) << "the pen of width 1 is 6 pixels wide";
    EXPECT_LE(nRedRows, 7);

    // Font height: the capital H of "Arial" 14 scaled to 81 pixels stands about 53 pixels tall.
    const CRect label(1875, 250, 2750, 438); // (300, 40, 440, 70) x 6.25
    int nTop = -1, nBottom = -1;
    for (int y = label.top; y < label.bottom; ++y)
    {
        bool bDark = false;
        for (int x = label.left; x < label.right && !bDark; ++x)
            bDark = IsDark(page.At(x, y));
        if (bDark)
        {
            if (nTop < 0)
                nTop = y;
            nBottom = y;
        }
    }
    ASSERT_GE(nTop, 0) << "the label's text is on the page";
    EXPECT_NEAR(nBottom - nTop + 1, 53, 5);
}

TEST_F(CXGraphWindowPrintTest, ThePrintCommandPrintsThroughTheDialogWithColoursAndTitle)
{
    const std::string file = m_folder + "/graph.pdf";
    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDOK;
    answer.strOutputFile = file.c_str();
    AfxQueueCommonDialogAnswer(AFX_DLG_PRINT, answer);
    m_frame.Chart(0).SendMessage(WM_COMMAND, ID_XGRAPH_PRINT, 0);

    const auto records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].request.nKind, AFX_DLG_PRINT);
    const DWORD dwOptions = PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIES;
    EXPECT_EQ(records[0].request.dwFlags & dwOptions, dwOptions);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(PdfTitle(file), "Graph");
    EXPECT_NE(Output("pdftotext '" + file + "' -").find("Session Chart"), std::string::npos)
        << "the legend's title";
    const AFX_RENDERED_WINDOW page = Page(file);
    EXPECT_GT(CountNear(page, kInterior), 100000) << "the plot keeps its colour on a colour printer";
    EXPECT_GT(CountNear(page, kCurve), 200) << "and so does the curve";

    // Cancel prints nothing.
    std::filesystem::remove(file);
    AfxQueueCommonDialogCancel(AFX_DLG_PRINT);
    m_frame.Chart(0).SendMessage(WM_COMMAND, ID_XGRAPH_PRINT, 0);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(CXGraphWindowPrintTest, PrintOnAPrinterStartsADocumentAndOnAPreviewOnlyDraws)
{
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PRINTQUALITY;
    mode.dmPrintQuality = 96;

    // A printer: one page of a document "XGraph".
    const std::string printed = m_folder + "/printed.pdf";
    {
        CDC printer;
        ASSERT_TRUE(printer.CreateDC("PDF", nullptr, printed.c_str(), &mode));
        m_frame.Chart(0).Print(&printer);
    }
    ASSERT_TRUE(std::filesystem::exists(printed));
    EXPECT_EQ(PdfTitle(printed), "XGraph");
    EXPECT_GT(CountNear(Page(printed), kInterior), 100000);

    // A preview: the printer's side answers for the page, the drawing goes to the preview's
    // surface, and no document is started on the printer.
    const std::string previewed = m_folder + "/previewed.pdf";
    {
        CDC printer;
        ASSERT_TRUE(printer.CreateDC("PDF", nullptr, previewed.c_str(), &mode));
        const int cx = printer.GetDeviceCaps(HORZRES), cy = printer.GetDeviceCaps(VERTRES);
        ReferenceSurface<CDC> canvas(cx, cy);
        CDC preview;
        ASSERT_TRUE(preview.Attach(canvas.dc().GetSafeHdc()));
        preview.m_hAttribDC = printer.GetSafeHdc();
        m_frame.Chart(0).Print(&preview);
        preview.m_hAttribDC = preview.m_hDC;
        preview.Detach();
        EXPECT_GT(CountNear(canvas.Pixels(), kInterior), 100000) << "the chart fills the previewed page";
        EXPECT_GT(CountNear(canvas.Pixels(), kCurve), 200);
    }
    EXPECT_FALSE(std::filesystem::exists(previewed)) << "no document was started on the printer";
}
