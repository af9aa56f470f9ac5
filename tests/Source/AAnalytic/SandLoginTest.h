// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the SAND login and root tests: the whole program started (InitInstance) on the
// shipped preference.xml, the simulated Nucleus server with a nucleus.ini whose connection "SIM"
// leads to it, message boxes recorded, and the modal dialogs driven through the modal-loop hook.
#pragma once

#include "ASandSimulatedServer.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AProgramConnectionServices.h"
#include "Registry/APreferenceStore.h"
#include "Source/MainFrameTestSupport.h"

#include "ui/CDialog.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SandLoginTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        sim.Start();
        m_pApp = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_pApp->InitInstance());
        // As the program's start does: the library's messages become message boxes.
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
        sim.Stop();
        StartedProgramTest::TearDown();
    }

    // Runs every modal dialog through drive and cancels what is still open afterwards, so no
    // test waits on a window.
    void Drive(const std::function<void(CWnd*)>& drive)
    {
        AfxSetModalLoopHook(
            [drive](CWnd* pWnd)
            {
                drive(pWnd);
                if (pWnd->GetSafeHwnd() && pWnd->ContinueModal())
                    if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
                        pDialog->EndDialog(IDCANCEL);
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
    std::string FirstBox() const { return boxes.empty() ? std::string() : boxes[0]; }

    ASandSimulatedServer sim;
    std::unique_ptr<CTarvikApp> m_pApp;
    std::vector<std::string> boxes;
};
