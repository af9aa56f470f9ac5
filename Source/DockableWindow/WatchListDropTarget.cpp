// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: WatchListDropTarget, the watch list's drop target (see the header).
#include "DockableWindow/WatchListDropTarget.h"

#include "Dialogs/Controls/CDropTarget.h"
#include "DockableWindow/WatchListCtrl.h"

#include "core/WinMemory.h"
#include "ui/COleDataObject.h"
#include "ui/WinClipboard.h"

// Shows a text drag over the watch list as a hover mark and passes the dropped text to the list.
// HasText only asks which formats are offered, so entering and moving fetch no data; the drop
// alone fetches it, through ReadText. The mark goes on while the data holds text and off on a
// refusal, a leave or a drop. The list pointer is used as given, so it must be non-null and valid
// whenever a drag can arrive.
WatchListDropTarget::WatchListDropTarget(WatchListCtrl* pList) : m_pList(pList) {}

WatchListDropTarget::~WatchListDropTarget() = default;

BOOL WatchListDropTarget::HasText(COleDataObject* pDataObject)
{
    return pDataObject &&
           (pDataObject->IsDataAvailable(CF_TARVIK_DRAGTEXT) || pDataObject->IsDataAvailable(CF_TEXT));
}

BOOL WatchListDropTarget::ReadText(COleDataObject* pDataObject, CString& text)
{
    if (pDataObject == nullptr)
        return FALSE;
    for (CLIPFORMAT format : {static_cast<CLIPFORMAT>(CF_TARVIK_DRAGTEXT), static_cast<CLIPFORMAT>(CF_TEXT)})
    {
        HGLOBAL hText = pDataObject->GetGlobalData(format);
        if (hText == nullptr)
            continue;
        // The block may be larger than its text: 16 bytes holding "abc" and a zero give n = 3.
        const SIZE_T nSize = ::GlobalSize(hText);
        const char* pszText = static_cast<const char*>(::GlobalLock(hText));
        if (pszText)
        {
            // The text up to its terminating zero, never beyond the block.
            SIZE_T n = 0;
            while (n < nSize && pszText[n] != '\0')
                ++n;
            text = CString(pszText, static_cast<int>(n));
            ::GlobalUnlock(hText);
        }
        ::GlobalFree(hText);
        // An empty text still counts as read; a failed lock leaves text untouched and lets the
        // next format try.
        if (pszText)
            return TRUE;
    }
    return FALSE;
}

DROPEFFECT WatchListDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint)
{
    if (!HasText(pDataObject))
    {
        m_pList->SetDropHover(0);
        return DROPEFFECT_NONE;
    }
    m_pList->SetDropHover(1);
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DROPEFFECT WatchListDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD, CPoint)
{
    if (!HasText(pDataObject))
    {
        m_pList->SetDropHover(0);
        return DROPEFFECT_NONE;
    }
    m_pList->SetDropHover(1);
    return DROPEFFECT_COPY;
}

BOOL WatchListDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT, CPoint)
{
    // A drop ends the drag without OnDragLeave, so the mark is cleared here, before any early
    // return.
    m_pList->SetDropHover(0);
    CString text;
    if (!ReadText(pDataObject, text))
        return FALSE;
    return m_pList->DropText(text);
}

void WatchListDropTarget::OnDragLeave(CWnd*)
{
    m_pList->SetDropHover(0);
}

DROPEFFECT WatchListDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_COPY;
}
