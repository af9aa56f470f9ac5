// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main window's status bar: the progress gradient, messages that outlive progress
// runs and idle updates, the colours after clearing, and the record indicator.
#include "StatusBarTestSupport.h"

#include "Windows/AStatusBar.h"

#include "ui/CClientDC.h"
#include "ui/CDC.h"

#include <algorithm>

namespace
{
// Sets up a real status bar with the main window's panes and offers two ways to look at it.
// PaintedRow calls DoPaint over a known colour, which shows exactly which pixels are touched,
// while PaneBack renders the whole bar and reads one background pixel.
class AStatusBarTest : public StatusBarTest
{
protected:
    // A colour that the gradient does not produce, so a pixel still showing it was not painted.
    static constexpr COLORREF kMarker = RGB(1, 2, 3);

    void SetUp() override
    {
        StatusBarTest::SetUp();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR)); // the record bitmaps
        // The panes as the main window sets them up.
        const UINT ids[] = {ID_SEPARATOR, 1525, 282, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
        // The count must match the array. The positions in it are the pane indexes used everywhere
        // below: 0 for messages, 1 for the record bitmap and 2 to 5 for the indicators.
        ASSERT_TRUE(m_bar.CreateStatusBar(m_pFrame, ids, 6, SBPS_STRETCH));
        m_bar.SetMode(1, PaneModeBitmap | PaneModeStretch);
        for (int i = 1; i <= 5; ++i)
            m_bar.SetBkColor(i, RGB(225, 225, 225), RGB(225, 225, 225));
        // Starts at 2, because text mode on pane 1 would replace its bitmap mode.
        for (int i = 2; i <= 5; ++i)
            m_bar.SetMode(i, PaneModeText | DT_CENTER | DT_VCENTER);
        m_bar.SetRecordOff();
        // The pane rectangles that the tests measure are up to date only after this layout.
        m_pFrame->RecalcLayout();
    }
    CRect Pane(int nIndex)
    {
        CRect rect;
        m_bar.GetItemRect(nIndex, &rect);
        return rect;
    }
    // Row y of what DoPaint draws over a background of kMarker.
    std::vector<COLORREF> PaintedRow(int y)
    {
        CRect client;
        m_bar.GetClientRect(&client);
        CClientDC screen(&m_bar);
        CDC dc;
        EXPECT_TRUE(dc.CreateCompatibleDC(&screen));
        CBitmap canvas;
        // The bitmap is made to match the screen DC. A new memory DC holds a monochrome bitmap,
        // and one made to match that would lose the colours.
        EXPECT_TRUE(canvas.CreateCompatibleBitmap(&screen, client.Width(), client.Height()));
        CBitmap* pOld = dc.SelectObject(&canvas);
        dc.FillSolidRect(&client, kMarker);
        m_bar.DoPaint(&dc);
        std::vector<COLORREF> row;
        for (int x = 0; x < client.Width(); ++x)
            row.push_back(dc.GetPixel(x, y));
        // The canvas is destroyed before dc, since it was declared later, and a bitmap must not be
        // deleted while it is selected.
        dc.SelectObject(pOld);
        return row;
    }
    COLORREF PaneBack(int nIndex)
    {
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(&m_bar, image));
        const CRect rect = Pane(nIndex);
        // Close to the top right corner, where the pixel shows the background and is unlikely to
        // hit a letter.
        return image.At(rect.right - 3, rect.top + 2);
    }
    AStatusBar m_bar;
};
} // namespace

TEST_F(AStatusBarTest, GradientFillsThePaneInProportionFromTwoPixelsIn)
{
    const CRect pane = Pane(0);
    const int y = pane.CenterPoint().y;
    struct Case
    {
        const char* id;
        int nPos;
        int nRightEnd; // first column after the gradient; -1 for none
    };
    // The range 0 to 99 has 100 positions, so 50 ends in the middle of the pane. A position of 500
    // is held at the end, two pixels before the right edge.
    const Case cases[] = {
        {"half", 50, pane.left + pane.Width() / 2},
        {"none at 0", 0, -1},
        {"beyond the end", 500, pane.right - 2},
    };
    m_bar.BeginProgress(0, 99);
    EXPECT_TRUE(m_bar.IsProgressActive());
    EXPECT_EQ(m_bar.GetPaneText(0), "");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        m_bar.SetProgressPos(c.nPos);
        const std::vector<COLORREF> row = PaintedRow(y);
        if (c.nRightEnd < 0)
        {
            // The gradient begins with white, so a row without any white pixel has no gradient in
            // it.
            EXPECT_EQ(std::count(row.begin(), row.end(), RGB(255, 255, 255)), 0);
            continue;
        }
        // Four pixels fix the extent: one before the start is untouched, the first is white, the
        // last is nearly pure green, and the next one is untouched again.
        EXPECT_EQ(row[pane.left + 1], kMarker);
        EXPECT_EQ(row[pane.left + 2], RGB(255, 255, 255));
        const COLORREF last = row[c.nRightEnd - 1];
        EXPECT_LT(GetRValue(last), 10);
        EXPECT_GT(GetGValue(last), 120);
        EXPECT_EQ(row[c.nRightEnd], kMarker);
    }
    // Only the pane's inside between top + 2 and bottom - 2 is painted.
    EXPECT_EQ(PaintedRow(pane.top + 1)[pane.left + 2], kMarker);
    // The row above was still untouched, so painting starts exactly two pixels below the top edge.
    EXPECT_EQ(PaintedRow(pane.top + 2)[pane.left + 2], RGB(255, 255, 255));
}

