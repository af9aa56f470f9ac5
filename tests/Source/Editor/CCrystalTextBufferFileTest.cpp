// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of loading and saving in the text buffer: byte-exact round trips of DOS, Unix and Mac
// files with detection, the conversion question with both answers, block boundaries, NUL bytes,
// Windows-1252 and UTF-8 files, failing saves that keep the old file, and the whole-text setters.
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "Editor/Buffer/ATextBufferServices.h"

#include "TextBufferTestSupport.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include "core/WinStyles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Gives each test a temporary folder of its own and works on real files in it. Write and Read move
// raw bytes past the buffer under test, so a test can compare what is on disk with what was loaded
// or saved. Answer stands in for the user at the conversion question and collects its text in
// m_questions. FolderEntries shows whether a save left anything behind.
class CCrystalTextBufferFileTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
        // Records left by earlier tests would spoil the check that detection shows no box.
        AfxClearMessageBoxRecords();
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "textbuf-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        // The hook captures this fixture and must be gone before the fixture is destroyed.
        AfxSetMessageBoxHook({});
        ::chmod(m_folder.c_str(), 0700);
        // A test that stops early can leave the folder at mode 0555, in which nothing can be
        // deleted; the chmod before this call gives the right back.
        std::filesystem::remove_all(m_folder);
        UiTest::TearDown();
    }
    std::string Path(const char* name) const { return m_folder + "/" + name; }
    void Write(const char* name, const std::string& bytes) const
    {
        // The binary mode keeps line ends as given, and the string's own length carries NUL bytes.
        // The stream is a temporary, so the file is closed when the statement ends and can be
        // loaded at once.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const char* name) const
    {
        // A file that cannot be opened reads as an empty string, not as an error.
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Answers the conversion question and keeps its text.
    void Answer(int nAnswer)
    {
        // Replaces the hook of an earlier call. The returned number counts as the button pressed,
        // and the title and text are kept as "title|text".
        AfxSetMessageBoxHook(
            [this, nAnswer](LPCTSTR text, LPCTSTR title, UINT)
            {
                m_questions.push_back(std::string(title) + "|" + text);
                return nAnswer;
            });
    }

    std::string m_folder;
    // Grows with each question until a test clears it.
    std::vector<std::string> m_questions;
};
} // namespace

