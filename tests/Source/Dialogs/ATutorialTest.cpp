// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tutorial window against the served tutorial folder (tests/data/tutorial) on a
// loopback HTTP server: the local index read with its odd lines, a missing index, the merge with
// the server's index (kept, updated, new, dropped lines), the marks, downloads that install or
// leave nothing behind, deletes of one or several tutorials, Start handing the page's file URL to
// the desktop, and the window without a tutorial server. End to end: the main frame's command
// 32982 looks for new tutorials, downloads and starts one.
#include "KnowledgeBase/ATutorial.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Tree/AConfirmDlg.h"
#include "MainFrameTestSupport.h"
#include "Registry/ARegistry.h"

#include "LoopbackHttpServer.h"

#include "core/StringTable.h"
#include "core/TestHooks.h"
#include "ui/CListBox.h"
#include "ui/ShellTestHooks.h"
#include "ui/UiTestHooks.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// Source of what the server hands out, and also what downloaded files are compared with.
const std::string kFixture = TARVIK_PROGRAM_RESOURCE_DIR "/../../tests/data/tutorial/download/viewlet";

// Each test gets its own loopback server, its own tutorial folder and settings that point the
// program to both. Tests change the local index or the served files, then open the window and
// press its buttons.
class ATutorialTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(server.IsValid());
        ServeFixture();
        folder = tarvik::test::MakeTempFolder("tutorials");
        SetSetting("Viewlet", folder);
        // Needs a running server for its base URL. The path, with its closing slash, is the one
        // under which ServeFixture registers the files.
        SetSetting("ViewletServer", server.BaseUrl() + "/download/viewlet/");
        // Shell requests are kept outside the fixture, and tests count them, so earlier ones must
        // go.
        AfxClearShellRequests();
        Answer({});
        // 2026-07-04 12:00 UTC.
        AfxSetTestClock(1783166400000LL);
    }
    void TearDown() override
    {
        // The window is destroyed while its object still exists; only then is the object freed.
        if (m_pDialog && m_pDialog->GetSafeHwnd())
            m_pDialog->DestroyWindow();
        m_pDialog.reset();
        // Some tests install modal hooks that refer to their own locals, which no longer exist by
        // now.
        AfxSetModalLoopHook({});
        AfxSetShellHook({});
        AfxResetTestClock();
        StartedProgramTest::TearDown();
    }
    // Writes where the program reads its settings, so a value must be set before the window that
    // uses it is opened. An empty ViewletServer stands for having no tutorial server.
    static void SetSetting(const char* pszName, const std::string& value)
    {
        ARegistry key; // Viewlet is a versioned name
        ASSERT_TRUE(key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE));
        ASSERT_TRUE(key.WriteString(pszName, value.c_str()));
    }
    // Every file of the fixture folder under /download/viewlet/.
    void ServeFixture()
    {
        DIR* pDir = opendir(kFixture.c_str());
        ASSERT_NE(pDir, nullptr) << kFixture;
        while (dirent* pEntry = readdir(pDir))
        {
            const std::string name = pEntry->d_name;
            // Registered by plain name. A test can serve the same path again later to replace a
            // file or turn it into a 404.
            if (name != "." && name != "..")
                server.Serve("/download/viewlet/" + name, tarvik::test::ReadFile(kFixture + "/" + name));
        }
        closedir(pDir);
    }
    // Message boxes are recorded; questions take the answers in order (Yes when none is left).
    void Answer(std::vector<int> answers)
    {
        m_answers = std::move(answers);
        // Counting starts anew with every call, so a test that calls Answer halfway sees only the
        // boxes that come after it.
        boxes.clear();
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                boxes.emplace_back(lpszText);
                // The mask strips icon and default button bits and leaves the kind of box. A plain
                // message gets OK and uses up no answer, so the answers stay in step with the
                // questions.
                if ((nType & MB_TYPEMASK) != MB_YESNO && (nType & MB_TYPEMASK) != MB_YESNOCANCEL)
                    return IDOK;
                if (m_answers.empty())
                    return IDYES;
                const int nAnswer = m_answers.front();
                m_answers.erase(m_answers.begin());
                return nAnswer;
            });
    }
    std::string Index() const { return tarvik::test::ReadFile(folder + "/installedviewlet.ivl"); }
    void WriteIndex(const std::string& text) const
    {
        ASSERT_TRUE(tarvik::test::WriteFile(folder + "/installedviewlet.ivl", text));
    }
    bool Exists(const std::string& name) const
    {
        struct stat info = {};
        return stat((folder + "/" + name).c_str(), &info) == 0;
    }
    // The files of the folder other than the index.
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        DIR* pDir = opendir(folder.c_str());
        // A folder that cannot be opened gives an empty set instead of a crash. The set is sorted,
        // so comparisons do not depend on the order readdir delivers.
        while (dirent* pEntry = pDir ? readdir(pDir) : nullptr)
        {
            const std::string name = pEntry->d_name;
            if (name != "." && name != ".." && name != "installedviewlet.ivl")
                names.insert(name);
        }
        if (pDir)
            closedir(pDir);
        return names;
    }
    void TouchTutorial(const std::string& name) const
    {
        // A tutorial consists of these three files. Their content plays no part in the tests that
        // use this, only whether they exist.
        for (const char* pszEnding : {".html", ".viewlet", "_viewlet.html"})
            ASSERT_TRUE(tarvik::test::WriteFile(folder + "/" + name + pszEnding, "x"));
    }
    // A second call frees the object of the first, so that window has to be destroyed beforehand
    // and the old pointer is no longer usable. EXPECT is used because ASSERT cannot leave a
    // function that returns a value.
    ATutorial* Open()
    {
        m_pDialog = std::make_unique<ATutorial>();
        EXPECT_TRUE(m_pDialog->Create(ATutorial::IDD, nullptr));
        return m_pDialog.get();
    }
    // The rows as "status image|mark|status text|description|date|name".
    static std::vector<std::string> Rows(ATutorial* p)
    {
        // Only rows with an index line behind them are listed. Status images are 0 for installed
        // or unknown, 1 for an update and 2 for new; marks are 3 for unmarked and 4 for marked.
        std::vector<std::string> rows;
        for (int i = 0; i < p->GetIndexRowCount(); ++i)
            rows.push_back(std::to_string(p->GetStatusImage(i)) + "|" + std::to_string(p->GetMark(i)) + "|" +
                           p->GetStatusText(i).GetString() + "|" + p->GetDescription(i).GetString() + "|" +
                           p->GetDate(i).GetString() + "|" + p->GetName(i).GetString());
        return rows;
    }
    // The command goes straight to the window and not through the button, so it arrives even if
    // the button is disabled. Tests of the enabled state have to ask the button itself.
    static void Press(CWnd* pWnd, UINT nId) { pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED)); }
    // A row chosen in the list as a click does.
    static void Select(ATutorial* p, int nRow) { p->GetList().SelectRows(nRow, nRow); }
    static void DoubleClick(ATutorial* p, int nRow)
    {
        // A real double click has already selected the row before the notification arrives, so the
        // selection is made first here too.
        Select(p, nRow);
        NMREPORTVIEW nm = {};
        nm.hdr.hwndFrom = p->GetList().GetSafeHwnd();
        nm.hdr.idFrom = ATutorial::kListId;
        nm.hdr.code = RCN_ITEMDBLCLICK;
        nm.iItem = nRow;
        p->SendMessage(WM_NOTIFY, ATutorial::kListId, reinterpret_cast<LPARAM>(&nm));
    }
    static std::string Line(char status, const char* date, const char* name, const char* description)
    {
        // The layout is 1 status byte, 10 bytes of date, 18 bytes of name padded with blanks, the
        // description and a line feed. Without a description that is 30 bytes, and the description
        // starts at offset 29.
        return ATutorial::FormatIndexLine(CString(status), date, name, description).GetString();
    }

    tarvik::test::LoopbackHttpServer server;
    std::string folder;
    std::vector<std::string> boxes;
    // Used up from the front by the message box hook.
    std::vector<int> m_answers;
    std::unique_ptr<ATutorial> m_pDialog;
};

