// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CTarvikApp's start-up steps that tie the program to the desktop — the OLE
// layer, the main frame's icon menu, dropped files and the shell file types, the menu look.
#include "CTarvikApp.h"

#include "BCMenu/BCMenu.h"
#include "CMainFrame.h"
#include "Registry/APreferenceStore.h"

#include "ui/AfxOle.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/MessageBox.h"
#include "ui/WinMenu.h"

BOOL CTarvikApp::StartOle()
{
    if (AfxOleInit())
        return TRUE;
    AfxMessageBox("Error initializing OLE. Please check if the versions of the OLE-libraries are correct.",
                  MB_OK);
    return FALSE;
}

void CTarvikApp::InstallMainMenu()
{
    HMENU hMenu = m_pMainFrame->BuildMainMenu();
    if (hMenu == nullptr)
        return;
    HMENU hOldShared = m_pSqlEditorTemplate->m_hMenuShared;
    HMENU hOldDefault = m_pMainFrame->m_hMenuDefault;
    m_pSqlEditorTemplate->m_hMenuShared = hMenu;
    m_pMainFrame->m_hMenuDefault = hMenu;
    // An editor opened from the command line shows the template's old menu; every window shows
    // the new one from now on.
    HMENU hShown = ::GetMenu(m_pMainFrame->GetSafeHwnd());
    if (hShown == hOldShared || hShown == hOldDefault)
        ::SetMenu(m_pMainFrame->GetSafeHwnd(), hMenu);
    // Such an editor also keeps the old menu as its own, to show it again when it is activated.
    for (HWND hChild = ::GetWindow(m_pMainFrame->m_hWndMDIClient, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        auto* pChild = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(hChild));
        if (pChild != nullptr && pChild->m_hMenuShared == hOldShared)
            pChild->m_hMenuShared = hMenu;
    }
    for (HMENU hOld : {hOldShared, hOldDefault})
        if (hOld != nullptr && hOld != hMenu && ::IsMenu(hOld))
            ::DestroyMenu(hOld);
}

void CTarvikApp::RegisterShellTypes()
{
    m_pMainFrame->DragAcceptFiles();
    EnableShellOpen();
    RegisterShellFileTypes();
}

void CTarvikApp::ApplyMenuStyle()
{
    const BOOL bXP = m_pPreferenceStore->GetSettings().m_sDrawWindowsXPMenuStyle == "1";
    BCMenu::SetMenuDrawMode(bXP ? BCMenu::BCMENU_DRAWMODE_XP : BCMenu::BCMENU_DRAWMODE_ORIGINAL);
    BCMenu::SetBitmap3D(!bXP);
}
