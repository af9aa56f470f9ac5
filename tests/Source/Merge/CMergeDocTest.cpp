// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the merge document over small fixture pairs: the comparison and its messages, the
// filler lines of the alignment, copying a difference either way, saving without fillers (line
// ends, a failed rename, the save-again question) and the questions before closing.
#include "Merge/CMergeDoc.h"

#include "Source/ProgramResourcesTest.h"
#include "support/TestSupport.h"

#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace
{
using tarvik::test::MakeTempFolder;
using tarvik::test::ReadFile;
using tarvik::test::WriteFile;

// The documents are created without a frame, so no window closes them, and the pointer that Open
// returns is their owner.
struct DocDeleter
{
    void operator()(CMergeDoc* pDoc) const { delete pDoc; }
};
using DocPtr = std::unique_ptr<CMergeDoc, DocDeleter>;

// Fails the way the real call does, with -1 and errno set, without touching either file.
int FailRename(const char*, const char*)
{
    errno = EACCES;
    return -1;
}

// Fails the first renames it is given, then renames.
int g_nRenamesToFail = 0;
// Counts down from g_nRenamesToFail and then hands over to the real rename. With 2, two saves fail
// and the third one works.
int FailFirstRenames(const char* from, const char* to)
{
    if (g_nRenamesToFail > 0)
    {
        --g_nRenamesToFail;
        return FailRename(from, to);
    }
    return std::rename(from, to);
}

// The questions among the boxes shown.
std::vector<std::string> Questions()
{
    std::vector<std::string> questions;
    // The low four bits of a box's type hold its button set, so icon and default-button flags do
    // not disturb the comparison.
    for (const AFX_MESSAGEBOX_RECORD& record : AfxGetMessageBoxRecords())
        if ((record.nType & 0xF) == MB_YESNO || (record.nType & 0xF) == MB_YESNOCANCEL)
            questions.emplace_back(record.strText.GetString());
    return questions;
}

class CMergeDocTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        m_folder = MakeTempFolder("merge");
        AfxClearMessageBoxRecords();
        // Answers questions from m_answers, front first. Boxes that ask nothing return 0 and use
        // up no answer, so a test lists answers for its questions alone.
        AfxSetMessageBoxHook(
            [this](LPCTSTR, LPCTSTR, UINT nType)
            {
                const UINT nButtons = nType & 0xF;
                if (m_answers.empty() || (nButtons != MB_YESNO && nButtons != MB_YESNOCANCEL))
                    return 0;
                const int nAnswer = m_answers.front();
                m_answers.pop_front();
                return nAnswer;
            });
    }
    void TearDown() override
    {
        // The hook holds this fixture's pointer and must not outlive it. The rename function is
        // shared by all buffers, so it is reset for the next test too.
        AfxSetMessageBoxHook({});
        AfxClearCommonDialogAnswers();
        CMergeTextBuffer::SetRenameFunction(nullptr);
        ProgramResourcesTest::TearDown();
    }

    // A document over the two texts, loaded as the main window loads them; the comparison's
    // answer in *pCompared.
    DocPtr Open(const std::string& left, const std::string& right, BOOL* pCompared = nullptr)
    {
        // The names are the same on each call, so a second Open in a test overwrites the files of
        // the first.
        const std::string leftFile = m_folder + "/left.txt";
        const std::string rightFile = m_folder + "/right.txt";
        EXPECT_TRUE(WriteFile(leftFile, left));
        EXPECT_TRUE(WriteFile(rightFile, right));
        DocPtr pDoc(static_cast<CMergeDoc*>(RUNTIME_CLASS(CMergeDoc)->CreateObject()));
        pDoc->leftPath = leftFile.c_str();
        pDoc->rightPath = rightFile.c_str();
        // Both buffers have to be loaded before Recompare, which compares them and inserts the
        // fillers.
        EXPECT_TRUE(pDoc->leftBuffer.LoadFromFile(pDoc->leftPath));
        EXPECT_TRUE(pDoc->rightBuffer.LoadFromFile(pDoc->rightPath));
        const BOOL bCompared = pDoc->Recompare();
        if (pCompared)
            *pCompared = bCompared;
        return pDoc;
    }
    // The buffer's lines joined by "|", fillers shown as "~".
    static std::string Shown(const CMergeTextBuffer& buffer)
    {
        // A text that ends with a line end has an empty last line: "a\nb\n" is shown as "a|b|",
        // while "a\nb" is shown as "a|b".
        std::string out;
        for (int i = 0; i < buffer.GetLineCount(); ++i)
        {
            if (i)
                out += '|';
            // The flag is asked of the buffer itself. A filler is told apart from a real empty
            // line, which adds nothing between the bars.
            if (buffer.GetLineFlags(i) & buffer.FillerFlag())
                out += '~';
            else
                out.append(buffer.GetLineText(i), static_cast<size_t>(buffer.GetLineLength(i)));
        }
        return out;
    }
    static std::string LastMessage()
    {
        const auto records = AfxGetMessageBoxRecords();
        return records.empty() ? std::string() : std::string(records.back().strText.GetString());
    }

    std::string m_folder;
    // Used up from the front by the message box hook, one entry for each question asked.
    std::deque<int> m_answers;
};

} // namespace

