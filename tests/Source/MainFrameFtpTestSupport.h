// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the main frame's FTP tests: the whole program started with the FTP window
// open, message boxes recorded and answered OK, sites saved for the run's loopback FTP server,
// folders of each test's own below the tarvik account's home, the FTP trace and the list's
// names.
#pragma once

#include "CMainFrame.h"

#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarFTP.h"
#include "Ftp/CConnectDlg.h"
#include "Ftp/CFtpListView.h"
#include "Source/MainFrameTestSupport.h"

#include "TestServerEnv.h"
#include "ui/CListCtrl.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CMainFrameFtpTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_env.IsValid()) << m_env.Error();
        StartedProgramTest::SetUp();
        WritePreferences({{"FTP_Retries", "1"}, {"FTP_RetryDelay", "0"}, {"FTP_UsePASV", "1"}});
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR, UINT)
            {
                m_boxes.emplace_back(text ? text : "");
                return IDOK;
            });
        m_pApp = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_pApp->InitInstance());
        m_pFrame = m_pApp->GetMainFrame();
        ASSERT_TRUE(m_pApp->OpenFtpTemplate());
        m_pFrame->ShowOutputBar(TRUE);
        m_pList = m_pFrame->GetFtpListView();
        ASSERT_NE(m_pList, nullptr);
        m_nPort = std::stoi(m_env.Get("TARVIK_FTP_PORT"));
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        m_pApp.reset();
        StartedProgramTest::TearDown();
    }

    // Saves one site for the loopback server's tarvik account.
    void SaveSite(const char* pszName, const char* pszRemotePath = "", int nRetries = 1,
                  const std::string& localPath = "")
    {
        CConnectDlg sites;
        CFtpSite site;
        site.m_strName = pszName;
        site.m_strAddress = m_env.Get("TARVIK_FTP_HOST").c_str();
        site.m_strLogin = "tarvik";
        site.m_strPassword = "tarvik";
        site.m_nPort = m_nPort;
        site.m_nRetries = nRetries;
        site.m_nRetryDelay = 0;
        site.m_bUsePASVMode = TRUE;
        site.m_strRemotePath = pszRemotePath;
        site.m_strLocalPath = localPath.c_str();
        sites.AddSite(site);
        ASSERT_TRUE(sites.SerializeSites(TRUE));
    }
    // A folder of its own below the tarvik account's home; its remote path.
    std::string MakeRemoteFolder(const std::string& name)
    {
        const std::string remote = "/t175-" + std::to_string(::getpid()) + "-" + name;
        std::filesystem::create_directories(m_env.Get("TARVIK_FTP_HOME") + remote);
        return remote;
    }
    std::string Local(const std::string& remote) { return m_env.Get("TARVIK_FTP_HOME") + remote; }
    std::string Trace()
    {
        AfxPumpTestEvents(0);
        return m_pFrame->GetOutputBar()->GetPaneText(AOutputPaneEdit::kFTPPane).GetString();
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_pList->GetListCtrl().GetItemCount(); ++i)
            names.emplace_back(m_pList->GetItem(i)->m_strName.GetString());
        return names;
    }
    AFTPTreeCtrl* Tree() { return m_pFrame->GetFtpTree(); }
    std::string SelectedPath() { return Tree()->GetItemText(Tree()->GetSelectedItem()).GetString(); }

    tarvik::test::TestServerEnv m_env{"ftp"};
    std::unique_ptr<CTarvikApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
    CFtpListView* m_pList = nullptr;
    int m_nPort = 0;
    std::vector<std::string> m_boxes;
};
