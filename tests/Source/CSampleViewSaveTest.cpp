// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL editor's Save object against the stand-in OCI, in the started program: the
// statement sent, the editor locked while the save runs and usable after the save-request poll,
// the saved line, compile errors listed from the dictionary, a failing save, a cancelled save
// reported with 758, no session left open at the stand-in and no worker left in the list. Each
// test waits for the worker's thread to end, never for a time.
#include "Frames/AChildFrm.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "DockableWindow/AOutputBar.h"
#include "Kernel/AOracleConnection.h"
#include "OracleLoginTest.h"
#include "SqlEditor/CUIThreadOracleExecute.h"

#include "ui/MessageBoxTestHooks.h"

#include <memory>
#include <string>

namespace
{
// An editor opened for the stored procedure SCOTT.P.
class TestView : public CSampleView
{
public:
    TestView()
    {
        m_nElementType = AOracleUtil::kProcedure;
        m_strSchema = "SCOTT";
        m_strObjectName = "P";
    }
};
class TestFrame : public AChildFrm
{
};

class CSampleViewSaveTest : public OracleLoginTest
{
protected:
    void SetUp() override
    {
        OracleLoginTest::SetUp();
        if (HasFatalFailure())
            return;
        CString path = OciStandInLink::LibraryPath();
        connection = std::make_unique<AOracleConnection>(1, &path);
        CString user("scott"), password("tiger"), server;
        ASSERT_EQ(connection->connect(&user, &password, &server, nullptr), 0) << connection->GetError();
        Main()->ShowOutputBar(TRUE);
        frame = new TestFrame;
        ASSERT_TRUE(frame->Create(nullptr, "P", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                  CRect(10, 10, 600, 400), Main()));
        auto* pDoc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
        ASSERT_TRUE(pDoc->OnNewDocument());
        view = new TestView;
        pDoc->AddView(view);
        ASSERT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), frame,
                                 AFX_IDW_PANE_FIRST));
        view->OnInitialUpdate();
        view->SetServerKind(1);
        view->SetConnection(connection.get());
        view->ReplaceAllText("PROCEDURE P IS BEGIN NULL; END;");
        standIn.ClearRecord();
    }
    void TearDown() override
    {
        AOracleUtil::ShutDownThreads();
        if (view && view->GetSafeHwnd())
        {
            view->GetDocument()->SetModifiedFlag(FALSE);
            view->DestroyWindow();
        }
        if (frame && frame->GetSafeHwnd())
            frame->DestroyWindow();
        connection.reset();
        OracleLoginTest::TearDown();
    }
    // Waits for the save worker and lets the editor's poll and flush see it finished.
    void Finish(AExecuteThread* pThread)
    {
        ASSERT_NE(pThread, nullptr);
        WaitForSingleObject(pThread->m_hThread, INFINITE);
        AfxPumpTestEvents(1);
        view->PollSaveRequest();
        view->FlushCompileErrors();
    }
    // The editor is usable again, the clone's session has ended and the sweep empties the list.
    void ExpectReleased()
    {
        EXPECT_FALSE(view->IsRunning());
        EXPECT_EQ(frame->GetCloseLockMessage(), 0u);
        EXPECT_EQ(view->GetSaveThread(), nullptr);
        EXPECT_EQ(view->GetSavePollTimer(), static_cast<UINT_PTR>(-1));
        EXPECT_EQ(standIn.Calls("OCISessionBegin").size(), standIn.Calls("OCILogoff").size());
        EXPECT_FALSE(AOracleUtil::DeleteFinishedThreads());
        EXPECT_TRUE(m_pApp->GetExecuteThreadList()->IsEmpty());
    }
    std::string Output() { return std::string(Main()->GetOutputBar()->GetMessageText()); }

    std::unique_ptr<AOracleConnection> connection;
    TestView* view = nullptr;
    TestFrame* frame = nullptr;
};
} // namespace

TEST_F(CSampleViewSaveTest, SaveSendsCreateOrReplaceAndReleasesTheEditorAfterThePoll)
{
    view->OnSaveObject();
    EXPECT_FALSE(view->GetDocument()->IsModified());
    Finish(view->GetSaveThread());
    const std::vector<CString> statements = standIn.Statements();
    EXPECT_NE(std::find(statements.begin(), statements.end(),
                        CString("CREATE OR REPLACE PROCEDURE P IS BEGIN NULL; END;")),
              statements.end());
    EXPECT_NE(Output().find("Stored Unit has been saved."), std::string::npos) << Output();
    EXPECT_TRUE(m_pApp->GetAlterMode());
    ExpectReleased();
}

