// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the print preview of a view (the framework's print-preview command). The view's
// printing calls draw the pages into Qt's print-preview dialog, which shows them, lets the user
// page and zoom, and prints them on request. Tests answer it as a common dialog
// (AFX_DLG_PRINTPREVIEW): OK with strOutputFile renders the preview's pages into that PDF file;
// Cancel, and no answer on a headless platform, close it at once. No Qt.
#pragma once

#include "core/WinTypes.h"
#include "ui/PrintLoop.h"

class CWnd;

// Shows the preview of the pages the calls draw (preparePrinting is not called: the preview asks
// for no printer). Each rendering of the preview runs beginPrinting, the page loop of
// AfxPrintLoop with m_bPreview set, and endPrinting. Returns the pages drawn by the last
// rendering (0 when the preview closed before drawing).
int AfxPrintPreview(const AFX_PRINT_CALLBACKS& view, CWnd* pParent, LPCTSTR lpszDocName);
