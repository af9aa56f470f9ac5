// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// ProgramScreenshotRun — the started program of the login and connection-root screenshot tools.
#include "ProgramScreenshotRun.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "AProgramConnectionServices.h"
#include "ScreenshotSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>

ProgramScreenshotRun::ProgramScreenshotRun() : m_pApp(std::make_unique<CTarvikApp>())
{
    AfxSetMessageBoxHook(
        [](LPCTSTR text, LPCTSTR, UINT)
        {
            std::fprintf(stderr, "message: %s\n", text);
            return IDOK;
        });
    m_pFrame = m_pApp->InitInstance() ? m_pApp->GetMainFrame() : nullptr;
    if (m_pFrame == nullptr)
        return;
    AProgramConnectionServices::Install();
    m_pFrame->ShowWindow(SW_RESTORE);
    m_pFrame->MoveWindow(0, 0, 1000, 640);
    m_pFrame->RecalcLayout();
}

ProgramScreenshotRun::~ProgramScreenshotRun()
{
    AfxSetModalLoopHook({});
    if (m_pFrame && m_pFrame->GetSafeHwnd())
        m_pFrame->DestroyWindow();
}

void ProgramScreenshotRun::Connect(UINT nCommand, const std::function<void(CWnd*)>& onDialog)
{
    AfxSetModalLoopHook(onDialog);
    m_pFrame->SendMessage(WM_COMMAND, nCommand);
    AfxSetModalLoopHook({});
}

bool ProgramScreenshotRun::SaveDialog(CWnd* pDialog, const std::string& path)
{
    AfxPumpTestEvents(100);
    return SaveScreenshot(pDialog, path);
}

bool ProgramScreenshotRun::SaveMainWindow(const std::string& path)
{
    m_pFrame->RecalcLayout();
    m_pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    AfxPumpTestEvents(300);
    return SaveScreenshot(m_pFrame, path);
}
