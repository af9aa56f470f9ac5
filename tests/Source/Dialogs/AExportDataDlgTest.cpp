// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the export dialog over a grid the test fills: the input checks (file name, delimiter,
// table name) keep the dialog open; the default extension of each format; the zip archive beside
// the file, created anew or added to as the question is answered; the count line on success only.
#include "Export/ExportTestSupport.h"
#include "Export/ZipTestSupport.h"

#include "Export/AExportDataDlg.h"

#include "ui/UiTestHooks.h"

#include <functional>

namespace
{
class AExportDataDlgTest : public ExportTest
{
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        // The first row holds the column names and the other two are data, which is where the
        // count of 2 in the tests comes from. The second list gives each column's type, a number
        // and a text.
        Fill({{"id", "name"}, {"1", "a"}, {"2", "b"}}, {CMyGridView::kNumber, CMyGridView::kText});
        m_answer = IDYES;
        // Set after the base class's SetUp. A box with Yes and No buttons gets the test's
        // m_answer, any other gets OK. The mask removes the icon and default-button bits, which
        // would otherwise defeat the comparison.
        AfxSetMessageBoxHook(
            [this](LPCTSTR, LPCTSTR, UINT nType)
            {
                const UINT nButtons = nType & MB_TYPEMASK;
                return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? m_answer : IDOK;
            });
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        ExportTest::TearDown();
    }
    // Runs the dialog: setup fills it, then OK is pressed; the dialog is cancelled when it stays
    // open. Returns DoModal's result.
    INT_PTR RunDialog(const std::function<void(AExportDataDlg&)>& setup)
    {
        AExportDataDlg dialog;
        dialog.SetConnection(&m_connection);
        dialog.SetViews(m_pView, Editor(1));
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                // Leaves any other window's loop alone. Setup and the OK press are meant for the
                // dialog created above.
                if (pWnd != &dialog)
                    return;
                setup(dialog);
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                // Read before EndDialog below, which would make a refused dialog look like one
                // that closed by itself. The tests need this flag to tell a refusal from a
                // success.
                m_bStayedOpen = dialog.ContinueModal();
                if (m_bStayedOpen)
                    dialog.EndDialog(IDCANCEL);
            });
        const INT_PTR result = dialog.DoModal();
        AfxSetModalLoopHook({});
        return result;
    }
    std::vector<std::string> Boxes()
    {
        // Holds every box since the records were last cleared, so a test that checks one run has
        // to clear them before it.
        std::vector<std::string> texts;
        for (const auto& record : AfxGetMessageBoxRecords())
            texts.push_back(record.strText.GetString());
        return texts;
    }

    int m_answer = IDYES;
    BOOL m_bStayedOpen = FALSE;
};
} // namespace

TEST_F(AExportDataDlgTest, MissingInputKeepsTheDialogOpenWithItsMessage)
{
    struct Case
    {
        UINT format;
        const char* file;
        const char* message;
    };
    // Each case lacks exactly one input: the file name, then the delimiter of the free format,
    // then the table name of the insert script. The message can therefore come from that check
    // alone.
    for (const Case& c :
         {Case{AExportDataDlg::kAsciiId, "", "Please enter a valid filename."},
          Case{AExportDataDlg::kOtherId, "x.csv", "Please enter a character for the delimiter."},
          Case{AExportDataDlg::kInsertId, "x.sql", "Please enter a valid tablename for the insert script."}})
    {
        AfxClearMessageBoxRecords();
        // An empty name stays empty. Path("") would put the test's folder into the field, and the
        // check for a missing name would not be reached.
        const std::string file = c.file[0] ? Path(c.file) : "";
        EXPECT_EQ(RunDialog(
                      [&](AExportDataDlg& dialog)
                      {
                          dialog.SelectFormat(c.format);
                          dialog.SetDlgItemText(AExportDataDlg::kFileId, file.c_str());
                      }),
                  IDCANCEL)
            << c.message;
        EXPECT_TRUE(m_bStayedOpen) << c.message;
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.message});
    }
    // None of the refused exports has left a file behind.
    EXPECT_TRUE(Entries().empty());
}

