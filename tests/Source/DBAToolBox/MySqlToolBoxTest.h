// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the tests on a MySQL DBA toolbox window in the started program on the run's MariaDB:
// "DBA ToolBox" (8773) on a MySQL root opens the window, whose list is let finish its run; the
// windows still open are closed at the end.
#pragma once

#include "Source/AMySql/MySqlTreeTest.h"
#include "Source/Lists/ListWindowTestSupport.h"
#include "ToolBoxTestSupport.h"

#include "Lists/APaneController.h"

class MySqlToolBoxTest : public MySqlTreeTest
{
protected:
    static constexpr int kMySqlToolBox = 63;

    void TearDown() override
    {
        CloseToolBox();
        MySqlTreeTest::TearDown();
    }
    // "DBA ToolBox" on a MySQL root: the new toolbox window's frame.
    ADBAToolBoxChildFrame* OpenToolBox()
    {
        if (m_pRoot == nullptr)
        {
            m_pRoot = NewRoot(server->Name());
            EXPECT_NE(m_pRoot, nullptr) << FirstBox();
            if (m_pRoot == nullptr)
                return nullptr;
            Expand(m_pRoot);
        }
        Focus(m_pRoot);
        Main()->SendMessage(WM_COMMAND, 8773);
        ADBAToolBoxChildFrame* pFrame = ToolBoxes::OpenFrame(*m_pApp, kMySqlToolBox);
        if (pFrame)
            FinishList(pFrame);
        return pFrame;
    }
    // Lets the right column's list end its run.
    static void FinishList(ADBAToolBoxChildFrame* pFrame)
    {
        if (auto* pController = dynamic_cast<APaneController*>(pFrame->GetReportPane()))
            ListWindows::Finish(pController->GetListView());
        else if (auto* pList = dynamic_cast<AListGridView*>(pFrame->GetReportPane()))
            ListWindows::Finish(pList);
    }
    void CloseToolBox()
    {
        if (!m_pApp)
            return;
        while (ADBAToolBoxChildFrame* pFrame = ToolBoxes::OpenFrame(*m_pApp, kMySqlToolBox))
            pFrame->SendMessage(WM_CLOSE);
    }

    ATreeMySqlRoot* m_pRoot = nullptr;
};
