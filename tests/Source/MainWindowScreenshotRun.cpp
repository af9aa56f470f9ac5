// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The started program of the main-window and SQL editor screenshot tools (see
// MainWindowScreenshotRun.h).
#include "MainWindowScreenshotRun.h"

#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "ScreenshotSupport.h"

#include "ui/CMultiDocTemplate.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

MainWindowScreenshotRun::MainWindowScreenshotRun(int cx, int cy, bool bNoToClosing)
{
    if (bNoToClosing)
        AfxSetMessageBoxHook(
            [](LPCTSTR, LPCTSTR, UINT nType)
            {
                const UINT nButtons = nType & MB_TYPEMASK;
                return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? IDNO : IDOK;
            });
    else
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    m_pApp = std::make_unique<CTarvikApp>();
    m_pFrame = m_pApp->InitInstance() ? m_pApp->GetMainFrame() : nullptr;
    if (m_pFrame)
    {
        m_pFrame->ShowWindow(SW_RESTORE);
        m_pFrame->MoveWindow(0, 0, cx, cy);
    }
}

MainWindowScreenshotRun::~MainWindowScreenshotRun()
{
    if (m_pFrame)
        m_pFrame->DestroyWindow();
}

CSampleView* MainWindowScreenshotRun::OpenSqlEditor(LPCTSTR lpszPath)
{
    CDocument* pDoc = m_pApp->GetSqlEditorTemplate()->OpenDocumentFile(lpszPath);
    POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    return pos ? dynamic_cast<CSampleView*>(pDoc->GetNextView(pos)) : nullptr;
}

bool MainWindowScreenshotRun::SaveMainWindow(const std::string& path)
{
    m_pFrame->RecalcLayout();
    m_pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    AfxPumpTestEvents(300);
    return SaveScreenshot(m_pFrame, path);
}
