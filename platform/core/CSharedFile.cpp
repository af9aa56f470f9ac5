// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CSharedFile, a memory file in a global memory block (see CSharedFile.h).
#include "core/CSharedFile.h"

#include "core/CFileException.h"

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT nAllocFlags, UINT nGrowBytes) : CMemFile(nGrowBytes), m_nAllocFlags(nAllocFlags)
{
}

CSharedFile::~CSharedFile()
{
    Close();
}

BYTE* CSharedFile::Alloc(SIZE_T nBytes)
{
    m_hMem = GlobalAlloc(m_nAllocFlags, nBytes);
    return m_hMem ? static_cast<BYTE*>(GlobalLock(m_hMem)) : nullptr;
}

BYTE* CSharedFile::Realloc(BYTE*, SIZE_T nBytes)
{
    GlobalUnlock(m_hMem);
    if (!GlobalReAlloc(m_hMem, nBytes, m_nAllocFlags))
        return nullptr;
    return static_cast<BYTE*>(GlobalLock(m_hMem));
}

void CSharedFile::Free(BYTE*)
{
    if (!m_hMem)
        return;
    GlobalUnlock(m_hMem);
    GlobalFree(m_hMem);
    m_hMem = nullptr;
}

void CSharedFile::GrowFile(SIZE_T dwNewLen)
{
    if (dwNewLen > m_nBufferSize && m_hMem && !m_bAllowGrow)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
    CMemFile::GrowFile(dwNewLen);
}

HGLOBAL CSharedFile::Detach()
{
    HGLOBAL hMem = m_hMem;
    if (hMem)
    {
        GlobalUnlock(hMem);
        GlobalReAlloc(hMem, m_nFileSize, m_nAllocFlags);
    }
    m_hMem = nullptr;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    return hMem;
}

void CSharedFile::SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow)
{
    Close();
    m_hMem = hGlobalMemory;
    m_lpBuffer = static_cast<BYTE*>(GlobalLock(hGlobalMemory));
    m_nBufferSize = m_nFileSize = GlobalSize(hGlobalMemory);
    m_nPosition = 0;
    m_bAllowGrow = bAllowGrow;
    m_bAutoDelete = TRUE; // the file owns the block now, as one it made; Detach gives it back
}
