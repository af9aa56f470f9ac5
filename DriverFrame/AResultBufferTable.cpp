// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Driver libraries: the receive-buffer table of the driver cursors (see AResultBufferTable.h).
#include "AResultBufferTable.h"

#include "Connection/ACursor.h"

#include <cstring>

void AResultBufferTable::Reset()
{
    for (Entry_& entry : m_entries)
        entry = Entry_();
    m_nNext = 1;
}

int AResultBufferTable::Register(CString* pBuffer)
{
    if (m_nNext >= kEntries)
        return 1;
    m_entries[m_nNext].pText = pBuffer;
    m_entries[m_nNext].nSize = pBuffer ? pBuffer->GetLength() : 0;
    ++m_nNext;
    return 0;
}

CString* AResultBufferTable::Entry(int nEntry) const
{
    if (nEntry < 1 || nEntry >= kEntries)
        return nullptr;
    return m_entries[nEntry].pText;
}

void AResultBufferTable::Store(int nColumn, const char* pValue, size_t nLength) const
{
    const int entry = nColumn + 1;
    if (entry < 1 || entry >= m_nNext || !m_entries[entry].pText)
        return;
    ACursor::StoreValue(m_entries[entry].pText, m_entries[entry].nSize, pValue, nLength);
}

void AResultBufferTable::Store(int nColumn, const char* pValue) const
{
    Store(nColumn, pValue, pValue ? std::strlen(pValue) : 0);
}
