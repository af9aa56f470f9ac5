// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// White-box tests of when a window keeps its backing image (WindowWidget_p.h): a window that its
// children cover, a hidden window, and a large or mostly covered window painted by its paint
// messages alone keep none, and each still shows its whole picture, and what a DC drew, once it
// is seen again.
#include "ui/window/WindowWidget_p.h"

#include <QCoreApplication>
#include <QPaintEvent>

#include "WindowTestSupport.h"
#include "ui/CBrush.h"
#include "ui/CClientDC.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/CStatic.h"
#include "ui/SystemMetrics.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace
{
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 255, 0);

// A window whose paint fills what it is asked to paint with its colour.
class CFillWnd : public CRecorderWnd
{
public:
    explicit CFillWnd(COLORREF color) : m_color(color) {}
    int paints = 0;
    CRect lastPaint;

    BOOL CreatePopup(int cx, int cy)
    {
        return CreateEx(0, AfxRegisterWndClass(0), "Picture", WS_POPUP | WS_VISIBLE, 0, 0, cx, cy, nullptr,
                        nullptr);
    }
    BOOL CreateChildAt(CWnd* pParent, const CRect& rect)
    {
        return CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, rect, pParent, 1);
    }
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        ++paints;
        lastPaint = dc.m_ps.rcPaint;
        dc.FillSolidRect(&dc.m_ps.rcPaint, m_color);
    }
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_color;
};
BEGIN_MESSAGE_MAP(CFillWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// A red window whose static controls are see-through (a hollow brush from WM_CTLCOLORSTATIC).
class CHollowParentWnd : public CFillWnd
{
public:
    CHollowParentWnd() : CFillWnd(kRed) {}
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd*, UINT) { return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CHollowParentWnd, CFillWnd)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

tarvik::ui::WindowWidget* widgetOf(const CWnd& wnd)
{
    return tarvik::ui::WindowWidget::FromHandle(wnd.m_hWnd);
}

bool hasImage(const CWnd& wnd)
{
    return !widgetOf(wnd)->backing.isNull();
}

int countIn(const AFX_RENDERED_WINDOW& image, COLORREF c, const CRect& r)
{
    return image.Count(c, r.left, r.top, r.right, r.bottom);
}
} // namespace

class WindowImageTest : public UiTest
{
protected:
    // Makes wnd a 700x500 popup and shows it once; true when, painted by its paint messages
    // alone, it let its image go.
    bool shownLargeWindow(CFillWnd& wnd)
    {
        AFX_RENDERED_WINDOW image;
        return wnd.CreatePopup(700, 500) && AfxRenderWindow(&wnd, image) && !hasImage(wnd);
    }
    // A red parent of 200x100 with a blue child at childRect, rendered; true once the parent's
    // image has gone (and the child, that nothing covers, kept its own).
    bool parentLetsItsImageGo(CFillWnd& parent, CFillWnd& child, const CRect& childRect)
    {
        AFX_RENDERED_WINDOW image;
        if (!parent.CreatePopup(200, 100) || !child.CreateChildAt(&parent, childRect) ||
            !AfxRenderWindow(&parent, image))
            return false;
        EXPECT_EQ(countIn(image, kBlue, childRect), childRect.Width() * childRect.Height());
        return AfxPumpTestEventsUntil([&] { return !hasImage(parent); }, 30000) && hasImage(child);
    }
};

TEST_F(WindowImageTest, CoveredWindowKeepsNoImageAndIsPaintedAnewWhenUncovered)
{
    CFillWnd parent(kRed);
    CFillWnd child(kBlue);
    ASSERT_TRUE(parentLetsItsImageGo(parent, child, CRect(0, 0, 200, 100)))
        << "the child covers all of the parent";

    // A DC on the covered window draws nothing and makes no image.
    {
        CClientDC dc(&parent);
        dc.FillSolidRect(0, 0, 200, 100, kGreen);
    }
    EXPECT_FALSE(hasImage(parent));

    // Uncovered, the parent paints all of itself again; the green never was on screen.
    const int paints = parent.paints;
    child.MoveWindow(0, 0, 100, 100);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&parent, image));
    EXPECT_GT(parent.paints, paints);
    EXPECT_EQ(parent.lastPaint, CRect(0, 0, 200, 100));
    EXPECT_EQ(countIn(image, kBlue, CRect(0, 0, 100, 100)), 100 * 100);
    EXPECT_EQ(countIn(image, kRed, CRect(100, 0, 200, 100)), 100 * 100);
    EXPECT_TRUE(hasImage(parent));
}