TEST_F(CMergeDocTest, ComparisonsWithoutDifferencesEndWithTheirMessage)
{
    // Starts as TRUE, so the FALSE expected below must come from the comparison.
    BOOL bCompared = TRUE;
    DocPtr pDoc = Open("a\nb\n", "a\nb\n", &bCompared);
    EXPECT_FALSE(bCompared);
    EXPECT_EQ(pDoc->diffCount, 0);
    EXPECT_EQ(LastMessage(), "The selected files are identical.");

    // The explicit length keeps the byte after the zero, the one in which the two files differ.
    // Without it both would be just "x".
    pDoc = Open(std::string("x\0y", 3), std::string("x\0z", 3), &bCompared);
    EXPECT_FALSE(bCompared);
    EXPECT_EQ(LastMessage(), "Binary files are different");
}

TEST_F(CMergeDocTest, AlignmentInsertsFillersOppositeEachDifference)
{
    struct Case
    {
        // The shorter side is filled up to the longer one: 2 lines against 5 give three fillers on
        // the left. In the case of the final line end, the left side gets one filler opposite the
        // right side's empty last line.
        const char* pszName;
        std::string left, right;
        std::string leftShown, rightShown;
        DiffKind kind;
    } cases[] = {
        {"line ends", "a\r\nb\r\n", "a\nb\n", "a|b|", "a|b|", DiffKind::Changed},
        {"right shorter", "a\nb\nc\n", "a\nb\n", "a|b|c|", "a|b|~|", DiffKind::LeftOnly},
        {"left shorter", "a\nb\n", "a\nb\nc\n", "a|b|~|", "a|b|c|", DiffKind::RightOnly},
        {"final line end on the right", "a\nb", "a\nb\n", "a|b|~", "a|b|", DiffKind::Changed},
        {"2 against 5", "x\n1\n2\ny\n", "x\nA\nB\nC\nD\nE\ny\n", "x|1|2|~|~|~|y|", "x|A|B|C|D|E|y|",
         DiffKind::Changed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        BOOL bCompared = FALSE;
        DocPtr pDoc = Open(c.left, c.right, &bCompared);
        ASSERT_TRUE(bCompared);
        ASSERT_EQ(pDoc->diffCount, 1);
        EXPECT_EQ(pDoc->diffs[0].kind, c.kind);
        EXPECT_EQ(Shown(pDoc->leftBuffer), c.leftShown);
        EXPECT_EQ(Shown(pDoc->rightBuffer), c.rightShown);
        // The rule behind the alignment: both buffers have the same number of lines, so a line
        // number means the same place on either side.
        EXPECT_EQ(pDoc->leftBuffer.GetLineCount(), pDoc->rightBuffer.GetLineCount());
        // Fillers are for display and must not count as a change, or closing an untouched document
        // would ask to save it.
        EXPECT_FALSE(pDoc->IsModified());
    }
}

TEST_F(CMergeDocTest, TheTwoAgainstFiveBlockKnowsItsFillersAndLines)
{
    DocPtr pDoc = Open("x\n1\n2\ny\n", "x\nA\nB\nC\nD\nE\ny\n");
    ASSERT_EQ(pDoc->diffCount, 1);
    const DiffBlock& b = pDoc->diffs[0];
    EXPECT_EQ(b.leftBegin, 1);
    EXPECT_EQ(b.leftEnd, 2);
    EXPECT_EQ(b.rightBegin, 1);
    EXPECT_EQ(b.rightEnd, 5);
    // The shown range includes the fillers, so it reaches from 1 to 5 although the left side has
    // two lines of its own.
    EXPECT_EQ(b.leftShownBegin, 1);
    EXPECT_EQ(b.leftShownEnd, 5);
    // The fillers follow the two real lines, 1 and 2, and so begin at 3. On the longer right side
    // there are none, which is stored as -1.
    EXPECT_EQ(b.leftFillerBegin, 3);
    EXPECT_EQ(b.rightFillerBegin, -1);
    EXPECT_EQ(pDoc->leftBuffer.GetLineFlags(1) & LINE_MERGE_MASK, LINE_DIFFERS);
    EXPECT_EQ(pDoc->rightBuffer.GetLineFlags(5) & LINE_MERGE_MASK, LINE_DIFFERS);
    EXPECT_EQ(pDoc->FindDifferenceAtLine(4), 0);
    EXPECT_EQ(pDoc->FindDifferenceAtLine(6), -1);
    // Valid numbers run from 0 to diffCount - 1, and one past them leaves nothing selected.
    pDoc->SetSelectedDiff(pDoc->diffCount);
    EXPECT_EQ(pDoc->GetSelectedDiff(), -1);
    pDoc->SetSelectedDiff(0);
    EXPECT_EQ(pDoc->GetSelectedDiff(), 0);
}

TEST_F(CMergeDocTest, CopyingADifferenceMakesTheSidesEqual)
{
    struct Case
    {
        const char* pszName;
        std::string left, right;
        BOOL bFromLeft;
        std::string expected; // both sides after the copy
    } cases[] = {
        {"2 against 5, left to right", "x\n1\n2\ny\n", "x\nA\nB\nC\nD\nE\ny\n", TRUE, "x|1|2|y|"},
        {"2 against 5, right to left", "x\n1\n2\ny\n", "x\nA\nB\nC\nD\nE\ny\n", FALSE, "x|A|B|C|D|E|y|"},
        {"right only, from the left", "a\n", "a\nb\n", TRUE, "a|"},
        {"right only, from the right", "a\n", "a\nb\n", FALSE, "a|b|"},
        {"from line 0", "n\nx\n", "x\n", FALSE, "x|"},
        {"changed at line 0", "p\nx\n", "q\nx\n", TRUE, "p|x|"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        DocPtr pDoc = Open(c.left, c.right);
        ASSERT_EQ(pDoc->diffCount, 1);
        pDoc->SetSelectedDiff(0);
        // Drops what Open has shown, so the message checked below is the one from the copy.
        AfxClearMessageBoxRecords();
        pDoc->CopyDifference(c.bFromLeft);
        // The copy compares the texts again by itself: the count falls to 0 and the usual message
        // appears without another call to Recompare.
        EXPECT_EQ(pDoc->diffCount, 0);
        EXPECT_EQ(LastMessage(), "The selected files are identical.");
        EXPECT_EQ(Shown(pDoc->leftBuffer), c.expected);
        EXPECT_EQ(Shown(pDoc->rightBuffer), c.expected);
        // The side that received the copy is the changed one: the right when copying from the
        // left, otherwise the left.
        EXPECT_TRUE((c.bFromLeft ? pDoc->rightBuffer : pDoc->leftBuffer).IsModified());
        EXPECT_TRUE(pDoc->recompareEnabled);
    }
}

TEST_F(CMergeDocTest, SavingWritesNoFillersAndTheChosenLineEnds)
{
    DocPtr pDoc = Open("a\nb\nc\n", "a\nb\n");
    const std::string target = m_folder + "/saved.txt";
    ASSERT_TRUE(WriteFile(target, "old"));
    // Gives the existing file an unusual mode, so that the check after the save can tell whether
    // the replaced file kept it.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // The right buffer holds a filler opposite "c" that must not reach the file. With -1 the lines
    // keep the ends they were loaded with.
    ASSERT_TRUE(pDoc->rightBuffer.SaveWithoutFillers(target.c_str(), -1, TRUE));
    EXPECT_EQ(ReadFile(target), "a\nb\n");
    struct stat status = {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    // The number chooses the line end: 2 writes a carriage return alone, and 0 below a carriage
    // return with a line feed.
    ASSERT_TRUE(pDoc->leftBuffer.SaveWithoutFillers(target.c_str(), 2, TRUE));
    EXPECT_EQ(ReadFile(target), "a\rb\rc\r");
    ASSERT_TRUE(pDoc->leftBuffer.SaveWithoutFillers(target.c_str(), 0, TRUE));
    EXPECT_EQ(ReadFile(target), "a\r\nb\r\nc\r\n");
}

TEST_F(CMergeDocTest, AFailedRenameKeepsTheTargetAndTheSavedText)
{
    DocPtr pDoc = Open("a\nb\n", "a\nc\n");
    const std::string target = m_folder + "/kept.txt";
    ASSERT_TRUE(WriteFile(target, "old"));
    CMergeTextBuffer::SetRenameFunction(&FailRename);
    CString kept;
    // When the last step fails, the old target stays untouched, and the last argument receives the
    // path of the file that holds the new text.
    EXPECT_FALSE(pDoc->leftBuffer.SaveWithoutFillers(target.c_str(), -1, TRUE, &kept));
    EXPECT_EQ(ReadFile(target), "old");
    ASSERT_FALSE(kept.IsEmpty());
    EXPECT_EQ(ReadFile(kept.GetString()), "a\nb\n");
    // A search for the prefix at position 0 alone, that is, "starts with". The kept file lies in
    // the target's own folder, and a rename works only within one file system.
    EXPECT_EQ(std::string(kept.GetString()).rfind(m_folder + "/MRG", 0), 0u);
}

TEST_F(CMergeDocTest, AFailedSaveAsksAgainUntilNoOrAGoodSave)
{
    DocPtr pDoc = Open("a\nb\n", "a\nc\n");
    pDoc->leftBuffer.SetModified(TRUE);
    const std::string first = m_folder + "/first.txt";
    const std::string second = m_folder + "/second.txt";
    const std::string good = m_folder + "/good.txt";
    // The save and the first save under another name fail; the second one works.
    CMergeTextBuffer::SetRenameFunction(&FailFirstRenames);
    // One failure for first.txt and one for second.txt, so the save as good.txt is the first to
    // succeed.
    g_nRenamesToFail = 2;
    // Each Yes leads to a file dialog, and the two queued names are taken in this order.
    m_answers = {IDYES, IDYES};
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {second.c_str()});
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {good.c_str()});
    AfxClearMessageBoxRecords();
    BOOL bSaved = FALSE;
    // The return value says that the caller may go on, and bSaved whether a file was written.
    // After a No the first is still TRUE while the second is FALSE.
    EXPECT_TRUE(pDoc->SaveSide(CString(first.c_str()), bSaved, TRUE));
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(ReadFile(good), "a\nb\n");
    const std::vector<std::string> questions = Questions();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0], first + " could not be saved.\nWould you like to save it under another name?");
    // The second question still names the path first asked for, not second.txt, which failed in
    // between.
    EXPECT_EQ(questions[1], first + " could not be saved.\nWould you like to save it under another name?");
    EXPECT_EQ(std::string(pDoc->leftPath.GetString()), m_folder + "/left.txt") << "a save under another name";
    EXPECT_FALSE(pDoc->IsModified());

    // No ends the questions without a save.
    g_nRenamesToFail = 1;
    m_answers = {IDNO};
    AfxClearMessageBoxRecords();
    EXPECT_TRUE(pDoc->SaveSide(CString(first.c_str()), bSaved, TRUE));
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(Questions().size(), 1u);
}

