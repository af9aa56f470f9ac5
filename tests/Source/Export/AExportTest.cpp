// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the export base: an existing target is replaced only by a complete new file (Yes),
// kept on No, on a cancel, on a failed write and without a connection; zip archives are created
// and added to, and a failed packing fails the export and keeps the plain file.
#include "ExportTestSupport.h"
#include "ZipTestSupport.h"

#include "Export/ADelimitedCSVExport.h"
#include "Export/AInsertExport.h"

#include <csignal>
#include <sys/resource.h>

namespace
{
// Requests a cancel once the first row was written, as Escape during the export would.
class ACancellingExport : public AInsertExport
{
public:
    using AInsertExport::AInsertExport;
    // The base call comes first, so the row is already handed to the writer when the cancel is
    // requested. The counter goes 1, 2, 3, so the request is made on the first call only, and the
    // method itself returns normally.
    void WriteLine() override
    {
        AInsertExport::WriteLine();
        if (++m_nLines == 1)
            static_cast<CTarvikApp*>(AfxGetApp())->RequestCancel();
    }
    // Counts per writer, so a second writer cancels again after its own first row.
    int m_nLines = 0;
};

class AExportTest : public ExportTest
{
protected:
    void SetUp() override
    {
        // Must run first: it starts the program and creates the folder, and Fill needs the grid.
        ExportTest::SetUp();
        // The first row is the header, so three records are exported; the CSV texts expected below
        // hold no header line.
        Fill({{"id", "name"}, {"1", "a"}, {"2", "b"}, {"3", "c"}},
             {CMyGridView::kNumber, CMyGridView::kText});
    }
    // Returns the texts of the boxes recorded since SetUp cleared the records, overwrite questions
    // included.
    std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const auto& record : AfxGetMessageBoxRecords())
            texts.push_back(record.strText.GetString());
        return texts;
    }
};
} // namespace

TEST_F(AExportTest, ExistingFileIsReplacedOnYesAndKeptOnNo)
{
    const std::string path = Path("data.csv");
    ASSERT_TRUE(tarvik::test::WriteFile(path, "old"));
    {
        ADelimitedCSVExport writer(m_pView, nullptr);
        EXPECT_FALSE(Export(writer, path, IDNO));
        EXPECT_EQ(Read(path), "old");
    }
    // An assertion, because indexing an empty list on the next line would be undefined.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "File " + path + " already exists.\nWould you like to overwrite the file ?");
    ADelimitedCSVExport writer(m_pView, nullptr);
    EXPECT_TRUE(Export(writer, path, IDYES));
    EXPECT_EQ(Read(path), "1,a\n2,b\n3,c\n");
    // Lists the whole folder, so a work file left behind by either export would show up here.
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.csv"});
}

TEST_F(AExportTest, CancelAfterTheFirstRowLeavesTheOldFileAndNoPartialOne)
{
    const std::string path = Path("script.sql");
    ASSERT_TRUE(tarvik::test::WriteFile(path, "old"));
    ACancellingExport writer(m_pView, nullptr);
    writer.SetTableName("t");
    // The default answer is IDYES, so overwriting is agreed to and only the cancel can save the
    // old content.
    EXPECT_FALSE(Export(writer, path));
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"script.sql"});
    // A cancel with no old file leaves no file at all.
    ACancellingExport second(m_pView, nullptr);
    second.SetTableName("t");
    EXPECT_FALSE(Export(second, Path("new.sql")));
    EXPECT_EQ(Entries(), std::vector<std::string>{"script.sql"});
}

TEST_F(AExportTest, FailedWriteFailsTheExportAndKeepsTheOldFile)
{
    // Before, a full disk went unnoticed and the export reported its count.
    const std::string path = Path("data.csv");
    ASSERT_TRUE(tarvik::test::WriteFile(path, "old"));
    // Replaces the grid of SetUp with one record of 5000 characters, well over the 1000 byte limit
    // set below.
    Fill({{"id"}, {std::string(5000, 'x')}}, {CMyGridView::kText});
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Passing the file size limit raises SIGXFSZ, which ends the process by default. Once ignored,
    // the write fails with an error that the export can report.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
    // afterwards.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ADelimitedCSVExport writer(m_pView, nullptr);
    // The result is checked only after limit and handler are restored, since both apply to the
    // whole process, including files the test run itself writes.
    const BOOL ok = Export(writer, path);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.csv"});
    ASSERT_FALSE(Boxes().empty());
    EXPECT_NE(Boxes().back().find("could not be written"), std::string::npos) << Boxes().back();
}

TEST_F(AExportTest, WithoutAConnectionNoFileIsTouched)
{
    const std::string path = Path("data.csv");
    ASSERT_TRUE(tarvik::test::WriteFile(path, "old"));
    // Makes the Export helper skip SetConnection.
    m_bNoConnection = TRUE;
    ADelimitedCSVExport writer(m_pView, nullptr);
    EXPECT_FALSE(Export(writer, path));
    EXPECT_EQ(Read(path), "old");
    // The list holds this one text, so no overwrite question was asked although the target exists.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error during export. Can not clone connection or cursor."});
}

TEST_F(AExportTest, TargetInAMissingFolderIsRefused)
{
    ADelimitedCSVExport writer(m_pView, nullptr);
    EXPECT_FALSE(Export(writer, Path("missing/data.csv")));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Please enter a valid filename."});
}

TEST_F(AExportTest, ZipArchiveIsCreatedThenAddedTo)
{
    const std::string zip = Path("data.zip");
    {
        ADelimitedCSVExport writer(m_pView, nullptr);
        writer.EnableZip();
        writer.SetZipFile(zip.c_str());
        ASSERT_TRUE(Export(writer, Path("data.csv")));
    }
    // The entry carries the bare file name, without the folder.
    EXPECT_EQ(ReadZip(zip), (std::map<std::string, std::string>{{"data.csv", "1,a\n2,b\n3,c\n"}}));
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.zip"}) << "the packed file is removed";
    {
        ADelimitedCSVExport writer(m_pView, nullptr);
        // A tab gives the second entry content that differs from the first.
        writer.SetSeparator("\t");
        writer.EnableZip();
        writer.SetAddToZip(TRUE);
        writer.SetZipFile(zip.c_str());
        ASSERT_TRUE(Export(writer, Path("data.txt")));
    }
    // Comparing whole maps proves that the first entry survived unchanged, whatever the order
    // inside the archive.
    EXPECT_EQ(ReadZip(zip), (std::map<std::string, std::string>{{"data.csv", "1,a\n2,b\n3,c\n"},
                                                                {"data.txt", "1\ta\n2\tb\n3\tc\n"}}));
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.zip"});
}

TEST_F(AExportTest, FailedPackingFailsTheExportAndKeepsThePlainFile)
{
    const std::string zip = Path("data.zip");
    // Adding needs a readable archive, and this plain text is none, so the packing step fails
    // after the rows were written.
    ASSERT_TRUE(tarvik::test::WriteFile(zip, "not a zip archive"));
    ADelimitedCSVExport writer(m_pView, nullptr);
    writer.EnableZip();
    writer.SetAddToZip(TRUE);
    writer.SetZipFile(zip.c_str());
    EXPECT_FALSE(Export(writer, Path("data.csv")));
    EXPECT_EQ(Read(zip), "not a zip archive") << "the old archive is kept";
    // All three rows are there: the export's result is lost to the packing only, not the data.
    EXPECT_EQ(Read(Path("data.csv")), "1,a\n2,b\n3,c\n");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Could not create ZIP file."});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data.csv", "data.zip"}));
}