TEST_F(AStatusBarTest, KeptMessageComesBackAfterAProgressRunAndReadyOtherwise)
{
    // No message has been kept yet, so the end of the run falls back to "Ready".
    m_bar.BeginProgress(1, 10);
    m_bar.SetProgressPos(3);
    m_bar.EndProgress();
    EXPECT_FALSE(m_bar.IsProgressActive());
    EXPECT_EQ(m_bar.GetPaneText(0), "Ready");

    // TRUE makes the bar keep the message. The progress run empties the pane, and EndProgress has
    // to put back both the text and its colours, white on dark blue.
    m_bar.ShowMessage("Line 12 of the output", TRUE);
    m_bar.BeginProgress(1, 10);
    m_bar.EndProgress();
    EXPECT_EQ(m_bar.GetXPaneInfo(0).GetText(TRUE), "Line 12 of the output");
    EXPECT_EQ(m_bar.GetFgColor(0, TRUE), RGB(255, 255, 255));
    EXPECT_EQ(PaneBack(0), RGB(0, 0, 127));
}

TEST_F(AStatusBarTest, MessageStaysOverThePanesOwnTextUntilCleared)
{
    m_bar.ShowMessage("not kept", FALSE);
    // The pane's own text and the message are stored separately. This changes the first, while the
    // message in the pane's extra information stays on show.
    m_bar.SetPaneText(0, "Some prompt");
    EXPECT_EQ(m_bar.GetXPaneInfo(0).GetText(TRUE), "not kept");
    EXPECT_EQ(PaneBack(0), RGB(0, 0, 127));

    // A kept message is put back by the idle update, which greys the indicator meanwhile.
    m_bar.ShowMessage("kept", TRUE);
    // Wipes the shown text without ClearMessage, so the bar still holds the kept message and the
    // next idle update can restore it.
    m_bar.SetText(0, "", "");
    m_bar.OnUpdateCmdUI(m_pFrame, FALSE);
    EXPECT_EQ(m_bar.GetXPaneInfo(0).GetText(TRUE), "kept");
    EXPECT_TRUE(m_bar.GetPaneStyle(0) & SBPS_DISABLED);
    // The pane is disabled now, so the message colours must apply in that state too.
    EXPECT_EQ(PaneBack(0), RGB(0, 0, 127));

    m_bar.ClearMessage();
    // A second idle update proves that the message is forgotten: it must neither come back nor
    // leave the pane disabled.
    m_bar.OnUpdateCmdUI(m_pFrame, FALSE);
    EXPECT_FALSE(m_bar.GetPaneStyle(0) & SBPS_DISABLED);
    EXPECT_EQ(m_bar.GetXPaneInfo(0).GetText(TRUE), "");
}

TEST_F(AStatusBarTest, ClearingAfterTwoMessagesGivesBackTheColoursFromBeforeTheFirst)
{
    // Read before the first message. The second call must not save the current colours, or
    // clearing would bring back the white on dark blue of "first".
    const COLORREF fg = m_bar.GetFgColor(0, TRUE);
    const COLORREF bk = m_bar.GetBkColor(0, TRUE);
    m_bar.ShowMessage("first", TRUE);
    m_bar.ShowMessage("second", FALSE);
    m_bar.ClearMessage();
    EXPECT_EQ(m_bar.GetFgColor(0, TRUE), fg);
    // A message also colours the disabled state, so both states have to be restored.
    EXPECT_EQ(m_bar.GetFgColor(0, FALSE), fg);
    EXPECT_EQ(m_bar.GetBkColor(0, TRUE), bk);
    EXPECT_EQ(m_bar.GetBkColor(0, FALSE), bk);
    EXPECT_EQ(PaneBack(0), bk);
}

TEST_F(AStatusBarTest, RecordIndicatorShowsTheOtherBitmapWhileThePaneIsDisabled)
{
    const COLORREF red = RGB(220, 0, 0), grey = RGB(150, 150, 150);
    // Renders the bar anew on each call, so every check sees the state at that moment.
    auto centre = [&]
    {
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(&m_bar, image));
        return image.At(Pane(1).CenterPoint().x, Pane(1).CenterPoint().y);
    };
    EXPECT_EQ(centre(), grey);
    m_bar.SetRecordOn();
    EXPECT_EQ(centre(), red);
    // Adds the one bit and keeps the other styles. Recording stays on; only the disabled state
    // selects the grey picture.
    m_bar.SetPaneStyle(1, m_bar.GetPaneStyle(1) | SBPS_DISABLED);
    EXPECT_EQ(centre(), grey);
}