TEST_F(CMergeDocTest, AskSaveModifiedAsksBothSidesAfterACancel)
{
    DocPtr pDoc = Open("a\nb\n", "a\nc\n");
    pDoc->leftBuffer.SetModified(TRUE);
    pDoc->rightBuffer.SetModified(TRUE);
    // A Cancel for the left side does not stop the question for the right one. The answer is FALSE
    // all the same, so the document must not be closed.
    m_answers = {IDCANCEL, IDNO};
    AfxClearMessageBoxRecords();
    EXPECT_FALSE(pDoc->AskSaveModified());
    const auto records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(std::string(records[0].strText.GetString()), "Save changes to " + m_folder + "/left.txt?");
    EXPECT_EQ(std::string(records[1].strText.GetString()), "Save changes to " + m_folder + "/right.txt?");

    // Both sides still count as changed after the first round, so both are asked about again, and
    // two answers are needed.
    m_answers = {IDYES, IDYES};
    EXPECT_TRUE(pDoc->AskSaveModified());
    EXPECT_EQ(ReadFile(m_folder + "/right.txt"), "a\nc\n");
    EXPECT_FALSE(pDoc->IsModified());
}

TEST_F(CMergeDocTest, WorkCopiesArePrivateAndGoWithTheDocument)
{
    DocPtr pDoc = Open("a\n", "b\n");
    ASSERT_TRUE(pDoc->WorkCopiesExist());
    // Copied now because DeleteContents empties the members, and the paths are needed afterwards
    // to see that the files are gone.
    const std::string leftCopy = pDoc->leftWorkCopy.GetString();
    const std::string rightCopy = pDoc->rightWorkCopy.GetString();
    EXPECT_NE(leftCopy.find("/_LT"), std::string::npos);
    EXPECT_NE(rightCopy.find("/_RT"), std::string::npos);
    struct stat status = {};
    ASSERT_EQ(::stat(leftCopy.c_str(), &status), 0);
    // Readable and writable by the owner alone, since a work copy holds the text of the user's
    // file.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    pDoc->DeleteContents();
    EXPECT_TRUE(pDoc->leftWorkCopy.IsEmpty());
    // A failing stat shows that the file itself was removed, not just its name forgotten.
    EXPECT_NE(::stat(leftCopy.c_str(), &status), 0);
    EXPECT_NE(::stat(rightCopy.c_str(), &status), 0);
}
