// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the file finder on temporary folder trees: the name masks as Find in Files widens
// them, the depth-first order of subfolders, size bounds, the archive rule, plain, case-insensitive,
// whole-word and regular-expression hits with their find-pane lines and details (also after very
// long lines), an empty text, a link loop, files that cannot be read, stopping, and the project
// search over the work bar's file nodes.
#include "FindInFilesTestSupport.h"

#include "Tree/AWorkTree.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "FindInFiles/FileFinder.h"
#include "FindInFiles/FindFilesDlg.h"

#include "core/WinFile.h"

#include <algorithm>
#include <set>
#include <unistd.h>

namespace
{
class FileFinderTest : public FindInFilesTest
{
protected:
    // The options Find in Files makes for a name pattern: "*pattern*", archive-flagged entries.
    FileFinder::Options DialogOptions(const char* pszPattern, BOOL bSubfolders = FALSE)
    {
        FileFinder::Options options;
        options.folder = m_root.c_str();
        options.fileMask.Format("*%s*", pszPattern);
        options.subfolders = bSubfolders;
        options.criteria = FileFinder::kCriterionAttributes;
        options.attributeMask = FILE_ATTRIBUTE_ARCHIVE;
        return options;
    }
    // Runs the folder search; the found paths relative to the test folder, in the order found.
    std::vector<std::string> Find(const FileFinder::Options& options)
    {
        m_folders.clear();
        m_finder.RemoveAll();
        m_finder.SetCallback(&Record, this);
        const int nCount = m_finder.FindFiles(options);
        std::vector<std::string> found;
        for (int i = 0; i < m_finder.GetFileCount(); ++i)
            found.push_back(Relative(m_finder.GetFilePath(i).GetPath().str()));
        EXPECT_EQ(nCount, static_cast<int>(found.size()));
        return found;
    }
    std::string Relative(const std::string& path) const
    {
        return path.compare(0, m_root.size(), m_root) == 0 ? path.substr(m_root.size()) : path;
    }
    static void Record(FileFinder* pFinder, int nCode, void* pUserData)
    {
        auto* pTest = static_cast<FileFinderTest*>(pUserData);
        if (nCode == FileFinder::kFolderEntered)
            pTest->m_folders.push_back(pTest->Relative(pFinder->GetSearchingFolder().str()));
        if (nCode == FileFinder::kFileFound && pTest->m_nStopAfter > 0 &&
            pFinder->GetFileCount() >= pTest->m_nStopAfter)
            pFinder->StopSearch();
    }
    // The pane lines after searching one file written with the text.
    std::vector<std::string> Hits(const std::string& text, FileFinder::Options options,
                                  std::string* pPath = nullptr)
    {
        const std::string path = Write("hits.txt", text);
        if (pPath)
            *pPath = path;
        Output()->ClearFindResults();
        options.criteria |= FileFinder::kCriterionText;
        m_finder.SearchInFile(path.c_str(), options);
        return PaneLines();
    }
    static FileFinder::Options TextOptions(const char* pszText, BOOL bMatchCase = FALSE,
                                           BOOL bWholeWord = FALSE, BOOL bRegularExpression = FALSE)
    {
        FileFinder::Options options;
        options.text = pszText;
        options.matchCase = bMatchCase;
        options.wholeWord = bWholeWord;
        options.regularExpression = bRegularExpression;
        return options;
    }

    FileFinder m_finder;
    std::vector<std::string> m_folders;
    int m_nStopAfter = 0;
};

std::vector<std::string> Sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}
} // namespace

