// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the text buffer's undo history: groups and their merge rule, the Edit-menu
// descriptions, redo steps dropped by a new change, exact restoring of removed text, DeleteAll and
// the modified flag across undo and redo.
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "TextBufferTestSupport.h"

#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Drives a text buffer with one recording view attached and checks what undo and redo leave
// behind. Type and Insert add text at caret and move it to the end position the buffer reports;
// UndoOnce steps back and returns the resulting lines. An Insert outside OpenUndoGroup and
// CloseUndoGroup makes a group of its own, while Type opens a group per character and lets the
// buffer merge them. Undo and redo do not move caret, so a test that edits after them has to set
// it first. TearDown detaches the view while both objects still exist.
class CCrystalTextBufferUndoTest : public testing::Test
{
protected:
    void SetUp() override
    {
        AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
        buffer.InitNew(0, TRUE);
        buffer.AttachView(&view);
    }
    void TearDown() override { buffer.DetachView(&view); }

    // Types the characters one by one as the edit view does: a blank starts a new group, every
    // other character joins the last one.
    void Type(const std::string& text)
    {
        // For "abc d" the flag is TRUE for a, b and c, FALSE for the blank and TRUE for d, which
        // gives the two groups "abc" and " d".
        for (char ch : text)
        {
            const char sz[2] = {ch, 0};
            buffer.OpenUndoGroup(ch != ' ');
            int nEndLine = 0, nEndChar = 0;
            ASSERT_TRUE(buffer.InsertText(&view, caret.y, caret.x, sz, nEndLine, nEndChar, CE_ACTION_TYPING));
            // CPoint holds the column in x and the line in y, so the line-first results of
            // InsertText swap places here.
            caret = CPoint(nEndChar, nEndLine);
            buffer.CloseUndoGroup(&view);
        }
    }
    void Insert(const char* text, int nAction)
    {
        int nEndLine = 0, nEndChar = 0;
        ASSERT_TRUE(buffer.InsertText(&view, caret.y, caret.x, text, nEndLine, nEndChar, nAction));
        caret = CPoint(nEndChar, nEndLine);
    }
    // Group 0 asks for the newest group. The value DescribeUndo returns can be passed back as
    // nGroup to reach the next older one.
    std::string UndoDescription(int nGroup = 0)
    {
        // The filler text shows up in the result if DescribeUndo leaves the string untouched, so
        // an expected "" proves that it was cleared.
        CString text = "stale";
        buffer.DescribeUndo(text, nGroup);
        return text.str();
    }
    std::string RedoDescription()
    {
        CString text = "stale";
        buffer.DescribeRedo(text);
        return text.str();
    }
    std::vector<std::string> UndoOnce()
    {
        CPoint pt;
        EXPECT_TRUE(buffer.Undo(pt));
        return Lines(buffer);
    }

    CCrystalTextBuffer buffer;
    RecordingView view;
    CPoint caret;
};
} // namespace

TEST_F(CCrystalTextBufferUndoTest, TypedWordsAreUndoneWordByWord)
{
    Type("abc d");
    EXPECT_EQ(UndoDescription(), "Typing");
    // The blank opened the second group and d joined it, so one undo removes both.
    EXPECT_EQ(UndoOnce(), std::vector<std::string>{"abc"}) << "the blank and d";
    EXPECT_EQ(UndoOnce(), std::vector<std::string>{""}) << "abc";
    EXPECT_FALSE(buffer.CanUndo());
    CPoint pt;
    EXPECT_TRUE(buffer.Redo(pt));
    EXPECT_EQ(Lines(buffer), std::vector<std::string>{"abc"});
    // Redo reports the end of the text it put back: column 3, behind "abc".
    EXPECT_EQ(pt, CPoint(3, 0));
    EXPECT_TRUE(buffer.Redo(pt));
    EXPECT_EQ(Lines(buffer), std::vector<std::string>{"abc d"});
    EXPECT_FALSE(buffer.CanRedo());
}

// The first typed character asks to join the last group whatever its action was, so the paste and
// all three letters become one group named after the paste.
TEST_F(CCrystalTextBufferUndoTest, TypingJoinsTheGroupOfAnEarlierEdit)
{
    Insert("xy", CE_ACTION_PASTE);
    Type("abc");
    EXPECT_EQ(UndoDescription(), "Paste");
    EXPECT_EQ(UndoOnce(), std::vector<std::string>{""});
    EXPECT_FALSE(buffer.CanUndo());
}

