// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CMergeChildFrm — the header bar, the two panes in halves and the
// window settings.
#include "Merge/CMergeChildFrm.h"

#include "Merge/AMergeShellServices.h"
#include "Merge/CMergeEditView.h"
#include "ui/CWinApp.h"

// Builds the compare window and keeps its header in step with the splitter. OnCreateClient makes
// both editor panes and hands them to the shell services; OnCreate adds the header bar and starts
// the timer. SplitInHalves sets the column width and FitHeaderPanes copies it to the header, so
// they run in that order on sizing and on the first activation. Closing stores the state that the
// next window's first activation reads.
IMPLEMENT_DYNCREATE(CMergeChildFrm, AChildFrm)

BEGIN_MESSAGE_MAP(CMergeChildFrm, AChildFrm)
ON_WM_CREATE()
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
constexpr UINT kHeaderBarId = 59393;
constexpr UINT kFirstPaneId = 0xE900;
constexpr char kSection[] = "Settings";
} // namespace

CMergeChildFrm::~CMergeChildFrm() = default;

int CMergeChildFrm::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base's creation runs OnCreateClient, so the splitter exists by the time it is set up
    // below.
    if (AChildFrm::OnCreate(lpCreateStruct) == -1)
        return -1;
    static const UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR};
    if (!headerBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kHeaderBarId) ||
        !headerBar.SetIndicators(kIndicators, 2))
        return -1;
    headerBar.SetBarStyle((headerBar.GetBarStyle() & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_TOP);
    headerBar.SetPaneInfo(0, ID_SEPARATOR, 0, 0);
    headerBar.SetPaneInfo(1, ID_SEPARATOR, 0, 0);
    // The panes share a horizontal bar per column and a vertical one for the row.
    splitter.SetScrollStyle(WS_HSCROLL | WS_VSCROLL);
    splitter.RecalcLayout();
    RecalcLayout();
    SetTimer(kHeaderTimer, kHeaderPeriod, nullptr);
    return 0;
}

BOOL CMergeChildFrm::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (!splitter.CreateStatic(this, 1, 2, 0x50300000, kFirstPaneId))
        return FALSE;
    if (!splitter.CreateView(0, 0, RUNTIME_CLASS(CMergeEditView), CSize(-1, 200), pContext) ||
        !splitter.CreateView(0, 1, RUNTIME_CLASS(CMergeEditView), CSize(-1, 200), pContext))
        return FALSE;
    if (CMergeEditView* pLeft = GetMergePane(0))
    {
        pLeft->isLeftPane = TRUE;
        pLeft->AttachToBuffer();
        pLeft->Invalidate();
    }
    if (CMergeEditView* pRight = GetMergePane(1))
    {
        pRight->isLeftPane = FALSE;
        pRight->AttachToBuffer();
    }
    // The shell services hold plain pointers to the panes; CMergeDoc::CanCloseFrame sets them back
    // to null.
    if (auto* pMain = AMergeShellServices::Get())
    {
        pMain->m_pLeftMergePane = GetMergePane(0);
        pMain->m_pRightMergePane = GetMergePane(1);
    }
    SplitInHalves();
    CreateMergeToolBar();
    return TRUE;
}

CMergeEditView* CMergeChildFrm::GetMergePane(int nColumn) const
{
    if (!splitter.GetSafeHwnd())
        return nullptr;
    return dynamic_cast<CMergeEditView*>(splitter.GetPane(0, nColumn));
}

void CMergeChildFrm::SetPaneHeader(int nIndex, LPCTSTR lpszText)
{
    if (headerBar.GetSafeHwnd())
        headerBar.SetPaneText(nIndex, lpszText);
}

CString CMergeChildFrm::GetPaneHeader(int nIndex) const
{
    return headerBar.GetSafeHwnd() ? headerBar.GetPaneText(nIndex) : CString();
}

