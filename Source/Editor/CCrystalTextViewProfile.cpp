// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's profiler column. An editor opened on an Oracle stored unit
// while the profiler mode is on takes the application's profile records of that unit (which the
// window's opener names, ATarvikAppServices::GetPendingProfileUnit) and shows, beside each
// profiled line in its margin, "%ims, avg: %ims, #%i" (or "t" for ticks); the three costliest
// lines get the numbered bookmarks 1, 2 and 3.
//
// A record has fixed columns separated by "-": 0-39 the unit ("schema.name,namespace", padded),
// 41-50 the 1-based line, 52-61 the total, 63-72 the average, 74-83 the number of executions.
#include "Editor/CCrystalTextView.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Registry/APreferenceStore.h"

#include "core/CStringList.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The decimal number in the 10 characters from nStart; 0 when the column is missing or holds
// no number.
long RecordNumber(const CString& record, int nStart)
{
    if (record.GetLength() <= nStart)
        return 0;
    const CString field = record.Mid(nStart, 10);
    return std::strtol(field.GetString(), nullptr, 10);
}

long RecordLine(const CString& record)
{
    return RecordNumber(record, 41);
}
long RecordTotal(const CString& record)
{
    return RecordNumber(record, 52);
}
long RecordAverage(const CString& record)
{
    return RecordNumber(record, 63);
}
long RecordCount(const CString& record)
{
    return RecordNumber(record, 74);
}

bool InMilliseconds()
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    return pStore && pStore->GetSettings().m_sProfileInMilliseconds == "1";
}

CString MillisecondText(const CString& record)
{
    CString text;
    text.Format("%ims, avg: %ims, #%i", static_cast<int>(RecordTotal(record)),
                static_cast<int>(RecordAverage(record)), static_cast<int>(RecordCount(record)));
    return text;
}
} // namespace

void CCrystalTextView::SetUpProfileFromApplication()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    const BOOL bShow = pFrame && pFrame->IsProfilerOn() && pApp->IsStoredUnitWindowPending();
    // The opener of the stored-unit window named the unit.
    const CString unit = pApp ? pApp->GetPendingProfileUnit() : CString();
    if (pApp)
        pApp->SetStoredUnitWindowPending(FALSE);
    SetUpProfile(bShow, unit);
}

void CCrystalTextView::SetUpProfile(BOOL bShow, const CString& strUnit)
{
    delete m_pProfileLines;
    m_pProfileLines = nullptr;
    m_bProfileLinesMarked = FALSE;
    m_bShowProfile = bShow;
    s_nProfileColumnWidth = 0;
    if (!m_bShowProfile)
        return;
    m_pProfileLines = new CStringList;
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        std::lock_guard<std::recursive_mutex> lock(pApp->GetProfileLock());
        const CStringArray& records = pApp->GetProfileLines();
        for (INT_PTR i = 0; i < records.GetSize(); ++i)
        {
            CString unit = records[i].Left(40);
            unit.Trim();
            if (unit == strUnit)
                m_pProfileLines->AddTail(records[i]);
        }
    }
    if (m_pProfileLines->IsEmpty())
        m_bShowProfile = FALSE;
}

CString CCrystalTextView::FormatProfileText(const CString& record)
{
    if (InMilliseconds())
        return MillisecondText(record);
    CString text;
    text.Format("%it, avg: %it, #%i", static_cast<int>(RecordTotal(record)),
                static_cast<int>(RecordAverage(record)), static_cast<int>(RecordCount(record)));
    return text;
}

int CCrystalTextView::GetProfileColumnWidth()
{
    if (s_nProfileColumnWidth != 0 || !m_pProfileLines)
        return s_nProfileColumnWidth;
    LOGFONT lf = m_lfBaseFont;
    lf.lfWeight = FW_NORMAL;
    lf.lfHeight = 13;
    CFont font;
    font.CreateFontIndirect(&lf);
    int nWidest = 0;
    if (GetSafeHwnd())
    {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(&font);
        for (POSITION pos = m_pProfileLines->GetHeadPosition(); pos != nullptr;)
            nWidest =
                std::max<int>(nWidest, dc.GetTextExtent(MillisecondText(m_pProfileLines->GetNext(pos))).cx);
        if (pOld)
            dc.SelectObject(pOld);
    }
    s_nProfileColumnWidth = nWidest / 2 + 30;
    return s_nProfileColumnWidth;
}

void CCrystalTextView::FindCostliestLines(int& nFirst, int& nSecond, int& nThird)
{
    long aTotals[3] = {-1, -1, -1};
    int aLines[3] = {-1, -1, -1};
    if (m_pProfileLines)
    {
        for (POSITION pos = m_pProfileLines->GetHeadPosition(); pos != nullptr;)
        {
            const CString& record = m_pProfileLines->GetNext(pos);
            const long nTotal = RecordTotal(record);
            const int nLine = static_cast<int>(RecordLine(record));
            if (nTotal > aTotals[0])
            {
                aTotals[2] = aTotals[1];
                aLines[2] = aLines[1];
                aTotals[1] = aTotals[0];
                aLines[1] = aLines[0];
                aTotals[0] = nTotal;
                aLines[0] = nLine;
            }
            else if (nTotal > aTotals[1])
            {
                aTotals[2] = aTotals[1];
                aLines[2] = aLines[1];
                aTotals[1] = nTotal;
                aLines[1] = nLine;
            }
            else if (nTotal > aTotals[2])
            {
                aTotals[2] = nTotal;
                aLines[2] = nLine;
            }
        }
    }
    nFirst = aLines[0];
    nSecond = aLines[1];
    nThird = aLines[2];
}

void CCrystalTextView::DrawProfileTimes(CDC* pDC, const CRect& rect, int nLineIndex)
{
    if (!m_bProfileLinesMarked)
    {
        int aLines[3];
        FindCostliestLines(aLines[0], aLines[1], aLines[2]);
        if (CCrystalTextBuffer* pBuffer = LocateTextBuffer())
        {
            m_bProfileLinesMarked = TRUE;
            for (int i = 0; i < 3; ++i)
            {
                // A line beyond the text (a record of an older source) gets no bookmark.
                if (aLines[i] >= 1 && aLines[i] <= pBuffer->GetLineCount())
                    pBuffer->SetLineFlag(aLines[i] - 1, 1UL << (i + 1), TRUE, TRUE, TRUE);
            }
        }
    }
    if (nLineIndex < 0 || !m_pProfileLines)
        return;
    CFont* pOldFont = pDC->SelectObject(&m_marginFont);
    const COLORREF crOldText = pDC->SetTextColor(RGB(0, 0, 0));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const int y = rect.top + (GetLineHeight() - 16) / 2;
    for (POSITION pos = m_pProfileLines->GetHeadPosition(); pos != nullptr;)
    {
        const CString& record = m_pProfileLines->GetNext(pos);
        if (RecordLine(record) == nLineIndex + 1)
            pDC->TextOut(rect.left + 22, y, FormatProfileText(record));
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
}
