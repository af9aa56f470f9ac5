// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextBlock, sorted insertion into a parse call's block array.
#include "Editor/Buffer/CCrystalTextBlock.h"

BOOL CCrystalTextBlock::Add(int nCharPos, int nColorIndex)
{
    int i = 0;
    while (i < m_nActualItems && m_pBuf[i].m_nCharPos < nCharPos)
        ++i;
    if (i < m_nActualItems && m_pBuf[i].m_nCharPos == nCharPos)
    {
        m_pBuf[i].m_nColorIndex = nColorIndex;
        return TRUE;
    }
    for (int j = m_nActualItems; j > i; --j)
        m_pBuf[j] = m_pBuf[j - 1];
    m_pBuf[i].m_nCharPos = nCharPos;
    m_pBuf[i].m_nColorIndex = nColorIndex;
    ++m_nActualItems;
    return TRUE;
}
