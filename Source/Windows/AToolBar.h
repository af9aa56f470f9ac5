// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AToolBar, the toolbar of every frame, form and dialog of the program. It shows
// a separately loaded 24-bit bitmap (white is transparent) instead of the toolbar resource's own.
#pragma once

#include "ui/CBitmap.h"
#include "ui/CImageList.h"
#include "ui/CToolBar.h"

class AToolBar : public CToolBar
{
    DECLARE_DYNAMIC(AToolBar)
public:
    AToolBar();
    ~AToolBar() override;

    // Replaces the button images with bitmap resource nIDBitmap cut into 18-pixel-wide images
    // from the left, white masked out. Call after LoadToolBar. A bitmap that cannot be loaded
    // leaves the buttons without images; the toolbar keeps working.
    void LoadButtonImages(UINT nIDBitmap);

private:
    // Declared in this order so that destruction releases the image list before the bitmap.
    CBitmap m_bitmap;
    CImageList m_imageList;
};
