// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CSharedFile, a CMemFile in a global memory block (GlobalAlloc), so that what is
// written can be handed to the clipboard or a drag-and-drop data source as an HGLOBAL.
#pragma once

#include "core/CMemFile.h"
#include "core/WinMemory.h"

class CSharedFile : public CMemFile
{
    DECLARE_DYNAMIC(CSharedFile)
public:
    explicit CSharedFile(UINT nAllocFlags = GMEM_DDESHARE | GMEM_MOVEABLE, UINT nGrowBytes = 4096);
    ~CSharedFile() override;

    // The block with the contents, sized to the file's length; the file is empty afterwards and
    // the caller owns the block.
    HGLOBAL Detach();
    // Takes over the caller's block (its size is the file's length; the file frees it unless
    // Detach gives it back); bAllowGrow lets writes grow it.
    void SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow = TRUE);

protected:
    BYTE* Alloc(SIZE_T nBytes) override;
    BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes) override;
    void Free(BYTE* lpMem) override;
    void GrowFile(SIZE_T dwNewLen) override;

    UINT m_nAllocFlags;
    HGLOBAL m_hMem = nullptr;
    BOOL m_bAllowGrow = TRUE;
};
