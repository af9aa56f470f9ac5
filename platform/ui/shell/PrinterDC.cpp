// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: PrinterDC, the CDC of a printer or PDF file, and the print-job functions of
// WinPrint.h.
#include "ui/shell/PrinterDC_p.h"

#include "ui/gdi/CDC_p.h"
#include "ui/dialog/CommonDialogSupport_p.h"
#include "ui/app/QtApplication_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/WinPrint.h"

#include <QFile>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace tarvik::ui
{
PrinterDC::PrinterDC(const PrinterChoice& choice) : m_printer(QPrinter::HighResolution)
{
    EnsureApplication(); // fonts and the printer list need the toolkit
    // An output file wins over a printer name.
    if (!choice.strOutputFile.IsEmpty())
        PrintIntoFile(choice.strOutputFile);
    else
    {
        m_printer.setPrinterName(ToQt(choice.strPrinter));
    }
    // With 0 the resolution chosen by HighResolution stays. It must be set before Measure, which
    // hands it on to the DC.
    if (choice.nResolution > 0)
        m_printer.setResolution(choice.nResolution);
    m_printer.setCopyCount(choice.nCopies > 0 ? choice.nCopies : 1);
    m_printer.setCollateCopies(choice.bCollate);
    m_bPrinting = TRUE;
    CreatePrivate();
    // From here on the DC answers for the page, though no job has begun.
    Measure();
}

PrinterDC::~PrinterDC()
{
    // Deleting the DC in the middle of a job drops the job. AbortDoc binds the scratch page again,
    // so the cleanup below is needed in either case.
    if (m_bInDoc)
        AbortDoc();
    GetPrivate()->end();
    if (m_scratchPainter.isActive())
        m_scratchPainter.end();
}

PrinterDC* PrinterDC::FromPrinterHandle(HDC hDC)
{
    // The cast gives null for a DC of another kind, which is how the print functions below turn
    // such handles away.
    return dynamic_cast<PrinterDC*>(CDC::FromHandle(hDC));
}

void PrinterDC::Measure()
{
    // The order matters: the DC releases the painter, the painter ends, and only then may the
    // picture under it be replaced. A new picture also discards whatever was drawn while
    // measuring.
    GetPrivate()->end();
    if (m_scratchPainter.isActive())
        m_scratchPainter.end();
    m_scratch = QPicture();
    m_scratchPainter.begin(&m_scratch);
    const QSize page = m_printer.pageRect(QPrinter::DevicePixel).size().toSize();
    GetPrivate()->beginOnPainter(&m_scratchPainter, page, m_printer.resolution());
    DescribePaper();
}

// Both bindings, to the scratch page and to the real job, are followed by this call, so paper size
// and offset match the current printer settings.
void PrinterDC::DescribePaper()
{
    const QRect paper = m_printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = m_printer.pageRect(QPrinter::DevicePixel).toRect();
    GetPrivate()->physicalSize = paper.size();
    GetPrivate()->physicalOffset = page.topLeft() - paper.topLeft();
}

void PrinterDC::PrintIntoFile(const CString& file)
{
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setOutputFileName(ToQt(file));
    m_printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool PrinterDC::SetPaper(const SIZE& sizePaper, bool bLandscape)
{
    // Refused during a job, as Measure would bind the DC to the scratch page and take it off the
    // running document.
    if (m_bInDoc)
        return false;
    // A size of 0 by 0 keeps the paper and changes only the orientation; a single zero or a
    // negative side is refused. A landscape 29700 by 21000 becomes 210 by 297 mm upright, and the
    // orientation set further down turns it again.
    if (sizePaper.cx != 0 || sizePaper.cy != 0)
    {
        if (sizePaper.cx <= 0 || sizePaper.cy <= 0)
            return false;
        // The size comes as the paper lies; the toolkit wants it upright.
        const QSizeF mm(std::min(sizePaper.cx, sizePaper.cy) / 100.0,
                        std::max(sizePaper.cx, sizePaper.cy) / 100.0);
        // Read before the size changes and put back afterwards, so a new paper keeps the margins
        // in force.
        const QMarginsF margins = m_printer.pageLayout().margins(QPageLayout::Millimeter);
        if (!m_printer.setPageSize(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch)))
            return false;
        m_printer.setPageMargins(margins, QPageLayout::Millimeter);
    }
    m_printer.setPageOrientation(bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Size and orientation change the page, so the DC has to be bound afresh before GetDeviceCaps
    // is right again.
    Measure();
    return true;
}

SIZE PrinterDC::PaperSize() const
{
    // The full rectangle follows the orientation: A4 lying on its side gives 29700 by 21000.
    // Rounding keeps a product just below a whole number from losing a hundredth.
    const QSizeF mm = m_printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return SIZE{static_cast<LONG>(std::lround(mm.width() * 100)),
                static_cast<LONG>(std::lround(mm.height() * 100))};
}

bool PrinterDC::IsLandscape() const
{
    return m_printer.pageLayout().orientation() == QPageLayout::Landscape;
}

int PrinterDC::StartDoc(const CString& docName, const CString& output)
{
    if (m_bInDoc)
        return SP_ERROR;
    // Must come before the painter begins, since the printer's output cannot be redirected once
    // painting is under way.
    if (!output.IsEmpty())
        PrintIntoFile(output);
    m_printer.setDocName(ToQt(docName));
    // The DC moves from the scratch painter to the real one; the old binding has to end before the
    // new one starts.
    GetPrivate()->end();
    m_scratchPainter.end();
    if (!m_painter.begin(&m_printer))
    {
        // Back to the scratch page, so the DC can still measure after a failed start.
        Measure();
        return SP_ERROR;
    }
    const QSize page = m_printer.pageRect(QPrinter::DevicePixel).size().toSize();
    GetPrivate()->beginOnPainter(&m_painter, page, m_printer.resolution());
    DescribePaper();
    m_bInDoc = true;
    // Beginning the painter has opened the first page, so the first StartPage must not ask for
    // another.
    m_bPageDone = false;
    return 1;
}

int PrinterDC::StartPage()
{
    if (!m_bInDoc)
        return SP_ERROR;
    // The sheet break is put off until a further page really starts. Three pages thus make two
    // newPage calls, and no blank sheet follows the last one.
    if (m_bPageDone)
    {
        if (!m_printer.newPage())
            return SP_ERROR;
        // The DC must set its pen, font and the like again on the new sheet.
        GetPrivate()->forgetPainterState();
        m_bPageDone = false;
    }
    return 1;
}

int PrinterDC::EndPage()
{
    if (!m_bInDoc)
        return SP_ERROR;
    // Only noted here; the next StartPage or EndDoc does the work.
    m_bPageDone = true;
    return 1;
}

int PrinterDC::EndDoc()
{
    if (!m_bInDoc)
        return SP_ERROR;
    GetPrivate()->end();
    // Ending the painter finishes the output, so its result decides whether the job succeeded.
    const bool bDone = m_painter.end();
    m_bInDoc = false;
    // The DC goes back to measuring and can take another StartDoc.
    Measure();
    return bDone ? 1 : SP_ERROR;
}

int PrinterDC::AbortDoc()
{
    if (!m_bInDoc)
        return SP_ERROR;
    // The printer is told first, while the painter is still active; ending the painter before that
    // would complete the job.
    m_printer.abort();
    GetPrivate()->end();
    if (m_painter.isActive())
        m_painter.end();
    m_bInDoc = false;
    // A dropped job leaves no half-written file behind.
    if (m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty())
        QFile::remove(m_printer.outputFileName());
    Measure();
    return 1;
}
} // namespace tarvik::ui

using tarvik::ui::PrinterDC;

HDC CreateDC(LPCTSTR lpszDriver, LPCTSTR lpszDevice, LPCTSTR lpszOutput, const void* lpInitData)
{
    TARVIK_ON_UI_THREAD(CreateDC(lpszDriver, lpszDevice, lpszOutput, lpInitData));
    // Needed before the printer list is read and before a PrinterDC builds its QPrinter.
    tarvik::ui::EnsureApplication();
    const CString driver(lpszDriver), device(lpszDevice), output(lpszOutput);
    tarvik::ui::PrinterChoice choice;
    if (const auto* pMode = static_cast<const DEVMODE*>(lpInitData))
    {
        // Only a positive quality is a resolution in dots per inch; DEVMODE's negative values are
        // quality levels, and with them the printer's own resolution stays.
        if ((pMode->dmFields & DM_PRINTQUALITY) && pMode->dmPrintQuality > 0)
            choice.nResolution = pMode->dmPrintQuality;
    }
    // "PDF" in either place, in any case, selects file output, even when the other name is a
    // printer's. There is no default file: without an output name no DC is made.
    if (driver.CompareNoCase("PDF") == 0 || device.CompareNoCase("PDF") == 0)
    {
        if (output.IsEmpty())
            return nullptr;
        choice.strOutputFile = output;
    }
    else
    {
        // An unknown name is refused here rather than left for QPrinter to deal with.
        if (device.IsEmpty() || !QPrinterInfo::availablePrinterNames().contains(tarvik::ui::ToQt(device)))
            return nullptr;
        choice.strPrinter = device;
    }
    return (new PrinterDC(choice))->GetSafeHdc(); // freed by DeleteDC
}

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    // The :: is needed, as the plain name would find this method again.
    const HDC hDC = ::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, lpInitData);
    if (!hDC || !Attach(hDC))
        return FALSE;
    m_bPrinting = TRUE;
    m_ownsDevice = true;
    return TRUE;
}