// What a load does not treat as a line end must stay inside the line, or the save could not give
// the same bytes back. In "a\nb\r\nc" the first LF decides for Unix, so the CR remains at the end
// of "b\r".
TEST_F(CCrystalTextBufferFileTest, FilesLoadWithTheirLineEndsAndSaveBackByteForByte)
{
    // Longer than one block of 32768 bytes, so that what follows it lies in the second block.
    const std::string big(40000, 'x');
    struct Case
    {
        const char* id;
        std::string bytes;
        // 0 is CR LF, 1 is LF and 2 is CR. A file without a line end gets 0, and so does one whose
        // first LF comes after 40000 other characters: that LF stays in the text.
        int mode;
        // The expected lines are always UTF-8, whatever the file holds: the byte E9 of a
        // Windows-1252 file appears as C3 A9. A byte order mark is not part of the first line, yet
        // the save must write it again.
        std::vector<std::string> lines;
        // One invalid sequence makes the whole file Windows-1252, even behind 40000 plain
        // characters. A lone C3 at the end is such a sequence and becomes the character C3 83.
        CCrystalTextBuffer::Encoding encoding;
    } cases[] = {
        {"dos", "a\r\nb", 0, {"a", "b"}, CCrystalTextBuffer::encodingUtf8},
        {"unix, line end at the end", "a\nb\n", 1, {"a", "b", ""}, CCrystalTextBuffer::encodingUtf8},
        {"mac", "a\rb\r\rc", 2, {"a", "b", "", "c"}, CCrystalTextBuffer::encodingUtf8},
        {"no line end is dos", "one line", 0, {"one line"}, CCrystalTextBuffer::encodingUtf8},
        {"empty file", "", 0, {""}, CCrystalTextBuffer::encodingUtf8},
        {"first lone lf makes it unix", "a\nb\r\nc", 1, {"a", "b\r", "c"}, CCrystalTextBuffer::encodingUtf8},
        {"dos start, lone lf beyond 32 KB",
         std::string("a\r\n") + big + "\nz\r\n",
         0,
         {"a", big + "\nz", ""},
         CCrystalTextBuffer::encodingUtf8},
        // A load ended each block at its first NUL and dropped the rest of the block.
        {"nul bytes",
         std::string("a\0b\r\n\0\0c\0", 9) + big,
         0,
         {std::string("a\0b", 3), std::string("\0\0c\0", 4) + big},
         CCrystalTextBuffer::encodingUtf8},
        {"utf-8",
         "caf\xC3\xA9\n\xE2\x82\xAC",
         1,
         {"caf\xC3\xA9", "\xE2\x82\xAC"},
         CCrystalTextBuffer::encodingUtf8},
        {"utf-8 with mark", "\xEF\xBB\xBFsel\r\nx", 0, {"sel", "x"}, CCrystalTextBuffer::encodingUtf8},
        {"windows-1252",
         "caf\xE9\r\n\x80\x81\x9D\xFF",
         0,
         {"caf\xC3\xA9", "\xE2\x82\xAC\xC2\x81\xC2\x9D\xC3\xBF"},
         CCrystalTextBuffer::encodingAnsi},
        {"windows-1252 after 32 KB of ascii",
         big + "\n\xE9",
         0,
         {big + "\n\xC3\xA9"},
         CCrystalTextBuffer::encodingAnsi},
        {"utf-8 cut short at the end", "ok\n\xC3", 1, {"ok", "\xC3\x83"}, CCrystalTextBuffer::encodingAnsi},
    };
    for (const Case& c : cases)
    {
        Write("in.txt", c.bytes);
        CCrystalTextBuffer buffer;
        RecordingView view;
        buffer.AttachView(&view);
        // Mode -1 asks the load to find the line ends itself.
        ASSERT_TRUE(buffer.LoadFromFile(Path("in.txt").c_str(), -1)) << c.id;
        EXPECT_EQ(buffer.GetLineEndMode(), c.mode) << c.id;
        EXPECT_EQ(Lines(buffer), c.lines) << c.id;
        EXPECT_EQ(buffer.GetEncoding(), c.encoding) << c.id;
        EXPECT_FALSE(buffer.IsModified()) << c.id;
        EXPECT_FALSE(buffer.IsReadOnly()) << c.id;
        // The view hears of the load once, however many lines the file has.
        ASSERT_EQ(view.updates.size(), 1u) << c.id;
        EXPECT_EQ(view.updates[0].dwFlags, 0x1000u) << c.id;
        EXPECT_EQ(view.updates[0].nLine, -1) << c.id;
        // Saving with -1 keeps the line ends the load found, and the comparison below relies on
        // that.
        ASSERT_TRUE(buffer.SaveToFile(Path("out.txt").c_str(), -1)) << c.id;
        EXPECT_EQ(Read("out.txt"), c.bytes) << c.id;
        // The view is declared after the buffer and is destroyed first, so it must be detached
        // while both exist.
        buffer.DetachView(&view);
    }
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty()) << "detection asks nothing";
}

