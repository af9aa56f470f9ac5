// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the editor's text buffer: the insert and delete primitives with their hints and edit
// contexts, read-only refusal, range text, flags and bookmarks, the word helpers, and the line end
// of its mode.
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "TextBufferTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// One CR LF anywhere makes it the sole separator; LF counts when the text has no CR LF. So
// "a\nb\r\nc\rd" gives two lines, with the lone LF and CR kept inside them. A break at the end
// adds no empty line here, whereas loading a file keeps one.
TEST(CCrystalTextBufferTest, SetTextSplitsAtCrLfOrElseAtLf)
{
    struct Case
    {
        const char* id;
        const char* in;
        std::vector<std::string> lines;
    } cases[] = {
        {"crlf, no empty last line", "a\r\nb\r\n", {"a", "b"}},
        {"crlf keeps lone lf and cr inside", "a\nb\r\nc\rd", {"a\nb", "c\rd"}},
        {"lf only, trailing blanks trimmed", "a\nb\n  ", {"a", "b"}},
        {"empty text is one empty line", "", {""}},
        {"crlf crlf keeps the empty line between", "a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases)
    {
        CCrystalTextBuffer buffer;
        // SetText takes a named string because it may change it, as the conversion test shows.
        CString text(c.in);
        EXPECT_TRUE(buffer.SetText(text));
        EXPECT_EQ(Lines(buffer), c.lines) << c.id;
        EXPECT_TRUE(buffer.IsInitialized()) << c.id;
    }
}

// The conversion rewrites the caller's string as well as filling the buffer. All three kinds of
// break count, so the lone CR and the lone LF both become CR LF, the line end of mode 0.
TEST(CCrystalTextBufferTest, SetTextConvertsToTheBufferLineEndWhenAsked)
{
    CCrystalTextBuffer buffer;
    buffer.SetLineEndMode(0);
    CString text("a\rb\nc");
    buffer.SetText(text, FALSE, TRUE);
    EXPECT_EQ(text, CString("a\r\nb\r\nc"));
    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"a", "b", "c"}));
}

namespace
{
// Collects each text handed to the feed, in the order of the calls.
std::vector<std::string> g_fed;
void RecordFed(const CString& text)
{
    g_fed.emplace_back(text);
}
} // namespace

TEST(CCrystalTextBufferTest, SetTextFeedsWordCompletionOnlyWithTheFlag)
{
    g_fed.clear();
    // The feed is shared by all buffers. The setter returns the one it replaces, which lets the
    // test put it back.
    const CCrystalTextBuffer::WordCompletionFeed previous =
        CCrystalTextBuffer::SetWordCompletionFeed(&RecordFed);
    CCrystalTextBuffer buffer;
    CString plain("SELECT a\r\nFROM t");
    buffer.SetText(plain);
    EXPECT_TRUE(g_fed.empty()) << "without the flag nothing is fed";
    buffer.FreeAll();
    buffer.SetLineEndMode(0);
    CString fed("SELECT b\nFROM u");
    // The first flag feeds the completion and the second converts the line ends. The conversion
    // comes first, so the feed sees CR LF where the text had LF.
    EXPECT_TRUE(buffer.SetText(fed, TRUE, TRUE));
    EXPECT_EQ(g_fed, (std::vector<std::string>{"SELECT b\r\nFROM u"})) << "the text as set, converted";
    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"SELECT b", "FROM u"}));
    // Without a feed the flag only sets the text.
    CCrystalTextBuffer::SetWordCompletionFeed(nullptr);
    buffer.FreeAll();
    EXPECT_TRUE(buffer.SetText(fed, TRUE));
    // The count is still the one from before, so the call without a feed passed nothing on.
    EXPECT_EQ(g_fed.size(), 1u);
    // Restores the earlier feed and shows at the same time that null was the one in place.
    EXPECT_EQ(CCrystalTextBuffer::SetWordCompletionFeed(previous), nullptr);
}

