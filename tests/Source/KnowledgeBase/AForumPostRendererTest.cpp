// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the forum's post renderer: ranks and box heights, the layout of empty and short
// threads, the author panel's lines, post icons and rank stars, the message markup (runs, styles
// that replace rather than nest, smileys, blanks), decoded titles, and a very long line that
// stays within the capped canvas.
#include "KnowledgeBase/AForumPostRenderer.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One text output call as the renderer made it: position, characters and the font and colour in
// force at that moment.
struct TextRun
{
    int x;
    int y;
    std::string text;
    int nWeight;
    bool bItalic;
    bool bUnderline;
    COLORREF crText;
};

// A memory DC that records the texts drawn into it, with the font and colour of each.
class RecordingDC : public CDC
{
public:
    RecordingDC()
    {
        CreateCompatibleDC(nullptr);
        m_bitmap.CreateBitmap(1, 1, 1, 32, nullptr);
    }
    // Records first and then lets the base class draw, so the renderer runs its normal path.
    // nCount must not be negative here, since it is turned into an unsigned length.
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount) override
    {
        Record(x, y, std::string(lpszString, static_cast<size_t>(nCount)));
        return CDC::TextOut(x, y, lpszString, nCount);
    }
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) override
    {
        // DrawText accepts -1 for a string that ends with a zero, so the length is worked out
        // before the text is copied.
        const size_t n =
            nCount < 0 ? std::char_traits<char>::length(lpszString) : static_cast<size_t>(nCount);
        // The corner of the rectangle is recorded, not the place where alignment flags in nFormat
        // may put the text.
        Record(lpRect->left, lpRect->top, std::string(lpszString, n));
        return CDC::DrawText(lpszString, nCount, lpRect, nFormat);
    }
    // Returns the first run whose text matches exactly, blanks included, or null. With two posts
    // by "tom" that is the upper one. The pointer leads into runs and is no longer valid once the
    // vector grows or is cleared.
    const TextRun* Find(const std::string& text) const
    {
        for (const TextRun& run : runs)
            if (run.text == text)
                return &run;
        return nullptr;
    }
    std::vector<TextRun> runs;

private:
    void Record(int x, int y, std::string text)
    {
        // Zeroed first, so without a current font the run is recorded with weight 0 and no styles.
        LOGFONT lf = {};
        if (CFont* pFont = GetCurrentFont())
            pFont->GetLogFont(&lf);
        runs.push_back({x, y, std::move(text), static_cast<int>(lf.lfWeight), lf.lfItalic != 0,
                        lf.lfUnderline != 0, GetTextColor()});
    }
    CBitmap m_bitmap;
};

// Holds one renderer and one recording DC per test. Posts added with AddPost pile up in the
// renderer, and Draw leaves the texts of the last drawing pass in m_dc.
class AForumPostRendererTest : public ProgramResourcesTest
{
protected:
    // The defaults give a plain post: 10 posts is rank 0, icon "0" shows none and an empty
    // location gives no From line. The parameters are ordered by how often tests change them, so
    // they differ from the renderer's order.
    void AddPost(const CString& text, const CString& posts = "10", const CString& iconid = "0",
                 const CString& location = "", int online = 0, const CString& title = "Title")
    {
        m_renderer.AddPost("tom", "Member", "March 2004", "03-01-2004 10:00:00 AM", posts, location, iconid,
                           title, online, text);
    }
    // Lays the thread out, then draws all of it, recording the texts.
    RecordingDC& Draw()
    {
        // The measuring pass gets a DC of its own, and its runs are thrown away with it. It comes
        // first because it works out the positions the drawing pass uses.
        RecordingDC measure;
        m_renderer.DrawThread(&measure, FALSE);
        // Clearing keeps runs of an earlier Draw out of the result, but it also ends the validity
        // of pointers that Find returned before.
        m_dc.runs.clear();
        m_renderer.DrawThread(&m_dc, TRUE);
        return m_dc;
    }
    AForumPostRenderer m_renderer;
    RecordingDC m_dc;
};
} // namespace

