// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the picture object read by the toolkit's image readers and drawn on a CDC.
#include "ui/OlePicture.h"

#include "ui/gdi/CDC_p.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <atomic>

namespace
{
// HIMETRIC units per inch and the pixels per inch the sizes are taken at.
const int kHimetricPerInch = 2540;
const int kPixelsPerInch = 96;

// Adding half the divisor rounds to the nearest unit: 32 pixels give (81280 + 48) / 96 = 847. The
// product is taken in 64 bits because a 32-bit one would overflow above some 845,000 pixels.
LONG PixelsToHimetric(int nPixels)
{
    return LONG((qint64(nPixels) * kHimetricPerInch + kPixelsPerInch / 2) / kPixelsPerInch);
}

// Writes the value to an out parameter: E_POINTER for a null one.
template <class T, class V> HRESULT Store(T* pOut, V value)
{
    if (pOut == nullptr)
        return E_POINTER;
    *pOut = value;
    return S_OK;
}

// The count starts at 1, the reference that OleLoadPicturePath hands to its caller, and the
// private destructor leaves Release as the way to end the object. The image stays as it was
// loaded: Render works on a copy when it has to mirror.
class Picture final : public IPicture
{
public:
    explicit Picture(QImage image) : m_image(std::move(image)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) override
    {
        if (ppvObject == nullptr)
            return E_POINTER;
        // Both interfaces answer with the same pointer, and the reference added here is the
        // caller's to release.
        if (riid == IID_IUnknown || riid == IID_IPicture)
        {
            *ppvObject = static_cast<IPicture*>(this);
            AddRef();
            return S_OK;
        }
        *ppvObject = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_nRefs; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // Kept in a local because m_nRefs is gone once the object has deleted itself.
        const ULONG n = --m_nRefs;
        if (n == 0)
            delete this;
        return n;
    }

    HRESULT STDMETHODCALLTYPE get_Width(OLE_XSIZE_HIMETRIC* pWidth) override
    {
        return Store(pWidth, PixelsToHimetric(m_image.width()));
    }
    HRESULT STDMETHODCALLTYPE get_Height(OLE_YSIZE_HIMETRIC* pHeight) override
    {
        return Store(pHeight, PixelsToHimetric(m_image.height()));
    }
    HRESULT STDMETHODCALLTYPE get_Attributes(DWORD* pAttributes) override
    {
        return Store(pAttributes, m_image.hasAlphaChannel() ? DWORD(PICTURE_TRANSPARENT) : DWORD(0));
    }
    HRESULT STDMETHODCALLTYPE get_hPal(OLE_HANDLE* phPal) override { return Store(phPal, 0); }
    HRESULT STDMETHODCALLTYPE Render(HDC hDC, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc,
                                     OLE_YPOS_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc,
                                     OLE_YSIZE_HIMETRIC cySrc, LPCRECT /*pRcWBounds*/) override
    {
        CDCPrivate* d = CDCPrivate::fromHandle(hDC);
        if (d == nullptr || cxSrc == 0 || cySrc == 0)
            return E_INVALIDARG;
        // The divisor is the rounded size get_Width reports, so a caller that passes that size
        // back covers exactly the full pixel width. It cannot be zero: empty images are refused at
        // loading, and a single pixel already gives 26.
        const double fx = double(m_image.width()) / PixelsToHimetric(m_image.width());
        const double fy = double(m_image.height()) / PixelsToHimetric(m_image.height());
        // HIMETRIC grows upwards from the picture's bottom edge; pixels grow downwards from its top.
        const LONG nHeight = PixelsToHimetric(m_image.height());
        // The upright call passes ySrc = height and cySrc = -height, which gives top 0 and a
        // positive pixel height. With ySrc = 0 and cySrc = height the rectangle starts at the
        // bottom with a negative height, and the picture is drawn upside down.
        QRectF source(xSrc * fx, (nHeight - ySrc) * fy, cxSrc * fx, -cySrc * fy);
        QImage image = m_image;
        bool mirrorX = false;
        bool mirrorY = false;
        if (source.width() < 0)
        {
            source = QRectF(source.x() + source.width(), source.y(), -source.width(), source.height());
            mirrorX = true;
        }
        if (source.height() < 0)
        {
            source = QRectF(source.x(), source.y() + source.height(), source.width(), -source.height());
            mirrorY = true;
        }
        if (mirrorX || mirrorY)
        {
            // The whole image is flipped, so the source rectangle has to move to the mirrored
            // place: in an image 100 wide, columns 10 to 30 become 70 to 90.
            image = image.mirrored(mirrorX, mirrorY);
            if (mirrorX)
                source.moveLeft(image.width() - source.right());
            if (mirrorY)
                source.moveTop(image.height() - source.bottom());
        }
        if (!d->prepareFill(QPainter::CompositionMode_SourceOver))
            return E_FAIL;
        d->painter()->drawImage(QRectF(x, y, cx, cy), image, source);
        return S_OK;
    }

private:
    ~Picture() = default;

    QImage m_image;
    std::atomic<ULONG> m_nRefs{1};
};
} // namespace

HRESULT OleLoadPicturePath(LPCTSTR lpszPath, LPUNKNOWN /*punkCaller*/, DWORD /*dwReserved*/,
                           OLE_COLOR /*clrReserved*/, REFIID riid, void** ppvRet)
{
    if (ppvRet == nullptr)
        return E_INVALIDARG;
    *ppvRet = nullptr;
    if (lpszPath == nullptr)
        return E_INVALIDARG;
    // The same two interfaces that QueryInterface knows, so the IPicture pointer stored below is
    // right for either.
    if (!(riid == IID_IPicture || riid == IID_IUnknown))
        return E_NOINTERFACE;
    QImageReader reader(QString::fromUtf8(lpszPath));
    // The file's content picks the decoder, so a misleading extension does not matter.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return E_FAIL;
    // Alpha is kept where the file has it, which get_Attributes later reports as transparency.
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    *ppvRet = static_cast<IPicture*>(new Picture(std::move(image)));
    return S_OK;
}