TEST_F(CCrystalTextBufferUndoTest, PasteOverASelectionIsOneUndo)
{
    Insert("one two three", CE_ACTION_TYPING);
    buffer.OpenUndoGroup();
    // Columns 4 to 7 hold "two"; the end column is exclusive. What stays is "one " and " three",
    // and the two-line paste goes in between.
    ASSERT_TRUE(buffer.DeleteText(&view, 0, 4, 0, 7, CE_ACTION_DELSEL));
    int nEndLine = 0, nEndChar = 0;
    ASSERT_TRUE(buffer.InsertText(&view, 0, 4, "2\r\n2", nEndLine, nEndChar, CE_ACTION_PASTE));
    buffer.CloseUndoGroup(&view);
    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"one 2", "2 three"}));
    EXPECT_EQ(UndoDescription(), "Delete Selection") << "a group is described by its first step";
    // Three edits were made but two entries are expected, the newest being the paste. The size is
    // asserted first because back() needs a vector that is not empty.
    ASSERT_EQ(view.applied.size(), 2u);
    EXPECT_EQ(view.applied.back(), std::make_pair(int(CE_ACTION_PASTE), std::string("2\r\n2")));

    CPoint pt;
    ASSERT_TRUE(buffer.Undo(pt));
    EXPECT_EQ(Lines(buffer), std::vector<std::string>{"one two three"});
    EXPECT_EQ(pt, CPoint(7, 0)) << "the caret goes behind the restored selection";
    EXPECT_EQ(RedoDescription(), "Delete Selection");
}