TEST_F(AForumPostRendererTest, RanksFollowThePostCountAtTheirBoundaries)
{
    // Each limit is tried from both sides: 19 is still rank 0 and 20 is rank 1, and likewise at
    // 50, 100, 250 and 500. Empty text and text that is no number count as no posts.
    const struct
    {
        const char* posts;
        int rank;
    } cases[] = {{"19", 0},  {"20", 1},  {"49", 1},  {"50", 2},  {"99", 2}, {"100", 3},
                 {"249", 3}, {"250", 4}, {"499", 4}, {"500", 5}, {"", 0},   {"many", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AForumPostRenderer::RankOf(c.posts), c.rank) << c.posts;
}

TEST_F(AForumPostRendererTest, BoxHeightsGrowWithTheLinesAboveTwoHundred)
{
    // Four short lines need less than the minimum, so the box keeps its 200 pixels.
    EXPECT_EQ(AForumPostRenderer::BoxHeightOf("a\r\nb\r\nc\r\nd"), 200);
    CString ten;
    for (int i = 0; i < 10; ++i)
        ten += "line\r\n";
    // Ten CR LF pairs pass the minimum and give 240.
    EXPECT_EQ(AForumPostRenderer::BoxHeightOf(ten), 240);
    EXPECT_EQ(AForumPostRenderer::BoxHeightOf("a\nb\rc"), 200) << "only CR LF pairs count";
}

TEST_F(AForumPostRendererTest, AThreadWithoutPostsIsTheHeaderBand)
{
    RecordingDC& dc = Draw();
    // With no post, the height is the band's 50 pixels and the width the minimum of 600.
    EXPECT_EQ(m_renderer.GetTotalHeight(), 50);
    EXPECT_EQ(m_renderer.GetCanvasWidth(), 600);
    // Exactly two texts, so nothing of a post is drawn for an empty list.
    ASSERT_EQ(dc.runs.size(), 2u);
    EXPECT_EQ(dc.runs[0].text, "Author");
    EXPECT_EQ(dc.runs[0].x, 5);
    EXPECT_EQ(dc.runs[0].y, 12);
    EXPECT_EQ(dc.runs[0].nWeight, 700);
    EXPECT_EQ(dc.runs[0].crText, RGB(255, 255, 255));
    EXPECT_EQ(dc.runs[1].text, "Thread");
    EXPECT_EQ(dc.runs[1].x, 200);
}

TEST_F(AForumPostRendererTest, ThreeShortPostsStackBelowTheBand)
{
    for (int i = 0; i < 3; ++i)
        AddPost("short");
    Draw();
    // The band of 50 and three boxes of 200 make 650. The tops follow as 50, 250 and 450.
    EXPECT_EQ(m_renderer.GetTotalHeight(), 650);
    EXPECT_EQ(m_renderer.GetCanvasWidth(), 600);
    ASSERT_EQ(m_renderer.GetPosts().size(), 3u);
    EXPECT_EQ(m_renderer.GetPosts()[0].nTop, 50);
    EXPECT_EQ(m_renderer.GetPosts()[2].nTop, 450);
}

TEST_F(AForumPostRendererTest, TheAuthorPanelLinesStandWhereTheyBelong)
{
    // The first post has every optional line; the second has no location and is offline. Its box
    // starts at 250.
    AddPost("text", "250", "0", "Tallinn, Estonia, on the Baltic coast", 1);
    AddPost("text", "3", "0", "", 0);
    RecordingDC& dc = Draw();
    const TextRun* pName = dc.Find("tom");
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->x, 5);
    // Positions in the first box count from its top at 50: the name is 7 pixels down, the title
    // 25, the date 52, the posts 68, the location 84 and the online state 100.
    EXPECT_EQ(pName->y, 57);
    EXPECT_EQ(pName->nWeight, 700);
    const TextRun* pTitle = dc.Find("Member");
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->y, 75);
    const TextRun* pJoined = dc.Find("Registered :  March 2004");
    ASSERT_NE(pJoined, nullptr);
    EXPECT_EQ(pJoined->y, 102);
    const TextRun* pPosts = dc.Find("Posts: 250");
    ASSERT_NE(pPosts, nullptr);
    EXPECT_EQ(pPosts->y, 118);
    // The cut falls after the blank behind "the", which is the 25th character, so the expected
    // text ends in a blank.
    const TextRun* pFrom = dc.Find("From: Tallinn, Estonia, on the ");
    ASSERT_NE(pFrom, nullptr) << "the first 25 characters of the location";
    EXPECT_EQ(pFrom->y, 134);
    const TextRun* pOnline = dc.Find("online");
    ASSERT_NE(pOnline, nullptr);
    EXPECT_EQ(pOnline->y, 150);
    EXPECT_EQ(pOnline->crText, RGB(207, 103, 0));
    const TextRun* pOffline = dc.Find("offline");
    ASSERT_NE(pOffline, nullptr);
    // The second box starts at 250, so the same offset of 100 gives 350.
    EXPECT_EQ(pOffline->y, 350);
    EXPECT_EQ(pOffline->crText, RGB(0, 0, 0));
    int nFrom = 0;
    // rfind with start 0 can match only at the beginning, which makes it a test for the prefix.
    // The count covers both posts.
    for (const TextRun& run : dc.runs)
        nFrom += run.text.rfind("From:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(nFrom, 1) << "no From line for an empty location";
    const TextRun* pTime = dc.Find("03-01-2004 10:00:00 AM");
    ASSERT_NE(pTime, nullptr);
    // Measured from the bottom of the box: top 50 plus height 200 minus 16 is 234.
    EXPECT_EQ(pTime->y, 50 + 200 - 16);
}

