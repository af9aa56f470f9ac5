// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CDirFrame, the folder compare window's frame.
#include "Merge/CDirFrame.h"

IMPLEMENT_DYNCREATE(CDirFrame, AChildFrm)

BEGIN_MESSAGE_MAP(CDirFrame, AChildFrm)
ON_WM_CREATE()
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

namespace
{
const UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR};
constexpr int kCounterPaneWidth = 200;
} // namespace

int CDirFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!m_statusBar.Create(this) || !m_statusBar.SetIndicators(kIndicators, 2))
        return -1;
    m_statusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH, 0);
    m_statusBar.SetPaneInfo(1, ID_SEPARATOR, 0, kCounterPaneWidth);
    return AChildFrm::OnCreate(lpCreateStruct);
}

BOOL CDirFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    CreateMergeToolBar();
    return AChildFrm::OnCreateClient(lpcs, pContext);
}

void CDirFrame::ActivateFrame(int nCmdShow)
{
    AChildFrm::ActivateFrame(nCmdShow);
}

void CDirFrame::SetStatusText(const char* text)
{
    if (m_statusBar.GetSafeHwnd())
        m_statusBar.SetPaneText(0, text ? text : "");
}

LRESULT CDirFrame::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // The frame's own bar keeps its text; prompts and the idle message go to the main window's.
    CFrameWnd* pTop = GetTopLevelFrame();
    return pTop && pTop != this ? pTop->SendMessage(WM_SETMESSAGESTRING, wParam, lParam) : 0;
}
