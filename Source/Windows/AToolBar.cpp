// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AToolBar, the program's toolbar with its own button bitmap.
#include "Windows/AToolBar.h"

IMPLEMENT_DYNAMIC(AToolBar, CToolBar)

namespace
{
const int kButtonImageSize = 18;
const COLORREF kMaskColour = RGB(255, 255, 255);
} // namespace

AToolBar::AToolBar() = default;

AToolBar::~AToolBar() = default;

void AToolBar::LoadButtonImages(UINT nIDBitmap)
{
    // Neither result is checked: without the bitmap the buttons just show no images.
    m_bitmap.DeleteObject();
    m_imageList.DeleteImageList();
    m_bitmap.LoadBitmap(nIDBitmap);
    m_imageList.Create(kButtonImageSize, kButtonImageSize, ILC_COLOR24 | ILC_MASK, 1, 1);
    if (m_bitmap.GetSafeHandle() != nullptr)
        m_imageList.Add(&m_bitmap, kMaskColour);
    GetToolBarCtrl().SetImageList(&m_imageList);
}
