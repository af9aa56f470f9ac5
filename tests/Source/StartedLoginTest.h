// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture base of the login and connection-root tests of every server kind: the whole program
// started (InitInstance) on the shipped preference.xml in the test's own settings folder, after
// the kind made ready what it connects to; message boxes recorded; the modal dialogs driven
// through the modal-loop hook, so no test waits on a window.
#pragma once

#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "Windows/CFolderPropSheet.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Services/AElementEntry.h"
#include "DockableWindow/AOutputBar.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "AProgramConnectionServices.h"
#include "Registry/APreferenceStore.h"
#include "Source/MainFrameTestSupport.h"

#include "ui/CDialog.h"
#include "ui/CListCtrl.h"
#include "ui/CPropertySheet.h"
#include "ui/UiTestHooks.h"
#include "ui/WinListView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class StartedLoginTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        CheckServer();
        if (HasFatalFailure())
            return;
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
    // Asserts that the kind's server (or stand-in) can be used at all.
    virtual void CheckServer() {}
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
    template <class Dialog>
    INT_PTR Run(Dialog& dialog, const std::function<void(std::type_identity_t<Dialog>&)>& drive)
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
    // The lines of a login's profile list.
    template <class Dialog> static std::vector<std::string> Entries(Dialog& dialog)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < dialog.GetProfileList().GetCount(); ++i)
            entries.emplace_back(dialog.GetProfileList().ReadItemText(i).GetString());
        return entries;
    }
    // Selects line nIndex of a login's profile list as the user does.
    template <class Dialog> static void Select(Dialog& dialog, int nIndex)
    {
        dialog.GetProfileList().SetCurSel(nIndex);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(dialog.GetProfileList().GetDlgCtrlID(), CBN_SELCHANGE), 0);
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
    // Takes the profile of row nRow on the connection folder's open page as a double click does.
    static void TakeFolderProfile(CFolderPropSheet& sheet, int nRow)
    {
        CListCtrl* pList = sheet.GetActiveList();
        ASSERT_NE(pList, nullptr);
        pList->SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
        MSG msg = {};
        msg.hwnd = pList->GetSafeHwnd();
        msg.message = WM_LBUTTONDBLCLK;
        sheet.PreTranslateMessage(&msg);
    }

    // A connect command (nCommand) with the project node selected, as after the start (the
    // connect commands are enabled then); every modal dialog goes through login. Returns the
    // node the command made active, null when it made none.
    ATreeElement* RunConnectCommand(UINT nCommand, const std::function<void(CWnd*)>& login)
    {
        Drive(login);
        WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
        ATreeElement* pBefore = WorkBar()->GetActiveElement();
        Main()->SendMessage(WM_COMMAND, nCommand);
        AfxSetModalLoopHook({});
        ATreeElement* pActive = WorkBar()->GetActiveElement();
        return pActive == pBefore ? nullptr : pActive;
    }
    // The text of the node's tree item.
    CString Label(ATreeElement* pNode) { return WorkBar()->GetWorkTree()->GetItemText(pNode->GetTreeItem()); }
    // Whether the work bar holds a node of element type nType.
    bool HasElementOfType(int nType)
    {
        for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
            if (pEntry->m_pElement->GetElementType() == nType)
                return true;
        return false;
    }
    // Inserts pRoot under the project as a project load does, with a connect that fails: the
    // insert must report the failure and still leave the root in the tree; the work bar then keeps
    // it, as the project does, and frees it at the end.
    ::testing::AssertionResult InsertFailingRootWhileLoading(ATreeElement* pRoot)
    {
        WorkBar()->SetLoadingProject(TRUE);
        const BOOL bInserted =
            pRoot->InsertIntoTree(WorkBar()->GetWorkTree(), WorkBar()->GetProjectElement());
        WorkBar()->SetLoadingProject(FALSE);
        if (pRoot->GetTreeItem() == nullptr)
            return ::testing::AssertionFailure() << "the root is not in the tree";
        WorkBar()->AddElement(pRoot, pRoot->GetTreeItem());
        if (bInserted)
            return ::testing::AssertionFailure() << "the insert reported a connected root";
        return ::testing::AssertionSuccess();
    }
    // The Disconnect command (32852) on the root, answered Yes: one question, the root gone and
    // its line in the output bar.
    void ExpectDisconnectCommandRemoves(ATreeElement* pRoot)
    {
        const CString label = Label(pRoot);
        std::vector<std::string> questions;
        AfxSetMessageBoxHook(
            [&questions](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                questions.emplace_back(lpszText);
                return (nType & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
            });
        WorkBar()->GetWorkTree()->SelectItem(pRoot->GetTreeItem());
        Main()->SetDisconnectEnabled(TRUE);
        Main()->SendMessage(WM_COMMAND, 32852);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].rfind("Are you sure that you want to disconnect from the database ", 0), 0u)
            << questions[0];
        EXPECT_EQ(WorkBar()->FindElement(pRoot), nullptr);
        EXPECT_NE(
            Main()->GetOutputBar()->GetMessageText().Find("Database " + label + " has been disconnected"),
            -1);
    }

    APreferenceStore& Store() { return *m_pApp->GetPreferenceStore(); }
    CMainFrame* Main() { return m_pApp->GetMainFrame(); }
    AWorkBarDlg* WorkBar() { return Main()->GetWorkBarDlg(); }

    std::unique_ptr<CTarvikApp> m_pApp;
    std::vector<std::string> boxes;
};
