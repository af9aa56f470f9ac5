// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the Birdstep RDM (Velocis) members of CMyGridView (see CMyGridView.h): the opener
// (every column shown as type 99) and the row fetcher.
#include "CMyGridView.h"

#include "Kernel/AVelocisCursor.h"

#include <cstdlib>

namespace
{
constexpr UINT kVelocisProcessed = 764; // "Birdstep RDM(Velocis) statement processed ..."
constexpr int kNoMoreRows = 100;
} // namespace

BOOL CMyGridView::OpenVelocisResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    CString statement = LineBreaksToBlanks(sql);
    m_pVelocisCursor = new AVelocisCursor();
    m_pVelocisCursor->Instantiate(pConnection, &statement, FALSE);
    if (!m_pVelocisCursor->GetStatus())
        return ReportStatusFailed(*m_pVelocisCursor->GetErrorText());
    m_nColumnType[0] = kText;
    // Executing binds the result's columns; the statement runs once.
    if (m_pVelocisCursor->execute(0) != 0)
    {
        const CString error = *m_pVelocisCursor->GetErrorText();
        m_pVelocisCursor->close();
        return ReportStatusFailed(error);
    }
    const int nColumns = std::max(m_pVelocisCursor->countFields(pConnection), 0);
    if (nColumns >= kMaxColumns)
    {
        m_pVelocisCursor->close();
        RefuseWideResult(nColumns);
        return FALSE;
    }
    DescribeColumns(m_pVelocisCursor, nColumns, nullptr);
    ReportRunDonePending(kVelocisProcessed);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchVelocisRow()
{
    if (!m_pVelocisCursor)
        return FALSE;
    // The cursor counts a row the client delivers with a warning as a row (0).
    const int result = m_pVelocisCursor->fetch();
    if (result == 0)
        return TRUE;
    if (result != kNoMoreRows)
    {
        const CString error = *m_pVelocisCursor->GetErrorText();
        RunOnViewThread([this, &error] { WriteOutput(error); });
    }
    return FALSE;
}
