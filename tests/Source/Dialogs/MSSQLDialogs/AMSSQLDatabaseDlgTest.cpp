// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL Server database form in the started program against the stand-in DB-Library: a
// database double-clicked shows its name and creation date, looked up by the name as given, with
// its combo read-only and the file lists empty; the lists' menu; Save object sends the bare
// keywords and reports the server's refusal; the "Database files" editor shows the slider's
// position when the button comes up and takes the file chooser's choice; closing never asks.
#include "MSSQLFormTest.h"

#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseChildFrame.h"
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseDlg.h"
#include "Dialogs/MSSQLDialogs/AMSSQLDatafilesDlg.h"
#include "Source/WorkBarTestSupport.h"

#include "ui/CListCtrl.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MenuTestHooks.h"

#include <string>
#include <vector>

namespace
{
const char kSelect[] = "SELECT name,        crdate FROM   dbo.sysdatabases WHERE name = 'sales'";

class AMSSQLDatabaseDlgTest : public MSSQLFormTest
{
protected:
    // The form's row and lookup, and the refusal of its statement.
    std::string More() override
    {
        return std::string("batch ") + kSelect +
               "\ncolumn name varchar\ncolumn crdate datetime\nrow sales|2024-03-01 10:20:30\n"
               "batch SELECT name FROM dbo.sysdatabases order by name\ncolumn name varchar\n"
               "row other\nrow sales\n"
               "batch ALTER DATABASE\nmessage 102 15 Incorrect syntax near 'DATABASE'.\nfail\n";
    }
    // The form of sales, opened by a double click.
    AMSSQLDatabaseDlg* OpenForm()
    {
        ATreeElement* pDatabases = OpenDatabases();
        ATreeElement* pSales = pDatabases ? Find(pDatabases, "sales") : nullptr;
        if (pSales == nullptr)
            return nullptr;
        Settings().m_sExpandOnDoubleClick = "0";
        standIn.ClearRecord();
        m_pChild = Opened([&] { DoubleClick(pSales); });
        return m_pChild ? dynamic_cast<AMSSQLDatabaseDlg*>(m_pChild->GetActiveView()) : nullptr;
    }
    static CString Text(CWnd* pForm, int nId)
    {
        CString text;
        pForm->GetDlgItem(nId)->GetWindowText(text);
        return text;
    }

    CMDIChildWnd* m_pChild = nullptr;
};
} // namespace