TEST_F(AForumPostRendererTest, TheTitleMovesRightOnlyForAKnownPostIcon)
{
    // Numbers 1 to 14 are the known icons, tried here at both ends. 0, 15 and text that is no
    // number leave the title at 210; a known icon moves it by 20 to 230.
    const struct
    {
        const char* iconid;
        int x;
    } cases[] = {{"0", 210}, {"15", 210}, {"x", 210}, {"14", 230}, {"1", 230}};
    for (const auto& c : cases)
    {
        // A fresh renderer for each case keeps one post in the list, so the headline found is that
        // of this case and its box starts at 50.
        AForumPostRenderer renderer;
        renderer.AddPost("tom", "", "", "", "1", "", c.iconid, "Headline", 0, "");
        RecordingDC measure;
        renderer.DrawThread(&measure, FALSE);
        RecordingDC dc;
        renderer.DrawThread(&dc, TRUE);
        const TextRun* pTitle = dc.Find("Headline");
        ASSERT_NE(pTitle, nullptr) << c.iconid;
        EXPECT_EQ(pTitle->x, c.x) << c.iconid;
        EXPECT_EQ(pTitle->y, 59) << c.iconid;
    }
}

TEST_F(AForumPostRendererTest, StarsAndPostIconsArePaintedIntoTheBox)
{
    AForumPostRenderer renderer; // made after the program's icons are loaded
    // 50 posts is rank 2 and icon 14 is the last known one. The second post, with rank 0 and no
    // icon, is the counterpart where nothing may be painted.
    renderer.AddPost("tom", "", "", "", "50", "", "14", "t", 0, "");
    renderer.AddPost("ann", "", "", "", "0", "", "0", "t", 0, "");
    RecordingDC measure;
    renderer.DrawThread(&measure, FALSE);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    // Sized for the whole thread: 600 wide, and 50 for the band plus two boxes of 200 high. Real
    // pixels are needed, since stars and icons leave no text to record.
    bitmap.CreateBitmap(600, 450, 1, 32, nullptr);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    renderer.DrawThread(&dc, TRUE);
    // Counts the pixels in an area that differ from the box colour: 0 means that nothing was
    // painted there.
    auto painted = [&](int x, int y, int cx, int cy, COLORREF crBox)
    {
        int n = 0;
        for (int i = x; i < x + cx; ++i)
            for (int j = y; j < y + cy; ++j)
                n += dc.GetPixel(i, j) != crBox ? 1 : 0;
        return n;
    };
    // The two boxes have different backgrounds, so each area has to be compared with the colour of
    // its own box.
    const COLORREF crFirst = RGB(223, 223, 223);
    const COLORREF crSecond = RGB(239, 239, 239);
    // Rank 2: two filled stars (yellow) and three grey ones at y = top + 37.
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(painted(5 + 10 * i, 87, 10, 10, crFirst), 0) << "star " << i;
    // Stars are 10 pixels apart, starting at 5. Their middles are at 10, 20 and 40 for the first,
    // second and fourth star, on row 92.
    const COLORREF crFilled = dc.GetPixel(10, 92);
    const COLORREF crGrey = dc.GetPixel(40, 92);
    EXPECT_NE(crFilled, crGrey);
    EXPECT_EQ(dc.GetPixel(20, 92), crFilled);
    EXPECT_GT(painted(205, 57, 20, 20, crFirst), 0) << "the thumb-up icon";
    // The star row of the second box: its top 250 plus 37.
    EXPECT_EQ(painted(5, 287, 50, 10, crSecond), 0) << "no star for rank 0";
    // Only four columns are checked, because the title text starts at 210 and would be counted as
    // paint.
    EXPECT_EQ(painted(205, 257, 4, 20, crSecond), 0) << "no post icon for 0";
    // The old bitmap goes back before the local bitmap is destroyed, since a bitmap must not be
    // deleted while a DC holds it.
    dc.SelectObject(pOld);
}