void CMergeChildFrm::SplitInHalves()
{
    if (!splitter.GetSafeHwnd())
        return;
    CRect rect;
    GetClientRect(&rect);
    // A client width of 801 gives 400; one of 15 gives 7, which is raised to 10.
    const int nHalf = rect.Width() / 2;
    splitter.SetColumnInfo(0, nHalf < 10 ? 10 : nHalf, 10);
    splitter.RecalcLayout();
}

void CMergeChildFrm::FitHeaderPanes()
{
    if (!IsWindowVisible() || !headerBar.GetSafeHwnd() || !splitter.GetSafeHwnd())
        return;
    int cxCur = 0;
    int cxMin = 0;
    splitter.GetColumnInfo(0, cxCur, cxMin);
    // Keeps the pane width below from turning negative: a column width of 0 becomes 1 and gives a
    // pane of 0. A column of 400 gives 399, and the second pane stretches over the rest.
    if (cxCur < 1)
        cxCur = 1;
    headerBar.SetPaneInfo(0, ID_SEPARATOR, 0, cxCur - 1);
    headerBar.SetPaneInfo(1, ID_SEPARATOR, SBPS_STRETCH, 0);
}

void CMergeChildFrm::ActivateFrame(int nCmdShow)
{
    // Only the first activation replaces the caller's show command, with the stored state; with
    // nothing stored the window opens maximised. FitHeaderPanes has to follow the base call, as it
    // does nothing while the frame is hidden.
    if (!activatedOnce)
    {
        activatedOnce = TRUE;
        nCmdShow = AfxGetApp() && AfxGetApp()->GetProfileInt(kSection, "LeftMax", 1) != 0 ? SW_SHOWMAXIMIZED
                                                                                          : SW_SHOWNORMAL;
        SplitInHalves();
    }
    AChildFrm::ActivateFrame(nCmdShow);
    FitHeaderPanes();
}

void CMergeChildFrm::OnSize(UINT nType, int cx, int cy)
{
    AChildFrm::OnSize(nType, cx, cy);
    if (IsWindowVisible())
    {
        // Each resize halves the panes again, so a width set by dragging lasts until then.
        SplitInHalves();
        FitHeaderPanes();
    }
}

void CMergeChildFrm::OnTimer(UINT nIDEvent)
{
    if (nIDEvent == kHeaderTimer && IsWindowVisible() && splitter.GetSafeHwnd())
    {
        int cxCur = 0;
        int cxMin = 0;
        splitter.GetColumnInfo(0, cxCur, cxMin);
        // Lays the header out only when the width differs from the one last seen, so an idle
        // window is not redrawn at every tick.
        if (cxCur > 0 && cxCur != lastLeftWidth)
        {
            FitHeaderPanes();
            lastLeftWidth = cxCur;
        }
    }
    AChildFrm::OnTimer(nIDEvent);
}

void CMergeChildFrm::SaveWindowSettings()
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return;
    if (CMergeEditView* pLeft = GetMergePane(0))
    {
        CRect rect;
        pLeft->GetWindowRect(&rect);
        pApp->WriteProfileInt(kSection, "WLeft", rect.Width());
    }
    WINDOWPLACEMENT placement = {};
    // GetWindowPlacement requires the length to be filled in beforehand.
    placement.length = sizeof placement;
    GetWindowPlacement(&placement);
    pApp->WriteProfileInt(kSection, "LeftMax", placement.showCmd == SW_SHOWMAXIMIZED ? 1 : 0);
}

void CMergeChildFrm::OnClose()
{
    // Comes before the base call, which may destroy the window whose size and placement are read.
    SaveWindowSettings();
    AChildFrm::OnClose();
}

LRESULT CMergeChildFrm::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // The frame's own bar keeps its text; prompts and the idle message go to the main window's.
    CFrameWnd* pTop = GetTopLevelFrame();
    // The test against this frame keeps the message from being sent back to this same handler
    // without end.
    return pTop && pTop != this ? pTop->SendMessage(WM_SETMESSAGESTRING, wParam, lParam) : 0;
}