int StartDoc(HDC hDC, const DOCINFO* lpdi)
{
    PrinterDC* pDC = PrinterDC::FromPrinterHandle(hDC);
    if (pDC == nullptr)
        return SP_ERROR;
    // Without a DOCINFO the job has no name and keeps the output chosen when the DC was made.
    return pDC->StartDoc(lpdi != nullptr ? CString(lpdi->lpszDocName) : CString(),
                         lpdi != nullptr ? CString(lpdi->lpszOutput) : CString());
}

int StartPage(HDC hDC)
{
    PrinterDC* pDC = PrinterDC::FromPrinterHandle(hDC);
    return pDC != nullptr ? pDC->StartPage() : SP_ERROR;
}

int EndPage(HDC hDC)
{
    PrinterDC* pDC = PrinterDC::FromPrinterHandle(hDC);
    return pDC != nullptr ? pDC->EndPage() : SP_ERROR;
}

int EndDoc(HDC hDC)
{
    PrinterDC* pDC = PrinterDC::FromPrinterHandle(hDC);
    return pDC != nullptr ? pDC->EndDoc() : SP_ERROR;
}

int AbortDoc(HDC hDC)
{
    PrinterDC* pDC = PrinterDC::FromPrinterHandle(hDC);
    return pDC != nullptr ? pDC->AbortDoc() : SP_ERROR;
}

BOOL DeleteDC(HDC hDC)
{
    // Handles other than a printer DC's are left untouched and give FALSE.
    PrinterDC* pDC = PrinterDC::FromPrinterHandle(hDC);
    if (pDC == nullptr)
        return FALSE;
    delete pDC;
    return TRUE;
}
