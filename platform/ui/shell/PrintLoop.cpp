// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the view print job (PrintLoop.h).
#include "ui/PrintLoop.h"

#include "ui/CDC.h"
#include "ui/CPrintDialog.h"
#include "ui/CPrintInfo.h"
#include "ui/CWnd.h"
#include "ui/WinPrint.h"

// Gets the printer DC into pInfo->m_pPD->m_pd.hDC, from the default printer for a direct job and
// otherwise from the dialog. FALSE when the user cancels, the defaults fail or no DC came back.
BOOL AfxDoPreparePrinting(CPrintInfo* pInfo, CWnd* pParent)
{
    CPrintDialog* pPD = pInfo->m_pPD;
    PRINTDLG& pd = pPD->m_pd;
    // An inverted range becomes the single page nMinPage: 5 to 3 turns into 5 to 5.
    if (pd.nMinPage > pd.nMaxPage)
        pd.nMaxPage = pd.nMinPage;
    pd.Flags |= PD_RETURNDC;
    if (pParent && !pd.hwndOwner)
        pd.hwndOwner = pParent->GetSafeHwnd();
    if (pd.hDC)
    {
        // A DC of an earlier preparation makes way for the new choice.
        ::DeleteDC(pd.hDC);
        // Cleared so that the test at the end sees only a DC made by this preparation.
        pd.hDC = nullptr;
    }
    if (pInfo->m_bDirect)
    {
        if (!pPD->GetDefaults())
            return FALSE;
    }
    else if (pPD->DoModal() != IDOK)
        return FALSE;
    return pd.hDC != nullptr;
}

namespace
{
// The first and one-past-last page and the step, as asked and kept within the document.
void pageRange(const CPrintInfo& info, UINT* pStart, UINT* pEnd, int* pStep)
{
    UINT nEnd = info.GetToPage();
    UINT nStart = info.GetFromPage();
    // Both ends are clamped to the document. Of pages 1 to 10, a request for 5 to 12 prints 5 to
    // 10, giving start 5, end 11, step 1; a request for 5 to 3 prints backwards, giving start 5,
    // end 2, step -1.
    nEnd = std::min(std::max(nEnd, info.GetMinPage()), info.GetMaxPage());
    nStart = std::min(std::max(nStart, info.GetMinPage()), info.GetMaxPage());
    *pStep = nEnd >= nStart ? 1 : -1;
    *pStart = nStart;
    *pEnd = nEnd == 0xFFFF ? 0xFFFF : nEnd + *pStep;
}

void call(const std::function<void(CDC*, CPrintInfo*)>& f, CDC* pDC, CPrintInfo* pInfo)
{
    if (f)
        f(pDC, pInfo);
}
} // namespace

int AfxPrintLoop(const AFX_PRINT_CALLBACKS& view, CPrintInfo& info, LPCTSTR lpszDocName)
{
    // A view without its own preparation gets the standard one.
    const BOOL bPrepared = view.preparePrinting ? view.preparePrinting(&info) : AfxDoPreparePrinting(&info);
    if (!bPrepared || !info.m_pPD->m_pd.hDC)
        return 0;

    CDC dcPrint;
    if (!dcPrint.Attach(info.m_pPD->m_pd.hDC))
        return SP_ERROR;
    dcPrint.m_bPrinting = TRUE;
    call(view.beginPrinting, &dcPrint, &info);

    DOCINFO docInfo{};
    docInfo.cbSize = sizeof docInfo;
    docInfo.lpszDocName = lpszDocName;
    if (::StartDoc(dcPrint.GetSafeHdc(), &docInfo) <= 0)
    {
        // beginPrinting has already run, so endPrinting must follow on this path too for the view
        // to free what it set up.
        call(view.endPrinting, &dcPrint, &info);
        dcPrint.Detach();
        return SP_ERROR;
    }

    UINT nStart = 0;
    UINT nEnd = 0;
    int nStep = 1;
    pageRange(info, &nStart, &nEnd, &nStep);
    int nPrinted = 0;
    bool bError = false;
    // The end is exclusive and compared with !=, which serves both directions. An end of 0xFFFF
    // leaves it to the view to stop the job through m_bContinuePrinting.
    for (info.m_nCurPage = nStart; info.m_nCurPage != nEnd; info.m_nCurPage += nStep)
    {
        // Called before the page is started, so a view that has run out of pages can stop without
        // leaving an empty sheet.
        call(view.prepareDC, &dcPrint, &info);
        if (!info.m_bContinuePrinting)
            break;
        info.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
        // The view's mapping mode is set by now, so the page rectangle reaches it in logical
        // units.
        dcPrint.DPtoLP(&info.m_rectDraw);
        if (::StartPage(dcPrint.GetSafeHdc()) <= 0)
        {
            bError = true;
            break;
        }
        // Starting a page may have reset the DC: the view sets it up once more.
        call(view.prepareDC, &dcPrint, &info);
        call(view.print, &dcPrint, &info);
        if (::EndPage(dcPrint.GetSafeHdc()) <= 0)
        {
            bError = true;
            break;
        }
        ++nPrinted;
    }
    // After a page error EndDoc is not tried, and the job goes straight to AbortDoc.
    if (bError || ::EndDoc(dcPrint.GetSafeHdc()) <= 0)
    {
        ::AbortDoc(dcPrint.GetSafeHdc());
        bError = true;
    }
    call(view.endPrinting, &dcPrint, &info);
    // The handle stays in m_pd.hDC; dcPrint must let go of it before it goes out of scope.
    dcPrint.Detach();
    return bError ? SP_ERROR : nPrinted;
}
