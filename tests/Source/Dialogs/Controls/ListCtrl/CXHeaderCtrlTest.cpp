// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the list's flat header: item images (image 0 never drawn), titles centred whatever
// the column's alignment, and the image size taken from a new image list.
#include "Dialogs/Controls/ListCtrl/ListCtrlTestSupport.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"

using namespace listctl_test;

namespace
{
// An image list of 12 x 12 solid squares in the given colours.
void makeImages(CImageList& images, std::initializer_list<COLORREF> colours)
{
    ASSERT_TRUE(images.Create(12, 12, ILC_COLOR32, 4, 0));
    for (COLORREF colour : colours)
    {
        CBitmap bitmap;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 12, 12);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 12, 12, colour);
        dc.SelectObject(pOld);
        images.Add(&bitmap, CLR_NONE);
    }
}

// The horizontal middle of the pixels in the rectangle that are neither c1 nor c2.
double inkCentre(const AFX_RENDERED_WINDOW& image, const CRect& rect, COLORREF c1, COLORREF c2)
{
    double sum = 0;
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
    {
        for (int x = rect.left; x < rect.right; ++x)
        {
            const COLORREF c = image.At(x, y);
            if (c != c1 && c != c2 && c != CLR_NONE)
            {
                sum += x;
                ++n;
            }
        }
    }
    return n ? sum / n : -1;
}
} // namespace

TEST_F(ListCtrlTest, HeaderDrawsItemImagesButNeverImageZero)
{
    CImageList images;
    makeImages(images, {RGB(255, 0, 0), RGB(0, 160, 0)});
    CXHeaderCtrl& header = m_list.GetXHeaderCtrl();
    ASSERT_TRUE(header.GetSafeHwnd());
    header.SetImageList(&images);
    EXPECT_EQ(header.GetImageWidth(), 12);
    EXPECT_EQ(header.GetImageHeight(), 12);

    for (int nItem : {0, 1})
    {
        HDITEM item = {};
        item.mask = HDI_IMAGE | HDI_FORMAT;
        header.GetItem(nItem, &item);
        item.fmt |= HDF_IMAGE;
        item.iImage = nItem; // item 0 asks for image 0, item 1 for image 1
        header.SetItem(nItem, &item);
    }
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&header, image));
    CRect rect0;
    CRect rect1;
    header.GetItemRect(0, &rect0);
    header.GetItemRect(1, &rect1);
    EXPECT_EQ(image.Count(RGB(255, 0, 0), rect0.left, rect0.top, rect0.right, rect0.bottom), 0);
    EXPECT_EQ(image.Count(RGB(0, 160, 0), rect1.left, rect1.top, rect1.right, rect1.bottom), 144);
    // The image sits at the item's left after the spacing.
    EXPECT_EQ(image.At(rect1.left + header.GetSpacing(), rect1.CenterPoint().y), RGB(0, 160, 0));
}

TEST_F(ListCtrlTest, HeaderCentresTitlesWhateverTheColumnsAlignment)
{
    LVCOLUMN column = {};
    column.mask = LVCF_FMT;
    column.fmt = LVCFMT_RIGHT;
    m_list.SetColumn(2, &column);
    column.fmt = LVCFMT_LEFT;
    m_list.SetColumn(1, &column);

    CXHeaderCtrl& header = m_list.GetXHeaderCtrl();
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&header, image));
    const COLORREF crFace = ::GetSysColor(COLOR_BTNFACE);
    for (int nItem : {1, 2})
    {
        SCOPED_TRACE(nItem);
        CRect rect;
        header.GetItemRect(nItem, &rect);
        CRect inner = rect;
        inner.DeflateRect(4, 3); // leave out the separators and the frame
        const double centre = inkCentre(image, inner, crFace, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        ASSERT_GT(centre, 0);
        EXPECT_NEAR(centre, rect.CenterPoint().x, 6.0);
    }
    // The list still aligns its cells by the column: a right-aligned cell text ends at the right.
    HDITEM item = {};
    item.mask = HDI_FORMAT;
    header.GetItem(2, &item);
    EXPECT_EQ(item.fmt & HDF_JUSTIFYMASK, HDF_RIGHT);
}

TEST_F(ListCtrlTest, HeaderDrawsFlatWithoutOwnerDrawnItems)
{
    CXHeaderCtrl& header = m_list.GetXHeaderCtrl();
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&header, image));
    CRect rect0;
    header.GetItemRect(0, &rect0);
    // A separator: shadow at the right edge minus 1, highlight at the edge.
    const int y = rect0.CenterPoint().y;
    EXPECT_EQ(image.At(rect0.right - 1, y), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(image.At(rect0.right, y), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    // Right of the last item: only the face colour.
    CRect rect2;
    header.GetItemRect(2, &rect2);
    EXPECT_EQ(image.Count(::GetSysColor(COLOR_BTNFACE), rect2.right + 1, 0, image.cx, image.cy),
              (image.cx - rect2.right - 1) * image.cy);
}
