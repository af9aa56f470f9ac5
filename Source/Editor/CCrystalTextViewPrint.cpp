// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's printing and page setup. A print job uses the view's font at
// half its screen size in physical terms, wraps long lines at word boundaries, keeps the margins
// stored under HKEY_CURRENT_USER Software\Tarvik (DWORD values "PageLeft", "PageRight",
// "PageTop", "PageBottom", hundredths of a millimetre, 1000 each when absent; "PageWidth" and
// "PageHeight" only seed the page setup dialog) and puts "Page %d/%d" at the bottom of each page.
#include "Editor/CCrystalTextView.h"

#include "Registry/ARegistryKey.h"

#include "core/Registry.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CPageSetupDialog.h"
#include "ui/CPrintInfo.h"

#include <algorithm>

namespace
{
// Prints the text and stores the page margins that printing uses. OnBeginPrinting selects the
// print font, the first OnPrint has LayoutPages measure the whole text with it, and each OnPrint
// then draws the lines of one page. The page starts, page count, print area and line height found
// by that layout are shared by the later pages; OnEndPrinting clears the starts and the count so
// that the next job is laid out afresh. OnFilePageSetup writes the margins to the registry, where
// the layout reads them back.
const char* const kTarvikKey = "Software\\Tarvik";
constexpr LONG kDefaultMargin = 1000;
// Shared by MeasurePrintLine and OnPrint: with different flags the measured heights would not
// match the drawn ones, and page breaks would be wrong. DT_NOPREFIX prints "&" as it stands
// instead of underlining the next character.
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX;

// Multiplies in 64 bits so that the product cannot overflow before the division, which truncates
// toward zero. A zero denominator returns the value unscaled.
int ScaleBy(int nValue, int nNumerator, int nDenominator)
{
    if (nDenominator == 0)
        return nValue;
    return static_cast<int>((static_cast<long long>(nValue) * nNumerator) / nDenominator);
}
} // namespace

// ---- Margins ------------------------------------------------------------------------------------

CRect CCrystalTextView::ReadPageMargins()
{
    // Starts from the defaults and overrides them one by one, so a missing key or a single missing
    // value leaves the remaining margins intact.
    CRect margins(kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin);
    ARegistryKey key;
    if (key.Open(HKEY_CURRENT_USER, kTarvikKey, KEY_READ))
    {
        DWORD dwValue = 0;
        if (key.ReadDword("PageLeft", dwValue))
            margins.left = static_cast<LONG>(dwValue);
        if (key.ReadDword("PageRight", dwValue))
            margins.right = static_cast<LONG>(dwValue);
        if (key.ReadDword("PageTop", dwValue))
            margins.top = static_cast<LONG>(dwValue);
        if (key.ReadDword("PageBottom", dwValue))
            margins.bottom = static_cast<LONG>(dwValue);
    }
    return margins;
}

void CCrystalTextView::OnFilePageSetup()
{
    CPageSetupDialog dlg(PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS, this);
    dlg.m_psd.rtMargin = {kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin};
    ARegistryKey key;
    if (key.Open(HKEY_CURRENT_USER, kTarvikKey, KEY_READ))
    {
        DWORD dwValue = 0;
        if (key.ReadDword("PageWidth", dwValue))
            dlg.m_psd.ptPaperSize.x = static_cast<LONG>(dwValue);
        if (key.ReadDword("PageHeight", dwValue))
            dlg.m_psd.ptPaperSize.y = static_cast<LONG>(dwValue);
        if (key.ReadDword("PageLeft", dwValue))
            dlg.m_psd.rtMargin.left = static_cast<LONG>(dwValue);
        if (key.ReadDword("PageRight", dwValue))
            dlg.m_psd.rtMargin.right = static_cast<LONG>(dwValue);
        if (key.ReadDword("PageTop", dwValue))
            dlg.m_psd.rtMargin.top = static_cast<LONG>(dwValue);
        if (key.ReadDword("PageBottom", dwValue))
            dlg.m_psd.rtMargin.bottom = static_cast<LONG>(dwValue);
        // Ends the read access before the same object is used to create the key for writing.
        key.Close();
    }
    // Cancelling the dialog leaves the stored values as they were.
    if (dlg.DoModal() != IDOK)
        return;
    if (!key.Create(HKEY_CURRENT_USER, kTarvikKey, KEY_WRITE))
        return;
    key.WriteDword("PageWidth", static_cast<DWORD>(dlg.m_psd.ptPaperSize.x));
    key.WriteDword("PageHeight", static_cast<DWORD>(dlg.m_psd.ptPaperSize.y));
    key.WriteDword("PageLeft", static_cast<DWORD>(dlg.m_psd.rtMargin.left));
    key.WriteDword("PageRight", static_cast<DWORD>(dlg.m_psd.rtMargin.right));
    key.WriteDword("PageTop", static_cast<DWORD>(dlg.m_psd.rtMargin.top));
    key.WriteDword("PageBottom", static_cast<DWORD>(dlg.m_psd.rtMargin.bottom));
}