TEST(CCrystalTextBufferTest, LineEndingFollowsTheMode)
{
    CCrystalTextBuffer buffer;
    // A new buffer has no mode yet, so there is no line end to give.
    EXPECT_STREQ(buffer.GetLineEnding(), "") << "unset mode";
    // The index is the mode: 0 for DOS, 1 for Unix and 2 for Mac.
    const char* expected[] = {"\r\n", "\n", "\r"};
    for (int nMode = 0; nMode < 3; ++nMode)
    {
        buffer.SetLineEndMode(nMode);
        EXPECT_STREQ(buffer.GetLineEnding(), expected[nMode]) << nMode;
    }
}

TEST(CCrystalTextBufferTest, InitNewTurnsAnUnsetModeIntoDos)
{
    CCrystalTextBuffer buffer;
    buffer.InitNew(-1);
    EXPECT_EQ(buffer.GetLineEndMode(), 0);
    // A new text has one empty line. After FreeAll there are none, which is how a buffer without
    // text differs from one with an empty text.
    EXPECT_EQ(buffer.GetLineCount(), 1);
    buffer.FreeAll();
    EXPECT_FALSE(buffer.IsInitialized());
    EXPECT_EQ(buffer.GetLineCount(), 0);
}

// The line is cut at the insertion point, and what stood behind it goes after the last inserted
// piece. With "a\r\nb" put into "xy" at 1, x gets the a, and b gets the y, which gives "xa" and
// "by".
TEST(CCrystalTextBufferTest, InsertTextNoUndoSplitsAtBreaksAndTellsTheViews)
{
    struct Case
    {
        const char* id;
        std::vector<std::string> before;
        int line, pos;
        const char* text;
        std::vector<std::string> after;
        // The place right behind the inserted text, as (character, line): after "a\r\nb" it is
        // character 1 of the next line. A break at the end of the text puts it at character 0.
        CPoint end;
        // One value is expected when the line count stays the same, the other when the insertion
        // adds lines.
        DWORD hint;
    } cases[] = {
        {"cr lf is one break", {"xy"}, 0, 1, "a\r\nb", {"xa", "by"}, CPoint(1, 1), 0x0003},
        {"no break", {"xy", "z"}, 0, 2, "ab", {"xyab", "z"}, CPoint(4, 0), 0x0101},
        // Pasted LF-only text used to lose its blank lines (an LF after an LF was swallowed).
        {"lf lf keeps the blank line", {""}, 0, 0, "a\n\nb", {"a", "", "b"}, CPoint(1, 2), 0x0003},
        {"lone cr twice", {""}, 0, 0, "a\r\rb", {"a", "", "b"}, CPoint(1, 2), 0x0003},
        {"lf cr is two breaks", {"q"}, 0, 1, "\n\r", {"q", "", ""}, CPoint(0, 2), 0x0003},
        {"text ends in a break", {"xy"}, 0, 2, "a\r\n", {"xya", ""}, CPoint(0, 1), 0x0003},
        {"into the middle line",
         {"1", "23", "4"},
         1,
         1,
         "x\ny",
         {"1", "2x", "y3", "4"},
         CPoint(1, 2),
         0x0003},
        {"utf-8 text",
         {"ab"},
         0,
         1,
         "\xC3\xA9",
         {"a\xC3\xA9"
          "b"},
         CPoint(3, 0),
         0x0101},
    };
    for (const Case& c : cases)
    {
        CCrystalTextBuffer buffer;
        Fill(buffer, c.before);
        // Two views are attached to show that the one named as the source is told as well as the
        // other.
        RecordingView view, other;
        buffer.AttachView(&view);
        buffer.AttachView(&other);
        // Started at -1, a value no insertion yields, so an output left unset would be noticed.
        int nEndLine = -1, nEndChar = -1;
        ASSERT_TRUE(buffer.InsertTextNoUndo(&view, c.line, c.pos, c.text, nEndLine, nEndChar)) << c.id;
        EXPECT_EQ(Lines(buffer), c.after) << c.id;
        EXPECT_EQ(CPoint(nEndChar, nEndLine), c.end) << c.id;
        EXPECT_TRUE(buffer.IsModified()) << c.id;
        for (RecordingView* pView : {&view, &other})
        {
            ASSERT_EQ(pView->updates.size(), 1u) << c.id;
            // The notice carries the range of the new text, from the insertion point to its end.
            const ViewUpdate& u = pView->updates[0];
            EXPECT_EQ(u.pSource, &view) << c.id;
            EXPECT_EQ(u.dwFlags, c.hint) << c.id;
            EXPECT_EQ(u.nLine, c.line) << c.id;
            EXPECT_EQ(u.kind, ViewUpdate::insert) << c.id;
            EXPECT_EQ(u.ptStart, CPoint(c.pos, c.line)) << c.id;
            EXPECT_EQ(u.ptEnd, c.end) << c.id;
        }
    }
}

