// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// ProgramScreenshotRun — the started program of the login and connection-root screenshot tools.
#include "ProgramScreenshotRun.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "AProgramConnectionServices.h"
#include "Tree/AWorkTree.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ScreenshotSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>

// Starts the application object, sends it commands, walks its work tree and renders its windows
// into PNG files. A caller checks IsReady() before Connect, SaveMainWindow or OpenTreePath,
// because these use m_pFrame without a test. SaveDialog needs no frame and can run inside the
// callback given to Connect, while the dialog is still open.
ProgramScreenshotRun::ProgramScreenshotRun() : m_pApp(std::make_unique<CTarvikApp>())
{
    // Set before InitInstance, so a message box raised during the start is also printed and
    // answered.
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
    // The window goes here, while m_pApp still exists; that member is destroyed only after this
    // body.
    if (m_pFrame && m_pFrame->GetSafeHwnd())
        m_pFrame->DestroyWindow();
}

void ProgramScreenshotRun::Connect(UINT nCommand, const std::function<void(CWnd*)>& onDialog)
{
    AfxSetModalLoopHook(onDialog);
    // SendMessage returns only when the command's handler has finished, so the hook covers this
    // command's dialogs and is then cleared.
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

bool ProgramScreenshotRun::OpenTreePath(std::initializer_list<const char*> steps, bool bExpandLast)
{
    AWorkBarDlg* pWorkBar = m_pFrame->GetWorkBarDlg();
    AWorkTree* pTree = pWorkBar ? pWorkBar->GetWorkTree() : nullptr;
    if (pTree == nullptr)
        return false;
    HTREEITEM hItem = pTree->GetChildItem(pWorkBar->GetProjectElement()->GetTreeItem());
    size_t nStep = 0;
    for (const char* pszStep : steps)
    {
        // A step "" keeps hItem and skips the search, since h starts as null. With {"", "Tables"}
        // the first root is expanded, then searched for a child starting with "Tables".
        HTREEITEM hNext = *pszStep ? nullptr : hItem;
        for (HTREEITEM h = *pszStep ? pTree->GetChildItem(hItem) : nullptr; h;
             h = pTree->GetNextSiblingItem(h))
            if (pTree->GetItemText(h).Find(pszStep) == 0)
            {
                hNext = h;
                break;
            }
        if (hNext == nullptr)
        {
            std::fprintf(stderr, "no item %s\n", pszStep);
            return false;
        }
        hItem = hNext;
        if (++nStep < steps.size() || bExpandLast)
            pTree->Expand(hItem, TVE_EXPAND);
    }
    pTree->SelectItem(hItem);
    return true;
}