TEST_F(WindowImageTest, HiddenWindowLetsItsImageGoAndIsPaintedAnewWhenShown)
{
    CFillWnd wnd(kRed);
    ASSERT_TRUE(wnd.CreatePopup(200, 100));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    ASSERT_TRUE(hasImage(wnd)) << "a small window keeps its image while it shows";
    wnd.ShowWindow(SW_HIDE);
    EXPECT_FALSE(hasImage(wnd));
    const int paints = wnd.paints;
    wnd.ShowWindow(SW_SHOW);
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    EXPECT_GT(wnd.paints, paints);
    EXPECT_EQ(countIn(image, kRed, CRect(0, 0, 200, 100)), 200 * 100);
}

TEST_F(WindowImageTest, LargeWindowPaintedByMessagesKeepsNoImageUntilADcDrawsOnIt)
{
    CFillWnd wnd(kRed);
    ASSERT_TRUE(wnd.CreatePopup(700, 500));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    EXPECT_EQ(countIn(image, kRed, CRect(0, 0, 700, 500)), 700 * 500);
    EXPECT_FALSE(hasImage(wnd)) << "shown, the image went";

    // Asked again, the window paints again: what it invalidates, and what the toolkit asks for.
    const CRect part(10, 10, 60, 40);
    wnd.InvalidateRect(&part);
    wnd.UpdateWindow();
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    EXPECT_EQ(countIn(image, kRed, CRect(0, 0, 700, 500)), 700 * 500);
    EXPECT_FALSE(hasImage(wnd));

    // A DC outside the paint messages draws over the whole picture, which stays from then on.
    {
        CClientDC dc(&wnd);
        dc.FillSolidRect(100, 100, 50, 50, kBlue);
    }
    EXPECT_TRUE(hasImage(wnd));
    const int paints = wnd.paints;
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    EXPECT_EQ(countIn(image, kBlue, CRect(100, 100, 150, 150)), 50 * 50);
    EXPECT_EQ(countIn(image, kRed, CRect(0, 0, 700, 500)), 700 * 500 - 50 * 50);
    EXPECT_EQ(wnd.paints, paints) << "nothing was asked of the window again";
    EXPECT_TRUE(hasImage(wnd));
}

TEST_F(WindowImageTest, AskedForItsFrameAloneAWindowWhoseImageWentStillShowsItsWholePicture)
{
    // A large window whose image had gone was asked for its frame alone (scroll bars showing):
    // it made a blank image, painted the frame into it and kept it, so its client area showed
    // and rendered white.
    CFillWnd wnd(kRed);
    ASSERT_TRUE(wnd.CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(0), "Picture", WS_POPUP | WS_VISIBLE, 0, 0,
                             700, 500, nullptr, nullptr));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    ASSERT_FALSE(hasImage(wnd));
    tarvik::ui::WindowWidget* widget = widgetOf(wnd);
    QPaintEvent frameOnly(QRegion(widget->rect()) - widget->ClientRectInWidget());
    QCoreApplication::sendEvent(widget, &frameOnly);
    CRect client;
    wnd.GetClientRect(&client);
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    EXPECT_EQ(countIn(image, kRed, client), client.Width() * client.Height());
    ASSERT_TRUE(AfxRenderWindow(&wnd, image, FALSE));
    EXPECT_EQ(image.At(0, 0), GetSysColor(COLOR_3DSHADOW)) << "the frame";
}

TEST_F(WindowImageTest, LargeWindowPaintsIntoTheSpareOfItsSizeAndLetsItGoWhenThePaintsStop)
{
    using tarvik::ui::WindowWidget;
    CFillWnd wnd(kRed);
    ASSERT_TRUE(shownLargeWindow(wnd));
    WindowWidget* widget = widgetOf(wnd);
    const CRect part(10, 10, 60, 40);

    // A spare of another size is let go; one of the window's size takes the next paint.
    widget->keepSpareImage(WindowWidget::NewImage(QSize(10, 10), QImage::Format_RGB32));
    wnd.InvalidateRect(&part);
    wnd.UpdateWindow();
    EXPECT_TRUE(widget->m_spareImage.isNull());
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !hasImage(wnd); }, 30000));

    QImage spare = WindowWidget::NewImage(widget->size(), QImage::Format_RGB32);
    spare.fill(Qt::green);
    const uchar* pixels = spare.constBits();
    widget->keepSpareImage(std::move(spare));
    wnd.InvalidateRect(&part);
    wnd.UpdateWindow();
    ASSERT_TRUE(hasImage(wnd));
    EXPECT_EQ(widget->backing.constBits(), pixels) << "the paint drew into the spare";
    EXPECT_TRUE(widget->m_spareImage.isNull());
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    EXPECT_EQ(countIn(image, kRed, CRect(0, 0, 700, 500)), 700 * 500) << "nothing of the spare shows";
    EXPECT_EQ(countIn(image, kGreen, CRect(0, 0, 700, 500)), 0);

    // Once the paints stop, the spare the last one left goes too.
    EXPECT_TRUE(
        AfxPumpTestEventsUntil([&] { return !hasImage(wnd) && widget->m_spareImage.isNull(); }, 30000));
}

