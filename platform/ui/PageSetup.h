// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: PageSetup, the page set-up a program keeps between print jobs (paper, orientation
// and margins, in hundredths of a millimetre), and its exchange with a printer DC before a job.
// The program stores the record where it likes (the editor keeps it in the registry). No Qt.
#pragma once

#include "core/WinTypes.h"

struct PageSetup
{
    SIZE sizePaper = {0, 0};                     // as the paper lies; {0, 0}: the printer's own
    RECT rectMargins = {1000, 1000, 1000, 1000}; // left, top, right, bottom from the paper's edges
    BOOL bLandscape = FALSE;

    // Fills paper size and orientation from a printer DC (the margins stay); FALSE for a handle
    // that is no printer DC.
    BOOL ReadFromPrinter(HDC hPrinterDC);
    // Gives the printer DC's next job this paper (unless {0, 0}) and orientation; GetDeviceCaps
    // answers for it at once. FALSE for no printer DC, while a job runs, or for a size with a
    // zero or negative side.
    BOOL ApplyToPrinter(HDC hPrinterDC) const;
};
