// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the InterBase login tests: the whole program started (InitInstance) on the shipped
// preference.xml, whose demo profile names a database file of the test's own made with isql in
// the run's Firebird folder (the engine runs embedded), message boxes recorded, and the modal
// dialogs driven through the modal-loop hook.
#pragma once

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AProgramConnectionServices.h"
#include "Registry/APreferenceStore.h"
#include "Source/MainFrameTestSupport.h"
#include "TestServerEnv.h"

#include "ui/CDialog.h"
#include "ui/CPropertySheet.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class InterbaseLoginTest : public StartedProgramTest
{
protected:
    InterbaseLoginTest() : env("firebird") {}

    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(env.IsValid()) << env.Error();
        setenv("FIREBIRD_LOCK", env.Get("FIREBIRD_LOCK").c_str(), 1);
        setenv("FIREBIRD_TMP", env.Get("FIREBIRD_TMP").c_str(), 1);
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        path = env.Get("TARVIK_FB_FOLDER") + "/" + std::to_string(getpid()) + "_" + info->test_suite_name() +
               "_" + info->name() + ".fdb";
        std::remove(path.c_str());
        const std::string command = "printf \"CREATE DATABASE '%s' USER 'SYSDBA';\\n\" '" + path + "' | " +
                                    env.Get("TARVIK_FB_ISQL") + " -q >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        WritePreferences(Preferences());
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
        std::remove(path.c_str());
        StartedProgramTest::TearDown();
    }
    // The changes to the shipped preference.xml: the demo profile names the test's database.
    virtual std::vector<std::pair<std::string, std::string>> Preferences() { return {{"Database", path}}; }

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

    tarvik::test::TestServerEnv env;
    std::string path;
    std::unique_ptr<CTarvikApp> m_pApp;
    std::vector<std::string> boxes;
};
