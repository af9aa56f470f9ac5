// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CBrowseChildFrame, the browse window's frame (see CBrowseChildFrame.h).
#include "ResultView/CBrowseChildFrame.h"

#include "ResultView/ABrowseEditView.h"

#include "core/AfxRes.h"
#include "core/Diagnostics.h"
#include "ui/CCreateContext.h"

// Builds the window that holds an SQL editor above its result view. OnCreateClient makes the
// splitter first, then the editor pane, the result pane taken from the creation context, the
// toolbar and finally the status bar. The result view later finds this frame by its type and
// writes its messages to pane 0 and the elapsed time to pane 1.
IMPLEMENT_DYNCREATE(CBrowseChildFrame, AChildFrm)

BEGIN_MESSAGE_MAP(CBrowseChildFrame, AChildFrm)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
constexpr UINT kReadyText = 57345;

} // namespace

CBrowseChildFrame::~CBrowseChildFrame() = default;

BOOL CBrowseChildFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (!m_wndSplitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(ABrowseEditView), CSize(100, 100), pContext))
    {
        TRACE("Failed to create second pane\n");
        return FALSE;
    }
    // Adds both scroll bars to the editor's own window once it exists.
    if (CWnd* pEditor = m_wndSplitter.GetPane(0, 0))
        pEditor->ModifyStyle(0, WS_VSCROLL | WS_HSCROLL);
    // The lower pane's class comes from the context, so creation fails without one.
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr ||
        !m_wndSplitter.CreateView(1, 0, pContext->m_pNewViewClass, CSize(0, 0), pContext))
    {
        TRACE("Failed to create first pane\n");
        return FALSE;
    }

    // The flag is set before the bar has a window, which is why CMyGridView tests the bar's handle
    // as well as this flag.
    SetHasStatusBar(TRUE);
    CreateBrowseEditToolBar();

    static const UINT kIndicators[] = {ID_SEPARATOR, kRowCountPaneText};
    AStatusBar& bar = GetStatusBar();
    if (!bar.CreateStatusBar(this, kIndicators, 2, SBPS_STRETCH))
    {
        TRACE("Failed to create status bar\n");
        return -1;
    }
    const CString ready = AfxLoadText(kReadyText);
    const CString seconds = AfxLoadText(kSecondsText);
    for (int i = 0; i < 2; ++i)
        bar.SetBkColor(i, kPaneBackground, kPaneBackground);
    bar.SetText(0, ready, ready);
    bar.SetMode(1, kCentredTextPane);
    bar.SetText(1, seconds, seconds);
    bar.SetParent(this);
    SetSplitFrame(TRUE);
    return TRUE;
}

void CBrowseChildFrame::OnTimer(UINT nIDEvent)
{
    // The frame carries no animated icon: the editor's running state shows in its labels.
    AChildFrm::OnTimer(nIDEvent);
}
