// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CImageList, a list of equally sized images (toolbar buttons, tree and list icons,
// grid cell images) drawn through a CDC, with masks for transparency, a background colour,
// selection/focus blending and overlay images, and the drag image that follows the mouse while
// something is dragged.
#pragma once

#include "core/CObject.h"
#include "core/CRect.h"
#include "ui/WinGdi.h"

class CBitmap;
class CDC;
class CWnd;

class CImageList : public CObject
{
    DECLARE_DYNCREATE(CImageList)
public:
    CImageList() = default;
    // Deletes the list this object holds.
    ~CImageList() override;

    HIMAGELIST m_hImageList = nullptr;

    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    // The object that owns the list, or a temporary one kept until DeleteTempMap.
    static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    BOOL DeleteImageList();

    // An empty list of cx x cy images. ILC_MASK gives every image a mask; the colour depth
    // flags are accepted (images are kept in 32 bits). nInitial and nGrow only size memory.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // A list cut from a bitmap resource into cx-wide images; pixels of crMask are transparent
    // (CLR_NONE: no mask). FALSE when the bitmap does not exist.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask);
    // A copy of pImageList: its size, flags, background colour, images and overlays. The copy
    // shares the images' pixels with the original until either list changes one of them.
    BOOL Create(CImageList* pImageList);

    int GetImageCount() const;
    // Grows (with empty, transparent images) or shrinks the list.
    BOOL SetImageCount(UINT uNewCount);
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const;
    BOOL GetIconSize(int* cx, int* cy) const;

    // Adds the images of a bitmap (its width / cx of them). The mask is a monochrome bitmap
    // whose white pixels are transparent. Returns the index of the first new image, -1 on failure.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    // As above, with the pixels of colour crMask transparent.
    int Add(CBitmap* pbmImage, COLORREF crMask);
    // Adds an icon, scaled to the list's size when it differs; its alpha is kept.
    int Add(HICON hIcon);
    BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
    // Replaces image nImage (-1 adds). Returns the index, -1 on failure.
    int Replace(int nImage, HICON hIcon);
    // Removes image nImage; -1 removes all.
    BOOL Remove(int nImage);

    // ILD_NORMAL: masked pixels show the list's background colour (transparent when it is
    // CLR_NONE); ILD_TRANSPARENT: masked pixels are left alone; ILD_SELECTED/ILD_BLEND50 and
    // ILD_FOCUS/ILD_BLEND25 blend the image with the highlight colour; ILD_MASK draws the mask;
    // INDEXTOOVERLAYMASK(n) adds overlay image n on top.
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    // Draw with another size (the image is scaled), background (CLR_NONE, CLR_DEFAULT = the
    // list's) and blend colour (CLR_DEFAULT = highlight).
    BOOL DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle);
    // Makes image nImage overlay number nOverlay (1..15).
    BOOL SetOverlayImage(int nImage, int nOverlay);
    // A new icon (the caller destroys it with DestroyIcon) of image nImage; null when out of range.
    HICON ExtractIcon(int nImage);
    // The list's images side by side in hbmImage (masked pixels black) and hbmMask (masked pixels
    // white); both stay owned by the list and change with it.
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;

    // ---- Drag image ----
    // One drag image exists at a time, in a window of its own above all others that the mouse
    // passes through. BeginDrag makes a copy of image nImage the drag image, ptHotSpot being
    // the point of the image that lies at the drag position (a drag begun before is ended
    // first); FALSE for an image that does not exist. UI thread only.
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    // Shows the drag image at point, relative to the upper-left corner of pWndLock's window
    // rectangle (screen coordinates when pWndLock is null). FALSE without a drag image.
    static BOOL PASCAL DragEnter(CWnd* pWndLock, CPoint point);
    // Moves the drag image to pt (relative to the window DragEnter was given).
    static BOOL PASCAL DragMove(CPoint pt);
    // Hides (FALSE) or shows (TRUE) the drag image; it keeps its position.
    static BOOL PASCAL DragShowNolock(BOOL bShow);
    // Hides the drag image; a later DragEnter shows it again.
    static BOOL PASCAL DragLeave(CWnd* pWndLock);
    // Hides and frees the drag image.
    static void PASCAL EndDrag();
    // The drag image list (a temporary object) with the drag position and the hot spot; null
    // when no drag runs.
    static CImageList* PASCAL GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot);
};

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
// The drag image functions behind CImageList's (x, y relative to hwndLock's window rectangle,
// screen coordinates when it is null).
BOOL ImageList_BeginDrag(HIMAGELIST himlTrack, int iTrack, int dxHotspot, int dyHotspot);
BOOL ImageList_DragEnter(HWND hwndLock, int x, int y);
BOOL ImageList_DragMove(int x, int y);
BOOL ImageList_DragShowNolock(BOOL fShow);
BOOL ImageList_DragLeave(HWND hwndLock);
void ImageList_EndDrag();
HIMAGELIST ImageList_GetDragImage(POINT* ppt, POINT* pptHotspot);
int ImageList_GetImageCount(HIMAGELIST himl);
