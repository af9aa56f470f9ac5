// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the rich edit control: character formats per range, positions over UTF-8 text and
// paragraph breaks, notifications gated by the event mask, the text limit for typing and
// plain-text streams.
#include "ControlTestParent.h"

#include "ui/CRichEditCtrl.h"
#include "ui/CommCtrl.h"
#include "ui/SystemMetrics.h"

#include <cstring>
#include <string>

namespace
{
// Drives a live rich edit control inside a recording parent window and compares the text,
// positions and formats it reports with expected ones. The fixture makes both windows anew for
// each test, with notifications off until a test sets the event mask. Formatting and replacing act
// on the current selection, so a range is selected first. Positions are byte offsets into UTF-8
// text in which a paragraph break counts as one, though GetWindowText gives it back as \r\n.
constexpr UINT kRichId = 600;

// The mask names bold even when it is not wanted: a mask bit whose effect bit is 0 switches bold
// off, while a missing mask bit would leave it as it was.
CHARFORMAT colourFormat(COLORREF colour, bool bold)
{
    CHARFORMAT cf = {};
    cf.cbSize = sizeof cf;
    cf.dwMask = CFM_COLOR | CFM_BOLD;
    cf.crTextColor = colour;
    cf.dwEffects = bold ? CFE_BOLD : 0;
    return cf;
}
} // namespace

class CRichEditCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(400, 300));
        ASSERT_TRUE(
            rich.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 300, 200), &parent, kRichId));
        parent.recordSizes[EN_SELCHANGE] = sizeof(SELCHANGE);
    }
    // Leaves the selection on from..to, so a caller that formats next must select again. In the
    // result dwMask keeps just the attributes that are the same over the whole range.
    CHARFORMAT FormatOf(long from, long to)
    {
        rich.SetSel(from, to);
        CHARFORMAT cf = {};
        cf.cbSize = sizeof cf;
        rich.GetSelectionCharFormat(cf);
        return cf;
    }
    // Declared before the control, so it is destroyed after it and the child never outlives its
    // parent object.
    CNotifyParent parent;
    CRichEditCtrl rich;
};

TEST_F(CRichEditCtrlTest, ColoursAndBoldApplyToTheirRangeOnly)
{
    rich.SetWindowText("red green plain");
    rich.SetSel(0, 3);
    CHARFORMAT red = colourFormat(RGB(255, 0, 0), false);
    ASSERT_TRUE(rich.SetSelectionCharFormat(red));
    rich.SetSel(4, 9);
    CHARFORMAT green = colourFormat(RGB(0, 128, 0), true);
    ASSERT_TRUE(rich.SetSelectionCharFormat(green));

    struct Case
    {
        const char* id;
        long from, to;
        // False where the range mixes values: the mask bit is then clear and the value itself is
        // not compared.
        bool colourKnown;
        COLORREF colour;
        bool boldKnown;
        bool bold;
    };
    // Red lies at 0..3, green at 4..9 and plain at 10..15, ends excluded. Range 2..6 takes the red
    // d, an unformatted space and the green gr, so neither attribute is uniform.
    const Case cases[] = {
        {"the red word", 0, 3, true, RGB(255, 0, 0), true, false},
        {"inside the green word", 5, 7, true, RGB(0, 128, 0), true, true},
        {"red and green mixed", 2, 6, false, 0, false, false},
        {"the plain word", 10, 15, true, ::GetSysColor(COLOR_WINDOWTEXT), true, false},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.id);
        const CHARFORMAT cf = FormatOf(k.from, k.to);
        EXPECT_EQ((cf.dwMask & CFM_COLOR) != 0, k.colourKnown);
        if (k.colourKnown)
        {
            EXPECT_EQ(cf.crTextColor, k.colour);
        }
        EXPECT_EQ((cf.dwMask & CFM_BOLD) != 0, k.boldKnown);
        if (k.boldKnown)
        {
            EXPECT_EQ((cf.dwEffects & CFE_BOLD) != 0, k.bold);
        }
    }
    // CFE_AUTOCOLOR gives the system colour back.
    rich.SetSel(0, 3);
    CHARFORMAT autoColour = {};
    autoColour.cbSize = sizeof autoColour;
    autoColour.dwMask = CFM_COLOR;
    autoColour.dwEffects = CFE_AUTOCOLOR;
    rich.SetSelectionCharFormat(autoColour);
    EXPECT_TRUE(FormatOf(0, 3).dwEffects & CFE_AUTOCOLOR);
    // Each call returns the colour it replaces: first the system's, then the RGB(1, 2, 3) just
    // set. TRUE goes back to the system colour and ignores the second argument.
    EXPECT_EQ(rich.SetBackgroundColor(FALSE, RGB(1, 2, 3)), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(rich.SetBackgroundColor(TRUE, 0), RGB(1, 2, 3));
}

