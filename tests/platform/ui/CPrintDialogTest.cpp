// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the print dialog: what it is asked, the range, copies and file read back, ranges the
// dialog would not offer, a printer DC that measures before the job and prints pages into a PDF
// file, a dropped job, and the default printer.
#include "ui/CPrintDialog.h"

#include "ui/CDC.h"
#include "ui/WinPrint.h"

#include "CommonDialogTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
class CPrintDialogTest : public CommonDialogTest
{
protected:
    AFX_COMMONDIALOG_ANSWER ToFile(const CString& file)
    {
        AFX_COMMONDIALOG_ANSWER answer;
        answer.nResult = IDOK;
        answer.strOutputFile = file;
        return answer;
    }
    // Occurrences of text in a file.
    static int CountIn(const std::string& path, const std::string& text)
    {
        const std::string bytes = tarvik::test::ReadFile(path);
        int n = 0;
        for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1))
            ++n;
        return n;
    }
};
} // namespace

TEST_F(CPrintDialogTest, RangeCopiesAndFileComeBack)
{
    const CString file = MakeFolderWith("print", {}) + "/out.pdf";
    CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_NOSELECTION | PD_RETURNDC);
    dlg.m_pd.nMinPage = 1;
    dlg.m_pd.nMaxPage = 9;
    AFX_COMMONDIALOG_ANSWER answer = ToFile(file);
    answer.nPrintRange = PD_PAGENUMS;
    answer.nFromPage = 2;
    answer.nToPage = 3;
    answer.nCopies = 2;
    AfxQueueCommonDialogAnswer(AFX_DLG_PRINT, answer);
    ASSERT_EQ(dlg.DoModal(), IDOK);

    const AFX_COMMONDIALOG_REQUEST asked = AfxGetCommonDialogRecords().back().request;
    EXPECT_EQ(asked.nKind, AFX_DLG_PRINT);
    EXPECT_EQ(asked.strTitle, "Print");
    EXPECT_EQ(asked.nMaxPage, 9);
    EXPECT_EQ(asked.dwFlags, static_cast<DWORD>(PD_NOSELECTION | PD_RETURNDC));
    EXPECT_TRUE(dlg.PrintRange());
    EXPECT_FALSE(dlg.PrintAll());
    EXPECT_EQ(dlg.GetFromPage(), 2);
    EXPECT_EQ(dlg.GetToPage(), 3);
    EXPECT_EQ(dlg.GetCopies(), 2);
    EXPECT_TRUE(dlg.PrintToFile());
    EXPECT_EQ(dlg.GetDeviceName(), "PDF");
    EXPECT_EQ(dlg.GetPortName(), file);
    ASSERT_NE(dlg.GetPrinterDC(), nullptr);
    EXPECT_TRUE(DeleteDC(dlg.GetPrinterDC()));
    EXPECT_FALSE(DeleteDC(dlg.GetPrinterDC())); // already gone
}

TEST_F(CPrintDialogTest, RangesTheDialogDoesNotOfferAreRefused)
{
    struct Case
    {
        const char* id;
        DWORD dwFlags;
        int nRange;
        int nFrom;
        int nTo;
    };
    const Case cases[] = {
        {"page numbers switched off", PD_NOPAGENUMS, PD_PAGENUMS, 1, 1},
        {"selection switched off", PD_NOSELECTION, PD_SELECTION, 0, 0},
        {"past the last page", 0, PD_PAGENUMS, 2, 12},
        {"from after to", 0, PD_PAGENUMS, 5, 4},
    };
    for (const Case& c : cases)
    {
        CPrintDialog dlg(FALSE, c.dwFlags);
        dlg.m_pd.nMaxPage = 10;
        AFX_COMMONDIALOG_ANSWER answer = ToFile("/tmp/unused.pdf");
        answer.nPrintRange = c.nRange;
        answer.nFromPage = c.nFrom;
        answer.nToPage = c.nTo;
        AfxQueueCommonDialogAnswer(AFX_DLG_PRINT, answer);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.id; // refused, then nobody answers
        EXPECT_TRUE(dlg.PrintAll()) << c.id;
    }
}

TEST_F(CPrintDialogTest, PrinterDcMeasuresFirstAndPrintsPagesIntoTheFile)
{
    const std::string file = std::string(MakeFolderWith("pages", {})) + "/two.pdf";
    CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_RETURNDC);
    AfxQueueCommonDialogAnswer(AFX_DLG_PRINT, ToFile(file.c_str()));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    HDC hDC = dlg.GetPrinterDC();
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(hDC));
        dc.m_bPrinting = TRUE; // as the framework's print loop marks the DC it attaches
        EXPECT_TRUE(CDC::FromHandle(hDC)->IsPrinting());
        // Before the job the DC already has the printer's resolution and page.
        EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
        const int nDpi = dc.GetDeviceCaps(LOGPIXELSY);
        EXPECT_GE(nDpi, 300);
        EXPECT_GT(dc.GetDeviceCaps(VERTRES), 8 * nDpi); // a page is taller than 8 inches
        EXPECT_FALSE(std::filesystem::exists(file));

        DOCINFO di{sizeof(DOCINFO), "Script", nullptr, nullptr, 0};
        ASSERT_GT(StartDoc(hDC, &di), 0);
        EXPECT_EQ(StartDoc(hDC, &di), SP_ERROR); // one job at a time
        for (const char* text : {"first page", "second page"})
        {
            ASSERT_GT(StartPage(hDC), 0);
            dc.TextOut(nDpi, nDpi, text);
            ASSERT_GT(EndPage(hDC), 0);
        }
        ASSERT_GT(EndDoc(hDC), 0);
        dc.Detach();
    }
    EXPECT_EQ(tarvik::test::ReadFile(file).substr(0, 5), "%PDF-");
    EXPECT_EQ(CountIn(file, "/Type /Page\n") + CountIn(file, "/Type /Page\r") +
                  CountIn(file, "/Type /Page>>") + CountIn(file, "/Type /Page "),
              2);
    EXPECT_EQ(StartPage(hDC), SP_ERROR); // the job is over
    EXPECT_TRUE(DeleteDC(hDC));
    EXPECT_EQ(StartDoc(nullptr, nullptr), SP_ERROR);
}

TEST_F(CPrintDialogTest, DroppedJobLeavesNoFile)
{
    const std::string file = std::string(MakeFolderWith("abort", {})) + "/dropped.pdf";
    CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_RETURNDC);
    AfxQueueCommonDialogAnswer(AFX_DLG_PRINT, ToFile(file.c_str()));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    HDC hDC = dlg.GetPrinterDC();
    ASSERT_GT(StartDoc(hDC, nullptr), 0);
    ASSERT_GT(StartPage(hDC), 0);
    ASSERT_GT(AbortDoc(hDC), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(DeleteDC(hDC));
}

TEST_F(CPrintDialogTest, DefaultPrinterOrNone)
{
    CPrintDialog dlg(TRUE, PD_RETURNDC);
    if (dlg.GetDefaults())
    {
        EXPECT_FALSE(dlg.GetDeviceName().IsEmpty());
        EXPECT_NE(dlg.GetPrinterDC(), nullptr);
        DeleteDC(dlg.GetPrinterDC());
    }
    else
    {
        // No printer on this machine: no DC, and answering the dialog without a file fails the same way.
        EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(PDERR_NODEFAULTPRN));
        EXPECT_EQ(dlg.GetPrinterDC(), nullptr);
        AfxQueueCommonDialogOk(AFX_DLG_PRINT);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(PDERR_NODEFAULTPRN));
        EXPECT_EQ(dlg.CreatePrinterDC(), nullptr);
    }
}