TEST_F(AForumPostRendererTest, MarkupSplitsTheTextIntoStyledRuns)
{
    AddPost("Hello [B]world[/B] again\r\n"
            "[B]one[I]two[/I]three[/B]\r\n"
            "bold [B]\r\n"
            "carried[/B] [b]x[/b] [i]y[/i] [U]u[/U]");
    RecordingDC& dc = Draw();
    // The text area begins 29 pixels below the box top, and each line is 16 high with the first
    // one starting 16 down. The fourth line is therefore at 64.
    const int nTextTop = 50 + 29;
    const TextRun* pHello = dc.Find("Hello ");
    const TextRun* pWorld = dc.Find("world");
    const TextRun* pAgain = dc.Find(" again");
    ASSERT_TRUE(pHello && pWorld && pAgain);
    EXPECT_EQ(pHello->x, 210);
    EXPECT_EQ(pHello->y, nTextTop + 16);
    EXPECT_EQ(pWorld->y, pHello->y);
    EXPECT_EQ(pAgain->y, pHello->y);
    EXPECT_EQ(pHello->nWeight, 300);
    EXPECT_EQ(pWorld->nWeight, 700);
    EXPECT_EQ(pAgain->nWeight, 300);
    // Rebuilds the plain text font, so the width of "Hello " can be measured and compared with
    // where "world" begins. Measuring adds no runs, so the pointers found above stay valid.
    CFont text;
    text.CreateFont(14, 0, 0, 0, 300, FALSE, FALSE, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Verdana");
    CFont* pOldFont = m_dc.SelectObject(&text);
    EXPECT_EQ(pWorld->x, pHello->x + m_dc.GetTextExtent("Hello ").cx);
    m_dc.SelectObject(pOldFont);
    EXPECT_GT(pAgain->x, pWorld->x);

    const TextRun* pOne = dc.Find("one");
    const TextRun* pTwo = dc.Find("two");
    const TextRun* pThree = dc.Find("three");
    ASSERT_TRUE(pOne && pTwo && pThree);
    EXPECT_EQ(pOne->nWeight, 700);
    EXPECT_TRUE(pTwo->bItalic);
    EXPECT_EQ(pTwo->nWeight, 300) << "italic replaces bold";
    EXPECT_FALSE(pThree->bItalic);
    // Closing the italic does not bring back the bold around it: the rest of the line is plain,
    // although its [/B] comes later.
    EXPECT_EQ(pThree->nWeight, 300);

    const TextRun* pCarried = dc.Find("carried");
    ASSERT_NE(pCarried, nullptr);
    EXPECT_EQ(pCarried->nWeight, 700) << "a [B] at a line end holds on the next line";
    EXPECT_EQ(pCarried->y, nTextTop + 64);
    // The lower-case tags stay in one run with the blanks around them. For italic the next check
    // shows that lower case does work.
    EXPECT_NE(dc.Find(" [b]x[/b] "), nullptr) << "lower-case bold is text";
    const TextRun* pY = dc.Find("y");
    ASSERT_NE(pY, nullptr);
    EXPECT_TRUE(pY->bItalic);
    const TextRun* pU = dc.Find("u");
    ASSERT_NE(pU, nullptr);
    EXPECT_TRUE(pU->bUnderline);
}

TEST_F(AForumPostRendererTest, SmileysMoveThePenAndBlankRunsAreNotDrawn)
{
    RecordingDC dc;
    CRect rect(210, 0, 3000, 200);
    // ":D" is taken as a smiley in the middle of the word, which leaves "a" and "og" as separate
    // runs with 15 pixels between them.
    const CPoint end = m_renderer.DrawPostText(&dc, "a:Dog", rect, TRUE);
    ASSERT_EQ(dc.runs.size(), 2u);
    EXPECT_EQ(dc.runs[0].text, "a");
    EXPECT_EQ(dc.runs[1].text, "og");
    const int nA = dc.GetTextExtent("a").cx;
    EXPECT_EQ(dc.runs[1].x, 210 + nA + 15);
    // The returned point is where the pen stops: the left edge, "a", the smiley and "og" added up.
    EXPECT_EQ(end.x, 210 + nA + 15 + dc.GetTextExtent("og").cx);
    EXPECT_EQ(end.y, 16);

    dc.runs.clear();
    const CPoint cool = m_renderer.DrawPostText(&dc, ":cool:", rect, TRUE);
    EXPECT_TRUE(dc.runs.empty());
    // Six characters give one smiley, so the pen moves from 210 to 225 and no text is drawn.
    EXPECT_EQ(cool.x, 225);

    dc.runs.clear();
    const CPoint blanks = m_renderer.DrawPostText(&dc, "    x", rect, TRUE);
    ASSERT_EQ(dc.runs.size(), 1u);
    // Leading blanks are kept in the same run as the text after them; a run is left out only when
    // it is blank throughout.
    EXPECT_EQ(dc.runs[0].text, "    x");
    dc.runs.clear();
    const CPoint spaced = m_renderer.DrawPostText(&dc, "x:)    ", rect, TRUE);
    ASSERT_EQ(dc.runs.size(), 1u) << "the blank run after the smiley is measured, not drawn";
    // The four blanks still count in the width, so text after them would start in the right place.
    EXPECT_EQ(spaced.x, 210 + dc.GetTextExtent("x").cx + 15 + dc.GetTextExtent("    ").cx);
    EXPECT_GT(blanks.x, 210);
}

TEST_F(AForumPostRendererTest, MeasureAndDrawGiveTheSameLayout)
{
    const CString text = "Some [B]bold[/B] and [I]slanted[/I] :) text\r\nsecond line :confused: end";
    RecordingDC dc;
    // Wide enough for both lines, with the top at 79, where the text of a first post begins.
    const CRect rect(210, 79, 3000, 279);
    const CPoint measured = m_renderer.DrawPostText(&dc, text, rect, FALSE);
    EXPECT_TRUE(dc.runs.empty()) << "measure mode draws nothing";
    // Saved before the drawing pass, so that the second call can be shown to leave the widest edge
    // as it is.
    const int nWidest = m_renderer.GetWidestRight();
    const CPoint drawn = m_renderer.DrawPostText(&dc, text, rect, TRUE);
    EXPECT_EQ(measured, drawn);
    EXPECT_EQ(m_renderer.GetWidestRight(), nWidest);
    EXPECT_GT(nWidest, 210);
}

TEST_F(AForumPostRendererTest, TitlesAreDecodedInTheirOrder)
{
    // Decoding &amp; first turns "&amp;lt;" into "&lt;", which the next step makes "<". In the
    // other order "&lt;" would be left in the title.
    AddPost("", "1", "0", "", 0, "&amp;lt; &quot;x&quot;");
    EXPECT_STREQ(m_renderer.GetPosts()[0].title, "< \"x\"");
    EXPECT_STREQ(m_renderer.GetPosts()[0].pagetext, "") << "the text is not decoded";
}

TEST_F(AForumPostRendererTest, AVeryLongLineStaysWithinTheCappedCanvas)
{
    // A 50,000-character line once made the canvas as wide as the line.
    CString line('w', 50000);
    // The long text sits between bold tags, so the closing tag lies far beyond the limit and must
    // still be read for "next" to be plain.
    AddPost("[B]" + line + "[/B]\r\nnext");
    RecordingDC& dc = Draw();
    EXPECT_EQ(m_renderer.GetCanvasWidth(), AForumPostRenderer::kMaxCanvasWidth);
    // The limit for the width also serves as the limit for the characters in one run, so the
    // 50,000 characters may not go to the DC in a single call.
    for (const TextRun& run : dc.runs)
        EXPECT_LE(run.text.size(), static_cast<size_t>(AForumPostRenderer::kMaxCanvasWidth))
            << run.text.substr(0, 10);
    const TextRun* pNext = dc.Find("next");
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(pNext->nWeight, 300) << "the closing tag beyond the canvas still counts";
}
