// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the script editor frame's window life.
#include "Adaptor/CBasicEditWnd.h"

#include "ATarvikAppServices.h"

#include "ui/WindowMessageMacros.h"

IMPLEMENT_DYNAMIC(CBasicEditWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CBasicEditWnd, CFrameWnd)
ON_WM_CLOSE()
END_MESSAGE_MAP()

void CBasicEditWnd::OnClose()
{
    ShowWindow(SW_HIDE);
}

void CBasicEditWnd::PostNcDestroy()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->ForgetScriptEditWnd(this);
    CFrameWnd::PostNcDestroy();
}
