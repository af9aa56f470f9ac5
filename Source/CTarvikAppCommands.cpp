// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the commands the application object handles itself — File New, File Open,
// the recent files, About and Exit (the last two through the framework's map). UI thread.
#include "CTarvikApp.h"

#include "AAboutDlg.h"

#include "core/AfxRes.h"
#include "core/CCmdUI.h"
#include "core/MessageMap.h"

BEGIN_MESSAGE_MAP(CTarvikApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

void CTarvikApp::OnFileNew()
{
    if (!TakeKeepFormElement())
        SetFormElement(nullptr, FALSE);
    CWinApp::OnFileNew();
}

void CTarvikApp::OnAppAbout()
{
    AAboutDlg dlg;
    dlg.DoModal();
}

void CTarvikApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (pCmdUI->m_nIndex == 0)
        CWinApp::OnUpdateRecentFileMenu(pCmdUI);
}
