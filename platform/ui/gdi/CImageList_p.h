// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: ImageListData, what an HIMAGELIST stands for: images of one size with
// alpha (pixels under the mask are transparent), background colour and overlay table.
#pragma once

#include "ui/WinGdi.h"

#include <QImage>

#include <vector>

class ImageListData
{
public:
    ImageListData(int cx, int cy, UINT flags, int grow) : cx(cx), cy(cy), flags(flags), grow(grow)
    {
        for (int& o : overlays)
            o = -1;
    }
    ~ImageListData();
    HIMAGELIST handle() const { return reinterpret_cast<HIMAGELIST>(const_cast<ImageListData*>(this)); }
    bool masked() const { return (flags & ILC_MASK) != 0; }

    int cx;
    int cy;
    UINT flags;
    int grow;
    COLORREF bkColor = CLR_NONE;
    std::vector<QImage> images;  // Format_ARGB32_Premultiplied, cx x cy
    int overlays[16];            // overlay number (1..15) -> image index, -1 when unset
    HBITMAP infoImage = nullptr; // the strips GetImageInfo hands out; owned here
    HBITMAP infoMask = nullptr;
};

// The data behind a live list handle; null for any other value.
ImageListData* ImageListDataOf(HIMAGELIST hImageList);

namespace tarvik::ui
{
// Whether the drag image of CImageList::BeginDrag is on screen, and where its window's upper-left
// corner stands (screen coordinates). For white-box tests.
bool DragImageShown(POINT* pTopLeft = nullptr);
} // namespace tarvik::ui