// If the two halves were judged block by block, the CR would count as one line end and the LF as
// another, or the file would seem to hold lone ones. That would add an empty line or bring up a
// question.
TEST_F(CCrystalTextBufferFileTest, ACrLfSplitAcrossTheBlockBoundaryIsOneLineEnd)
{
    // The first block ends with the CR, the next one starts with the LF.
    const std::string first(32767, 'q');
    const std::string bytes = first + "\r\nsecond\r\nthird";
    Write("split.txt", bytes);
    // Here the answer serves to catch a question, as none is expected.
    Answer(IDNO);
    // Once with detection and once with DOS asked for; both must find the same three lines.
    for (int nMode : {-1, 0})
    {
        CCrystalTextBuffer buffer;
        ASSERT_TRUE(buffer.LoadFromFile(Path("split.txt").c_str(), nMode));
        EXPECT_EQ(buffer.GetLineEndMode(), 0) << nMode;
        EXPECT_EQ(Lines(buffer), (std::vector<std::string>{first, "second", "third"})) << nMode;
        ASSERT_TRUE(buffer.SaveToFile(Path("out.txt").c_str()));
        EXPECT_EQ(Read("out.txt"), bytes);
    }
    EXPECT_TRUE(m_questions.empty()) << "the CR LF is seen across the boundary";

    // The same boundary while converting: the file holds a CR LF, so a Mac load asks.
    const std::string mixed = "u\n" + std::string(32765, 'q') + "\r\nz";
    // Two bytes and 32765 more put the CR at index 32767, the last of the first block, with the LF
    // at 32768. These two checks guard that layout.
    ASSERT_EQ(mixed.size(), 32768u + 2u);
    ASSERT_EQ(mixed[32767], '\r');
    Write("mixed.txt", mixed);
    Answer(IDYES);
    CCrystalTextBuffer buffer;
    ASSERT_TRUE(buffer.LoadFromFile(Path("mixed.txt").c_str(), 2));
    EXPECT_EQ(m_questions.size(), 1u);
    // Yes turns both the lone LF and the CR LF into line ends. The split pair counts once,
    // otherwise an empty line would stand before "z".
    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"u", std::string(32765, 'q'), "z"}));
    EXPECT_EQ(buffer.GetLineEndMode(), 2);
}

TEST_F(CCrystalTextBufferFileTest, WithoutTheProgramsBoxesTheConversionQuestionIsAnsweredNo)
{
    // A buffer used where no windows answer for it (nothing installed) asks nothing and keeps
    // the file's own line ends, as after a No.
    Write("dos.txt", "a\nb\r\nc\rd");
    // If the question were asked after all, this Yes would convert the file to four lines, which
    // the checks below would notice.
    Answer(IDYES);
    // Install hands back the handlers it replaces, which is how they can be restored.
    const ATextBufferServices::Handlers program = ATextBufferServices::Install({});
    CCrystalTextBuffer buffer;
    const BOOL bLoaded = buffer.LoadFromFile(Path("dos.txt").c_str(), 1);
    // Restored before the first ASSERT, so that a failing load cannot leave later tests without
    // handlers.
    ATextBufferServices::Install(program);
    ASSERT_TRUE(bLoaded);
    EXPECT_TRUE(m_questions.empty());
    EXPECT_EQ(buffer.GetLineEndMode(), 0);
    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"a\nb", "c\rd"}));
}