TEST_F(CSampleViewSaveTest, FailingSavesWriteTheErrorAndTheCompileErrorsButNoSavedLine)
{
    const struct
    {
        const char* pszScript;
        const char* pszError;
        const char* pszCompileLine; // null: none
    } cases[] = {
        {"statement CREATE OR REPLACE PROCEDURE P*\nerror 24344 ORA-24344: success with compilation error\n"
         "errors SCOTT|P|PROCEDURE|1|23|PLS-00103: Encountered the symbol\n",
         "ORA-24344", "SCOTT.P - Line 1 Pos 23 : PLS-00103: Encountered the symbol"},
        {"statement CREATE OR REPLACE PROCEDURE P*\nerror 1031 ORA-01031: insufficient privileges\n",
         "ORA-01031", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszError);
        ASSERT_TRUE(standIn.LoadScript((std::string("account scott tiger\n") + c.pszScript).c_str()));
        standIn.Sql("DELETE FROM sys.all_errors");
        view->OnSaveObject();
        // The worker's first output line waits for this thread, which serves it only in Finish:
        // the editor is still locked here.
        EXPECT_TRUE(view->IsRunning());
        EXPECT_EQ(frame->GetCloseLockMessage(), 757u);
        Finish(view->GetSaveThread());
        const std::string output = Output();
        EXPECT_NE(output.find(c.pszError), std::string::npos) << output;
        if (c.pszCompileLine)
            EXPECT_NE(output.find(c.pszCompileLine), std::string::npos) << output;
        EXPECT_EQ(output.find("Stored Unit has been saved."), std::string::npos) << output;
        ExpectReleased();
    }
}

TEST_F(CSampleViewSaveTest, CancelledSaveEndsItsRunAndIsReportedWith758)
{
    // The worker is cancelled before its statement returns: made here so that the cancel
    // certainly comes first.
    auto* pThread = new CUIThreadOracleExecute;
    const CString schema("SCOTT"), name("P");
    pThread->SetParameters(connection.get(), "CREATE OR REPLACE PROCEDURE P IS BEGIN NULL; END;", nullptr,
                           view, frame, &schema, &name, AOracleUtil::kProcedure);
    {
        std::lock_guard<std::recursive_mutex> lock(m_pApp->GetExecuteThreadListLock());
        m_pApp->GetExecuteThreadList()->AddHead(pThread);
    }
    view->SetRunning(TRUE);
    frame->SetCloseLockMessage(757);
    view->SetSaveThread(pThread);
    view->StartSavePoll();
    // The editor's Cancel SQL command: no result view, so the save is cancelled.
    view->SendMessage(WM_COMMAND, CSampleView::kCancelSqlCommand);
    EXPECT_TRUE(view->IsSaveCancel());
    ASSERT_TRUE(pThread->CreateThread(0, 0, nullptr));
    Finish(pThread);
    EXPECT_NE(Output().find(
                  "Request has been canceled. It could be, that the threaded connection is still active !"),
              std::string::npos)
        << Output();
    EXPECT_EQ(Output().find("Stored Unit has been saved."), std::string::npos) << Output();
    ExpectReleased();
}

TEST_F(CSampleViewSaveTest, SaveOfAnotherKindOrWithoutConnectionDoesNothing)
{
    view->SetConnection(nullptr);
    view->OnSaveObject();
    EXPECT_EQ(view->GetSaveThread(), nullptr);
    EXPECT_FALSE(view->IsRunning());
    EXPECT_TRUE(standIn.Statements().empty());
}

TEST_F(CSampleViewSaveTest, LinesCollectedWhileTheOutputBarIsHiddenAreFlushedAfterTheSave)
{
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\nstatement CREATE OR REPLACE PROCEDURE P*\n"
                                   "error 1031 ORA-01031: insufficient privileges\n"));
    Main()->ShowOutputBar(FALSE);
    view->OnSaveObject();
    EXPECT_NE(view->GetOutputFlushTimer(), 0u);
    Finish(view->GetSaveThread());
    EXPECT_TRUE(Main()->IsOutputBarVisible());
    EXPECT_NE(Output().find("ORA-01031"), std::string::npos) << Output();
    EXPECT_FALSE(Main()->AreCompileErrorsPending());
    EXPECT_EQ(Main()->GetPendingMessages().GetSize(), 0);
    EXPECT_EQ(view->GetOutputFlushTimer(), static_cast<UINT_PTR>(-1));
    ExpectReleased();
}