TEST_F(CRichEditCtrlTest, PositionsCountBytesAndOneForEachBreak)
{
    rich.SetWindowText("äb\r\nc€d\r\n");
    CString text;
    rich.GetWindowText(text);
    EXPECT_EQ(text, "äb\r\nc€d\r\n");
    EXPECT_EQ(rich.GetTextLength(), text.GetLength());
    EXPECT_EQ(rich.GetLineCount(), 3);
    struct Case
    {
        long cp;
        long line;
    };
    // "ä" 2 bytes, "b" 1, break 1: line 1 starts at 4; "c" 1, "€" 3, "d" 1, break 1: line 2 at 10.
    for (const Case& k : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{9, 1}, Case{10, 2}})
        EXPECT_EQ(rich.LineFromChar(k.cp), k.line) << "position " << k.cp;
    EXPECT_EQ(rich.LineIndex(1), 4);
    EXPECT_EQ(rich.LineIndex(2), 10);
    EXPECT_EQ(rich.LineLength(4), 5);
    char line[16] = {};
    EXPECT_EQ(rich.GetLine(1, line, 3), 1) << "a buffer ending inside the euro sign stops before it";
    CString range;
    // Bytes 2 to 8 are b (2), the break (3), c (4) and the euro sign (5 to 7). The break comes
    // back as a lone \r, so the length matches the distance between the positions.
    EXPECT_EQ(rich.GetTextRange(2, 8, range), 6);
    EXPECT_EQ(range, "b\rc€");
    rich.SetSel(4, 9);
    EXPECT_EQ(rich.GetSelText(), "c€d");
    rich.ReplaceSel("x");
    rich.GetWindowText(text);
    EXPECT_EQ(text, "äb\r\nx\r\n");
    rich.SetSel(0, -1);
    long a = 0;
    long b = 0;
    rich.GetSel(a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 6) << "2 + 1 + 1 + 1 + 1";
}

TEST_F(CRichEditCtrlTest, TextRangesEndingInsideACharacterStayInTheirBuffer)
{
    // A range whose end fell inside a character came back with that whole character (or half of
    // a surrogate pair), writing past a buffer of (cpMax - cpMin + 1) bytes.
    rich.SetWindowText("a\xC3\xA9\xF0\x9F\x98\x80"
                       "b"); // a, e-acute (2 bytes), emoji (4), b
    struct Case
    {
        LONG from;
        LONG to;
        const char* text;
    };
    // Characters start at 0, 1, 3 and 7, and the text ends at 8. 0..2 cuts the e-acute and gives a
    // alone; 4..8 starts inside the emoji and gives b. A cut character is dropped at either end.
    for (const Case& k : {Case{0, 2, "a"}, Case{1, 5, "\xC3\xA9"}, Case{3, 7, "\xF0\x9F\x98\x80"},
                          Case{1, 8,
                               "\xC3\xA9\xF0\x9F\x98\x80"
                               "b"},
                          Case{4, 8, "b"}})
    {
        const size_t size = static_cast<size_t>(k.to - k.from + 1);
        // The first size bytes are the room a caller owes: one for each position and one for the
        // closing zero. The 8 marks behind them must survive, which shows that nothing was written
        // past the end.
        std::string buffer(size + 8, '#');
        TEXTRANGE tr = {{k.from, k.to}, buffer.data()};
        const LRESULT n = rich.SendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&tr));
        EXPECT_EQ(buffer.substr(size), std::string(8, '#')) << k.from << ".." << k.to;
        EXPECT_EQ(std::string(buffer.c_str()), k.text) << k.from << ".." << k.to;
        EXPECT_EQ(n, static_cast<LRESULT>(std::strlen(k.text))) << k.from << ".." << k.to;
    }
}