TEST_F(ATutorialTest, AMissingIndexIsMadeOnlyWhenTheUserSaysYes)
{
    Answer({IDNO});
    ATutorial* p = Open();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Tutorial indexfile could not be loaded. Would you like to create a new one ?");
    EXPECT_EQ(p->GetIndexRowCount(), 0);
    EXPECT_FALSE(Exists("installedviewlet.ivl"));
    EXPECT_EQ(p->GetStatusLine(), "Ready");
    // The window must be gone before the next Open() replaces its object.
    p->DestroyWindow();

    Answer({IDYES});
    p = Open();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Exists("installedviewlet.ivl"));
    // Yes creates the index file, but with nothing in it: the tutorials come only with a look at
    // the server.
    EXPECT_EQ(Index(), "");
    EXPECT_EQ(p->GetIndexRowCount(), 0);
    EXPECT_TRUE(p->GetDlgItem(ATutorial::kLookForNewId)->IsWindowEnabled());
}

TEST_F(ATutorialTest, IndexLinesShowTheirStatusDescriptionDateAndName)
{
    // Longer than fits: of the 79 bytes read, 29 go to status, date and name, which leaves 50 of
    // these 70 characters.
    const std::string longDescription(70, 'd');
    WriteIndex(Line('I', "2026-01-02", "intro", "Getting started") + Line('N', "2026-03-04", "editor", "E") +
               Line('U', "2026-05-06", "grids", "x") + // 31 bytes with the line feed
               Line('U', "2026-05-06", "grids", "") +  // 30 bytes: no description
               Line('X', "2026-07-08", "odd", "Odd one") +
               Line('I', "2026-01-01", "long", longDescription.c_str()));
    ATutorial* p = Open();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Rows(p), (std::vector<std::string>{
                           "0|3|installed|Getting started|2026-01-02|intro",
                           "2|3|new on Server|E|2026-03-04|editor",
                           "1|3|update on Server|x|2026-05-06|grids",
                           "1|3|update on Server|unknown|2026-05-06|grids",
                           "0|3|unkown status|Odd one|2026-07-08|odd",
                           "0|3|installed|" + longDescription.substr(0, 50) + "|2026-01-01|long",
                       }))
        << "a line is read with 79 bytes at most";
    // The list asks the window for its cells; rows past the index show nothing.
    char text[256] = {};
    p->GetList().GetItemText(1, 2, text, sizeof(text));
    EXPECT_STREQ(text, "new on Server");
    // Rows 0 to 5 are filled, so row 6 is the first one past the index. The buffer still holds
    // "new on Server" from the call before, so this also shows that an empty cell overwrites it.
    p->GetList().GetItemText(6, 3, text, sizeof(text));
    EXPECT_STREQ(text, "");
    // The list reports its fixed number of rows although the index has only six, which is why the
    // rows past it must answer with empty text.
    EXPECT_EQ(p->GetList().GetItemCount(), ATutorial::kListRows);
}

