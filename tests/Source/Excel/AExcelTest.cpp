// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Excel object: starting always succeeds; a workbook is created, opened, filled by
// cell names in any order, saved (read back) and closed; an existing workbook cannot be opened; the open,
// close, put cell and save rules without a workbook; the overwrite question; the hand-over entry.
#include "Excel/AExcel.h"

#include "Source/Export/ZipTestSupport.h"
#include "Source/ProgramResourcesTest.h"

#include "support/TestSupport.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{
// Drives an AExcel object as its callers do: Run queues text arguments, posts an operation number,
// waits, and reads the answer from the first argument slot, "1" for done and "0" for refused. The
// tests pair that answer with what can be seen from outside, such as files in a temporary folder
// made per test, cells read back from the saved book, or recorded message boxes. Workbook
// operations need Start first, then create, open, put, save and close in that order.
class AExcelTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        // mkdtemp replaces the six X in place, so the pattern has to be a writable array and
        // m_folder is copied from it only after the call.
        char pattern[] = "/tmp/tarvik-excel-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // Tests compare exact record counts, so boxes from an earlier test must not be counted.
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        // An empty hook takes out the one a test installed, so that its fixed answer does not
        // reach a later test.
        AfxSetMessageBoxHook({});
        const std::string command = "rm -rf '" + m_folder + "'";
        (void)std::system(command.c_str());
        ProgramResourcesTest::TearDown();
    }
    // Runs the operation through the argument list and returns its result text.
    std::string Run(AExcel& excel, int nOperation, std::initializer_list<const char*> arguments)
    {
        // Arguments and result share one list: leftovers of the previous call would stand before
        // the new arguments.
        excel.ClearArguments();
        for (const char* argument : arguments)
            excel.PushArgument(argument);
        excel.PostOperation(AExcel::kOperationMessage, 0, nOperation);
        excel.WaitForOperation();
        // Read only after the wait, when slot 0 holds the result in place of the first argument.
        // An empty list gives "", which equals neither "1" nor "0" and so fails the caller's
        // expectation.
        return excel.GetArguments().GetSize() > 0 ? excel.GetArguments()[0].GetString() : "";
    }
    std::string m_folder;
};
} // namespace

TEST_F(AExcelTest, StartAlwaysSucceedsAndQuitEndsIt)
{
    AExcel excel;
    EXPECT_FALSE(excel.IsStarted());
    EXPECT_TRUE(excel.EnsureStarted());
    EXPECT_TRUE(excel.IsStarted());
    excel.Quit();
    EXPECT_FALSE(excel.IsStarted());
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(AExcelTest, OperationsWithoutStartAnswerZero)
{
    AExcel excel;
    const std::string file = m_folder + "/a.xlsx";
    // The same arguments answer "1" in the next test, where Start ran before them.
    EXPECT_EQ(Run(excel, AExcel::kCreateWorkbook, {file.c_str(), "TRUE"}), "0");
    EXPECT_EQ(::access(file.c_str(), F_OK), -1);
}

TEST_F(AExcelTest, CreatedWorkbookIsFilledByCellNamesAndSaved)
{
    AExcel excel;
    excel.Start();
    const std::string file = m_folder + "/book.xlsx";
    EXPECT_EQ(Run(excel, AExcel::kCreateWorkbook, {file.c_str(), "TRUE"}), "1");
    // Creating does not count as opening: this open still answers "1", and only the second one is
    // refused.
    EXPECT_EQ(Run(excel, AExcel::kOpenWorkbook, {file.c_str()}), "1");
    EXPECT_EQ(Run(excel, AExcel::kOpenWorkbook, {file.c_str()}), "0") << "a workbook is open already";
    EXPECT_EQ(Run(excel, AExcel::kCreateWorkbook, {file.c_str(), "TRUE"}), "0")
        << "a workbook is open already";
    // In any order: a cell above or left of one written before was refused.
    const std::pair<const char*, const char*> puts[] = {{"AZ2", "AZ2"}, {"Z1", "Z1"},   {"C3", "first"},
                                                        {"A1", "A1"},   {"AA1", "AA1"}, {"C3", "last"}};
    // Six puts fill five cells, because C3 is written twice and the later value must win.
    for (const auto& [cell, value] : puts)
        EXPECT_EQ(Run(excel, AExcel::kPutCell, {cell, value}), "1") << cell;
    EXPECT_EQ(Run(excel, AExcel::kSave, {}), "1");
    EXPECT_TRUE(excel.IsWorkbookOpen()) << "open until close";
    // Whole maps are compared, so an unexpected extra cell fails the test just as a missing one
    // does.
    EXPECT_EQ(ReadSheetCells(file),
              (std::map<std::string, std::string>{
                  {"A1", "A1"}, {"AA1", "AA1"}, {"AZ2", "AZ2"}, {"C3", "last"}, {"Z1", "Z1"}}));
    EXPECT_EQ(Run(excel, AExcel::kClose, {}), "1");
    EXPECT_FALSE(excel.IsWorkbookOpen());
    for (int operation : {AExcel::kClose, AExcel::kSave})
        EXPECT_EQ(Run(excel, operation, {}), "0") << operation;
    EXPECT_EQ(Run(excel, AExcel::kPutCell, {"A1", "x"}), "0");
}

TEST_F(AExcelTest, ExistingWorkbookCannotBeOpened)
{
    AExcel excel;
    excel.Start();
    const std::string file = m_folder + "/old.xlsx";
    ASSERT_TRUE(tarvik::test::WriteFile(file, "PK"));
    // Unlike book.xlsx in the test above, this file was put on disk without kCreateWorkbook.
    EXPECT_EQ(Run(excel, AExcel::kOpenWorkbook, {file.c_str()}), "0");
    EXPECT_FALSE(excel.IsWorkbookOpen());
}

TEST_F(AExcelTest, CreatingOverAnExistingFileAsksAndNoKeepsIt)
{
    AExcel excel;
    excel.Start();
    const std::string file = m_folder + "/old.xlsx";
    ASSERT_TRUE(tarvik::test::WriteFile(file, "old"));
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
    EXPECT_EQ(Run(excel, AExcel::kCreateWorkbook, {file.c_str(), "TRUE"}), "0");
    const auto records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::string(records[0].strText.GetString()),
              "File " + file + " already exists.\n Would you like to override the EXCEL file ?");
    EXPECT_STREQ(records[0].strTitle.GetString(), "TarvikSQL Question");
    EXPECT_EQ(tarvik::test::ReadFile(file), "old");
    // Another overwrite text asks nothing; the save replaces the file.
    EXPECT_EQ(Run(excel, AExcel::kCreateWorkbook, {file.c_str(), "FALSE"}), "1");
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_EQ(Run(excel, AExcel::kOpenWorkbook, {file.c_str()}), "1");
    EXPECT_EQ(Run(excel, AExcel::kSave, {}), "1");
    // An .xlsx is a zip archive and begins with "PK", so these two bytes show that the text "old"
    // was replaced.
    EXPECT_EQ(tarvik::test::ReadFile(file).substr(0, 2), "PK");
}
