// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CImageList and its handle table.
#include "ui/CImageList.h"

#include "ui/CBitmap.h"
#include "ui/gdi/CBitmap_p.h"
#include "ui/CDC.h"
#include "ui/gdi/CDC_p.h"
#include "ui/gdi/CImageList_p.h"
#include "ui/resource/IconData_p.h"
#include "ui/gdi/QtColor_p.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

// Keeps image lists as vectors of equally sized QImages whose alpha channel takes the place of a
// separate mask. Bitmaps and icons are cut or scaled to the list's size when they are added, and
// drawing goes through the painter of the target DC. The methods turn their handle into list data
// through a process-wide table, which owns the data; CImageList holds only the handle. A list must
// be registered before Attach will accept it, and the attached CImageList deletes it on
// destruction. Temporary wrappers from FromHandle must lose their handle first.
IMPLEMENT_DYNCREATE(CImageList, CObject)

using namespace tarvik::ui;

namespace
{
// The live map owns the lists; owners holds plain pointers to attached wrappers, which Detach
// removes. The mutex is not recursive, so dataOf must not be called while it is held.
struct ListTable
{
    std::mutex lock;
    std::unordered_map<HIMAGELIST, std::unique_ptr<ImageListData>> live;
    std::unordered_map<HIMAGELIST, CImageList*> owners;
    std::vector<std::unique_ptr<CImageList>> temporary;
};

ListTable& table()
{
    // Allocated once and never freed, so static CImageList objects can still reach the table while
    // they are destroyed at exit.
    static ListTable* t = new ListTable;
    return *t;
}

// Image lists are used from the user-interface thread only; the table lock guards the lookups.
ImageListData* dataOf(HIMAGELIST h)
{
    if (!h)
        return nullptr;
    ListTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.live.find(h);
    return it == t.live.end() ? nullptr : it->second.get();
}

// Enters a new list into the table; its handle.
HIMAGELIST registerList(std::unique_ptr<ImageListData> data)
{
    // Taken before the move empties data; the handle is the address of the list data.
    HIMAGELIST h = data->handle();
    ListTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    t.live[h] = std::move(data);
    return h;
}

QImage blankImage(int cx, int cy)
{
    QImage image(cx, cy, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The images of a strip, cut into cx-wide pieces; alpha from the mask, if the list has masks.
std::vector<QImage> cutStrip(const ImageListData& list, const QImage& strip, const QImage* mask,
                             const QRgb* key)
{
    std::vector<QImage> images;
    // Columns left over on the right are dropped: a strip 70 wide with cx 16 gives 70 / 16 = 4
    // images and loses 6 columns. A strip narrower than cx still gives one image, which Replace
    // relies on.
    const int count = std::max(1, strip.width() / list.cx);
    for (int i = 0; i < count; ++i)
    {
        // Unpremultiplied pixels, so the colour comparison below sees the plain channel values.
        QImage piece = strip.copy(i * list.cx, 0, list.cx, list.cy).convertToFormat(QImage::Format_ARGB32);
        if (list.masked() && (mask || key))
        {
            for (int y = 0; y < piece.height(); ++y)
            {
                QRgb* line = reinterpret_cast<QRgb*>(piece.scanLine(y));
                for (int x = 0; x < piece.width(); ++x)
                {
                    bool transparent = false;
                    // Alpha is forced to opaque on both sides, so only red, green and blue decide
                    // the match.
                    if (key)
                        transparent = (line[x] | 0xFF000000u) == (*key | 0xFF000000u);
                    else
                    {
                        // The mask covers the whole strip, so the column is counted from the
                        // strip's left edge: x 3 of piece 2 with cx 16 is column 35. A mask pixel
                        // other than black means transparent, and pixels beyond the mask stay
                        // visible.
                        const int mx = i * list.cx + x;
                        transparent =
                            mx < mask->width() && y < mask->height() && (mask->pixel(mx, y) & 0x00FFFFFFu);
                    }
                    if (transparent)
                        line[x] = 0;
                }
            }
        }
        images.push_back(piece.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return images;
}

// Returns a null image for an unknown or empty icon, which Replace reports as -1. Other sizes are
// stretched to the list's size without keeping their proportions.
QImage iconImage(const ImageListData& list, HICON hIcon)
{
    std::shared_ptr<IconData> icon = IconData::find(hIcon);
    if (!icon || icon->image.isNull())
        return QImage();
    QImage image = icon->image;
    if (image.width() != list.cx || image.height() != list.cy)
        image = image.scaled(list.cx, list.cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Mixes the visible pixels with a colour (ILD_BLEND25/50).
QImage blended(const QImage& image, const QColor& with, int percent)
{
    // Works on a converted copy, so the image stored in the list keeps its colours.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
    {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
        {
            const QRgb p = line[x];
            if (qAlpha(p) == 0)
                continue;
            // A weighted mean per channel with alpha unchanged: red 200 mixed with red 100 at 25
            // percent gives (200 * 75 + 100 * 25) / 100 = 175.
            line[x] = qRgba((qRed(p) * (100 - percent) + with.red() * percent) / 100,
                            (qGreen(p) * (100 - percent) + with.green() * percent) / 100,
                            (qBlue(p) * (100 - percent) + with.blue() * percent) / 100, qAlpha(p));
        }
    }
    return out;
}

// Rebuilds a Windows-style mask from alpha: white where the pixel is fully transparent, black
// elsewhere. Partly transparent pixels count as visible.
QImage maskImage(const QImage& image)
{
    QImage mask(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, qAlpha(image.pixel(x, y)) ? 0xFF000000u : 0xFFFFFFFFu);
    }
    return mask;
}

} // namespace

ImageListData* ImageListDataOf(HIMAGELIST hImageList)
{
    return dataOf(hImageList);
}

// The strips made by GetImageInfo go with the list, so their handles must not be used after it is
// deleted.
ImageListData::~ImageListData()
{
    if (infoImage)
        ::DeleteObject(infoImage);
    if (infoMask)
        ::DeleteObject(infoMask);
}

CImageList::~CImageList()
{
    DeleteImageList();
}

// Returns the owner if there is one. Otherwise each call makes another temporary wrapper, so two
// pointers for the same handle may differ.
CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    // Checked before the lock below, because dataOf takes the same mutex.
    if (!dataOf(hImageList))
        return nullptr;
    ListTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto owner = t.owners.find(hImageList);
    if (owner != t.owners.end())
        return owner->second;
    auto wrapper = std::make_unique<CImageList>();
    wrapper->m_hImageList = hImageList;
    CImageList* result = wrapper.get();
    t.temporary.push_back(std::move(wrapper));
    return result;
}

void PASCAL CImageList::DeleteTempMap()
{
    // The wrappers are destroyed after the lock is released. With a handle still set, ~CImageList
    // would delete the list and lock the table itself.
    std::vector<std::unique_ptr<CImageList>> temporary;
    {
        ListTable& t = table();
        std::lock_guard<std::mutex> guard(t.lock);
        temporary.swap(t.temporary);
    }
    for (auto& wrapper : temporary)
        wrapper->m_hImageList = nullptr; // temporaries never own their list
}

// Takes ownership and deletes the list held before. A handle that is not live is refused, and the
// current list then stays attached.
BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (!dataOf(hImageList))
        return FALSE;
    if (hImageList == m_hImageList)
        return TRUE;
    // Must run before the lock is taken, since it locks the table itself.
    DeleteImageList();
    m_hImageList = hImageList;
    ListTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    t.owners[hImageList] = this;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST h = m_hImageList;
    if (h)
    {
        ListTable& t = table();
        std::lock_guard<std::mutex> guard(t.lock);
        auto it = t.owners.find(h);
        // The entry may by now name another wrapper that attached the same list; that one stays.
        if (it != t.owners.end() && it->second == this)
            t.owners.erase(it);
    }
    m_hImageList = nullptr;
    return h;
}

BOOL CImageList::DeleteImageList()
{
    HIMAGELIST h = Detach();
    if (!h)
        return FALSE;
    // Declared outside the locked block so that ~ImageListData, which deletes GDI bitmaps, runs
    // without the list table locked.
    std::unique_ptr<ImageListData> doomed;
    {
        ListTable& t = table();
        std::lock_guard<std::mutex> guard(t.lock);
        auto it = t.live.find(h);
        if (it == t.live.end())
            return FALSE;
        doomed = std::move(it->second);
        t.live.erase(it);
        // Temporary wrappers of this list are emptied, so that they no longer refer to a deleted
        // handle.
        for (auto& wrapper : t.temporary)
        {
            if (wrapper->m_hImageList == h)
                wrapper->m_hImageList = nullptr;
        }
    }
    return TRUE;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    auto data = std::make_unique<ImageListData>(cx, cy, nFlags, nGrow);
    // nInitial only reserves room; the new list has no images. A negative value counts as 0.
    data->images.reserve(static_cast<size_t>(std::max(0, nInitial)));
    return Attach(registerList(std::move(data)));
}

// Makes an independent list with the same size, flags, colours, images and overlays. The copy is
// complete before Attach deletes this object's old list, so a list can even be created from
// itself. The GetImageInfo strips are left out because each list deletes its own.
BOOL CImageList::Create(CImageList* pImageList)
{
    const ImageListData* source = pImageList ? dataOf(pImageList->m_hImageList) : nullptr;
    if (!source)
        return FALSE;
    auto data = std::make_unique<ImageListData>(source->cx, source->cy, source->flags, source->grow);
    data->bkColor = source->bkColor;
    data->images = source->images; // the pixels stay shared until one list changes an image
    std::copy(std::begin(source->overlays), std::end(source->overlays), std::begin(data->overlays));
    return Attach(registerList(std::move(data)));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(lpszBitmapID))
        return FALSE;
    BITMAP bm;
    bitmap.GetBitmap(&bm);
    // With CLR_NONE the list gets no mask flag, and the bitmap's own alpha is kept.
    const UINT flags = ILC_COLOR32 | (crMask != CLR_NONE ? ILC_MASK : 0);
    // The bitmap height becomes the image height: a 64 x 16 bitmap with cx 16 reserves room for 4
    // images of 16 x 16. The max prevents a division by zero; a cx of 0 or less is then refused by
    // Create.
    if (!Create(cx, bm.bmHeight, flags, bm.bmWidth / std::max(1, cx), nGrow))
        return FALSE;
    return crMask != CLR_NONE ? Add(&bitmap, crMask) >= 0 : Add(&bitmap, static_cast<CBitmap*>(nullptr)) >= 0;
}

int CImageList::GetImageCount() const
{
    return ImageList_GetImageCount(m_hImageList);
}

BOOL CImageList::SetImageCount(UINT uNewCount)
{
    ImageListData* list = dataOf(m_hImageList);
    if (!list)
        return FALSE;
    // Shrinking drops images from the end, growing appends fully transparent ones. Overlay entries
    // are not touched; DrawEx checks their index against the current count.
    list->images.resize(uNewCount, blankImage(list->cx, list->cy));
    return TRUE;
}

COLORREF CImageList::SetBkColor(COLORREF cr)
{
    ImageListData* list = dataOf(m_hImageList);
    if (!list)
        return CLR_NONE;
    const COLORREF previous = list->bkColor;
    list->bkColor = cr;
    return previous;
}

COLORREF CImageList::GetBkColor() const
{
    ImageListData* list = dataOf(m_hImageList);
    return list ? list->bkColor : CLR_NONE;
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const
{
    return ImageList_GetIconSize(m_hImageList, cx, cy);
}

// Appends every image cut from the bitmap and returns the index of the first: a strip of 4 added
// to 3 images returns 3 and leaves 7. The mask is optional, and a mask whose bitmap is not found
// counts as none.
int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    ImageListData* list = dataOf(m_hImageList);
    std::shared_ptr<BitmapData> image =
        pbmImage ? gdi::findAs<BitmapData>(pbmImage->m_hObject, OBJ_BITMAP) : nullptr;
    if (!list || !image)
        return -1;
    std::shared_ptr<BitmapData> mask =
        pbmMask ? gdi::findAs<BitmapData>(pbmMask->m_hObject, OBJ_BITMAP) : nullptr;
    std::vector<QImage> added = cutStrip(*list, image->image, mask ? &mask->image : nullptr, nullptr);
    const int first = static_cast<int>(list->images.size());
    list->images.insert(list->images.end(), added.begin(), added.end());
    return first;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    ImageListData* list = dataOf(m_hImageList);
    std::shared_ptr<BitmapData> image =
        pbmImage ? gdi::findAs<BitmapData>(pbmImage->m_hObject, OBJ_BITMAP) : nullptr;
    if (!list || !image)
        return -1;
    // COLORREF keeps red in the low byte and QRgb keeps blue there, so the channels are repacked
    // before the comparison in cutStrip.
    const QRgb key = qRgb(GetRValue(crMask), GetGValue(crMask), GetBValue(crMask));
    std::vector<QImage> added = cutStrip(*list, image->image, nullptr, crMask == CLR_NONE ? nullptr : &key);
    const int first = static_cast<int>(list->images.size());
    list->images.insert(list->images.end(), added.begin(), added.end());
    return first;
}

int CImageList::Add(HICON hIcon)
{
    // Index -1 makes Replace append and return the new index.
    return Replace(-1, hIcon);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    ImageListData* list = dataOf(m_hImageList);
    std::shared_ptr<BitmapData> image =
        pbmImage ? gdi::findAs<BitmapData>(pbmImage->m_hObject, OBJ_BITMAP) : nullptr;
    if (!list || !image || nImage < 0 || nImage >= static_cast<int>(list->images.size()))
        return FALSE;
    std::shared_ptr<BitmapData> mask =
        pbmMask ? gdi::findAs<BitmapData>(pbmMask->m_hObject, OBJ_BITMAP) : nullptr;
    // Only the first image of the strip is used, however wide the bitmap is.
    list->images[nImage] = cutStrip(*list, image->image, mask ? &mask->image : nullptr, nullptr).front();
    return TRUE;
}

int CImageList::Replace(int nImage, HICON hIcon)
{
    ImageListData* list = dataOf(m_hImageList);
    if (!list)
        return -1;
    QImage image = iconImage(*list, hIcon);
    if (image.isNull())
        return -1;
    if (nImage == -1)
    {
        list->images.push_back(image);
        return static_cast<int>(list->images.size()) - 1;
    }
    if (nImage < 0 || nImage >= static_cast<int>(list->images.size()))
        return -1;
    list->images[nImage] = image;
    return nImage;
}

BOOL CImageList::Remove(int nImage)
{
    ImageListData* list = dataOf(m_hImageList);
    if (!list)
        return FALSE;
    if (nImage == -1)
    {
        list->images.clear();
        return TRUE;
    }
    if (nImage < 0 || nImage >= static_cast<int>(list->images.size()))
        return FALSE;
    list->images.erase(list->images.begin() + nImage);
    // Overlays refer to images by index, so they must follow the shift. After removing image 2, an
    // overlay on image 2 becomes unset and one on image 5 moves to 4.
    for (int& overlay : list->overlays)
    {
        if (overlay == nImage)
            overlay = -1;
        else if (overlay > nImage)
            --overlay;
    }
    return TRUE;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    // A zero size stands for the list's own image size, and CLR_DEFAULT for the list's background
    // and the system highlight colour.
    return DrawEx(pDC, nImage, pt, SIZE{0, 0}, CLR_DEFAULT, CLR_DEFAULT, nStyle);
}

// Paints in layers: background, image (blended if asked), then overlay. Returns FALSE without
// drawing for a dead list, a missing DC or an index out of range.
BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle)
{
    ImageListData* list = dataOf(m_hImageList);
    CDCPrivate* d = pDC ? pDC->GetPrivate() : nullptr;
    if (!list || !d || nImage < 0 || nImage >= static_cast<int>(list->images.size()))
        return FALSE;
    if (!d->prepareFill(QPainter::CompositionMode_SourceOver))
        return FALSE;
    QPainter* p = d->painter();
    const QRect target(pt.x, pt.y, sz.cx > 0 ? sz.cx : list->cx, sz.cy > 0 ? sz.cy : list->cy);
    QImage image = list->images[nImage];

    // Draws the black and white mask alone; background, blending and overlay do not apply.
    if (nStyle & ILD_MASK)
    {
        p->drawImage(target, maskImage(image));
        return TRUE;
    }
    const COLORREF background = clrBk == CLR_DEFAULT ? list->bkColor : clrBk;
    // The background shows through transparent pixels, so it is painted only for a masked list
    // with a real colour, and not when transparent drawing is asked for.
    if (!(nStyle & ILD_TRANSPARENT) && background != CLR_NONE && list->masked())
        p->fillRect(target, d->color(background));
    if (nStyle & (ILD_BLEND25 | ILD_BLEND50))
    {
        const COLORREF blend = clrFg == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : clrFg;
        // If both blend bits are set, 50 percent wins. CLR_NONE as the foreground turns blending
        // off.
        if (blend != CLR_NONE)
            image = blended(image, ToQColor(blend), (nStyle & ILD_BLEND50) ? 50 : 25);
    }
    p->drawImage(target, image);
    // The overlay number sits in bits 8 to 11 of the style, so 0x0200 selects overlay 2, and 0
    // means none. The stored index is checked again because the list may have shrunk since
    // SetOverlayImage. The overlay itself is not blended.
    const int overlay = static_cast<int>((nStyle & ILD_OVERLAYMASK) >> 8);
    if (overlay > 0 && overlay < 16 && list->overlays[overlay] >= 0 &&
        list->overlays[overlay] < static_cast<int>(list->images.size()))
        p->drawImage(target, list->images[list->overlays[overlay]]);
    return TRUE;
}

BOOL CImageList::SetOverlayImage(int nImage, int nOverlay)
{
    // Number 0 is refused because in a draw style it means no overlay; slot 0 therefore stays
    // unset.
    ImageListData* list = dataOf(m_hImageList);
    if (!list || nOverlay < 1 || nOverlay > 15 || nImage < 0 ||
        nImage >= static_cast<int>(list->images.size()))
        return FALSE;
    list->overlays[nOverlay] = nImage;
    return TRUE;
}

HICON CImageList::ExtractIcon(int nImage)
{
    ImageListData* list = dataOf(m_hImageList);
    if (!list || nImage < 0 || nImage >= static_cast<int>(list->images.size()))
        return nullptr;
    auto icon = std::make_shared<IconData>();
    // QImage shares pixels until one side changes, so later changes to the list do not alter the
    // icon.
    icon->image = list->images[nImage];
    return IconData::registerIcon(icon);
}

// Rebuilds both strips from all images on each successful call, so it costs more than a plain
// lookup. The bitmaps returned belong to the list: callers must not delete them, and the next
// successful call or the end of the list makes them invalid.
BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    ImageListData* list = dataOf(m_hImageList);
    if (!list || !pImageInfo || nImage < 0 || nImage >= static_cast<int>(list->images.size()))
        return FALSE;
    const int count = static_cast<int>(list->images.size());
    QImage strip(list->cx * count, list->cy, QImage::Format_RGB32);
    QImage mask(list->cx * count, list->cy, QImage::Format_RGB32);
    // Transparent pixels come out black in the image strip; the mask strip tells them from real
    // black.
    strip.fill(0xFF000000u);
    for (int i = 0; i < count; ++i)
    {
        QPainter painter(&strip);
        painter.drawImage(i * list->cx, 0, list->images[i]);
        painter.end();
        QPainter maskPainter(&mask);
        maskPainter.drawImage(i * list->cx, 0, maskImage(list->images[i]));
    }
    // The strips of the previous call go before their handles are overwritten, or they would stay
    // in the handle table.
    if (list->infoImage)
        ::DeleteObject(list->infoImage);
    if (list->infoMask)
        ::DeleteObject(list->infoMask);
    std::shared_ptr<BitmapData> image = BitmapData::fromImage(strip);
    std::shared_ptr<BitmapData> maskData = BitmapData::fromImage(mask);
    maskData->mono = true;
    list->infoImage = static_cast<HBITMAP>(gdi::registerObject(image));
    list->infoMask = static_cast<HBITMAP>(gdi::registerObject(maskData));
    pImageInfo->hbmImage = list->infoImage;
    pImageInfo->hbmMask = list->masked() ? list->infoMask : nullptr;
    pImageInfo->Unused1 = pImageInfo->Unused2 = 0;
    // The right edge is exclusive: image 2 of a 16 x 16 list gives left 32, top 0, right 48,
    // bottom 16.
    pImageInfo->rcImage = RECT{nImage * list->cx, 0, (nImage + 1) * list->cx, list->cy};
    return TRUE;
}

// Both pointers are required; on failure neither value is written.
BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy)
{
    ImageListData* list = dataOf(himl);
    if (!list || !cx || !cy)
        return FALSE;
    *cx = list->cx;
    *cy = list->cy;
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST himl)
{
    ImageListData* list = dataOf(himl);
    // A dead or null handle gives 0, the same as an empty list.
    return list ? static_cast<int>(list->images.size()) : 0;
}