// The end position itself is not deleted: from 1 to 3, "abcdef" loses b and c. Over several lines,
// the head of the first and the tail of the last are joined and the lines between vanish, so
// "abc", "mid" and "xyz" become "az". Deleting the whole text still leaves one empty line.
TEST(CCrystalTextBufferTest, DeleteTextNoUndoJoinsLinesAndTellsTheViews)
{
    struct Case
    {
        const char* id;
        std::vector<std::string> before;
        CPoint start, end;
        std::vector<std::string> after;
        DWORD hint;
    } cases[] = {
        {"within a line", {"abcdef"}, CPoint(1, 0), CPoint(3, 0), {"adef"}, 0x0101},
        {"joins two lines", {"abc", "def"}, CPoint(2, 0), CPoint(0, 1), {"abdef"}, 0x0003},
        {"over three lines", {"abc", "mid", "xyz", "end"}, CPoint(1, 0), CPoint(2, 2), {"az", "end"}, 0x0003},
        {"whole text", {"abc", "d"}, CPoint(0, 0), CPoint(1, 1), {""}, 0x0003},
    };
    for (const Case& c : cases)
    {
        CCrystalTextBuffer buffer;
        Fill(buffer, c.before);
        RecordingView view;
        buffer.AttachView(&view);
        // No view is named as the source here, and the attached view must hear of the change all
        // the same.
        ASSERT_TRUE(buffer.DeleteTextNoUndo(nullptr, c.start.y, c.start.x, c.end.y, c.end.x)) << c.id;
        EXPECT_EQ(Lines(buffer), c.after) << c.id;
        EXPECT_TRUE(buffer.IsModified()) << c.id;
        ASSERT_EQ(view.updates.size(), 1u) << c.id;
        EXPECT_EQ(view.updates[0].dwFlags, c.hint) << c.id;
        EXPECT_EQ(view.updates[0].kind, ViewUpdate::remove) << c.id;
        // Both points are positions in the text before the deletion, so the end may lie on a line
        // that no longer exists.
        EXPECT_EQ(view.updates[0].ptStart, c.start) << c.id;
        EXPECT_EQ(view.updates[0].ptEnd, c.end) << c.id;
        EXPECT_EQ(view.updates[0].nLine, c.start.y) << c.id;
    }
}

TEST(CCrystalTextBufferTest, ReadOnlyBufferRefusesEveryChange)
{
    // With both values, the test shows that a refused change neither sets nor clears the flag.
    for (BOOL bModified : {FALSE, TRUE})
    {
        CCrystalTextBuffer buffer;
        Fill(buffer, {"abc", "def"});
        buffer.SetModified(bModified);
        buffer.SetReadOnly(TRUE);
        RecordingView view;
        buffer.AttachView(&view);
        int nEndLine = 0, nEndChar = 0;
        // The two primitives, the two undoable edits and the deletion of the whole text are tried
        // in turn, since each has to refuse by itself.
        EXPECT_FALSE(buffer.InsertTextNoUndo(&view, 0, 1, "x\ny", nEndLine, nEndChar));
        EXPECT_FALSE(buffer.DeleteTextNoUndo(&view, 0, 1, 1, 1));
        EXPECT_FALSE(buffer.InsertText(&view, 0, 1, "x", nEndLine, nEndChar, CE_ACTION_TYPING));
        EXPECT_FALSE(buffer.DeleteText(&view, 0, 0, 0, 1, CE_ACTION_DELETE));
        EXPECT_FALSE(buffer.DeleteAll(&view));
        EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"abc", "def"}));
        EXPECT_EQ(buffer.IsModified(), bModified);
        // A refused change must leave no trace: no notice to the views and no undo step.
        EXPECT_TRUE(view.updates.empty());
        EXPECT_FALSE(buffer.CanUndo());
    }
}