TEST_F(ATutorialTest, LookForNewMergesTheServerIndex)
{
    // One line for each outcome: intro is current and only takes over the server's description,
    // editor is older than the served 2026-05-10 and becomes U with that date, and gone is not
    // served and drops out. The served grids has no line here and comes in as N.
    WriteIndex(Line('I', "2026-03-01", "intro", "Old intro text") +
               Line('I', "2026-01-01", "editor", "Editor") +
               Line('I', "2025-01-01", "gone", "No longer served"));
    TouchTutorial("gone");
    ATutorial* p = Open();
    Press(p, ATutorial::kLookForNewId);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Index(), Line('I', "2026-03-01", "intro", "Getting started with TarvikSQL") +
                           Line('U', "2026-05-10", "editor", "The SQL editor and its tools") +
                           Line('N', "2026-06-01", "grids", "Result grids and the export"))
        << "short lines, names with a path, lines holding a NUL and tutorials the server dropped are not "
           "carried";
    EXPECT_EQ(Rows(p), (std::vector<std::string>{
                           "0|3|installed|Getting started with TarvikSQL|2026-03-01|intro",
                           "1|3|update on Server|The SQL editor and its tools|2026-05-10|editor",
                           "2|3|new on Server|Result grids and the export|2026-06-01|grids",
                       }));
    EXPECT_EQ(p->GetStatusLine(), "Ready");
    EXPECT_TRUE(Exists("gone.html")) << "the files of a dropped tutorial stay";
    // No half-finished index may be left beside the real one.
    EXPECT_FALSE(Exists("installedviewlet.new"));

    // Nothing new a second time: the status line says so.
    WriteIndex(Line('I', "2026-03-01", "intro", "a") + Line('I', "2026-05-10", "editor", "b") +
               Line('I', "2026-07-01", "grids", "c"));
    // An equal date (editor) and a later local date (grids, 2026-07-01 against the served
    // 2026-06-01) both count as up to date.
    Press(p, ATutorial::kLookForNewId);
    EXPECT_EQ(p->GetStatusLine(), "No new or updateable tutorials on TarvikSQL found ...");

    server.Serve("/download/viewlet/installedviewlet.ivl", "gone", 404);
    // Taken before the failed look, so that the body of the 404 answer or an emptied file would
    // show as a difference.
    const std::string before = Index();
    Press(p, ATutorial::kLookForNewId);
    EXPECT_EQ(p->GetStatusLine(), "Could not find indexfile for tutorials on TarvikSQL server ...");
    EXPECT_EQ(Index(), before);
}