// ---- The print job ------------------------------------------------------------------------------

BOOL CCrystalTextView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CCrystalTextView::OnBeginPrinting(CDC* pDC, CPrintInfo* /*pInfo*/)
{
    // Drops a font left from an earlier job that did not reach OnEndPrinting.
    delete m_pPrintFont;
    m_pPrintFont = nullptr;
    LOGFONT lf = m_lfBaseFont;
    if (CFont* pFont = GetFontVariant(FALSE, FALSE))
        pFont->GetLogFont(&lf);
    // GDI takes height 0 as "use a default", and scaling would leave it 0, so the line height
    // stands in.
    if (lf.lfHeight == 0)
        lf.lfHeight = GetLineHeight();
    int nScreenX = 96;
    int nScreenY = 96;
    if (GetSafeHwnd())
    {
        CClientDC screen(this);
        nScreenX = screen.GetDeviceCaps(LOGPIXELSX);
        nScreenY = screen.GetDeviceCaps(LOGPIXELSY);
    }
    // The 2 in the divisor halves the physical size. A height of -13 on a 96 dpi screen becomes
    // -13 * 600 / 192 = -40 on a 600 dpi printer; the sign, which tells GDI to match character
    // height, survives.
    lf.lfHeight = ScaleBy(lf.lfHeight, pDC->GetDeviceCaps(LOGPIXELSY), 2 * nScreenY);
    lf.lfWidth = ScaleBy(lf.lfWidth, pDC->GetDeviceCaps(LOGPIXELSX), 2 * nScreenX);
    m_pPrintFont = new CFont;
    // Without a font the job goes on with the one already in the device context.
    if (!m_pPrintFont->CreateFontIndirect(&lf))
    {
        delete m_pPrintFont;
        m_pPrintFont = nullptr;
        return;
    }
    pDC->SelectObject(m_pPrintFont);
}

void CCrystalTextView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    AView::OnPrepareDC(pDC, pInfo);
    if (pInfo)
    {
        // Set after the base call so that this decision stands. m_nPrintPages is 0 until the first
        // OnPrint has laid out the pages, so page 1 is let through; afterwards the first page past
        // the count ends the job.
        pInfo->m_bContinuePrinting = TRUE;
        if (m_nPrintPages > 0 && static_cast<int>(pInfo->m_nCurPage) > m_nPrintPages)
            pInfo->m_bContinuePrinting = FALSE;
    }
}

void CCrystalTextView::LayoutPages(CDC* pDC, CPrintInfo* pInfo)
{
    m_rcPrintPage = pInfo->m_rectDraw;
    m_rcPrintPage.NormalizeRect();
    // Measured with the print font, which must therefore be selected already. The minimum of 1
    // keeps empty lines from having no height.
    m_nPrintLineHeight = std::max<int>(1, pDC->GetTextExtent("X", 1).cy);
    const CRect margins = ReadPageMargins();
    const int nDpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int nDpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    m_rcPrintArea = m_rcPrintPage;
    // An inch has 2540 hundredths of a millimetre, so a margin of 1000 at 600 dpi takes 1000 * 600
    // / 2540 = 236 device units.
    m_rcPrintArea.left += ScaleBy(margins.left, nDpiX, 2540);
    m_rcPrintArea.top += ScaleBy(margins.top, nDpiY, 2540);
    m_rcPrintArea.right -= ScaleBy(margins.right, nDpiX, 2540);
    m_rcPrintArea.bottom -= ScaleBy(margins.bottom, nDpiY, 2540);
    // Header and footer take one and a half line heights each, cut from the text area here.
    // PrintHeader and PrintFooter compute the same band again, so a change must be made in all
    // three places.
    const int nBand = m_nPrintLineHeight + m_nPrintLineHeight / 2;
    if (m_bPrintHeader)
        m_rcPrintArea.top += nBand;
    if (m_bPrintFooter)
        m_rcPrintArea.bottom -= nBand;

    m_aPageStarts.clear();
    m_aPageStarts.reserve(32);
    m_aPageStarts.push_back(0);
    int y = m_rcPrintArea.top + MeasurePrintLine(pDC, 0);
    const int nLines = GetLineCount();
    for (int nLine = 1; nLine < nLines; ++nLine)
    {
        const int h = MeasurePrintLine(pDC, nLine);
        // A line that would pass the bottom moves whole to a new page; one that ends exactly on it
        // still fits. From top 100 to bottom 1000, three lines of height 300 fill a page and the
        // fourth starts the next.
        if (y + h > m_rcPrintArea.bottom)
        {
            m_aPageStarts.push_back(nLine);
            y = m_rcPrintArea.top + h;
        }
        else
            y += h;
    }
    m_nPrintPages = static_cast<int>(m_aPageStarts.size());
    pInfo->SetMaxPage(static_cast<UINT>(m_nPrintPages));
}

