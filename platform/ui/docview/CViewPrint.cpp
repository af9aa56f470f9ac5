// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CView's printing — the print command hands the view's printing calls to the print
// loop (PrintLoop.h), which asks for the printer and prints the pages (see CView.h).
#include "ui/CView.h"

#include "core/AfxRes.h"
#include "ui/CDC.h"
#include "ui/CDocument.h"
#include "ui/CPrintInfo.h"
#include "core/StringTable.h"
#include "ui/MessageBox.h"
#include "ui/PrintLoop.h"
#include "ui/PrintPreview.h"
#include "ui/WinPrint.h"

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    return AfxDoPreparePrinting(pInfo, this);
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // A view that does not know its length prints one page unless it says otherwise.
    if (pInfo)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    const MSG* pMsg = GetCurrentMessage();
    if (pMsg && pMsg->message == WM_COMMAND && LOWORD(pMsg->wParam) == ID_FILE_PRINT_DIRECT)
        info.m_bDirect = TRUE;

    AFX_PRINT_CALLBACKS calls;
    calls.preparePrinting = [this](CPrintInfo* pInfo) { return OnPreparePrinting(pInfo); };
    calls.beginPrinting = [this](CDC* pDC, CPrintInfo* pInfo) { OnBeginPrinting(pDC, pInfo); };
    calls.prepareDC = [this](CDC* pDC, CPrintInfo* pInfo) { OnPrepareDC(pDC, pInfo); };
    calls.print = [this](CDC* pDC, CPrintInfo* pInfo) { OnPrint(pDC, pInfo); };
    calls.endPrinting = [this](CDC* pDC, CPrintInfo* pInfo) { OnEndPrinting(pDC, pInfo); };

    // Print managers show the job under the document's title, which they cut to 31 characters.
    CString strTitle = m_pDocument ? m_pDocument->GetTitle() : CString();
    if (strTitle.GetLength() > 31)
        strTitle = strTitle.Left(31);
    if (AfxPrintLoop(calls, info, strTitle) == SP_ERROR)
    {
        // A failed page drops the whole job, which the user must hear of as well as a refused start.
        CString strPrompt;
        if (!AfxLoadString(AFX_IDP_FAILED_TO_START_PRINT, strPrompt) || strPrompt.IsEmpty())
            strPrompt = "Failed to start print job.";
        AfxMessageBox(strPrompt, MB_OK | MB_ICONEXCLAMATION, AFX_IDP_FAILED_TO_START_PRINT);
    }
}

void CView::OnFilePrintPreview()
{
    AFX_PRINT_CALLBACKS calls;
    calls.beginPrinting = [this](CDC* pDC, CPrintInfo* pInfo) { OnBeginPrinting(pDC, pInfo); };
    calls.prepareDC = [this](CDC* pDC, CPrintInfo* pInfo) { OnPrepareDC(pDC, pInfo); };
    calls.print = [this](CDC* pDC, CPrintInfo* pInfo) { OnPrint(pDC, pInfo); };
    calls.endPrinting = [this](CDC* pDC, CPrintInfo* pInfo) { OnEndPrinting(pDC, pInfo); };
    AfxPrintPreview(calls, this, m_pDocument ? m_pDocument->GetTitle() : CString());
}
