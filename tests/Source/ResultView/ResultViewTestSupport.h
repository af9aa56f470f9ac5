// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the result view tests: the started program with its output bar shown, a child
// frame holding a result view, a run of a statement that waits for the browse thread (serving
// the steps it carries to this thread), and the grid's texts and the output bar read back.
#pragma once

#include "Frames/AChildFrm.h"
#include "GridCtrl/AGridCell.h"
#include "GridCtrl/CGridCtrl.h"
#include "CMainFrame.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AOutputBar.h"
#include "AProgramConnectionServices.h"
#include "ResultView/CUIThreadBrowse.h"

#include "core/KernelObjects.h"
#include "ui/WinGdi.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <string>

class CTestChildFrm : public AChildFrm
{
public:
    CTestChildFrm() = default;
};

class CTestGridView : public CMyGridView
{
public:
    CTestGridView() = default;
    void PostNcDestroy() override {} // owned by the test
};

class ResultViewTest : public StartedProgramTest
{
protected:
    // Starts the program and makes the frame and the view.
    void StartProgram()
    {
        ASSERT_TRUE(m_app.InitInstance());
        // As the program's start does: the connection layer's lines and boxes reach the windows.
        AProgramConnectionServices::Install();
        m_pMain = m_app.GetMainFrame();
        m_pMain->ShowOutputBar(TRUE);
        m_pFrame = new CTestChildFrm;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "result", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                     CRect(10, 10, 600, 400), m_pMain));
        m_pView = new CTestGridView;
        ASSERT_TRUE(m_pView->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), m_pFrame,
                                    AFX_IDW_PANE_FIRST));
    }
    // Puts the view into a document of its own, after an SQL editor as the document's first view
    // (made once), as in a browse window.
    CSampleView* Editor()
    {
        if (m_pEditor)
            return m_pEditor;
        auto* pDoc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
        EXPECT_TRUE(pDoc->OnNewDocument());
        m_pEditor = static_cast<CSampleView*>(RUNTIME_CLASS(CSampleView)->CreateObject());
        pDoc->AddView(m_pEditor);
        pDoc->AddView(m_pView);
        EXPECT_TRUE(m_pEditor->Create(nullptr, "", WS_CHILD, CRect(0, 0, 400, 200), m_pFrame, 1201));
        m_pEditor->OnInitialUpdate();
        return m_pEditor;
    }
    void TearDown() override
    {
        if (m_pEditor && m_pEditor->GetSafeHwnd())
        {
            // The editor's text is the test's: nothing to save.
            if (CDocument* pDoc = m_pEditor->GetDocument())
                pDoc->SetModifiedFlag(FALSE);
            m_pEditor->DestroyWindow();
        }
        if (m_pView)
        {
            if (m_pView->GetSafeHwnd())
                m_pView->DestroyWindow();
            delete m_pView;
        }
        if (m_pMain)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }

    // Starts the statement and waits for its browse thread.
    void Run(const char* pszSql)
    {
        m_app.SetPendingSql(pszSql);
        m_pView->Execute(TRUE, nullptr);
        Finish();
    }
    void Finish()
    {
        if (CUIThreadBrowse* pThread = m_pView->GetBrowseThread())
        {
            ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, INFINITE), WAIT_OBJECT_0);
        }
        AfxPumpTestEvents(1);
        ASSERT_EQ(m_pView->GetBrowseThread(), nullptr);
    }
    CGridCtrl& Grid() { return *m_pView->GetGridCtrl(); }
    // After a result whose fetch failed part-way: the rows read before the failure stay, no
    // more are pending, and the server's text is the run's error in status pane 0 (red) and, for
    // the kinds that write errors there (bInOutput), in the output bar.
    void ExpectResultEndedByFetchError(int nRowsBefore, const char* pszError, bool bInOutput)
    {
        EXPECT_EQ(Grid().GetRowCount(), nRowsBefore + 1) << "the header and the rows read";
        if (nRowsBefore > 0)
        {
            CString number;
            number.Format("%02i", nRowsBefore);
            EXPECT_EQ(Text(nRowsBefore, 0), number.GetString());
        }
        EXPECT_FALSE(m_pView->HasMoreRows());
        EXPECT_FALSE(Grid().GetMoreRowsPending());
        EXPECT_TRUE(m_pView->IsStatusError()) << "not \"Ready\"";
        EXPECT_NE(m_pView->GetRunError().Find(pszError), -1) << m_pView->GetRunError().GetString();
        EXPECT_NE(m_pView->GetFetchError().Find(pszError), -1) << m_pView->GetFetchError().GetString();
        EXPECT_EQ(Output().find(pszError) != std::string::npos, bInOutput) << Output();
    }
    std::string Text(int row, int col) { return Grid().GetItemText(row, col).GetString(); }
    // The output bar's text and the lines held back for the compile-errors list.
    std::string Output()
    {
        std::string text = m_pMain->GetOutputBar()->GetMessageText().GetString();
        for (int i = 0; i < m_pMain->GetPendingMessages().GetSize(); ++i)
            text += std::string(m_pMain->GetPendingMessages()[i].GetString()) + "\n";
        return text;
    }
    // The cell's horizontal alignment and the numeric flag of its header.
    UINT Align(int row, int col)
    {
        AGridItem item;
        item.row = row;
        item.col = col;
        item.mask = GVIF_FORMAT;
        Grid().GetItem(&item);
        return item.nFormat & (DT_CENTER | DT_RIGHT);
    }
    BOOL Numeric(int col)
    {
        AGridItem item;
        item.row = 0;
        item.col = col;
        item.mask = GVIF_FORMAT;
        Grid().GetItem(&item);
        return item.bNumeric;
    }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    CTestChildFrm* m_pFrame = nullptr;
    CTestGridView* m_pView = nullptr;
    CSampleView* m_pEditor = nullptr;
};