TEST_F(CCrystalTextBufferFileTest, ConversionQuestionOffersTheFilesOwnLineEnds)
{
    // A DOS file (it holds a CR LF) opened as Unix.
    Write("dos.txt", "a\nb\r\nc\rd");
    // With Yes, LF, CR LF and CR all become line ends, which gives four lines. With No, the CR LF
    // alone divides the text, the lone LF and CR stay inside their lines, and the save returns the
    // file's own bytes.
    struct Case
    {
        int answer;
        int mode;
        std::vector<std::string> lines;
        std::string saved;
    } cases[] = {
        {IDYES, 1, {"a", "b", "c", "d"}, "a\nb\nc\nd"},
        {IDNO, 0, {"a\nb", "c\rd"}, "a\nb\r\nc\rd"},
    };
    for (const Case& c : cases)
    {
        // Cleared for each answer, so that the count below belongs to one load.
        m_questions.clear();
        Answer(c.answer);
        CCrystalTextBuffer buffer;
        ASSERT_TRUE(buffer.LoadFromFile(Path("dos.txt").c_str(), 1));
        ASSERT_EQ(m_questions.size(), 1u);
        EXPECT_EQ(m_questions[0],
                  "TarvikSQL Question|TarvikSQL has detected, that the loaded file is a DOS file. "
                  "Would you like to convert the file to Unix format ?\n\nIf you don\xC2\xB4t "
                  "convert the file, the editor type switch to DOS mode.");
        EXPECT_EQ(buffer.GetLineEndMode(), c.mode);
        EXPECT_EQ(Lines(buffer), c.lines);
        ASSERT_TRUE(buffer.SaveToFile(Path("out.txt").c_str()));
        EXPECT_EQ(Read("out.txt"), c.saved);
    }

    // A Unix file opened as DOS: the question names Unix, DOS, Unix.
    Write("lf.txt", "x\ny\n");
    for (int nAnswer : {IDYES, IDNO})
    {
        m_questions.clear();
        Answer(nAnswer);
        CCrystalTextBuffer buffer;
        ASSERT_TRUE(buffer.LoadFromFile(Path("lf.txt").c_str(), 0));
        ASSERT_EQ(m_questions.size(), 1u);
        EXPECT_NE(m_questions[0].find("is a Unix file. Would you like to convert the file to DOS format"),
                  std::string::npos);
        EXPECT_NE(m_questions[0].find("switch to Unix mode."), std::string::npos);
        EXPECT_EQ(buffer.GetLineEndMode(), nAnswer == IDYES ? 0 : 1);
        // An LF ends a line under either answer, so the lines do not differ; the mode and the
        // saved bytes do.
        EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"x", "y", ""}));
        ASSERT_TRUE(buffer.SaveToFile(Path("out.txt").c_str()));
        EXPECT_EQ(Read("out.txt"), nAnswer == IDYES ? "x\r\ny\r\n" : "x\ny\n");
    }

    // Matching line ends, or none at all, ask nothing.
    m_questions.clear();
    // A file without line ends takes the mode asked for, here 1, as nothing in it speaks against
    // it.
    for (const char* bytes : {"x\ny", "no line end"})
    {
        Write("plain.txt", bytes);
        CCrystalTextBuffer buffer;
        ASSERT_TRUE(buffer.LoadFromFile(Path("plain.txt").c_str(), 1));
        EXPECT_EQ(buffer.GetLineEndMode(), 1);
    }
    EXPECT_TRUE(m_questions.empty());
}

TEST_F(CCrystalTextBufferFileTest, MissingOrReadOnlyFiles)
{
    CCrystalTextBuffer buffer;
    // A failed load leaves the buffer with no lines at all and not initialized, unlike an empty
    // file, which has one empty line.
    EXPECT_FALSE(buffer.LoadFromFile(Path("missing.txt").c_str()));
    EXPECT_FALSE(buffer.IsInitialized());
    EXPECT_EQ(buffer.GetLineCount(), 0);
    EXPECT_FALSE(buffer.LoadFromFile(m_folder.c_str())) << "a folder";

    Write("ro.txt", "a\nb");
    ASSERT_EQ(::chmod(Path("ro.txt").c_str(), 0444), 0);
    // The same buffer can load again after a failure. The file's missing write permission carries
    // over to the buffer, which then refuses the insertion.
    ASSERT_TRUE(buffer.LoadFromFile(Path("ro.txt").c_str()));
    EXPECT_TRUE(buffer.IsReadOnly());
    int nEndLine = 0, nEndChar = 0;
    EXPECT_FALSE(buffer.InsertText(nullptr, 0, 0, "x", nEndLine, nEndChar));
}

