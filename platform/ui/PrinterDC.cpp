// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: PrinterDC, the CDC of a printer or PDF file, and the print-job functions of
// WinPrint.h.
#include "ui/PrinterDC_p.h"

#include "ui/CDC_p.h"
#include "ui/CommonDialogSupport_p.h"
#include "ui/QtApplication_p.h"
#include "ui/WinPrint.h"

#include <QFile>

namespace tarvik::ui
{
// Between jobs the DC draws through m_scratchPainter into a throwaway picture, and during a job
// through m_painter onto the printer. The closing Measure call sets up the first of these, so the
// output format and printer name must be chosen before it.
PrinterDC::PrinterDC(const PrinterChoice& choice) : m_printer(QPrinter::HighResolution)
{
    EnsureApplication(); // fonts and the printer list need the toolkit
    if (!choice.strOutputFile.IsEmpty())
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(ToQt(choice.strOutputFile));
    }
    else
    {
        m_printer.setPrinterName(ToQt(choice.strPrinter));
    }
    // A count of 0 or below, such as -2, becomes one copy.
    m_printer.setCopyCount(choice.nCopies > 0 ? choice.nCopies : 1);
    m_printer.setCollateCopies(choice.bCollate);
    m_bPrinting = TRUE;
    CreatePrivate();
    Measure();
}

PrinterDC::~PrinterDC()
{
    if (m_bInDoc)
        AbortDoc();
    // Needed even after AbortDoc, because its Measure call has started the scratch painter again.
    GetPrivate()->end();
    if (m_scratchPainter.isActive())
        m_scratchPainter.end();
}

PrinterDC* PrinterDC::FromPrinterHandle(HDC hDC)
{
    // The cast gives null for a DC of another class, which the global functions below turn into
    // SP_ERROR or FALSE.
    return dynamic_cast<PrinterDC*>(CDC::FromHandle(hDC));
}

void PrinterDC::Measure()
{
    // The DC lets go of its painter before that painter ends, and the painter ends before the
    // picture it records into is replaced.
    GetPrivate()->end();
    if (m_scratchPainter.isActive())
        m_scratchPainter.end();
    m_scratch = QPicture();
    m_scratchPainter.begin(&m_scratch);
    const QSize page = m_printer.pageRect(QPrinter::DevicePixel).size().toSize();
    GetPrivate()->beginOnPainter(&m_scratchPainter, page, m_printer.resolution());
}

int PrinterDC::StartDoc(const CString& docName, const CString& output)
{
    if (m_bInDoc)
        return SP_ERROR;
    if (!output.IsEmpty())
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(ToQt(output));
    }
    m_printer.setDocName(ToQt(docName));
    GetPrivate()->end();
    m_scratchPainter.end();
    if (!m_painter.begin(&m_printer))
    {
        // Goes back to the scratch painter, so the DC stays usable after a job that could not
        // start.
        Measure();
        return SP_ERROR;
    }
    const QSize page = m_printer.pageRect(QPrinter::DevicePixel).size().toSize();
    GetPrivate()->beginOnPainter(&m_painter, page, m_printer.resolution());
    m_bInDoc = true;
    m_bPageDone = false;
    return 1;
}

int PrinterDC::StartPage()
{
    if (!m_bInDoc)
        return SP_ERROR;
    // Beginning the painter already opened the first sheet, so a new one is needed only after an
    // EndPage: three pages call newPage twice. A second StartPage without EndPage stays on the
    // same page and still returns 1.
    if (m_bPageDone)
    {
        if (!m_printer.newPage())
            return SP_ERROR;
        GetPrivate()->forgetPainterState();
        m_bPageDone = false;
    }
    return 1;
}

int PrinterDC::EndPage()
{
    if (!m_bInDoc)
        return SP_ERROR;
    m_bPageDone = true;
    return 1;
}

int PrinterDC::EndDoc()
{
    if (!m_bInDoc)
        return SP_ERROR;
    GetPrivate()->end();
    // The result is kept until the DC is back on its scratch painter, so a failed end also leaves
    // it ready for another StartDoc.
    const bool bDone = m_painter.end();
    m_bInDoc = false;
    Measure();
    return bDone ? 1 : SP_ERROR;
}

int PrinterDC::AbortDoc()
{
    if (!m_bInDoc)
        return SP_ERROR;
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

int StartDoc(HDC hDC, const DOCINFO* lpdi)
{
    PrinterDC* pDC = PrinterDC::FromPrinterHandle(hDC);
    if (pDC == nullptr)
        return SP_ERROR;
    // Without a DOCINFO both strings are empty: the job has no name, and the output set in the
    // constructor stays.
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
    PrinterDC* pDC = PrinterDC::FromPrinterHandle(hDC);
    if (pDC == nullptr)
        return FALSE;
    // A job still open is aborted by the destructor, which also removes its PDF file.
    delete pDC;
    return TRUE;
}
