// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the static control: colours from the parent's WM_CTLCOLOR handler and from the
// control's own reflected handler, frames, clicks with and without SS_NOTIFY.
#include "ControlTestSupport.h"

#include "ui/CBrush.h"
#include "ui/CStatic.h"
#include "ui/SystemMetrics.h"

#include <cstdlib>

namespace
{
constexpr UINT kStaticId = 301;

// A parent that paints its statics on yellow with blue text.
class CColourParent : public CControlParentWnd
{
public:
    // A member because OnCtlColor hands out its handle: the brush must still exist when the
    // control paints with it.
    CBrush m_brush;
    int m_asked = 0;
    CColourParent() { m_brush.CreateSolidBrush(RGB(255, 255, 0)); }

protected:
    // The text colour travels in the DC and the background in the returned brush, so the control
    // needs both from one call.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
    {
        ++m_asked;
        EXPECT_EQ(nCtlColor, static_cast<UINT>(CTLCOLOR_STATIC));
        pDC->SetTextColor(RGB(0, 0, 255));
        return m_brush;
    }
    // Without the map declared here and filled below, WM_CTLCOLOR would never reach OnCtlColor.
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourParent, CControlParentWnd)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// A label that chooses its own colours (the parent leaves them).
class CLabelStatic : public CStatic
{
public:
    CBrush m_brush;
    CLabelStatic() { m_brush.CreateSolidBrush(RGB(0, 128, 0)); }

protected:
    // The reflected form, in which the control is asked about itself. Returning a brush settles
    // the colours; a null one would leave the question to the parent.
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT)
    {
        pDC->SetTextColor(RGB(255, 255, 255));
        return m_brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLabelStatic, CStatic)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

int countNear(const AFX_RENDERED_WINDOW& image, COLORREF c)
{
    int n = 0;
    for (COLORREF p : image.pixels)
    {
        // Adds up the differences of the three channels, so blended pixels at the edges of letters
        // still count. For blue (0, 0, 255), a pixel (20, 20, 255) differs by 40 and counts, while
        // (40, 40, 255) differs by 80 and doesn't.
        const int d = std::abs(GetRValue(p) - GetRValue(c)) + std::abs(GetGValue(p) - GetGValue(c)) +
                      std::abs(GetBValue(p) - GetBValue(c));
        n += d < 60 ? 1 : 0;
    }
    return n;
}
} // namespace

class CStaticTest : public UiTest
{
};

TEST_F(CStaticTest, TheParentsControlColoursPaintTheText)
{
    // Declared before the label, so the label is destroyed first and the parent's brush outlasts
    // it.
    CColourParent parent;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CStatic label;
    ASSERT_TRUE(label.Create("MMMM MMMM", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 40), &parent, kStaticId));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&label, image));
    EXPECT_GT(parent.m_asked, 0);
    // The label is 200 x 30 and its text starts at the left, so x 190 shows bare background.
    EXPECT_EQ(image.At(190, 25), RGB(255, 255, 0)) << "background from the parent's brush";
    // Exact pixel counts depend on the font; more than 10 is enough to show that letters were
    // drawn in this colour.
    EXPECT_GT(countNear(image, RGB(0, 0, 255)), 10) << "text in the parent's colour";
}

TEST_F(CStaticTest, AReflectedHandlerColoursTheControlWhenTheParentLeavesIt)
{
    // The plain parent has no colour handler of its own here, so the green and white can come only
    // from the label.
    CControlParentWnd parent;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CLabelStatic label;
    ASSERT_TRUE(label.Create("MMMM", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 40), &parent, kStaticId));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&label, image));
    EXPECT_EQ(image.At(190, 25), RGB(0, 128, 0));
    EXPECT_GT(countNear(image, RGB(255, 255, 255)), 10);
}

TEST_F(CStaticTest, FramesAndEtchedLinesDrawTheirEdges)
{
    CControlParentWnd parent;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CStatic frame;
    CStatic line;
    ASSERT_TRUE(frame.Create("", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, CRect(10, 10, 60, 60), &parent));
    ASSERT_TRUE(line.Create("", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, CRect(10, 80, 200, 82), &parent));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&frame, image));
    const COLORREF edge = GetSysColor(COLOR_WINDOWFRAME);
    // The frame is 50 pixels wide, so columns 0 and 49 are its two outer edges.
    EXPECT_EQ(image.At(0, 25), edge);
    EXPECT_EQ(image.At(49, 25), edge);
    EXPECT_NE(image.At(25, 25), edge) << "a frame leaves its inside";
    ASSERT_TRUE(AfxRenderWindow(&line, image));
    // An etched line has a dark row above a light one; row 0 of this 2-pixel control is the dark
    // one.
    EXPECT_EQ(image.At(50, 0), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(CStaticTest, OnlyANotifyingStaticReportsClicks)
{
    CControlParentWnd parent;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CStatic quiet;
    CStatic notifying;
    ASSERT_TRUE(quiet.Create("quiet", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &parent, 1));
    ASSERT_TRUE(
        notifying.Create("link", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 40, 100, 60), &parent, 2));
    parent.Watch({WM_COMMAND});
    // Clicks go to the parent in its own coordinates, so finding the control under the point is
    // part of the test: y 20 falls in the quiet label, y 50 in the notifying one.
    ASSERT_TRUE(AfxTestClick(&parent, 20, 20));
    ASSERT_TRUE(AfxTestClick(&parent, 20, 50));
    ASSERT_TRUE(AfxTestMouse(&parent, WM_LBUTTONDBLCLK, 20, 50));
    EXPECT_TRUE(parent.Codes(1).empty());
    // One click and one double-click give exactly these two codes, in that order.
    EXPECT_EQ(parent.Codes(2), (std::vector<UINT>{STN_CLICKED, STN_DBLCLK}));
    // The quiet static lets the click through to its parent, at the parent's point.
    parent.Watch({WM_LBUTTONDOWN});
    ASSERT_TRUE(AfxTestClick(&parent, 20, 20));
    ASSERT_EQ(parent.Count(WM_LBUTTONDOWN), 1);
    // (20, 20) is the parent's point; measured from the label's corner it would be (10, 10).
    EXPECT_EQ(parent.received[0].lParam, MAKELPARAM(20, 20));
    EXPECT_EQ(notifying.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_STATIC));
}
