// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CDropTarget, the text drop target (see the header).
#include "Dialogs/Controls/CDropTarget.h"

#include "core/WinMemory.h"
#include "ui/COleDataObject.h"
#include "ui/CWnd.h"
#include "ui/WinClipboard.h"

#include <cstring>

namespace
{
DROPEFFECT effectFor(DWORD dwKeyState)
{
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
} // namespace

DROPEFFECT CDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD dwKeyState, CPoint)
{
    return effectFor(dwKeyState);
}

DROPEFFECT CDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD dwKeyState, CPoint)
{
    return effectFor(dwKeyState);
}

BOOL CDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT, CPoint)
{
    if (!pWnd || !pDataObject)
        return FALSE;
    HGLOBAL hMem = pDataObject->GetGlobalData(CF_TARVIK_DRAGTEXT);
    if (!hMem)
        hMem = pDataObject->GetGlobalData(CF_TEXT);
    if (!hMem)
        return FALSE;
    const char* text = static_cast<const char*>(::GlobalLock(hMem));
    if (text)
    {
        // The block need not end with a zero: never read past it.
        const SIZE_T size = ::GlobalSize(hMem);
        pWnd->SetWindowText(CString(text, static_cast<int>(strnlen(text, size))));
    }
    ::GlobalUnlock(hMem);
    ::GlobalFree(hMem);
    return text != nullptr;
}

void CDropTarget::OnDragLeave(CWnd* pWnd)
{
    COleDropTarget::OnDragLeave(pWnd);
}
