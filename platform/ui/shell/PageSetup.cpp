// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: PageSetup and a printer DC's paper.
#include "ui/PageSetup.h"

#include "ui/shell/PrinterDC_p.h"
#include "ui/window/UiThread_p.h"

using tarvik::ui::PrinterDC;

BOOL PageSetup::ReadFromPrinter(HDC hPrinterDC)
{
    TARVIK_ON_UI_THREAD(ReadFromPrinter(hPrinterDC));
    PrinterDC* pDC = PrinterDC::FromPrinterHandle(hPrinterDC);
    if (!pDC)
        return FALSE;
    sizePaper = pDC->PaperSize();
    bLandscape = pDC->IsLandscape();
    return TRUE;
}

BOOL PageSetup::ApplyToPrinter(HDC hPrinterDC) const
{
    TARVIK_ON_UI_THREAD(ApplyToPrinter(hPrinterDC));
    PrinterDC* pDC = PrinterDC::FromPrinterHandle(hPrinterDC);
    return pDC && pDC->SetPaper(sizePaper, bLandscape != FALSE);
}
