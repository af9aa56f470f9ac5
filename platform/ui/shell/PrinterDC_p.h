// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: PrinterDC, the CDC of a printer or PDF file. Until StartDoc it measures
// (GetDeviceCaps gives the printer's page and resolution, drawing goes nowhere); from StartDoc on
// it draws on the printer through QPainter. Made by CPrintDialog, driven by the functions of
// WinPrint.h, freed by DeleteDC.
#pragma once

#include "core/CString.h"
#include "ui/CDC.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>

#include <memory>

namespace tarvik::ui
{
// What a printer DC prints on.
struct PrinterChoice
{
    CString strPrinter;    // a system printer's name; empty with an output file
    CString strOutputFile; // PDF file; empty: the printer
    int nCopies = 1;
    bool bCollate = true;
    int nResolution = 0; // dots per inch; 0: the printer's own (the toolkit's high resolution)
};

class PrinterDC : public CDC
{
public:
    explicit PrinterDC(const PrinterChoice& choice);
    ~PrinterDC() override;

    // The printer DC of a handle; null for any other handle.
    static PrinterDC* FromPrinterHandle(HDC hDC);

    // The paper (hundredths of a millimetre) and orientation of the next job; false during a job
    // or for a size of no paper.
    bool SetPaper(const SIZE& sizePaper, bool bLandscape);
    SIZE PaperSize() const; // hundredths of a millimetre, as oriented
    bool IsLandscape() const;

    int StartDoc(const CString& docName, const CString& output);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

private:
    void Measure();       // binds the DC to a scratch page with the printer's size and resolution
    void DescribePaper(); // the paper and the printable page's place on it, for GetDeviceCaps
    void PrintIntoFile(const CString& file); // a PDF file has no unprintable edge

    QPrinter m_printer;
    QPicture m_scratch;
    QPainter m_scratchPainter;
    QPainter m_painter;
    bool m_bInDoc = false;
    bool m_bPageDone = false; // the last page ended: the next StartPage starts a new sheet
};
} // namespace tarvik::ui