// After an insertion, a point behind it on the same line moves by the inserted lines and keeps its
// distance from the end of the insertion: (2, 0) lies one behind (1, 0) and becomes (2, 1). After
// a deletion, a point inside the range falls back to its start, and (4, 2), three behind the end,
// becomes (5, 0).
TEST(CCrystalTextBufferTest, EditContextsMovePositionsWithTheirText)
{
    const InsertContext insert(CPoint(1, 0), CPoint(1, 1)); // "a CR LF b" into "xy" at 1
    const DeleteContext remove(CPoint(2, 0), CPoint(1, 2));
    struct Case
    {
        const char* id;
        // A reference, so the contexts above have to outlive the table.
        const EditContext& context;
        CPoint before, after;
    } cases[] = {
        {"insert: before the point", insert, CPoint(0, 0), CPoint(0, 0)},
        {"insert: exactly at the point stays", insert, CPoint(1, 0), CPoint(1, 0)},
        {"insert: one behind moves", insert, CPoint(2, 0), CPoint(2, 1)},
        {"insert: later line moves down", insert, CPoint(3, 1), CPoint(3, 2)},
        {"insert: earlier line", insert, CPoint(5, 0), CPoint(5, 1)},
        {"delete: before the range", remove, CPoint(1, 0), CPoint(1, 0)},
        {"delete: at the start", remove, CPoint(2, 0), CPoint(2, 0)},
        {"delete: inside on the start line", remove, CPoint(3, 0), CPoint(2, 0)},
        {"delete: inside a middle line", remove, CPoint(7, 1), CPoint(2, 0)},
        {"delete: inside the end line", remove, CPoint(0, 2), CPoint(2, 0)},
        {"delete: at the end", remove, CPoint(1, 2), CPoint(2, 0)},
        {"delete: behind on the end line", remove, CPoint(4, 2), CPoint(5, 0)},
        {"delete: later line moves up", remove, CPoint(3, 4), CPoint(3, 2)},
    };
    for (const Case& c : cases)
    {
        // AdjustPoint changes the point in place, so it works on a copy.
        CPoint pt = c.before;
        c.context.AdjustPoint(pt);
        EXPECT_EQ(pt, c.after) << c.id;
    }
}

TEST(CCrystalTextBufferTest, GetTextRangeJoinsLinesWithTheGivenLineEnd)
{
    CCrystalTextBuffer buffer;
    Fill(buffer, {"abc", "mid", "xyz"});
    CString text;
    // The arguments are start line, start character, end line and end character, and the end is
    // not included: the last line gives "xy" of "xyz".
    buffer.GetTextRange(0, 1, 2, 2, text, "\n");
    EXPECT_EQ(text, CString("bc\nmid\nxy"));
    buffer.GetTextRange(0, 1, 2, 2, text);
    EXPECT_EQ(text, CString("bc\r\nmid\r\nxy")) << "null line end is CR LF";
    // A range within one line gets no line end.
    buffer.GetTextRange(1, 1, 1, 3, text);
    EXPECT_EQ(text, CString("id"));
    buffer.GetTextRange(0, 3, 1, 0, text);
    EXPECT_EQ(text, CString("\r\n"));
}