// The saved state is a place in the undo history, so moving through the history can reach it again
// from either side. The test makes one edit before the save and one after it.
TEST_F(CCrystalTextBufferFileTest, SaveKeepsTheFileModeAndSetsTheSavedPosition)
{
    Write("t.sql", "select 1\nfrom dual");
    ASSERT_EQ(::chmod(Path("t.sql").c_str(), 0640), 0);
    CCrystalTextBuffer buffer;
    ASSERT_TRUE(buffer.LoadFromFile(Path("t.sql").c_str()));
    int nEndLine = 0, nEndChar = 0;
    // Offset 9 is the end of "from dual".
    ASSERT_TRUE(buffer.InsertText(nullptr, 1, 9, " d", nEndLine, nEndChar, CE_ACTION_TYPING));
    EXPECT_TRUE(buffer.IsModified());
    ASSERT_TRUE(buffer.SaveToFile(Path("t.sql").c_str()));
    EXPECT_FALSE(buffer.IsModified());
    EXPECT_EQ(Read("t.sql"), "select 1\nfrom dual d");
    struct stat st;
    ASSERT_EQ(::stat(Path("t.sql").c_str(), &st), 0);
    // The mask removes the bits for the file type and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"t.sql"}) << "no temporary file stays";

    // After the save: one edit and Undo is unmodified again; Redo modified; undo past the save
    // point modified as well.
    ASSERT_TRUE(buffer.InsertText(nullptr, 0, 0, "x", nEndLine, nEndChar, CE_ACTION_TYPING));
    EXPECT_TRUE(buffer.IsModified());
    CPoint pt;
    ASSERT_TRUE(buffer.Undo(pt));
    EXPECT_FALSE(buffer.IsModified());
    ASSERT_TRUE(buffer.Redo(pt));
    EXPECT_TRUE(buffer.IsModified());
    ASSERT_TRUE(buffer.Undo(pt));
    // The first undo returns to the saved state, the second also takes back the edit made before
    // the save, so the text differs from the file again.
    ASSERT_TRUE(buffer.Undo(pt));
    EXPECT_TRUE(buffer.IsModified()) << "before the saved state";

    // Saving without clearing leaves the flag and the saved position alone.
    ASSERT_TRUE(buffer.SaveToFile(Path("copy.sql").c_str(), -1, FALSE));
    EXPECT_TRUE(buffer.IsModified());
    // The saved place is still the one after the first edit, as the copy did not move it, and one
    // redo gets there.
    ASSERT_TRUE(buffer.Redo(pt));
    EXPECT_FALSE(buffer.IsModified());
}

// The encoding holds for the whole file, so one character that does not fit changes how all of it
// is written: E9 on disk becomes C3 A9.
TEST_F(CCrystalTextBufferFileTest, TextThatWindows1252CannotHoldIsSavedAsUtf8)
{
    Write("ansi.txt", "caf\xE9");
    CCrystalTextBuffer buffer;
    ASSERT_TRUE(buffer.LoadFromFile(Path("ansi.txt").c_str()));
    ASSERT_EQ(buffer.GetEncoding(), CCrystalTextBuffer::encodingAnsi);
    int nEndLine = 0, nEndChar = 0;
    // In the buffer the accented letter takes two bytes, so offset 5 is the end of the text.
    ASSERT_TRUE(buffer.InsertText(nullptr, 0, 5, " \xE2\x9C\x93", nEndLine, nEndChar)); // a check mark
    ASSERT_TRUE(buffer.SaveToFile(Path("ansi.txt").c_str()));
    EXPECT_EQ(Read("ansi.txt"), "caf\xC3\xA9 \xE2\x9C\x93");
    EXPECT_EQ(buffer.GetEncoding(), CCrystalTextBuffer::encodingUtf8);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"ansi.txt"});
}

// The save runs in the child of EXPECT_EXIT, so giving up root's rights there does not touch the
// test process. Exit code 0 means the save was refused as it should be, 1 that it went through,
// and 3 that the rights could not be dropped.
TEST_F(CCrystalTextBufferFileTest, SaveIntoAReadOnlyFolderKeepsTheOldFileAndFails)
{
    Write("keep.txt", "old text");
    CCrystalTextBuffer buffer;
    CString text("new text");
    buffer.SetText(text);
    // Mode 0555 allows the folder to be read but no entry to be created, renamed or removed.
    ASSERT_EQ(::chmod(m_folder.c_str(), 0555), 0);
    // Root writes anywhere: the save runs in a child without root's rights.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0)
                std::_Exit(3);
            std::_Exit(buffer.SaveToFile(Path("keep.txt").c_str()) ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
    ASSERT_EQ(::chmod(m_folder.c_str(), 0700), 0);
    // The child worked on the same disk, so the parent can check what the attempt left there.
    EXPECT_EQ(Read("keep.txt"), "old text");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"keep.txt"});
}