TEST_F(CRichEditCtrlTest, NotificationsFollowTheEventMask)
{
    parent.notes.clear();
    rich.SetWindowText("abc");
    rich.SetSel(1, 2);
    EXPECT_EQ(parent.Count(EN_SELCHANGE), 0);
    EXPECT_TRUE(parent.commands.empty()) << "no EN_CHANGE without ENM_CHANGE";
    EXPECT_EQ(rich.SetEventMask(ENM_CHANGE | ENM_SELCHANGE), static_cast<DWORD>(ENM_NONE));
    rich.SetSel(0, 2);
    ASSERT_GE(parent.Count(EN_SELCHANGE), 1);
    const auto sc = parent.Last(EN_SELCHANGE)->As<SELCHANGE>();
    EXPECT_EQ(sc.chrg.cpMin, 0);
    EXPECT_EQ(sc.chrg.cpMax, 2);
    EXPECT_EQ(sc.seltyp, SEL_TEXT);

    // EN_CHANGE arrives as WM_COMMAND; typing goes through the queue and keeps to the limit.
    rich.LimitText(5);
    // An empty selection at the end makes typing append. With 3 of 5 bytes used, x and y fit and
    // give two EN_CHANGE; the refused z gives the one EN_MAXTEXT.
    rich.SetSel(3, 3);
    rich.SetFocus();
    ASSERT_TRUE(AfxTestTypeText(&rich, "xyz"));
    CString text;
    rich.GetWindowText(text);
    EXPECT_EQ(text, "abcxy") << "the limit stops typing";
    EXPECT_EQ(std::count(parent.commands.begin(), parent.commands.end(), static_cast<UINT>(EN_CHANGE)), 2);
    EXPECT_EQ(std::count(parent.commands.begin(), parent.commands.end(), static_cast<UINT>(EN_MAXTEXT)), 1);
}

TEST_F(CRichEditCtrlTest, PlainTextStreamsInAndOut)
{
    struct Buffer
    {
        std::string data;
        size_t read = 0;
    };
    // EDITSTREAM takes a plain function pointer, so the lambda captures nothing and finds its
    // state through the cookie. The read offset lets the text go out in several pieces; 0 bytes
    // reported means the end.
    auto in = [](DWORD_PTR cookie, LPBYTE buff, LONG cb, LONG* pcb) -> DWORD
    {
        auto* b = reinterpret_cast<Buffer*>(cookie);
        const size_t n = std::min<size_t>(static_cast<size_t>(cb), b->data.size() - b->read);
        std::memcpy(buff, b->data.data() + b->read, n);
        b->read += n;
        *pcb = static_cast<LONG>(n);
        return 0;
    };
    auto out = [](DWORD_PTR cookie, LPBYTE buff, LONG cb, LONG* pcb) -> DWORD
    {
        reinterpret_cast<Buffer*>(cookie)->data.append(reinterpret_cast<char*>(buff),
                                                       static_cast<size_t>(cb));
        *pcb = cb;
        return 0;
    };
    Buffer source;
    // With the next line this makes 6000 + 17 = 6017 bytes: the break takes 2 and the ü takes 2.
    source.data.assign(6000, 'a');
    source.data.append("\r\nzweite Zeile ü");
    EDITSTREAM es = {reinterpret_cast<DWORD_PTR>(&source), 0, in};
    EXPECT_EQ(rich.StreamIn(SF_TEXT, es), static_cast<long>(source.data.size()));
    // Lines are counted by breaks, not by wrapping: 6000 letters are far wider than the 300 pixel
    // control, yet make one line.
    EXPECT_EQ(rich.GetLineCount(), 2);
    Buffer sink;
    EDITSTREAM back = {reinterpret_cast<DWORD_PTR>(&sink), 0, out};
    EXPECT_EQ(rich.StreamOut(SF_TEXT, back), static_cast<long>(source.data.size()));
    EXPECT_EQ(sink.data, source.data);
    // Formats the control cannot read are refused and leave the text alone.
    Buffer rtf;
    rtf.data = "{\\rtf1 x}";
    EDITSTREAM refused = {reinterpret_cast<DWORD_PTR>(&rtf), 0, in};
    EXPECT_EQ(rich.StreamIn(SF_RTF, refused), 0);
    EXPECT_EQ(rich.GetLineCount(), 2);
}
