// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AWorkBarDlg's small image list (16 x 16), drawn by the program in the catalogue's image
// numbering. The pictures so far are those of the server kinds (the connection roots), the "none"
// choice and the refresh-interval chooser; every other image is an empty (transparent) picture.
#include "DockableWindow/AWorkBarDlg.h"

#include "ui/CBitmap.h"
#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CPen.h"
#include "ui/WinGdi.h"

#include <algorithm>

namespace
{
const COLORREF kMask = RGB(255, 0, 255);

// Image index -> body colour of the database cylinder of a server kind.
struct ServerPicture
{
    int nImage;
    COLORREF crBody;
};
const ServerPicture kServerPictures[] = {
    {23, RGB(200, 30, 30)},   // Oracle
    {47, RGB(0, 110, 160)},   // MySQL
    {102, RGB(110, 60, 160)}, // Velocis
    {91, RGB(220, 130, 0)},   // InterBase
    {132, RGB(50, 90, 170)},  // PostgreSQL
    {145, RGB(160, 160, 160)},// SQL Server
    {182, RGB(20, 140, 60)},  // DB2
    {183, RGB(0, 150, 150)},  // Ingres
    {226, RGB(190, 160, 0)},  // SAND Analytic Server
    {229, RGB(140, 110, 40)}, // SAND Searchable Archiver
    {263, RGB(40, 40, 120)},  // NORQ
};
const int kNoneImage = 79;
const int kIntervalImage = 181;

void drawCylinder(CDC& dc, COLORREF crBody)
{
    CPen outline(PS_SOLID, 1, RGB(40, 40, 40));
    CBrush body(crBody);
    CPen* oldPen = dc.SelectObject(&outline);
    CBrush* oldBrush = dc.SelectObject(&body);
    dc.Ellipse(2, 10, 14, 15);
    dc.Rectangle(2, 3, 14, 13);
    dc.Ellipse(2, 1, 14, 6);
    // The body's sides again over the lower ellipse's upper half.
    dc.FillSolidRect(3, 8, 10, 5, crBody);
    CBrush top(RGB(std::min(255, GetRValue(crBody) + 70), std::min(255, GetGValue(crBody) + 70),
                   std::min(255, GetBValue(crBody) + 70)));
    dc.SelectObject(&top);
    dc.Ellipse(2, 1, 14, 6);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void drawNone(CDC& dc)
{
    CPen pen(PS_SOLID, 2, RGB(150, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(2, 2, 14, 14);
    dc.MoveTo(4, 12);
    dc.LineTo(12, 4);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void drawClock(CDC& dc)
{
    CPen outline(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush face(RGB(255, 255, 230));
    CPen* oldPen = dc.SelectObject(&outline);
    CBrush* oldBrush = dc.SelectObject(&face);
    dc.Ellipse(1, 1, 15, 15);
    dc.MoveTo(8, 8);
    dc.LineTo(8, 3);
    dc.MoveTo(8, 8);
    dc.LineTo(11, 10);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
} // namespace

void AWorkBarDlg::BuildSmallImageList()
{
    if (m_smallImageList.GetSafeHandle())
        return;
    const int nImages = kCatalogueSteps - 1;
    if (!m_smallImageList.Create(16, 16, ILC_COLOR24 | ILC_MASK, kCatalogueSteps, 10))
        return;
    m_smallImageList.SetBkColor(RGB(255, 255, 255));
    CDC memory;
    if (!memory.CreateCompatibleDC(nullptr))
        return;
    for (int nImage = 0; nImage < nImages; ++nImage)
    {
        CBitmap bitmap;
        if (!bitmap.CreateBitmap(16, 16, 1, 32, nullptr))
            return;
        CBitmap* old = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, 16, 16, kMask);
        if (nImage == kNoneImage)
            drawNone(memory);
        else if (nImage == kIntervalImage)
            drawClock(memory);
        else
            for (const ServerPicture& picture : kServerPictures)
                if (picture.nImage == nImage)
                    drawCylinder(memory, picture.crBody);
        memory.SelectObject(old);
        m_smallImageList.Add(&bitmap, kMask);
    }
}
