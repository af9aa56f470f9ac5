// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: APanOriginWnd, the small mark a middle-button pan of the graph view shows where
// the pan began: bitmap 5285 (26 x 26, a grey disc with four arrow heads on red), drawn centred
// with its red pixels see-through. A child of the view for the length of one pan.
#pragma once

#include "ui/CBitmap.h"
#include "ui/CWnd.h"

class APanOriginWnd : public CWnd
{
public:
    static constexpr UINT kBitmap = 5285;

    // Loads the bitmap.
    APanOriginWnd();
    ~APanOriginWnd() override;

    // A hidden child of pParent at (0, 0), 1 by 1, of a class of its own (CS_SAVEBITS, no cursor,
    // brush or icon); FALSE when the window cannot be made.
    BOOL Create(CWnd* pParent);
    // The bitmap's size; (0, 0) when it could not be loaded.
    CSize GetBitmapSize();

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CBitmap m_bitmap;
};