TEST_F(CCrystalTextBufferFileTest, FailingWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    Write("keep.txt", "old text");
    CCrystalTextBuffer buffer;
    // Four times the limit set below, so the write breaks off partway.
    CString text(std::string(4096, 'n').c_str());
    buffer.SetText(text);
    int nEndLine = 0, nEndChar = 0;
    // Makes the buffer modified, so that the check after the failed save can show that the flag
    // was kept.
    ASSERT_TRUE(buffer.InsertText(nullptr, 0, 0, "x", nEndLine, nEndChar));
    // Writes past 1 KiB fail with EFBIG while the limit holds (the signal is ignored).
    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Just the soft limit is lowered. The hard limit stays, and an ordinary user may therefore
    // raise the soft one again.
    struct rlimit small = old;
    small.rlim_cur = 1024;
    // The signal would end the process by default, so it is ignored before the limit takes effect
    // and restored after the limit is lifted.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, because the limit holds for the whole process, the
    // test's own output files included.
    const BOOL bSaved = buffer.SaveToFile(Path("keep.txt").c_str());
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(buffer.IsModified()) << "the text still counts as unsaved";
    EXPECT_EQ(Read("keep.txt"), "old text");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"keep.txt"});
}

TEST_F(CCrystalTextBufferFileTest, GetTextWithCrLfEndsEveryLine)
{
    CCrystalTextBuffer buffer;
    CString text("a\nb");
    buffer.SetText(text);
    // The last line gets a line end as well, though the text had none there. The caller owns the
    // returned array and frees it with delete[].
    LPTSTR psz = buffer.GetTextWithCRLF();
    EXPECT_STREQ(psz, "a\r\nb\r\n");
    delete[] psz;
}

namespace
{
// The callbacks below capture nothing, so they report through these two variables.
std::vector<std::string> g_progressCalls;
BOOL g_bProgressActive = FALSE;
// In order: whether a progress display is already showing, the start with the total size, the
// position reached, and the end.
const CCrystalTextBuffer::LoadProgress kRecordingProgress = {
    [] { return g_bProgressActive; },
    [](int nUpper) { g_progressCalls.push_back("begin " + std::to_string(nUpper)); },
    [](int nPos) { g_progressCalls.push_back("pos " + std::to_string(nPos)); },
    [] { g_progressCalls.push_back("end"); },
};
} // namespace

TEST_F(CCrystalTextBufferFileTest, LoadShowsItsProgressUnlessOneIsShowing)
{
    // The setting is shared by all buffers, so the earlier one is kept and put back at the end.
    const CCrystalTextBuffer::LoadProgress* previous =
        CCrystalTextBuffer::SetLoadProgress(&kRecordingProgress);
    Write("p.txt", std::string(70000, 'a'));
    for (BOOL bActive : {FALSE, TRUE})
    {
        g_progressCalls.clear();
        g_bProgressActive = bActive;
        CCrystalTextBuffer buffer;
        ASSERT_TRUE(buffer.LoadFromFile(Path("p.txt").c_str()));
        // The position counts the bytes read so far: two full blocks reach 32768 and 65536, and
        // the remaining 4464 bytes reach 70000. If a display is already showing, the load makes
        // none of these calls.
        EXPECT_EQ(g_progressCalls, bActive ? std::vector<std::string>{}
                                           : (std::vector<std::string>{"begin 70000", "pos 32768",
                                                                       "pos 65536", "pos 70000", "end"}));
    }
    CCrystalTextBuffer::SetLoadProgress(previous);
}