TEST_F(WindowImageTest, ADcThatOnlyMeasuresLeavesTheWindowWithoutAnImage)
{
    CFillWnd wnd(kRed);
    ASSERT_TRUE(shownLargeWindow(wnd));
    AFX_RENDERED_WINDOW image;
    const int paints = wnd.paints;
    {
        CClientDC dc(&wnd);
        CFont* pOld =
            dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
        TEXTMETRIC metrics{};
        EXPECT_TRUE(dc.GetTextMetrics(&metrics));
        EXPECT_GT(metrics.tmHeight, 0);
        EXPECT_GT(dc.GetTextExtent("Measured").cx, 0);
        CRect rect(0, 0, 100, 0);
        EXPECT_GT(dc.DrawText("Measured text", &rect, DT_CALCRECT | DT_WORDBREAK), 0);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
        dc.SelectObject(pOld);
    }
    EXPECT_FALSE(hasImage(wnd));
    EXPECT_EQ(wnd.paints, paints) << "the window was not painted for the DC";
    // It still lets its image go after each paint.
    const CRect part(10, 10, 60, 40);
    wnd.InvalidateRect(&part);
    wnd.UpdateWindow();
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    EXPECT_FALSE(hasImage(wnd));

    // A DC takes the image at its first drawing call, or when asked for the size it draws on.
    {
        CClientDC dc(&wnd);
        EXPECT_GT(dc.GetTextExtent("x").cx, 0);
        EXPECT_FALSE(hasImage(wnd));
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 700);
        EXPECT_TRUE(hasImage(wnd));
        dc.FillSolidRect(100, 100, 50, 50, kBlue);
    }
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    EXPECT_EQ(countIn(image, kBlue, CRect(100, 100, 150, 150)), 50 * 50);
    EXPECT_EQ(countIn(image, kRed, CRect(0, 0, 700, 500)), 700 * 500 - 50 * 50);
    EXPECT_TRUE(hasImage(wnd));
}

TEST_F(WindowImageTest, ADcOnAWindowThatWentDrawsNothing)
{
    auto* wnd = new CFillWnd(kRed);
    ASSERT_TRUE(wnd->CreatePopup(200, 100));
    const HWND hWnd = wnd->m_hWnd;
    HDC hDC = ::GetDC(hWnd);
    ASSERT_NE(hDC, nullptr);
    wnd->DestroyWindow();
    delete wnd;
    CDC* pDC = CDC::FromHandle(hDC);
    ASSERT_NE(pDC, nullptr);
    EXPECT_FALSE(pDC->TextOut(0, 0, "gone"));
    pDC->FillSolidRect(0, 0, 10, 10, kBlue);
    EXPECT_EQ(::ReleaseDC(hWnd, hDC), 1);
}

TEST_F(WindowImageTest, ChildReachingBeyondItsParentLetsItsImageGoAfterAPaint)
{
    // The child's lower part lies outside its parent: the toolkit never asks the child for it.
    CFillWnd parent(kRed);
    CFillWnd child(kBlue);
    ASSERT_TRUE(parent.CreatePopup(300, 200));
    ASSERT_TRUE(child.CreateChildAt(&parent, CRect(0, 0, 300, 600)));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&parent, image));
    EXPECT_EQ(countIn(image, kBlue, CRect(0, 0, 300, 200)), 300 * 200);
    // Painted when the toolkit asks for it, the child does not wait for a paint of what lies
    // outside: its image goes at the end of that paint.
    const int paints = child.paints;
    child.Invalidate(FALSE);
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return child.paints > paints; }, 30000));
    EXPECT_FALSE(hasImage(child));

    // Moved up, the part that comes into view is painted anew.
    child.MoveWindow(0, -300, 300, 600);
    ASSERT_TRUE(AfxRenderWindow(&parent, image));
    EXPECT_EQ(countIn(image, kBlue, CRect(0, 0, 300, 200)), 300 * 200);
}

