// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Image viewer: the picture view, on screen and on paper.
#include "ImgViewer/CImgViewerView.h"

#include "ImgViewer/CImgViewerDoc.h"

#include "core/AfxRes.h"
#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CPrintInfo.h"
#include "ui/CRgn.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

// Shows the document's picture on screen and on paper through the same OnDraw. OnPrepareDC sets up
// the coordinates beforehand, so OnDraw works in screen pixels for both. Picture and sizes are
// read from the document on each call, which is why an empty document must be handled everywhere.
// Screen painting is shared: OnEraseBkgnd fills the area around the picture and OnDraw covers the
// rest.
IMPLEMENT_DYNCREATE(CImgViewerView, AScrollView)

BEGIN_MESSAGE_MAP(CImgViewerView, AScrollView)
ON_WM_ERASEBKGND()
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CImgViewerDoc* CImgViewerView::GetDocument() const
{
    return dynamic_cast<CImgViewerDoc*>(m_pDocument);
}

void CImgViewerView::UpdateScrollSizes()
{
    CImgViewerDoc* pDoc = GetDocument();
    // The picture is tested, not the size: DeleteContents leaves the old sizes in the document.
    const CSize sizeTotal = pDoc && pDoc->m_pPicture ? pDoc->m_sizeInPix : CSize(0, 0);
    SetScrollSizes(MM_TEXT, sizeTotal);
}

void CImgViewerView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    AScrollView::OnUpdate(pSender, lHint, pHint);
    UpdateScrollSizes();
}

void CImgViewerView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // Comes before the base call, so that the DC is prepared with the current picture's size.
    UpdateScrollSizes();
    AScrollView::OnPrepareDC(pDC, pInfo);
    if (pDC == nullptr || !pDC->IsPrinting())
        return;
    // One screen pixel prints as 1/LOGPIXELS inch of paper, the size it has on screen.
    const HDC hScreen = ::GetDC(nullptr);
    CDC* pScreen = CDC::FromHandle(hScreen);
    const int nScreenX = pScreen ? pScreen->GetDeviceCaps(LOGPIXELSX) : 96;
    const int nScreenY = pScreen ? pScreen->GetDeviceCaps(LOGPIXELSY) : 96;
    ::ReleaseDC(nullptr, hScreen);
    // The mode has to be set first, because GDI ignores extents in MM_TEXT. With a 96 dpi screen
    // and a 600 dpi printer, 192 picture pixels become 1200 dots, two inches on both.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(nScreenX, nScreenY);
    pDC->SetViewportExt(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY));
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
}

void CImgViewerView::OnDraw(CDC* pDC)
{
    CImgViewerDoc* pDoc = GetDocument();
    IPicture* pPicture = pDoc ? pDoc->m_pPicture : nullptr;
    if (pPicture == nullptr)
        return;
    const CSize sizePix = pDoc->m_sizeInPix;
    const CSize sizeHm = pDoc->m_sizeInHiMetric;
    const CRect rectBounds(0, 0, sizePix.cx, sizePix.cy);
    // Palettes do not exist on this platform: get_hPal always gives none.
    DWORD dwAttributes = 0;
    const HRESULT hr = pPicture->get_Attributes(&dwAttributes);
    // When the attributes cannot be read the picture is treated as transparent, since this path
    // gives the right result for opaque pictures too.
    if (FAILED(hr) || (dwAttributes & PICTURE_TRANSPARENT))
    {
        // Transparent parts show the window colour, never what was on the DC before.
        CDC memDC;
        memDC.CreateCompatibleDC(pDC);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(pDC, sizePix.cx, sizePix.cy);
        CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
        memDC.FillSolidRect(&rectBounds, ::GetSysColor(COLOR_WINDOW));
        // The picture's HIMETRIC space has its y axis pointing up, so the source starts at the
        // full height and runs by a negative height; otherwise the image would be upside down.
        pPicture->Render(memDC.GetSafeHdc(), 0, 0, sizePix.cx, sizePix.cy, 0, sizeHm.cy, sizeHm.cx,
                         -sizeHm.cy, &rectBounds);
        pDC->BitBlt(0, 0, sizePix.cx, sizePix.cy, &memDC, 0, 0, SRCCOPY);
        // A bitmap cannot be deleted while selected, and bitmap is destroyed before memDC, so the
        // old one goes back first.
        memDC.SelectObject(pOldBitmap);
        return;
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    pPicture->Render(pDC->GetSafeHdc(), 0, 0, sizePix.cx, sizePix.cy, 0, sizeHm.cy, sizeHm.cx, -sizeHm.cy,
                     &rectClient);
}

BOOL CImgViewerView::OnEraseBkgnd(CDC* pDC)
{
    // Only the area outside the picture: the picture covers the rest.
    CRect rectClient;
    GetClientRect(&rectClient);
    const CPoint scroll = GetDeviceScrollPosition();
    const CSize sizeTotal = GetTotalSize();
    // The picture in client coordinates. 300 pixels wide and scrolled by 50, it ends at 250; in a
    // client area 400 wide the strip from 250 to 400 is filled.
    const CRect rectPicture(-scroll.x, -scroll.y, sizeTotal.cx - scroll.x, sizeTotal.cy - scroll.y);
    const COLORREF crWindow = ::GetSysColor(COLOR_WINDOW);
    if (rectPicture.right < rectClient.right)
        pDC->FillSolidRect(
            CRect(std::max(int(rectPicture.right), 0), rectClient.top, rectClient.right, rectClient.bottom),
            crWindow);
    if (rectPicture.bottom < rectClient.bottom)
        pDC->FillSolidRect(
            CRect(rectClient.left, std::max(int(rectPicture.bottom), 0), rectClient.right, rectClient.bottom),
            crWindow);
    // TRUE reports the background as erased, although the picture's own area was left alone to
    // avoid flicker.
    return TRUE;
}

BOOL CImgViewerView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

// A print job needs no resources of its own, so there is nothing to set up here or to free in
// OnEndPrinting.
void CImgViewerView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CImgViewerView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}