TEST_F(ATutorialTest, MarksFollowDoubleClicksAndTheMenuCommands)
{
    WriteIndex(Line('I', "2026-01-01", "a", "A") + Line('N', "2026-01-01", "b", "B") +
               Line('U', "2026-01-01", "c", "C") + Line('N', "2026-01-01", "d", "D"));
    ATutorial* p = Open();
    // One digit for each row, in row order, so that a single comparison covers all marks.
    auto marks = [p]
    {
        std::string text;
        for (int i = 0; i < p->GetIndexRowCount(); ++i)
            text += std::to_string(p->GetMark(i));
        return text;
    };
    EXPECT_EQ(marks(), "3333");
    // A double click flips the mark: row 0 goes from 3 to 4 here and back to 3 with the next one.
    DoubleClick(p, 0);
    EXPECT_EQ(p->GetSelectedRow(), 0);
    EXPECT_EQ(marks(), "4333");
    DoubleClick(p, 0);
    DoubleClick(p, 2);
    EXPECT_EQ(marks(), "3343");
    // The commands build on each other, starting from "3343". Selecting the new ones adds b and d
    // and keeps the mark on c, which gives "3444"; the updates are therefore tested only after
    // everything has been unmarked.
    struct Case
    {
        UINT nCommand;
        const char* after;
    } const cases[] = {{ATutorial::kSelectNewCommand, "3444"},
                       {ATutorial::kUnselectAllCommand, "3333"},
                       {ATutorial::kSelectUpdateCommand, "3343"},
                       {ATutorial::kSelectAllCommand, "4444"}};
    for (const Case& c : cases)
    {
        p->SendMessage(WM_COMMAND, c.nCommand);
        EXPECT_EQ(marks(), c.after) << c.nCommand;
    }
    // The marks survive a reload of the index.
    Press(p, ATutorial::kLookForNewId);
    // None of a to d is served, so the merge leaves the three served tutorials. They are marked
    // because marks stay with the row number and not with the tutorial's name.
    EXPECT_EQ(marks(), "444");
}

