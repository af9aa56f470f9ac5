// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: the started program with the forum test database configured, for the tests of
// posting and of the login and registration dialog: message boxes are recorded (and answered
// IDOK), modal dialogs run a script of the test's (the knowledge base's notice is confirmed), and
// helpers open the forum window, click a forum of the category bar, open a listed thread and
// drive the registration dialog.
#pragma once

#include "ForumTestDatabase.h"

#include "AProgramConnectionServices.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumRegistrationDlg.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "Dialogs/Controls/CGfxOutBarCtrl.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class ForumProgramTest : public StartedProgramTest
{
protected:
    using DialogScript = std::function<void(AForumRegistrationDlg&)>;

    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_forum.IsValid()) << m_forum.Error();
        WritePreferences({{"AlwaysMaximizedViews", "0"}, {"CheckInternet", "0"}});
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                m_boxes.push_back(lpszText);
                return IDOK;
            });
        AfxSetModalLoopHook(
            [this](CWnd* pDialog)
            {
                auto* pRegistration = dynamic_cast<AForumRegistrationDlg*>(pDialog);
                if (pRegistration == nullptr)
                {
                    pDialog->SendMessage(WM_COMMAND, IDOK, 0); // the knowledge base's notice
                    return;
                }
                ++m_nRegistrationDialogs;
                if (m_script)
                    m_script(*pRegistration);
                pDialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
            });
        ASSERT_TRUE(m_app.InitInstance());
        // As the program's start does: server messages become message boxes.
        AProgramConnectionServices::Install();
        m_pMain = m_app.GetMainFrame();
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        if (m_pMain != nullptr)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }

    // Knowledge Base (32979), as the user chooses it; FALSE when the forum window did not open.
    bool OpenForum()
    {
        m_forum.Configure();
        m_pMain->SendMessage(WM_COMMAND, 32979);
        AfxPumpTestEvents(10);
        m_pFrame = dynamic_cast<AForumChildFrame*>(m_pMain->MDIGetActive());
        m_pList = m_pFrame ? m_pFrame->GetThreadList() : nullptr;
        if (m_pList == nullptr)
            return false;
        m_pFrame->MDIMaximize();
        AfxPumpTestEvents(10);
        return true;
    }
    // The category bar reports a click on the item with that text.
    void ClickForum(const char* pszText)
    {
        CGfxOutBarCtrl& bar = m_pFrame->GetOutBar();
        for (int nFolder = 0; nFolder < bar.GetFolderCount(); ++nFolder)
        {
            bar.SelectFolder(nFolder);
            for (int i = 0; i < bar.GetItemCount(); ++i)
                if (bar.GetItemText(i) == pszText)
                {
                    m_pFrame->SendMessage(WM_OUTBAR_NOTIFY, OBE_ITEM_CLICKED, i);
                    AfxPumpTestEvents(10);
                    return;
                }
        }
        ADD_FAILURE() << "no bar item " << pszText;
    }
    // The item of the listed thread with that title; -1 when it is not listed.
    int RowOf(const char* pszTitle)
    {
        CReportCtrl& report = m_pList->GetReportCtrl();
        for (int r = 0; r < report.GetItemCount(); ++r)
            if (m_pList->GetCellText(report.GetItemFromRow(r), 1) == pszTitle)
                return report.GetItemFromRow(r);
        return -1;
    }
    // Selects the listed thread and runs Open Thread (32986).
    void OpenListedThread(const char* pszTitle)
    {
        const int iItem = RowOf(pszTitle);
        ASSERT_GE(iItem, 0) << pszTitle;
        CReportCtrl& report = m_pList->GetReportCtrl();
        report.SelectRows(report.GetRowFromItem(iItem), report.GetRowFromItem(iItem));
        m_pList->SendMessage(WM_COMMAND, 32986);
        AfxPumpTestEvents(10);
    }
    // Runs "Register into forums" (8725) with the script driving the dialog.
    void Register(const DialogScript& script)
    {
        m_script = script;
        m_pList->SendMessage(WM_COMMAND, 8725);
        m_script = nullptr;
    }
    // Types the four edits of the dialog and presses OK; the status line's text afterwards.
    static std::string TypeAndPressOk(AForumRegistrationDlg& dialog, const char* pszUser,
                                      const char* pszPassword, const char* pszEmail = "",
                                      const char* pszConfirm = "")
    {
        dialog.GetDlgItem(AForumRegistrationDlg::kUserNameId)->SetWindowText(pszUser);
        dialog.GetDlgItem(AForumRegistrationDlg::kPasswordId)->SetWindowText(pszPassword);
        dialog.GetDlgItem(AForumRegistrationDlg::kEmailId)->SetWindowText(pszEmail);
        dialog.GetDlgItem(AForumRegistrationDlg::kConfirmId)->SetWindowText(pszConfirm);
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
        return dialog.GetStatus().GetString();
    }
    // Selects row nRow of the dialog's forum list as a click does.
    static void SelectForumRow(AForumRegistrationDlg& dialog, int nRow)
    {
        dialog.GetForumList().SelectRows(nRow, nRow);
    }
    std::string Query(const std::string& sql) { return m_forum.Db().Query(sql); }

    ForumTestDatabase m_forum;
    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    AForumChildFrame* m_pFrame = nullptr;
    AForumThreadList* m_pList = nullptr;
    std::vector<std::string> m_boxes;
    DialogScript m_script;
    int m_nRegistrationDialogs = 0;
};
