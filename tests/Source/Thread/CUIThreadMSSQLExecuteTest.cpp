// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CUIThreadMSSQLExecute against the stand-in DB-Library: the save runs on a clone of the
// connection (in the procedure's database), writes the saved or not-saved line (with the server's
// error first), tells the editor the outcome, and closes the clone. The run is called in the test's
// own thread.
#include "../Kernel/AMSSQLTestFixture.h"

#include "Frames/AChildFrm.h"
#include "SqlEditor/CSampleView.h"
#include "Connection/AConnectionServices.h"
#include "SqlEditor/CUIThreadMSSQLExecute.h"

TEST_F(AMSSQLTest, SaveWorkerWritesSavedAndNotSavedLines)
{
    Script("batch create procedure good as select 1\n"
           "batch create procedure bad as selec 1\nmessage 102 15 Incorrect syntax near 'selec'.\nfail\n");
    auto connection = Connected();
    {
        CUIThreadMSSQLExecute worker;
        worker.SetParameters(connection.get(), "create procedure good as select 1", 0, nullptr, nullptr);
        ASSERT_NE(worker.GetClone(), nullptr);
        EXPECT_NE(worker.GetClone(), connection.get());
        EXPECT_TRUE(worker.IsRunning());
        worker.Run();
        EXPECT_FALSE(worker.IsRunning());
        EXPECT_EQ(worker.GetClone(), nullptr); // disconnected and deleted
        EXPECT_EQ(worker.GetCursor(), nullptr);
    }
    // The texts are the string table's 765 and 1383 (empty where no table is loaded).
    const CString saved = AConnectionServices::LoadText(765), notSaved = AConnectionServices::LoadText(1383);
    EXPECT_EQ(services.OutputLines(), std::vector<CString>{saved});
    EXPECT_EQ(standIn.Calls("dbopen").size(), 1u); // the clone's own session
    EXPECT_EQ(standIn.Calls("dbclose").size(), 1u);

    services.Clear();
    CUIThreadMSSQLExecute failing;
    failing.SetParameters(connection.get(), "create procedure bad as selec 1", 0, nullptr, nullptr);
    failing.Run();
    EXPECT_EQ(services.OutputLines(),
              (std::vector<CString>{"No: 102 Incorrect syntax near 'selec'.\nServer : MS1", notSaved}));
    EXPECT_TRUE(connection->isConnected()); // the editor's session is untouched
}

namespace
{
class SaveTestView : public CSampleView
{
};
class SaveTestFrame : public AChildFrm
{
};
} // namespace

TEST_F(AMSSQLTest, SaveWorkerEndsTheEditorsRunAndSetsItsFlags)
{
    Script("batch create procedure bad as selec 1\nmessage 102 15 Incorrect syntax near 'selec'.\nfail\n");
    auto connection = Connected();
    SaveTestView view;
    SaveTestFrame frame;
    view.SetRunning(TRUE);
    frame.SetCloseLockMessage(757);
    view.SetSaveCancel(TRUE); // left from an earlier request
    CUIThreadMSSQLExecute worker;
    worker.SetParameters(connection.get(), "create procedure bad as selec 1", 0, &view, &frame);
    worker.Run();
    EXPECT_TRUE(view.IsSaveBusy());
    EXPECT_TRUE(view.IsSaveDone());
    EXPECT_FALSE(view.IsSaveCancel());
    EXPECT_FALSE(view.IsRunning());
    EXPECT_EQ(frame.GetCloseLockMessage(), 0u);
    EXPECT_EQ(services.OutputLines().back(), AConnectionServices::LoadText(1383));
}

// At the program's end a save is asked to stop: a statement the server has not answered yet is
// broken off, the save is not saved and the clone is closed, so the worker can be waited for.
TEST_F(AMSSQLTest, SaveWorkerAskedToStopBreaksItsStatementOff)
{
    Script("batch create procedure slow as select 1\nwait\n");
    auto connection = Connected();
    CUIThreadMSSQLExecute worker;
    worker.SetParameters(connection.get(), "create procedure slow as select 1", 0, nullptr, nullptr);
    worker.RequestStop();
    worker.Run();
    ASSERT_FALSE(services.OutputLines().empty());
    EXPECT_EQ(services.OutputLines().back(), AConnectionServices::LoadText(1383));
    EXPECT_EQ(worker.GetClone(), nullptr);
    EXPECT_EQ(standIn.Calls("dbclose").size(), 1u);
}

// A clone starts in the login's default database: the procedure's database is made current first,
// and a switch the server refuses sends nothing more and tells the editor the save failed.
TEST_F(AMSSQLTest, SaveWorkerSavesInTheGivenDatabaseAndTellsTheOutcome)
{
    Script("batch USE [locked]\nmessage 911 16 Database 'locked' cannot be opened.\nfail\n");
    auto connection = Connected();
    SaveTestView view;
    CUIThreadMSSQLExecute worker;
    worker.SetParameters(connection.get(), "ALTER PROCEDURE p AS SELECT 1", 0, &view, nullptr);
    worker.SetDatabase("sales");
    standIn.ClearRecord();
    worker.Run();
    EXPECT_EQ(standIn.Calls("dbcmd").front(), "dbcmd USE [sales]");
    EXPECT_FALSE(view.IsSaveFailed());
    EXPECT_EQ(services.OutputLines().back(), AConnectionServices::LoadText(765));

    services.Clear();
    CUIThreadMSSQLExecute refused;
    refused.SetParameters(connection.get(), "ALTER PROCEDURE p AS SELECT 1", 0, &view, nullptr);
    refused.SetDatabase("locked");
    standIn.ClearRecord();
    refused.Run();
    for (const CString& line : standIn.Calls("dbcmd"))
        EXPECT_EQ(line.Find("ALTER PROCEDURE"), -1) << line;
    EXPECT_TRUE(view.IsSaveFailed());
    EXPECT_TRUE(view.IsSaveDone());
    const std::vector<CString> lines = services.OutputLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].Find("cannot be opened"), -1) << lines[0];
    EXPECT_EQ(lines[1], AConnectionServices::LoadText(1383));
}