TEST_F(ATutorialTest, DownloadInstallsTutorialsWhoseThreeFilesCameAndOnlyThem)
{
    // A line longer than the 79 bytes that are shown is copied whole.
    const std::string kept = Line('I', "2026-01-01", "kept", std::string(70, 'k').c_str());
    // The editor line ends right after its name, without the padding to 18 bytes, to show that an
    // install still writes a complete line.
    WriteIndex(Line('N', "2026-03-01", "intro", "Intro") + kept + Line('U', "2026-06-01", "grids", "Grids") +
               "N2026-05-10editor" + "\n");
    // Only one of the three grids files is missing, so the others could be fetched and would have
    // to be removed again.
    server.Serve("/download/viewlet/grids.viewlet", "missing", 404);
    ATutorial* p = Open();
    p->SendMessage(WM_COMMAND, ATutorial::kSelectAllCommand);
    Answer({IDYES});
    Press(p, ATutorial::kDownloadId);
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Are you sure, you want to download the selected tutorials from the server ?");
    // The install date is that of the test clock. Only the lines of the two tutorials that arrived
    // complete change: grids keeps its U and its old date, and kept stays as it was, byte for
    // byte.
    EXPECT_EQ(Index(), Line('I', "2026-07-04", "intro", "Intro") + kept +
                           Line('U', "2026-06-01", "grids", "Grids") + "I2026-07-04editor            \n")
        << "each install rewrites its own line only; a short line is padded";
    EXPECT_EQ(Files(), (std::set<std::string>{"intro.html", "intro.viewlet", "intro_viewlet.html",
                                              "editor.html", "editor.viewlet", "editor_viewlet.html"}))
        << "nothing of grids stays, no BAK file";
    EXPECT_EQ(tarvik::test::ReadFile(folder + "/intro.viewlet"),
              tarvik::test::ReadFile(kFixture + "/intro.viewlet"));

    // Download answered No does nothing.
    Answer({IDNO});
    // The file that was missing is served now, so the answer No is the only thing that keeps grids
    // from being installed.
    server.Serve("/download/viewlet/grids.viewlet", "now here");
    Press(p, ATutorial::kDownloadId);
    EXPECT_EQ(Files().count("grids.html"), 0u);
}

TEST_F(ATutorialTest, AFailedSecondFileInstallsNothingAndSays943)
{
    WriteIndex(Line('N', "2026-06-01", "grids", "Grids"));
    server.Serve("/download/viewlet/grids.viewlet", "missing", 404);
    ATutorial* p = Open();
    // The double click both selects and marks the row, and the mark is what the download goes by.
    // No answers are queued, so the question gets Yes.
    DoubleClick(p, 0);
    Press(p, ATutorial::kDownloadId);
    EXPECT_EQ(p->GetStatusLine(), "Error while downloading tutorial grids ...");
    EXPECT_TRUE(Files().empty());
    // The line keeps N and the server's date, so the tutorial is still offered for download.
    EXPECT_EQ(Index(), Line('N', "2026-06-01", "grids", "Grids"));
}

