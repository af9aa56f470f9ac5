// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the print job of a view, the way the framework's print command runs it. The view
// (CView's print command) hands its printing calls to AfxPrintLoop; DoPreparePrinting is
// AfxDoPreparePrinting. No Qt.
//
// The job: preparePrinting (normally the print dialog through AfxDoPreparePrinting); nothing
// more when it answers FALSE. Then with the printer DC: beginPrinting, StartDoc, and for each
// page from the first asked for to the last (kept within the document's pages; a document of
// unknown length, max page 0xFFFF, goes on until prepareDC clears m_bContinuePrinting):
// prepareDC (the job ends when it cleared m_bContinuePrinting), m_rectDraw set to the page in
// logical units, StartPage, prepareDC again, print, EndPage. Then EndDoc, or AbortDoc after a
// failed page; endPrinting always runs once beginPrinting has.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <functional>

class CDC;
class CWnd;
struct CPrintInfo;

// The view's printing calls. Empty ones are left out (preparePrinting then runs
// AfxDoPreparePrinting without a parent window).
struct AFX_PRINT_CALLBACKS
{
    std::function<BOOL(CPrintInfo*)> preparePrinting;     // OnPreparePrinting
    std::function<void(CDC*, CPrintInfo*)> beginPrinting; // OnBeginPrinting
    std::function<void(CDC*, CPrintInfo*)> prepareDC;     // OnPrepareDC
    std::function<void(CDC*, CPrintInfo*)> print;         // OnPrint
    std::function<void(CDC*, CPrintInfo*)> endPrinting;   // OnEndPrinting
};

// Asks for the printer: the print dialog over pParent (m_bDirect: the default printer without a
// dialog) with the info's page range; the printer DC is left in pInfo->m_pPD->m_pd.hDC. FALSE
// when the user cancelled or there is no printer.
BOOL AfxDoPreparePrinting(CPrintInfo* pInfo, CWnd* pParent = nullptr);

// Runs a print job (see the file comment) named lpszDocName with the info given (a fresh
// CPrintInfo, with m_bDirect set for printing without the dialog). Returns the number of pages
// printed (> 0), 0 when the preparation refused or no page was printed, SP_ERROR when the job
// could not start (the view tells the user) or a page failed (the job is dropped).
int AfxPrintLoop(const AFX_PRINT_CALLBACKS& view, CPrintInfo& info, LPCTSTR lpszDocName);