int CCrystalTextView::MeasurePrintLine(CDC* pDC, int nLineIndex)
{
    const int nLength = GetLineLength(nLineIndex);
    // An empty line still takes up one line; OnPrint advances by the same amount.
    if (nLength == 0)
        return m_nPrintLineHeight;
    CString line;
    ExpandTabs(GetLineText(nLineIndex), 0, nLength, line);
    CRect rc(m_rcPrintArea.left, 0, m_rcPrintArea.right, 0);
    // DT_CALCRECT draws nothing: it keeps the width, wraps the text and extends the rectangle's
    // bottom to the height needed.
    pDC->DrawText(line, &rc, kTextFormat | DT_CALCRECT);
    return rc.Height();
}

void CCrystalTextView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // Empty page starts mark a job not laid out yet. This must come before the page check, which
    // needs m_nPrintPages.
    if (m_aPageStarts.empty())
        LayoutPages(pDC, pInfo);
    const int nPage = static_cast<int>(pInfo->m_nCurPage);
    if (nPage < 1 || nPage > m_nPrintPages)
        return;
    const int nFirst = m_aPageStarts[nPage - 1];
    const int nEnd = nPage < m_nPrintPages ? m_aPageStarts[nPage] : GetLineCount();
    if (m_bPrintHeader)
        PrintHeader(pDC, nPage);
    if (m_bPrintFooter)
        PrintFooter(pDC, nPage);
    int y = m_rcPrintArea.top;
    for (int nLine = nFirst; nLine < nEnd; ++nLine)
    {
        const int nLength = GetLineLength(nLine);
        if (nLength == 0)
        {
            y += m_nPrintLineHeight;
            continue;
        }
        CString line;
        ExpandTabs(GetLineText(nLine), 0, nLength, line);
        CRect rc(m_rcPrintArea.left, y, m_rcPrintArea.right, m_rcPrintArea.bottom);
        // Advances by the height DrawText returns, which covers all wrapped rows of the line.
        y += pDC->DrawText(line, &rc, kTextFormat);
    }
}

void CCrystalTextView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
    delete m_pPrintFont;
    m_pPrintFont = nullptr;
    m_aPageStarts.clear();
    m_nPrintPages = 0;
    m_nPrintLineHeight = 0;
}

// ---- Header and footer --------------------------------------------------------------------------

void CCrystalTextView::PrintHeader(CDC* pDC, int nPageNum)
{
    CString text;
    GetPrintHeaderText(nPageNum, text);
    // An empty text draws nothing, though its band stays reserved.
    if (text.IsEmpty())
        return;
    CRect rc(m_rcPrintArea.left, m_rcPrintArea.top - (m_nPrintLineHeight + m_nPrintLineHeight / 2),
             m_rcPrintArea.right, m_rcPrintArea.top);
    pDC->DrawText(text, &rc, DT_CENTER | DT_NOPREFIX | DT_SINGLELINE);
}

void CCrystalTextView::PrintFooter(CDC* pDC, int nPageNum)
{
    CString text;
    GetPrintFooterText(nPageNum, text);
    if (text.IsEmpty())
        return;
    CRect rc(m_rcPrintArea.left, m_rcPrintArea.bottom, m_rcPrintArea.right,
             m_rcPrintArea.bottom + m_nPrintLineHeight + m_nPrintLineHeight / 2);
    // DT_BOTTOM works only together with DT_SINGLELINE. It leaves the spare half line between the
    // text and the footer.
    pDC->DrawText(text, &rc, DT_CENTER | DT_BOTTOM | DT_NOPREFIX | DT_SINGLELINE);
}

void CCrystalTextView::GetPrintHeaderText(int /*nPageNum*/, CString& text)
{
    text.Empty();
}

void CCrystalTextView::GetPrintFooterText(int nPageNum, CString& text)
{
    // The total is known here because OnPrint lays out the pages before it calls PrintFooter.
    text.Format("Page %d/%d", nPageNum, m_nPrintPages);
}
