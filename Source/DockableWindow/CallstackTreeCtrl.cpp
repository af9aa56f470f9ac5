// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: CallstackTreeCtrl, the call-stack bar's tree (see the header).
#include "DockableWindow/CallstackTreeCtrl.h"

#include "Services/AMainFrameServices.h"
#include "Profiler/AOracleDebuggerDebug.h"

#include "ui/CImageList.h"

IMPLEMENT_DYNAMIC(CallstackTreeCtrl, CTreeCtrl)

CallstackTreeCtrl::CallstackTreeCtrl() = default;

CallstackTreeCtrl::~CallstackTreeCtrl() = default;

CStringArray CallstackTreeCtrl::SplitBacktrace(const CString& backtrace)
{
    CStringArray pieces;
    // Piece after piece while the next line feed lies after the piece's start (an empty line ends
    // the chain as well).
    int nStart = 0;
    for (int nFeed = backtrace.Find('\n', nStart); nFeed > nStart; nFeed = backtrace.Find('\n', nStart))
    {
        pieces.Add(backtrace.Mid(nStart, nFeed - nStart));
        nStart = nFeed + 1;
    }
    return pieces;
}

void CallstackTreeCtrl::UseNodeImages(AMainFrameServices* pFrame)
{
    if (GetSafeHwnd() == nullptr || GetImageList(TVSIL_NORMAL) != nullptr)
        return;
    if (pFrame == nullptr)
        pFrame = TarvikMainFrame();
    if (CImageList* pImages = pFrame ? pFrame->GetNodeImages(FALSE) : nullptr)
        SetImageList(pImages, TVSIL_NORMAL);
}

void CallstackTreeCtrl::Refresh(AOracleDebuggerDebug* pThread)
{
    if (pThread == nullptr)
        return;
    CString backtrace;
    pThread->GetBacktrace(&backtrace);
    ShowBacktrace(backtrace);
}

void CallstackTreeCtrl::ShowBacktrace(const CString& backtrace)
{
    if (GetSafeHwnd() == nullptr)
        return;
    UseNodeImages();
    SetRedraw(FALSE);
    DeleteAllItems();
    const CStringArray pieces = SplitBacktrace(backtrace);
    HTREEITEM hParent = TVI_ROOT;
    for (INT_PTR i = pieces.GetSize(); i-- > 0;)
    {
        HTREEITEM hItem = InsertItem(pieces[i], kImage, kImage, hParent, TVI_LAST);
        if (hParent != TVI_ROOT)
            Expand(hParent, TVE_EXPAND);
        hParent = hItem;
    }
    SetRedraw(TRUE);
}
