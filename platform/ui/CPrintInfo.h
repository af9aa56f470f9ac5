// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPrintInfo, what one print job tells a view's printing calls: the print dialog
// with its printer DC and page range, the page being printed, the drawing rectangle of the page
// and whether to go on. Made by the print loop (PrintLoop.h) and handed to the view. No Qt.
#pragma once

#include "core/CRect.h"
#include "core/CString.h"

class CPrintDialog;

struct CPrintInfo
{
    CPrintInfo();
    // Deletes the print dialog and the printer DC it made.
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    CPrintDialog* m_pPD; // the print dialog (owned); its m_pd.hDC is the printer DC
    BOOL m_bDocObject = FALSE;
    BOOL m_bDirect = FALSE;          // print on the default printer without asking
    BOOL m_bPreview = FALSE;         // drawing for a preview, not a printer
    BOOL m_bContinuePrinting = TRUE; // OnPrepareDC clears it to end the job before this page
    UINT m_nCurPage = 1;             // the page being printed, from 1
    UINT m_nNumPreviewPages = 1;
    CString m_strPageDesc;
    LPVOID m_lpUserData = nullptr; // the view's own data for the job
    CRect m_rectDraw;              // the printable page in the DC's logical units
    DWORD m_dwFlags = 0;

    // The pages the document has (1 and 0xFFFF, unknown, until the view says).
    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    // The pages asked for (the dialog's range; all pages: 1 to 0xFFFF).
    UINT GetFromPage() const;
    UINT GetToPage() const;
};