TEST_F(ATutorialTest, StampInstalledWritesTheDateAndKeepsTheLineValid)
{
    // Only the digits of the date are written and the separators between them stay, so
    // "2025.12.31" turns into "2026.07.04". A short line is first filled with blanks to 29 bytes
    // and then closed with a line feed, which is why the empty line ends up with blanks between
    // year, month and day.
    struct Case
    {
        const char* line;
        const char* stamped;
    } const cases[] = {
        {"N2026-01-02intro             Intro\n", "I2026-07-04intro             Intro\n"},
        {"U2025.12.31x                 y\n", "I2026.07.04x                 y\n"},
        {"N2026-01-0", "I2026-07-04                  \n"},
        {"", "I2026 07 04                  \n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ATutorial::StampInstalled(c.line, 2026, 7, 4), c.stamped) << c.line;
    EXPECT_TRUE(ATutorial::IsPlainName("intro_2"));
    // Names become part of file paths, so separators and a colon are refused. Two dots in a row
    // are refused anywhere in the name, as "x..y" shows, and not just as the whole name.
    for (const char* pszName : {"", "a/b", "a\\b", "c:d", "..", "x..y"})
        EXPECT_FALSE(ATutorial::IsPlainName(pszName)) << pszName;
}

TEST_F(ATutorialTest, DeletingAServerOnlyTutorialDeletesNoFile)
{
    WriteIndex(Line('N', "2026-06-01", "fresh", "Fresh") + Line('I', "2026-01-01", "old", "Old one"));
    // Files under this name are put there although the line says N, so that a delete which ignored
    // the status would be noticed.
    TouchTutorial("fresh");
    TouchTutorial("old");
    ATutorial* p = Open();
    Select(p, 0);
    Answer({IDYES});
    Press(p, ATutorial::kDeleteId);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Are you sure, you want to delete the tutorial\nFresh ?");
    EXPECT_EQ(Index(), Line('I', "2026-01-01", "old", "Old one"));
    // Three files each for fresh and old.
    EXPECT_EQ(Files().size(), 6u) << "fresh was only new on the server";

    // The first delete moved old up to row 0.
    Select(p, 0);
    Answer({IDNO});
    Press(p, ATutorial::kDeleteId);
    EXPECT_EQ(p->GetIndexRowCount(), 1);
    Answer({IDYES});
    Press(p, ATutorial::kDeleteId);
    EXPECT_EQ(Index(), "");
    EXPECT_EQ(Files(), (std::set<std::string>{"fresh.html", "fresh.viewlet", "fresh_viewlet.html"}));
    EXPECT_EQ(p->GetStatusLine(), "Tutorial old has been deleted ...");
}

TEST_F(ATutorialTest, SeveralMarkedTutorialsAreDeletedThroughTheConfirmationList)
{
    WriteIndex(Line('I', "2026-01-01", "a", "Alpha") + Line('I', "2026-01-01", "b", "Beta") +
               Line('I', "2026-01-01", "c", "Gamma"));
    for (const char* pszName : {"a", "b", "c"})
        TouchTutorial(pszName);
    ATutorial* p = Open();
    p->SendMessage(WM_COMMAND, ATutorial::kSelectAllCommand);
    // Gamma is selected as well as marked, because the selected row decides what is asked once the
    // list is cancelled.
    Select(p, 2);

    // Cancel in the list: the question for the selected row follows (answered No).
    std::vector<std::string> listed;
    // Runs in place of the confirmation window's modal loop, when the list is already filled. It
    // has to end the window itself, here with Cancel.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pList = static_cast<CListBox*>(pWnd->GetDlgItem(AConfirmDlg::kListId));
            for (int i = 0; i < pList->GetCount(); ++i)
            {
                CString text;
                pList->GetText(i, text);
                listed.emplace_back(text.GetString());
            }
            pWnd->SendMessage(WM_COMMAND, IDCANCEL);
        });
    Answer({IDNO});
    Press(p, ATutorial::kDeleteId);
    EXPECT_EQ(listed,
              (std::vector<std::string>{"delete tutorial No 001 - Alpha", "delete tutorial No 002 - Beta",
                                        "delete tutorial No 003 - Gamma"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Are you sure, you want to delete the tutorial\nGamma ?");
    EXPECT_EQ(p->GetIndexRowCount(), 3);

    // OK after Beta's line was removed: Alpha and Gamma go.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pList = static_cast<CListBox*>(pWnd->GetDlgItem(AConfirmDlg::kListId));
            // Clears whatever selection the list opened with, so that only item 1, Beta, is taken
            // out.
            pList->SetSel(-1, FALSE);
            pList->SetSel(1, TRUE);
            pWnd->SendMessage(
                WM_COMMAND, MAKEWPARAM(AConfirmDlg::kRemoveId, BN_CLICKED),
                reinterpret_cast<LPARAM>(pWnd->GetDlgItem(AConfirmDlg::kRemoveId)->GetSafeHwnd()));
            pWnd->SendMessage(WM_COMMAND, IDOK);
        });
    // Cancelling changed no marks, so the second delete offers the same three tutorials again.
    Answer({IDYES});
    Press(p, ATutorial::kDeleteId);
    EXPECT_EQ(Index(), Line('I', "2026-01-01", "b", "Beta"));
    EXPECT_EQ(Files(), (std::set<std::string>{"b.html", "b.viewlet", "b_viewlet.html"}));
    // Beta has moved from row 1 to row 0, since Alpha's line above it is gone.
    EXPECT_EQ(p->GetMark(0), ATutorial::kImageMarked) << "Beta keeps its mark";
}

TEST_F(ATutorialTest, StartHandsThePagesFileUrlToTheDesktop)
{
    WriteIndex(Line('I', "2026-01-01", "intro", "Intro"));
    ATutorial* p = Open();
    Press(p, ATutorial::kStartId);
    EXPECT_TRUE(AfxGetShellRequests().empty()) << "nothing selected";
    Select(p, 0);
    Press(p, ATutorial::kStartId);
    const std::vector<AFX_SHELL_REQUEST> requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The page handed over is the one ending in "_viewlet.html", not the plain ".html". The test
    // creates neither, so the URL is built from the name alone.
    EXPECT_EQ(std::string(requests[0].strFile.GetString()), "file://" + folder + "/intro_viewlet.html");
    EXPECT_EQ(p->GetStatusLine(), "Ready");
}

TEST_F(ATutorialTest, WithoutATutorialServerLookingAndDownloadingAreOff)
{
    SetSetting("ViewletServer", "");
    // An empty index file is enough to keep the question about a missing index away.
    WriteIndex("");
    ATutorial* p = Open();
    EXPECT_FALSE(p->GetDlgItem(ATutorial::kLookForNewId)->IsWindowEnabled());
    EXPECT_FALSE(p->GetDlgItem(ATutorial::kDownloadId)->IsWindowEnabled());
    // Start works on local files and so does not need the server.
    EXPECT_TRUE(p->GetDlgItem(ATutorial::kStartId)->IsWindowEnabled());
    EXPECT_NE(p->GetStatusLine().Find("ViewletServer"), -1) << p->GetStatusLine().GetString();
    const DWORD* pHelp = p->GetHelpIDs();
    EXPECT_EQ(pHelp[0], 919u);
    EXPECT_EQ(pHelp[1], 1100u);
}

TEST_F(ATutorialTest, TheTutorialCommandLooksForNewDownloadsAndStartsATutorial)
{
    WriteIndex("");
    auto app = std::make_unique<CTarvikApp>();
    ASSERT_TRUE(app->InitInstance());
    // The started program reads the versioned name of its own version.
    SetSetting("Viewlet", folder);
    // Called again so that boxes from the program's start are forgotten and every question from
    // here on gets Yes.
    Answer({});
    std::vector<std::string> rows;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* p = dynamic_cast<ATutorial*>(pWnd);
            // Any other window that goes modal is left alone.
            if (p == nullptr)
                return;
            // The order matters: the look brings in the N lines, the command marks them, and the
            // download fetches what is marked.
            Press(p, ATutorial::kLookForNewId);
            p->SendMessage(WM_COMMAND, ATutorial::kSelectNewCommand);
            Press(p, ATutorial::kDownloadId);
            // Copied while the window is open, because p is no longer usable once the command has
            // returned.
            rows = Rows(p);
            // Row 1 is editor, so the shell request below shows that the selected row is started
            // and not simply the first.
            Select(p, 1);
            Press(p, ATutorial::kStartId);
            p->EndDialog(IDCANCEL);
        });
    // Returns only after the window has closed, so rows and the shell request are ready for the
    // checks below.
    app->GetMainFrame()->SendMessage(WM_COMMAND, 32982);
    AfxSetModalLoopHook({});
    EXPECT_EQ(rows, (std::vector<std::string>{"0|4|installed|Getting started with TarvikSQL|2026-07-04|intro",
                                              "0|4|installed|The SQL editor and its tools|2026-07-04|editor",
                                              "0|4|installed|Result grids and the export|2026-07-04|grids"}));
    const std::vector<AFX_SHELL_REQUEST> requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(std::string(requests[0].strFile.GetString()), "file://" + folder + "/editor_viewlet.html");
    EXPECT_EQ(tarvik::test::ReadFile(folder + "/editor_viewlet.html"),
              tarvik::test::ReadFile(kFixture + "/editor_viewlet.html"));
    app->GetMainFrame()->DestroyWindow();
}
} // namespace