namespace
{
// Whether a mapping of the process starts at that address (/proc/self/maps).
bool mappingStartsAt(const void* address)
{
    std::ifstream maps("/proc/self/maps");
    const auto wanted = reinterpret_cast<uintptr_t>(address);
    std::string line;
    while (std::getline(maps, line))
        if (std::stoull(line.substr(0, line.find('-')), nullptr, 16) == wanted)
            return true;
    return false;
}
} // namespace

// With the user-interface thread's application, which lets kept pixels go later.
class WindowImageMemoryTest : public UiTest
{
};

TEST_F(WindowImageMemoryTest, LargeImagesGiveTheirPixelsBackWhenTheyGo)
{
    using tarvik::ui::WindowWidget;
    const uchar* mapping = nullptr;
    {
        QImage large = WindowWidget::NewImage(QSize(700, 500), QImage::Format_RGB32);
        ASSERT_EQ(large.size(), QSize(700, 500));
        large.fill(Qt::red);
        EXPECT_EQ(large.pixel(699, 499), QColor(Qt::red).rgb());
        // The pixels follow a header of 64 bytes at the start of a mapping of their own.
        mapping = large.constBits() - 64;
        EXPECT_TRUE(mappingStartsAt(mapping));
        QImage shared = large;
        large = QImage();
        EXPECT_TRUE(mappingStartsAt(mapping)) << "a copy still holds the pixels";
    }
    // The last copy went: the pixels stay a moment for the next image of that size.
    EXPECT_TRUE(mappingStartsAt(mapping));
    EXPECT_GE(WindowWidget::PooledImageBytes(), size_t(700 * 500 * 4));
    {
        const QImage next = WindowWidget::NewImage(QSize(700, 500), QImage::Format_RGB32);
        EXPECT_EQ(next.constBits() - 64, mapping) << "the next image of that size takes them";
    }
    EXPECT_TRUE(AfxPumpTestEventsUntil([] { return WindowWidget::PooledImageBytes() == 0; }, 30000));
    EXPECT_FALSE(mappingStartsAt(mapping)) << "once no image went for a while, the pixels go back";

    const QImage small = WindowWidget::NewImage(QSize(100, 100), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(small.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(mappingStartsAt(small.constBits() - 64)) << "small images come from the allocator";
}

TEST_F(WindowImageTest, ScrolledLargeWindowMovesItsWholePicture)
{
    CFillWnd wnd(kRed);
    ASSERT_TRUE(shownLargeWindow(wnd));
    AFX_RENDERED_WINDOW image;
    // The scrolled pixels are the picture the window painted (not the white of a new image);
    // the uncovered strip, validated here, keeps what was there.
    wnd.ScrollWindow(0, 20);
    EXPECT_TRUE(hasImage(wnd));
    wnd.ValidateRect(nullptr);
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    EXPECT_EQ(countIn(image, kRed, CRect(0, 0, 700, 500)), 700 * 500);
}

TEST_F(WindowImageTest, MostlyCoveredWindowPaintsTheStripItsChildLeavesOpen)
{
    CFillWnd parent(kRed);
    CFillWnd child(kBlue);
    ASSERT_TRUE(parentLetsItsImageGo(parent, child, CRect(0, 0, 180, 100)))
        << "nine tenths behind the child, the parent keeps no image";

    // The child shrinks: the parent paints what shows of it now.
    child.MoveWindow(0, 0, 50, 100);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&parent, image));
    EXPECT_EQ(countIn(image, kBlue, CRect(0, 0, 50, 100)), 50 * 100);
    EXPECT_EQ(countIn(image, kRed, CRect(50, 0, 200, 100)), 150 * 100);
}

TEST_F(WindowImageTest, SeeThroughControlOverAllOfItsParentShowsTheParentsPicture)
{
    // The control covers the parent, yet shows what lies beneath it: the parent keeps its image.
    CHollowParentWnd parent;
    ASSERT_TRUE(parent.CreatePopup(200, 100));
    CStatic label;
    ASSERT_TRUE(label.Create("", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(0, 0, 200, 100), &parent, 2));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&parent, image));
    ASSERT_TRUE(AfxRenderWindow(&label, image));
    EXPECT_EQ(countIn(image, kRed, CRect(0, 0, 200, 100)), 200 * 100);
    AfxPumpTestEvents(0);
    EXPECT_TRUE(hasImage(parent));
}