TEST_F(AExportDataDlgTest, EachFormatAppendsItsExtensionAndReportsTheCount)
{
    struct Case
    {
        UINT format;
        const char* name;
        const char* file;
    };
    // Five names have no extension and get the format's own. The last, "k.txt", already has one
    // and keeps it although its format would add .csv.
    for (const Case& c :
         {Case{AExportDataDlg::kAsciiId, "a", "a.csv"}, Case{AExportDataDlg::kTabId, "t", "t.csv"},
          Case{AExportDataDlg::kHtmlId, "h", "h.html"}, Case{AExportDataDlg::kInsertId, "s", "s.sql"},
          Case{AExportDataDlg::kExcelId, "x", "x.xlsx"}, Case{AExportDataDlg::kAsciiId, "k.txt", "k.txt"}})
    {
        const std::string file = Path(c.name);
        EXPECT_EQ(RunDialog(
                      [&](AExportDataDlg& dialog)
                      {
                          dialog.SelectFormat(c.format);
                          // Set for every format, though just the insert script asks for it.
                          dialog.SetDlgItemText(AExportDataDlg::kTableId, "t");
                          dialog.SetDlgItemText(AExportDataDlg::kFileId, file.c_str());
                      }),
                  IDOK)
            << c.file;
        EXPECT_EQ(::access(Path(c.file).c_str(), F_OK), 0) << c.file;
    }
    EXPECT_EQ(Read(Path("t.csv")), "1\ta\n2\tb\n");
    size_t lines = 0;
    // Counts the matches by searching on from one character past the last one. Six successful runs
    // have to give six lines.
    for (size_t at = Output().find("2 record(s) exported ..."); at != std::string::npos;
         at = Output().find("2 record(s) exported ...", at + 1))
        ++lines;
    EXPECT_EQ(lines, 6u) << Output();
}

TEST_F(AExportDataDlgTest, ZipArchiveBesideTheFileIsAddedToOnYesAndMadeAnewOnNo)
{
    // The archive takes the file's base name, so "data", "data.txt" and "data.csv" all lead to
    // data.zip. No format is chosen, and the default writes comma-separated text with .csv.
    auto zipped = [&](const char* name)
    {
        return RunDialog(
            [&](AExportDataDlg& dialog)
            {
                dialog.CheckDlgButton(AExportDataDlg::kZipId, BST_CHECKED);
                dialog.SetDlgItemText(AExportDataDlg::kFileId, Path(name).c_str());
            });
    };
    ASSERT_EQ(zipped("data"), IDOK);
    EXPECT_EQ(ReadZip(Path("data.zip")), (std::map<std::string, std::string>{{"data.csv", "1,a\n2,b\n"}}));
    EXPECT_TRUE(Boxes().empty()) << "no archive yet: no question";

    // Different contents, so that an entry written from now on can be told from the one already in
    // the archive.
    Fill({{"id"}, {"9"}}, {CMyGridView::kNumber});
    m_answer = IDYES; // add to the archive
    ASSERT_EQ(zipped("data.txt"), IDOK);
    EXPECT_EQ(ReadZip(Path("data.zip")),
              (std::map<std::string, std::string>{{"data.csv", "1,a\n2,b\n"}, {"data.txt", "9\n"}}));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0],
              "Zip file " + Path("data.zip") +
                  " already exists.\nWould you like to create a new one or add the export file to the "
                  "existing ZIP file ?\n\nYES will add the export file, NO will create a new ZIP file.");

    m_answer = IDNO; // a new archive
    // The new archive holds this one entry. The data.txt added before is gone with the old file,
    // and data.csv has the new contents.
    ASSERT_EQ(zipped("data.csv"), IDOK);
    EXPECT_EQ(ReadZip(Path("data.zip")), (std::map<std::string, std::string>{{"data.csv", "9\n"}}));

    AfxClearMessageBoxRecords();
    m_answer = IDCANCEL; // nothing happens
    EXPECT_EQ(zipped("data.csv"), IDCANCEL);
    EXPECT_TRUE(m_bStayedOpen);
    EXPECT_EQ(ReadZip(Path("data.zip")), (std::map<std::string, std::string>{{"data.csv", "9\n"}}));
    // The archive is the one file left in the folder: the plain export files do not remain beside
    // it.
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.zip"});
}
