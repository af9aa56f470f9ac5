// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder, fills
// the work bar's Adaptor templates page from a folder of scripts (one bound to a key), opens the
// script information dialog of one with the page's command 33010 and renders it beside the work
// bar to docs/screenshots/script-information.png. Run from the source root:
// build/bin/script_information_screenshot [folder].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/AAdaptorKeyManager.h"
#include "Dialogs/AAdaptorScriptInfoDlg.h"
#include "DockableWindow/ADockingBar.h"
#include "DockableWindow/ATemplateTreeCtrl.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include "core/Registry.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
void WriteScript(const std::string& path, const char* pszText)
{
    std::ofstream(path, std::ios::binary) << pszText;
}

HTREEITEM FindItem(ATemplateTreeCtrl* pTree, HTREEITEM hFirst, const CString& start)
{
    for (HTREEITEM h = hFirst; h; h = pTree->GetNextSiblingItem(h))
    {
        if (pTree->GetItemText(h).Find(start) == 0)
            return h;
        if (HTREEITEM hFound = FindItem(pTree, pTree->GetChildItem(h), start))
            return hFound;
    }
    return nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    int nResult = 1;
    {
        const std::string scripts = session.GetHome() + "/scripts";
        std::filesystem::create_directories(scripts + "/reports");
        WriteScript(scripts + "/table_sizes.bas",
                    "REM Table sizes\r\nREM ----------------------------------------\r\n"
                    "REM Lists the tables of the current schema with the\r\n"
                    "REM space they take, the largest first, and sums them.\r\n"
                    "REM\r\nREM Start it from an SQL editor of the schema.\r\n"
                    "REM Bound to Ctrl+Shift+F5.\r\n"
                    "total = 0\r\nprint \"total \"; total\r\n");
        WriteScript(scripts + "/invalid_objects.bas", "REM Recompiles the invalid objects.\r\nprint 1\r\n");
        WriteScript(scripts + "/reports/weekly.bas", "REM The weekly report.\r\nprint 1\r\n");
        HKEY hKey = nullptr;
        if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, AAdaptorKeyManager::kKeysKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                           nullptr, &hKey, nullptr) == ERROR_SUCCESS)
        {
            const CString path = CString((scripts + "/table_sizes.bas").c_str());
            const CString data = AAdaptorKeyManager::BuildKeyData(FALSE, TRUE, TRUE, VK_F5);
            RegSetValueEx(hKey, path, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<LPCTSTR>(data)),
                          static_cast<DWORD>(data.GetLength() + 1));
            RegCloseKey(hKey);
        }

        CTarvikApp app;
        CMainFrame* pFrame = app.InitInstance() ? app.GetMainFrame() : nullptr;
        AWorkBarDlg* pWorkBar = pFrame ? pFrame->GetWorkBarDlg() : nullptr;
        if (pWorkBar)
        {
            pFrame->ShowWindow(SW_RESTORE);
            pFrame->MoveWindow(0, 0, 900, 600);
            pFrame->GetPreferenceStore()->GetSettings().m_sOraclePrivateTemplates = scripts.c_str();
            pFrame->GetPreferenceStore()->GetSettings().m_sOracleTeamTemplates = "";
            pWorkBar->GetTabCtrl()->ShowPage(AWorkBarDlg::kTemplatePage);
            ATemplateTreeCtrl* pTree = pWorkBar->GetTemplatePage()->GetTemplateTree();
            AfxPumpTestEventsUntil([&] { return !pTree->IsLoading(); }, 60000);
            pTree->LoadTemplates(FALSE, 1, nullptr);
            AfxPumpTestEventsUntil([&] { return !pTree->IsLoading(); }, 60000);
            HTREEITEM hRoot = pTree->GetRootItem();
            if (HTREEITEM hFolder = FindItem(pTree, hRoot, "reports"))
                pTree->Expand(hFolder, TVE_EXPAND);
            pTree->Expand(hRoot, TVE_EXPAND);
            HTREEITEM hScript = FindItem(pTree, hRoot, "table_sizes");
            pFrame->GetWorkBar()->SetVertSize(CSize(260, 330));
            pFrame->RecalcLayout();
            if (hScript)
            {
                pTree->SelectItem(hScript);
                pTree->SendMessage(WM_COMMAND, ATemplateTreeCtrl::kWhatsThisCommand);
            }
            CWnd* pDialog = pTree->GetInfoDialog();
            if (pDialog)
            {
                CRect bar;
                pFrame->GetWorkBar()->GetWindowRect(&bar);
                pDialog->SetWindowPos(nullptr, bar.right + 10, bar.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                // The caret at the start of the text rather than all of it selected.
                pDialog->SendDlgItemMessage(AAdaptorScriptInfoDlg::kTextId, EM_SETSEL, 0, 0);
                pDialog->GetDlgItem(IDOK)->SetFocus();
                AfxPumpTestEvents(300);
                if (SaveScreenshotWithPopups(pFrame->GetWorkBar(), {pDialog},
                                             folder + "/script-information.png"))
                    nResult = 0;
                pDialog->DestroyWindow();
            }
            pFrame->DestroyWindow();
        }
    }
    if (nResult != 0)
        std::fprintf(stderr, "the script information dialog could not be rendered\n");
    return nResult;
}