TEST_F(CCrystalTextBufferUndoTest, StepsRecordedFromOnEditAppliedFormTheirOwnGroup)
{
    // The edit view indents after Enter from inside OnEditApplied.
    view.onApplied = [this](int nAction)
    {
        // The insertion below reports back through this same callback with CE_ACTION_AUTOINDENT.
        // Without this return it would insert again from inside itself without end.
        if (nAction != CE_ACTION_TYPING)
            return;
        int nEndLine = 0, nEndChar = 0;
        buffer.InsertText(&view, 1, 0, "    ", nEndLine, nEndChar, CE_ACTION_AUTOINDENT);
    };
    Insert("\r\n", CE_ACTION_TYPING);
    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"", "    "}));
    EXPECT_EQ(UndoDescription(), "Auto Indent");
    // The first undo takes back just the four blanks; the line break stays until the second.
    EXPECT_EQ(UndoOnce(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(UndoDescription(), "Typing");
    EXPECT_EQ(UndoOnce(), std::vector<std::string>{""});
}

TEST_F(CCrystalTextBufferUndoTest, DescriptionsWalkTheGroups)
{
    const struct
    {
        int action;
        const char* text;
    } actions[] = {{CE_ACTION_UNKNOWN, "Unknown"},         {CE_ACTION_PASTE, "Paste"},
                   {CE_ACTION_DELSEL, "Delete Selection"}, {CE_ACTION_CUT, "Cut"},
                   {CE_ACTION_TYPING, "Typing"},           {CE_ACTION_BACKSPACE, "Backspace"},
                   {CE_ACTION_INDENT, "Indent"},           {CE_ACTION_DRAGDROP, "Drag And Drop"},
                   {CE_ACTION_REPLACE, "Replace"},         {CE_ACTION_DELETE, "Delete"},
                   {CE_ACTION_AUTOINDENT, "Auto Indent"},  {CE_ACTION_LOWERCASE, "Lower case"},
                   {CE_ACTION_UPPERCASE, "Upper case"},    {CE_ACTION_SWAPCASE, "Invert case"},
                   {CE_ACTION_CAPITALIZE, "Capitalize"},   {CE_ACTION_SENTENCIZE, "Sentencize"}};
    for (const auto& a : actions)
    {
        CString text = "stale";
        EXPECT_TRUE(buffer.GetActionDescription(a.action, text));
        EXPECT_EQ(text, CString(a.text)) << a.action;
    }
    CString unknown = "stale";
    // For an unknown action GetActionDescription returns FALSE and leaves the caller's string
    // alone, whereas DescribeUndo below yields an empty string for such a step.
    EXPECT_FALSE(buffer.GetActionDescription(16, unknown));
    EXPECT_EQ(unknown, CString("stale"));

    Insert("a", CE_ACTION_PASTE);
    Insert("b", CE_ACTION_CUT);
    Insert("c", 99); // no description
    EXPECT_EQ(UndoDescription(), "");
    CString text;
    const int nThird = buffer.DescribeUndo(text);
    // The three insertions are steps 0, 1 and 2, each a group of its own. The result is the index
    // where the described group starts: 2 for "c", then 1 for "b", then 0 when no older group is
    // left.
    EXPECT_EQ(nThird, 2);
    const int nSecond = buffer.DescribeUndo(text, nThird);
    EXPECT_EQ(text, CString("Cut"));
    EXPECT_EQ(buffer.DescribeUndo(text, nSecond), 0);
    EXPECT_EQ(text, CString("Paste"));

    CPoint pt;
    buffer.Undo(pt);
    buffer.Undo(pt);
    // Two undos leave step 0 applied, so the next redo is step 1, "Cut", and the result 2 is where
    // the group after it starts.
    EXPECT_EQ(buffer.DescribeRedo(text), 2);
    EXPECT_EQ(text, CString("Cut"));
    EXPECT_EQ(buffer.DescribeRedo(text, 2), 0) << "the last group runs to the end";
    EXPECT_EQ(text, CString(""));
}

TEST_F(CCrystalTextBufferUndoTest, ANewChangeDropsTheRedoSteps)
{
    Insert("a", CE_ACTION_TYPING);
    Insert("b", CE_ACTION_TYPING);
    Insert("c", CE_ACTION_TYPING);
    CPoint pt;
    buffer.Undo(pt);
    buffer.Undo(pt);
    EXPECT_TRUE(buffer.CanRedo());
    // Two undos leave "a", but caret still stands at column 3 behind the removed "abc".
    caret = CPoint(1, 0);
    Insert("x", CE_ACTION_PASTE);
    EXPECT_FALSE(buffer.CanRedo());
    EXPECT_EQ(Lines(buffer), std::vector<std::string>{"ax"});
    EXPECT_EQ(UndoOnce(), std::vector<std::string>{"a"});
    EXPECT_EQ(UndoOnce(), std::vector<std::string>{""});
    // Two undos reach the empty text, which shows that the steps of "b" and "c" are gone from the
    // history and not merely skipped.
    EXPECT_FALSE(buffer.CanUndo());
}

TEST_F(CCrystalTextBufferUndoTest, UndoRestoresTheExactBytesOfARemoval)
{
    // Removed text used to be kept joined with CR LF and re-inserted split at every CR and LF,
    // so lines holding a lone CR or LF (a DOS file with LF inside a line) came back broken.
    const std::vector<std::vector<std::string>> texts = {
        {"a\nb", "c"},
        {"x\r", "\ny", "z"},
        {"a\r\nb", "c"},
        {std::string("n\0l", 3), "2"},
        {"plain", "two", "three"},
    };
    for (const auto& lines : texts)
    {
        CCrystalTextBuffer text;
        Fill(text, lines);
        const int nLast = text.GetLineCount() - 1;
        ASSERT_TRUE(text.DeleteText(nullptr, 0, 0, nLast, text.GetLineLength(nLast), CE_ACTION_CUT));
        EXPECT_EQ(Lines(text), std::vector<std::string>{""});
        CPoint pt;
        ASSERT_TRUE(text.Undo(pt));
        EXPECT_EQ(Lines(text), lines) << lines[0];
        // The position is the end of the restored text; the line length is read after the undo,
        // when the last line exists again.
        EXPECT_EQ(pt, CPoint(text.GetLineLength(nLast), nLast));
        ASSERT_TRUE(text.Redo(pt));
        EXPECT_EQ(Lines(text), std::vector<std::string>{""});
        // A second undo after the redo checks that the saved text survives a full round trip.
        ASSERT_TRUE(text.Undo(pt));
        EXPECT_EQ(Lines(text), lines);
    }
}

TEST_F(CCrystalTextBufferUndoTest, DeleteAllRemovesTheTextOfOneLineToo)
{
    // On a one-line text DeleteAll reported success and left the text in place.
    Insert("only line", CE_ACTION_TYPING);
    // Drops the update sent by the insertion, so that the one counted below belongs to DeleteAll.
    view.updates.clear();
    EXPECT_TRUE(buffer.DeleteAll(&view));
    EXPECT_EQ(Lines(buffer), std::vector<std::string>{""});
    ASSERT_EQ(view.updates.size(), 1u);
    EXPECT_EQ(view.updates[0].pSource, &view);
    EXPECT_EQ(UndoDescription(), "Unknown");
    EXPECT_EQ(UndoOnce(), std::vector<std::string>{"only line"});

    CCrystalTextBuffer text;
    Fill(text, {"a", "b", "c"});
    EXPECT_TRUE(text.DeleteAll(nullptr));
    EXPECT_EQ(Lines(text), std::vector<std::string>{""});

    CCrystalTextBuffer empty;
    empty.InitNew();
    EXPECT_TRUE(empty.DeleteAll(nullptr));
    EXPECT_FALSE(empty.CanUndo()) << "nothing to remove, nothing recorded";
}

// The flag is not simply set by an edit and kept: both letters form one group, so a single undo
// returns to the unmodified state and a redo leaves it again.
TEST_F(CCrystalTextBufferUndoTest, ModifiedFlagFollowsTheUndoPosition)
{
    EXPECT_FALSE(buffer.IsModified());
    Type("ab");
    EXPECT_TRUE(buffer.IsModified());
    CPoint pt;
    buffer.Undo(pt);
    EXPECT_FALSE(buffer.IsModified()) << "back at the initial state";
    buffer.Redo(pt);
    EXPECT_TRUE(buffer.IsModified());
}

TEST_F(CCrystalTextBufferUndoTest, AnEmptyInsertionRecordsNoStep)
{
    // An empty replacement text used to leave a step whose undo deleted an empty range.
    Insert("ab", CE_ACTION_TYPING);
    int nEndLine = -1, nEndChar = -1;
    ASSERT_TRUE(buffer.InsertText(&view, 0, 1, "", nEndLine, nEndChar, CE_ACTION_REPLACE));
    EXPECT_EQ(CPoint(nEndChar, nEndLine), CPoint(1, 0));
    EXPECT_EQ(UndoDescription(), "Typing");
    // One undo empties the text, so no hidden step lies above the typing.
    EXPECT_EQ(UndoOnce(), std::vector<std::string>{""});
    EXPECT_FALSE(buffer.CanUndo());
}
