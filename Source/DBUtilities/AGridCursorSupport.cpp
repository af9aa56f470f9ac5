// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: the shared steps of the driver-library result helpers (see
// AGridCursorSupport.h) that need no view; the steps on the result grid and the SQL editor are
// the result view's (CMyGridViewGates.cpp).
#include "DBUtilities/AGridCursorSupport.h"

#include "Services/AMainFrameServices.h"

void AGridCursorSupport::ShowOutput(UINT nText)
{
    CString text;
    text.LoadString(nText);
    if (AMainFrameServices* pFrame = TarvikMainFrame())
        pFrame->ShowOutputText(text);
}