TEST(CCrystalTextBufferTest, LineFlagsAndBookmarks)
{
    const DWORD bookmark = CCrystalTextBuffer::LF_BOOKMARK;
    CCrystalTextBuffer buffer;
    Fill(buffer, {"0", "1", "2", "3", "4"});
    RecordingView view;
    buffer.AttachView(&view);
    EXPECT_EQ(buffer.GetNextBookmarkLine(2), -1);
    EXPECT_EQ(buffer.GetPrevBookmarkLine(2), -1);

    // The last argument FALSE leaves the flag on other lines, so that two lines can be bookmarked
    // at once.
    buffer.SetLineFlag(1, bookmark, TRUE, FALSE);
    buffer.SetLineFlag(3, bookmark, TRUE, FALSE);
    ASSERT_EQ(view.updates.size(), 2u);
    EXPECT_EQ(view.updates[1].dwFlags, 0x0300u);
    EXPECT_EQ(view.updates[1].nLine, 3);
    struct Case
    {
        int line, next, prev;
    } cases[] = {{0, 1, 3}, {1, 3, 3}, {2, 3, 1}, {3, 1, 1}, {4, 1, 3}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(buffer.GetNextBookmarkLine(c.line), c.next) << c.line;
        EXPECT_EQ(buffer.GetPrevBookmarkLine(c.line), c.prev) << c.line;
    }

    // A one-bit flag set with removal moves from the line that had it.
    buffer.SetLineFlag(0, 0x10000, TRUE);
    buffer.SetLineFlag(4, 0x10000, TRUE);
    EXPECT_EQ(buffer.GetLineFlags(0), 0u);
    EXPECT_EQ(buffer.GetFlaggedLine(0x10000), 4);
    buffer.SetLineFlag(-1, 0x10000, FALSE);
    EXPECT_EQ(buffer.FindFlaggedLine(0x10000), -1) << "line -1 is the line that has the flag";
    EXPECT_EQ(buffer.GetFlaggedLine(0x10001), -1) << "not a one-bit flag";

    // Set with flag 0 clears every flag of the line.
    buffer.SetLineFlag(1, 0x200000, TRUE, FALSE);
    buffer.SetLineFlag(1, 0, TRUE, FALSE);
    EXPECT_EQ(buffer.GetLineFlags(1), 0u);
    view.updates.clear();
    buffer.SetLineFlag(1, 0, TRUE, FALSE);
    EXPECT_TRUE(view.updates.empty()) << "no change, no notice";
}

// The word reaches from the last blank or tab to the caret. For the qualified name, the character
// before the caret is left out as the dot just typed, and the last dot before it divides the rest:
// "a.b.c." gives "a.b" and "c".
TEST(CCrystalTextBufferTest, WordHelpersLookBackToTheLastBlank)
{
    struct Case
    {
        const char* line;
        int caret;
        const char* word;
        const char* qualifier; // after a dot typed at caret - 1; "-" leaves the outputs as they were
        // The character before the caret is not checked to be a dot, so "word" gives "wor" and "ab
        // " gives "ab".
        const char* name;
    } cases[] = {
        {"select emp.", 11, "emp.", "", "emp"},
        {"x scott.emp.", 12, "scott.emp.", "scott", "emp"},
        {"a.b.c.", 6, "a.b.c.", "a.b", "c"},
        {"select .", 8, ".", "-", "-"},
        {"ab ", 3, "", "", "ab"},
        {"\tsys.", 5, "sys.", "", "sys"},
        {"word", 4, "word", "", "wor"},
    };
    CCrystalTextBuffer buffer;
    for (const Case& c : cases)
    {
        buffer.FreeAll();
        Fill(buffer, {c.line});
        // Filled beforehand, to show that an empty word replaces the old content.
        CString word = "old";
        buffer.GetWordBeforeCaret(c.caret, 0, word);
        EXPECT_EQ(word, CString(c.word)) << c.line;
        // With nothing between the blank and the dot, as in "select .", both strings must keep
        // this mark.
        CString qualifier = "-", name = "-";
        buffer.GetQualifiedNameBeforeDot(c.caret, 0, qualifier, name);
        EXPECT_EQ(qualifier, CString(c.qualifier)) << c.line;
        EXPECT_EQ(name, CString(c.name)) << c.line;
    }
}

// The line grows from 3 to 1003 bytes in a hundred steps, so its storage has to be enlarged on the
// way. The NUL near the start must survive each step, which a copy that stops at a zero byte would
// not manage.
TEST(CCrystalTextBufferTest, LongLinesKeepTheirBytesAcrossEdits)
{
    CCrystalTextBuffer buffer;
    Fill(buffer, {std::string("a\0b", 3)});
    int nEndLine = 0, nEndChar = 0;
    std::string expected("a\0b", 3);
    for (int i = 0; i < 100; ++i)
    {
        // The insertion point is read again in each round, because the end of the line has moved
        // by ten bytes.
        ASSERT_TRUE(
            buffer.InsertTextNoUndo(nullptr, 0, buffer.GetLineLength(0), "0123456789", nEndLine, nEndChar));
        expected += "0123456789";
    }
    EXPECT_EQ(Lines(buffer), std::vector<std::string>{expected});
}
