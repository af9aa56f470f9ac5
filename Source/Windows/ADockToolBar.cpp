// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ADockToolBar, the docking bar's toolbar that follows the main window.
#include "Windows/ADockToolBar.h"

#include "ui/CFrameWnd.h"
#include "ui/CWinApp.h"

ADockToolBar::ADockToolBar() = default;

ADockToolBar::~ADockToolBar() = default;

void ADockToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr || pTarget != AfxGetMainWnd())
        return;
    AToolBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}
