// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Excel workbook writer: cell names, and the .xlsx read back with minizip holding
// the header texts in row 1 and the rows below, each cell by its name.
#include "ExportTestSupport.h"
#include "ZipTestSupport.h"

#include "Excel/AExcel.h"
#include "Export/AExcelExport.h"

#include "ui/UiTestHooks.h"

#include <atomic>
#include <thread>

TEST(AExcelExportCellNameTest, ColumnLettersFollowTheSheetsNaming)
{
    struct Case
    {
        int row, column;
        const char* name;
    };
    for (const Case& c :
         {Case{1, 1, "A1"}, Case{1, 26, "Z1"}, Case{1, 27, "AA1"}, Case{2, 52, "AZ2"}, Case{1, 53, "BA1"},
          Case{10, 702, "ZZ10"}, Case{1, 703, "AAA1"}, Case{1, 16384, "XFD1"}})
        EXPECT_STREQ(AExcelExport::GetCellName(c.row, c.column).GetString(), c.name) << c.name;
}

TEST_F(ExportTest, WorkbookHoldsTheHeaderInRowOneAndTheRowsBelow)
{
    Fill({{"id", "name"}, {"1", "M\xC3\xBCller"}, {"2", "a<b"}}, {CMyGridView::kNumber, CMyGridView::kText});
    AExcelExport writer(m_pView, nullptr);
    const std::string path = Path("book.xlsx");
    ASSERT_TRUE(Export(writer, path));
    EXPECT_EQ(writer.GetExportedCount(), 2);
    const std::map<std::string, std::string> expected = {
        {"A1", "id"}, {"B1", "name"}, {"A2", "1"}, {"B2", "M\xC3\xBCller"}, {"A3", "2"}, {"B3", "a&lt;b"}};
    EXPECT_EQ(ReadSheetCells(path), expected);
    EXPECT_FALSE(m_app.GetExcel()->IsWorkbookOpen()) << "the workbook is closed after the export";
    EXPECT_EQ(Entries(), std::vector<std::string>{"book.xlsx"});
}

TEST_F(ExportTest, OperationOfAnotherThreadRunsOnTheMainWindowsThread)
{
    // A script thread hands its workbook operations over (message 1081) and gets the result once
    // they ran, while this thread serves its windows.
    AExcel& excel = *m_app.GetExcel();
    excel.Start();
    const std::string path = Path("script.xlsx");
    std::atomic<bool> done{false};
    std::vector<std::string> results;
    std::thread script(
        [&]
        {
            auto run = [&](int nOperation, std::initializer_list<const char*> arguments)
            {
                excel.ClearArguments();
                for (const char* argument : arguments)
                    excel.PushArgument(argument);
                excel.PostOperation(AExcel::kOperationMessage, 0, nOperation);
                excel.WaitForOperation();
                results.emplace_back(excel.GetArguments()[0].GetString());
            };
            run(AExcel::kCreateWorkbook, {path.c_str(), "TRUE"});
            run(AExcel::kOpenWorkbook, {path.c_str()});
            run(AExcel::kPutCell, {"B2", "from the script"});
            run(AExcel::kSave, {});
            run(AExcel::kClose, {});
            done = true;
        });
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return done.load(); }, 30000));
    script.join();
    EXPECT_EQ(results, (std::vector<std::string>{"1", "1", "1", "1", "1"}));
    EXPECT_EQ(ReadSheetCells(path), (std::map<std::string, std::string>{{"B2", "from the script"}}));
}
