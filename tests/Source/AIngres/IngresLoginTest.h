// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Ingres login and root tests: the whole program started (InitInstance) with the
// setting IngresLibraryPath naming the stand-in OpenAPI library (whose state the test shares
// through its link), message boxes recorded, and the modal dialogs driven through the modal-loop
// hook.
#pragma once

#include "IiapiStandInLink.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AProgramConnectionServices.h"
#include "Registry/APreferenceStore.h"
#include "Registry/ARegistry.h"
#include "Source/MainFrameTestSupport.h"

#include "ui/CDialog.h"
#include "ui/CPropertySheet.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IngresLoginTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(standIn.IsLoaded()) << IiapiStandInLink::LibraryPath();
        WritePreferences(Preferences());
        {
            ARegistry registry;
            ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
            registry.WriteString("IngresLibraryPath", IiapiStandInLink::LibraryPath());
        }
        m_pApp = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_pApp->InitInstance());
        // As the program's start does: server messages become message boxes.
        AProgramConnectionServices::Install();
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                boxes.emplace_back(lpszText);
                return IDOK;
            });
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        if (m_pApp && m_pApp->GetMainFrame() && m_pApp->GetMainFrame()->GetSafeHwnd())
            m_pApp->GetMainFrame()->DestroyWindow();
        m_pApp.reset();
        StartedProgramTest::TearDown();
    }
    // The changes to the shipped preference.xml.
    virtual std::vector<std::pair<std::string, std::string>> Preferences() { return {}; }

    // Runs every modal dialog through drive (called with the dialog's window) and cancels what is
    // still open afterwards, so no test waits on a window.
    void Drive(const std::function<void(CWnd*)>& drive)
    {
        AfxSetModalLoopHook(
            [drive](CWnd* pWnd)
            {
                drive(pWnd);
                if (pWnd->GetSafeHwnd() && pWnd->ContinueModal())
                {
                    if (auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd))
                        pSheet->PressButton(PSBTN_CANCEL);
                    else if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
                        pDialog->EndDialog(IDCANCEL);
                }
            });
    }
    static void Click(CWnd* pDialog, UINT nID)
    {
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                             reinterpret_cast<LPARAM>(pDialog->GetDlgItem(nID)->GetSafeHwnd()));
    }
    static CString Text(CWnd* pDialog, UINT nID)
    {
        CString text;
        pDialog->GetDlgItem(nID)->GetWindowText(text);
        return text;
    }
    static BOOL Enabled(CWnd* pDialog, UINT nID) { return pDialog->GetDlgItem(nID)->IsWindowEnabled(); }

    APreferenceStore& Store() { return *m_pApp->GetPreferenceStore(); }
    CMainFrame* Main() { return m_pApp->GetMainFrame(); }
    AWorkBarDlg* WorkBar() { return Main()->GetWorkBarDlg(); }

    IiapiStandInLink standIn;
    std::unique_ptr<CTarvikApp> m_pApp;
    std::vector<std::string> boxes;
};
