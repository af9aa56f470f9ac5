// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the login tests of every server kind: the whole program started (InitInstance) on
// the shipped preference.xml in the test's own settings folder, after the kind's fixture made
// its database on the run's test server (a kind tested against a stand-in client names no
// server); message boxes recorded; the modal dialogs driven
// through the modal-loop hook, so no test waits on a window.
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

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class LoginDialogTest : public StartedProgramTest
{
protected:
    explicit LoginDialogTest(const std::string& server) : env(server), m_bServer(!server.empty()) {}

    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(!m_bServer || env.IsValid()) << env.Error();
        PrepareServer();
        if (HasFatalFailure())
            return;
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
        CleanUpServer();
        StartedProgramTest::TearDown();
    }
    // Makes what the kind's tests need on the server (before the program starts) and removes it.
    virtual void PrepareServer() {}
    virtual void CleanUpServer() {}
    // The changes to the shipped preference.xml.
    virtual std::vector<std::pair<std::string, std::string>> Preferences() { return {}; }

    // Runs every modal dialog through drive (called with the dialog's window) and cancels what is
    // still open afterwards.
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
    // Runs the dialog modally; drive acts on it inside its modal loop. Returns DoModal's result.
    template <class Dialog> INT_PTR Run(Dialog& dialog, const std::function<void(Dialog&)>& drive)
    {
        Drive(
            [&](CWnd* pWnd)
            {
                if (pWnd == &dialog)
                    drive(dialog);
            });
        const INT_PTR nResult = dialog.DoModal();
        AfxSetModalLoopHook({});
        return nResult;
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
    // The control id of the control that has the focus, 0 for none.
    static int FocusId()
    {
        CWnd* pFocus = CWnd::GetFocus();
        return pFocus ? pFocus->GetDlgCtrlID() : 0;
    }
    std::string FirstBox() const { return boxes.empty() ? std::string() : boxes[0]; }

    APreferenceStore& Store() { return *m_pApp->GetPreferenceStore(); }
    CMainFrame* Main() { return m_pApp->GetMainFrame(); }
    AWorkBarDlg* WorkBar() { return Main()->GetWorkBarDlg(); }

    tarvik::test::TestServerEnv env;
    bool m_bServer;
    std::unique_ptr<CTarvikApp> m_pApp;
    std::vector<std::string> boxes;
};