TEST_F(FileFinderTest, NameMasksAreWidenedAndIgnoreCase)
{
    for (const char* pszName : {"a.sql", "a.sql.bak", "x.sqlite", "B.SQL", "notes.txt", "Makefile"})
        Write(pszName, "x");
    std::filesystem::create_directories(m_root + "folder.sql");
    struct Case
    {
        const char* pszPattern;
        std::vector<std::string> expected;
    } cases[] = {
        {".sql", {"B.SQL", "a.sql", "a.sql.bak", "x.sqlite"}},
        {"", {"B.SQL", "Makefile", "a.sql", "a.sql.bak", "notes.txt", "x.sqlite"}},
        {"NOTES", {"notes.txt"}},
        {"?.sql", {"B.SQL", "a.sql", "a.sql.bak", "x.sqlite"}},
        {".none", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sorted(Find(DialogOptions(c.pszPattern))), c.expected) << c.pszPattern;

    // Without the archive rule a folder is found too, with its trailing "/"; the reset mask
    // "*.*" also takes names without a dot.
    FileFinder::Options options;
    options.folder = m_root.c_str();
    const std::vector<std::string> all = Find(options);
    EXPECT_EQ(std::count(all.begin(), all.end(), "folder.sql/"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Makefile"), 1);
    EXPECT_EQ(all.size(), 7u);
}

TEST_F(FileFinderTest, SubfoldersAreSearchedDepthFirstBeforeTheFoldersOwnFiles)
{
    Write("y.sql", "");
    Write("a/x.sql", "");
    Write("a/b/z.sql", "");
    Write("c/w.sql", "");
    EXPECT_EQ(Find(DialogOptions(".sql", TRUE)),
              (std::vector<std::string>{"a/b/z.sql", "a/x.sql", "c/w.sql", "y.sql"}));
    EXPECT_EQ(m_folders, (std::vector<std::string>{"a/b/", "a/", "c/", ""}));
    EXPECT_EQ(Find(DialogOptions(".sql")), std::vector<std::string>{"y.sql"});

    // A stop request ends the whole walk after the current entry.
    m_nStopAfter = 2;
    EXPECT_EQ(Find(DialogOptions(".sql", TRUE)), (std::vector<std::string>{"a/b/z.sql", "a/x.sql"}));
    EXPECT_EQ(m_folders, (std::vector<std::string>{"a/b/", "a/"}));
}

TEST_F(FileFinderTest, SizeBoundsAreInclusive)
{
    WriteSized("1023.dat", 1023);
    WriteSized("1024.dat", 1024);
    WriteSized("2048.dat", 2048);
    WriteSized("2049.dat", 2049);
    FileFinder::Options options = DialogOptions("");
    options.criteria |= FileFinder::kCriterionSize;
    options.minSize = 1 * 1024;
    options.maxSize = 2 * 1024;
    EXPECT_EQ(Sorted(Find(options)), (std::vector<std::string>{"1024.dat", "2048.dat"}));
}

TEST_F(FileFinderTest, TextHitsGiveLineAndColumnInTheFindPane)
{
    struct Case
    {
        const char* pszId;
        std::string text;
        FileFinder::Options options;
        std::vector<std::string> hits; // "(Pos l, c) :line" as the pane shows it
    } cases[] = {
        {"case-insensitive",
         "SELECT 1\nx select\nnothing\n",
         TextOptions("Select"),
         {"(Pos 1, 1) :SELECT 1 ", "(Pos 2, 3) :x select "}},
        {"match case", "SELECT 1\nx Select\n", TextOptions("Select", TRUE), {"(Pos 2, 3) :x Select "}},
        {"first occurrence", "ab ab\n", TextOptions("ab"), {"(Pos 1, 1) :ab ab "}},
        {"whole word",
         "x foo y\nxfoo y\nfoox y\nfoo,y\nfoo\n\tfoo\tz\nfoo",
         TextOptions("foo", FALSE, TRUE),
         {"(Pos 1, 3) :x foo y ", "(Pos 5, 1) :foo ", "(Pos 6, 2) :\tfoo\tz "}},
        {"whole word tries every occurrence",
         "xfoo foo\n",
         TextOptions("foo", FALSE, TRUE),
         {"(Pos 1, 6) :xfoo foo "}},
        {"whole word in CR LF lines",
         "a foo\r\nb\r\n",
         TextOptions("foo", FALSE, TRUE),
         {"(Pos 1, 3) :a foo "}},
        {"regular expression upper-cased",
         "123 abc\n",
         TextOptions("[a-z]+", FALSE, FALSE, TRUE),
         {"(Pos 1, 5) :123 abc "}},
        {"regular expression with case",
         "ABC abc\n",
         TextOptions("[a-z]+", TRUE, FALSE, TRUE),
         {"(Pos 1, 5) :ABC abc "}},
        {"regular expression ignores whole word",
         "xfoo\n",
         TextOptions("foo", FALSE, TRUE, TRUE),
         {"(Pos 1, 2) :xfoo "}},
        {"invalid regular expression finds nothing", "a(b\n", TextOptions("a(", FALSE, FALSE, TRUE), {}},
    };
    for (const Case& c : cases)
    {
        std::string path;
        const std::vector<std::string> lines = Hits(c.text, c.options, &path);
        std::vector<std::string> expected;
        for (const std::string& hit : c.hits)
            expected.push_back(path + " " + hit);
        EXPECT_EQ(lines, expected) << c.pszId;
    }
}

TEST_F(FileFinderTest, LongLinesAreReadWholeSoLaterLinesKeepTheirNumbers)
{
    // Regression: lines were read in pieces of 999 characters counted as lines, so the numbers
    // after a long line were wrong and a word across a piece boundary was missed.
    std::string text = std::string(5000, 'a') + "\n";
    text += std::string(996, 'b') + " needle " + std::string(3000, 'b') + "\n";
    text += "needle\n";
    std::string path;
    const std::vector<std::string> lines = Hits(text, TextOptions("needle", FALSE, TRUE), &path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, path.size() + 15), path + " (Pos 2, 998) :");
    EXPECT_EQ(lines[1], path + " (Pos 3, 1) :needle ");
    EXPECT_EQ(Details(0), "2,998," + path);
    EXPECT_EQ(Details(1), "3,1," + path);
}

TEST_F(FileFinderTest, HitsAreCountedPerFileForTheDialog)
{
    Write("one.sql", "select\nselect\n");
    Write("two.sql", "select\n");
    Write("none.sql", "insert\n");
    FindFilesDlg dialog;
    FileFinder::Options options = DialogOptions(".sql");
    options.text = "select";
    options.criteria |= FileFinder::kCriterionText;
    options.hitCounter = &dialog;
    EXPECT_EQ(Sorted(Find(options)), (std::vector<std::string>{"one.sql", "two.sql"}));
    EXPECT_EQ(dialog.GetHits(), 3);
    EXPECT_EQ(dialog.GetFilesWithHits(), 2);
    EXPECT_EQ(PaneLines().size(), 3u);
}

TEST_F(FileFinderTest, AnEmptyTextListsEveryFileThatPassesNameAndSize)
{
    Write("a.sql", "select\n");
    Write("b.sql", "");
    FileFinder::Options options = DialogOptions(".sql");
    EXPECT_EQ(Sorted(Find(options)), (std::vector<std::string>{"a.sql", "b.sql"}));
    EXPECT_FALSE(m_finder.SearchInFile((m_root + "a.sql").c_str(), options)) << "an empty text has no hit";
    EXPECT_TRUE(PaneLines().empty());
}

TEST_F(FileFinderTest, ALinkLoopEndsAndLinkedFoldersAreNotEntered)
{
    // Regression: folder links were followed, so a link back to a parent never ended.
    Write("a/f.sql", "select\n");
    ASSERT_EQ(::symlink(m_root.c_str(), (m_root + "a/loop").c_str()), 0);
    ASSERT_EQ(::symlink((m_root + "a/f.sql").c_str(), (m_root + "link.sql").c_str()), 0);
    FileFinder::Options options = DialogOptions("", TRUE);
    options.text = "select";
    options.criteria |= FileFinder::kCriterionText;
    EXPECT_EQ(Find(options), (std::vector<std::string>{"a/f.sql", "link.sql"}));
    EXPECT_EQ(m_folders, (std::vector<std::string>{"a/", ""}));
}

TEST_F(FileFinderTest, FilesThatCannotBeReadAreSkipped)
{
    Write("good.sql", "select\n");
    // A named pipe would block a reader forever; it is no regular file and never examined.
    ASSERT_EQ(::mkfifo((m_root + "pipe.sql").c_str(), 0600), 0);
    ASSERT_EQ(::symlink((m_root + "gone.sql").c_str(), (m_root + "dangling.sql").c_str()), 0);
    FileFinder::Options options = DialogOptions(".sql");
    EXPECT_EQ(Find(options), std::vector<std::string>{"good.sql"});
    options.text = "select";
    options.criteria |= FileFinder::kCriterionText;
    EXPECT_EQ(Find(options), std::vector<std::string>{"good.sql"});
    EXPECT_FALSE(m_finder.SearchInFile((m_root + "pipe.sql").c_str(), options));
    EXPECT_FALSE(m_finder.SearchInFile((m_root + "gone.sql").c_str(), options));
    if (::geteuid() != 0)
    {
        Write("locked.sql", "select\n");
        ASSERT_EQ(::chmod((m_root + "locked.sql").c_str(), 0), 0);
        EXPECT_EQ(Find(options), std::vector<std::string>{"good.sql"});
    }
}

TEST_F(FileFinderTest, ProjectSearchTakesTheFileNodesInTreeOrder)
{
    AWorkBarDlg* pWorkBar = m_app->GetWorkBarDlg();
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    const std::string first = Write("p/first.sql", "select\n");
    const std::string second = Write("p/second.txt", "nothing\n");
    const std::string third = Write("p/third.sql", "x select\n");
    pTree->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
    pWorkBar->AddFile(first.c_str());
    CString folderName = "scripts";
    ASSERT_NE(pWorkBar->InsertNewFolder(&folderName), nullptr);
    pWorkBar->AddFile(second.c_str());
    pWorkBar->AddFile(third.c_str());

    FileFinder::Options options;
    options.inProject = TRUE;
    m_finder.RemoveAll();
    // Regression: the stop request of a cancelled search was left standing, so the next project
    // search found nothing.
    m_finder.StopSearch();
    EXPECT_EQ(m_finder.FindInProject(options), 3);
    ASSERT_EQ(m_finder.GetFileCount(), 3) << "without the text rule every project file is found";
    std::vector<std::string> found;
    for (int i = 0; i < m_finder.GetFileCount(); ++i)
        found.push_back(m_finder.GetFilePath(i).GetPath().str());
    EXPECT_EQ(found, (std::vector<std::string>{first, second, third}));

    options.text = "select";
    options.criteria = FileFinder::kCriterionText;
    m_finder.RemoveAll();
    EXPECT_EQ(m_finder.FindInProject(options), 3);
    found.clear();
    for (int i = 0; i < m_finder.GetFileCount(); ++i)
        found.push_back(m_finder.GetFilePath(i).GetPath().str());
    EXPECT_EQ(found, (std::vector<std::string>{first, third}));
}