TEST_F(AMSSQLDatabaseDlgTest, ShowsNameAndCreationDateAndTheListsStayEmpty)
{
    AMSSQLDatabaseDlg* pForm = OpenForm();
    ASSERT_NE(pForm, nullptr) << FirstBox();
    EXPECT_NE(dynamic_cast<AMSSQLDatabaseChildFrame*>(m_pChild), nullptr);
    const std::vector<std::string> sent = SentStatements();
    EXPECT_NE(std::find(sent.begin(), sent.end(), kSelect), sent.end()) << "the name as given";
    EXPECT_EQ(Text(pForm, AMSSQLDatabaseDlg::IDC_NAME), "sales");
    EXPECT_NE(std::string(Text(pForm, AMSSQLDatabaseDlg::IDC_CREATED)).find("2024"), std::string::npos);
    EXPECT_FALSE(pForm->GetDlgItem(AMSSQLDatabaseDlg::IDC_NAME)->IsWindowEnabled()) << "alter mode";
    for (int nId :
         {AMSSQLDatabaseDlg::IDC_PRIMARY, AMSSQLDatabaseDlg::IDC_FOR_LOAD, AMSSQLDatabaseDlg::IDC_FOR_ATTACH})
        EXPECT_FALSE(pForm->GetDlgItem(nId)->IsWindowEnabled()) << nId;
    for (int nId : {AMSSQLDatabaseDlg::IDC_DATA_FILES, AMSSQLDatabaseDlg::IDC_LOG_FILES})
    {
        auto* pList = dynamic_cast<CListCtrl*>(pForm->GetDlgItem(nId));
        ASSERT_NE(pList, nullptr) << nId;
        EXPECT_EQ(pList->GetItemCount(), 0) << nId;
        EXPECT_EQ(pList->GetHeaderCtrl()->GetItemCount(), 5) << nId;
    }
    EXPECT_EQ(std::string(pForm->GetDocument()->GetTitle()), "Database : [sales] / MSSQL Database MS1 - sa");

    // The lists' menu: only Enter new file is offered.
    std::vector<std::string> menu;
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND) -> UINT
        {
            menu = WorkBarTest::MenuLines(hMenu);
            return 0;
        });
    pForm->OnControlContextMenu(AMSSQLDatabaseDlg::IDC_LOG_FILES, 10, 10);
    AfxSetTrackPopupMenuHook({});
    EXPECT_EQ(menu, (std::vector<std::string>{"1155 Refresh list", "-", "1156 Enter new file",
                                              "1157 Alter active file (grayed)",
                                              "1158 Delete active datafile (grayed)"}));

    // Save object: the bare keywords, which the server refuses.
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    const std::vector<std::string> saved = SentStatements();
    EXPECT_NE(std::find(saved.begin(), saved.end(), "ALTER DATABASE "), saved.end());
    EXPECT_NE(OutputText().find("Incorrect syntax near 'DATABASE'."), std::string::npos) << OutputText();

    // Closing never asks.
    pForm->GetDocument()->SetModifiedFlag(TRUE);
    boxes.clear();
    CloseAndWait(m_pChild);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AMSSQLDatabaseDlgTest, TheFileEditorShowsTheGrowthAndTakesTheChosenFile)
{
    AMSSQLDatabaseDlg* pForm = OpenForm();
    ASSERT_NE(pForm, nullptr) << FirstBox();
    AfxClearCommonDialogRecords();
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {"/data/sales_2.ndf"});
    std::vector<CString> growth;
    CString fileName;
    BOOL bGrowthEnabled = TRUE;
    const INT_PTR nResult =
        Run(pForm->GetDataFileEditor(),
            [&](AMSSQLDatafilesDlg& dialog)
            {
                CWnd* pSlider = dialog.GetDlgItem(AMSSQLDatafilesDlg::IDC_GROWTH);
                bGrowthEnabled = dialog.GetDlgItem(AMSSQLDatafilesDlg::IDC_GROWTH_TEXT)->IsWindowEnabled();
                CRect rect;
                pSlider->GetClientRect(&rect);
                // At the left end, then a page to the right.
                AfxTestClick(pSlider, 1, rect.Height() / 2);
                growth.push_back(Text(&dialog, AMSSQLDatafilesDlg::IDC_GROWTH_TEXT));
                AfxTestClick(pSlider, rect.right - 2, rect.Height() / 2);
                growth.push_back(Text(&dialog, AMSSQLDatafilesDlg::IDC_GROWTH_TEXT));
                Click(&dialog, AMSSQLDatafilesDlg::IDC_BROWSE);
                fileName = Text(&dialog, AMSSQLDatafilesDlg::IDC_FILE_NAME);
                Click(&dialog, IDOK);
            });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_FALSE(bGrowthEnabled);
    ASSERT_EQ(growth.size(), 2u);
    EXPECT_EQ(growth[0], "0");
    EXPECT_EQ(growth[1], "20");
    EXPECT_EQ(fileName, "/data/sales_2.ndf");
    const std::vector<AFX_COMMONDIALOG_RECORD> records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].request.strTitle, "Select export filename");
    EXPECT_EQ(std::string(records[0].request.strInitialDir), templates);
    EXPECT_EQ(records[0].request.dwFlags & 0x90400u, 0x90400u);
    // Nothing comes back into the list.
    auto* pList = dynamic_cast<CListCtrl*>(pForm->GetDlgItem(AMSSQLDatabaseDlg::IDC_DATA_FILES));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetItemCount(), 0);
}
