// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the Ingres members of CMyGridView (see CMyGridView.h): the opener (the session's
// read lock is set by OpenResult before it) and the row fetcher.
#include "CMyGridView.h"

#include "Kernel/AIngresCursor.h"

namespace
{
constexpr UINT kIngresProcessed = 1799; // "Ingres statement processed ..."
} // namespace

int CMyGridView::IngresColumnType(int nType)
{
    switch (nType)
    {
    case -1:
    case 11:
    case 20:
    case 21:
    case 24:
    case 32:
    case 37:
        return kText;
    case 5:
    case 10:
    case 12:
    case 23:
    case 30:
    case 31:
        return kNumber;
    case 3:
        return kDate;
    case 22:
    case 25:
        return kLong;
    default:
        return kOther;
    }
}

BOOL CMyGridView::OpenIngresResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    CString statement(sql);
    // A failure of the statement is shown as it is sent.
    m_pIngresCursor = new AIngresCursor(pConnection, &statement, TRUE);
    m_nColumnType[0] = kText;
    if (m_pIngresCursor->execute(0) != 0)
    {
        const CString error = *m_pIngresCursor->GetErrorText();
        m_pIngresCursor->close();
        if (!error.IsEmpty())
            return ReportStatusFailed(error);
        return FALSE;
    }
    const int nColumns = std::max(m_pIngresCursor->countFields(pConnection), 0);
    if (nColumns == 0)
        m_pIngresCursor->close();
    if (nColumns >= kMaxColumns)
    {
        m_pIngresCursor->close();
        RefuseWideResult(nColumns);
        return FALSE;
    }
    DescribeColumns(m_pIngresCursor, nColumns, &IngresColumnType);
    ReportRunDone(kIngresProcessed);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchIngresRow()
{
    return m_pIngresCursor && m_pIngresCursor->fetch() == 0;
}
